"""gzip of the page and of the list of 10,000 shares, asked with and without Accept-Encoding:
gzip; the compressed answer must inflate (curl --compressed) to the plain one byte for byte.
The time per request is over 20 requests on one connection, so it includes compressing each."""
from .. import clients
from ..figures import ratio
from ..processes import note
from ..report import Report

REQUESTS = 20


def run(bench):
    note("gzip of the page and of a list of 10,000 shares")
    server = bench.tolvane_server("tolvane-shares", bench.folder("recv-shares"), bench.shares)
    sizes, ms, ok = {}, {}, True
    for what, path in (("page", "/"), ("list", "/desktop-files")):
        url = server.url + path
        plain, inflated = bench.work / f"{what}.plain", bench.work / f"{what}.inflated"
        sizes[what] = (int(clients.curl_out("-o", plain, "-w", "%{size_download}", url)),
                       int(clients.curl_out("-o", "/dev/null", "-H", "Accept-Encoding: gzip",
                                            "-w", "%{size_download}", url)))
        clients.curl_out("--compressed", "-o", inflated, url)
        ok = ok and plain.read_bytes() == inflated.read_bytes()
        for enc in ("identity", "gzip"):
            _, secs = clients.one_connection(
                [["-o", "/dev/null", "-H", f"Accept-Encoding: {enc}", url]] * REQUESTS)
            ms[what, enc] = secs / REQUESTS * 1000
    ok = ok and (bench.work / "list.plain").read_text().count('"token"') == 10000
    bench.processes.stop(server.proc)
    page = ratio(sizes["page"][1], sizes["page"][0])
    listing = ratio(sizes["list"][1], sizes["list"][0])
    out = Report()
    out.line(f"gzip: page {sizes['page'][0]} B plain, {sizes['page'][1]} B gzipped = {page:.2f} x "
             f"[target <= 0.5] ({ms['page', 'identity']:.1f} ms plain, {ms['page', 'gzip']:.1f} ms "
             f"gzipped per request); list of 10,000 shares {sizes['list'][0]} B plain, "
             f"{sizes['list'][1]} B gzipped = {listing:.2f} x [target <= 0.35] "
             f"({ms['list', 'identity']:.1f} ms plain, {ms['list', 'gzip']:.1f} ms gzipped per "
             "request); "
             + ("both inflate to the plain bytes" if ok else "NOT the plain bytes"))
    out.verdict(ok and page <= 0.5, "gzipped page <= 0.5 x plain, inflates to the plain bytes")
    # Each share's token is a random UUID, 16 bytes no compression takes away: about 0.28 x is
    # the floor of any level here, and the fastest level comes within a few per cent of it.
    out.verdict(ok and listing <= 0.35,
                "gzipped list of 10,000 shares <= 0.35 x plain, inflates to the plain bytes")
    return out

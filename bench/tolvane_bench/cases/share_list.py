"""The list of 10,000 shares against nginx's JSON autoindex of their folder (gzip at level 1,
as Tolvane's), 20 requests on one connection each, plain and gzipped, taking turns over the
rounds, with the server's CPU per request beside."""
import os

from .. import clients
from ..figures import median, ratio
from ..processes import Broken, cpu_secs, note
from ..report import Report

ROUNDS = int(os.environ.get("TOLVANE_BENCH_LIST_RUNS", "5"))
REQUESTS = 20
ENCODINGS = ("identity", "gzip")


def run(bench):
    note("the list of 10,000 shares against nginx's JSON listing of their folder")
    server = bench.tolvane_server("tolvane-list", bench.folder("recv-shares"), bench.shares)
    nginx = bench.nginx
    where = {"tolvane": (server.url + "/desktop-files", server.pid),
             "nginx": (nginx.url + "/shares/", nginx.worker)}
    if clients.curl_out(where["nginx"][0]).count('"name"') != len(bench.shares):
        raise Broken("nginx did not list the 10,000 shares")
    ms = {(who, enc): [] for who in where for enc in ENCODINGS}
    cpu = {(who, enc): [] for who in where for enc in ENCODINGS}

    def twenty(who, enc):
        url, pid = where[who]
        c0 = cpu_secs(pid)
        request = ["-o", "/dev/null", "-H", f"Accept-Encoding: {enc}", url]
        _, secs = clients.one_connection([request] * REQUESTS)
        ms[who, enc].append(secs / REQUESTS * 1000)
        cpu[who, enc].append((cpu_secs(pid) - c0) / REQUESTS * 1000)

    for r in range(ROUNDS):
        for enc in ENCODINGS:
            order = ("tolvane", "nginx") if r % 2 == 0 else ("nginx", "tolvane")
            for who in order:
                twenty(who, enc)
    bench.processes.stop(server.proc)
    t = {k: median(v) for k, v in ms.items()}
    c = {k: median(v) for k, v in cpu.items()}
    plain = ratio(t["tolvane", "identity"], t["nginx", "identity"])
    zipped = ratio(t["tolvane", "gzip"], t["nginx", "gzip"])
    out = Report()
    out.line(f"list of 10,000 shares: {t['tolvane', 'identity']:.2f} ms plain = {plain:.2f} x "
             f"nginx's JSON listing {t['nginx', 'identity']:.2f} ms [target <= 1.0], "
             f"{t['tolvane', 'gzip']:.2f} ms gzipped = {zipped:.2f} x nginx's "
             f"{t['nginx', 'gzip']:.2f} ms [target <= 1.0]; server CPU per request "
             f"{c['tolvane', 'identity']:.2f} and {c['tolvane', 'gzip']:.2f} ms, nginx's "
             f"{c['nginx', 'identity']:.2f} and {c['nginx', 'gzip']:.2f} ms")
    out.verdict(plain <= 1.0, "list of 10,000 shares <= 1.0 x nginx's JSON listing")
    out.verdict(zipped <= 1.0,
                "gzipped list of 10,000 shares <= 1.0 x nginx's gzipped JSON listing")
    return out

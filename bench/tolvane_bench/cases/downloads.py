"""1 GiB downloads against nginx with sendfile, and the same bytes as eight files in one
streamed ZIP (/download-all) against the plain download."""
import subprocess

from .. import clients
from ..bench import BIG_BYTES
from ..figures import GIB, median, mib, mbps, ratio
from ..processes import Broken, RssWatch, cpu_secs, note
from ..report import Report
from ..rounds import interleaved

ROUNDS = 7  # interleaved rounds; a 1 GiB download takes a second or two


def download(bench):
    note(f"1 GiB downloads, {ROUNDS} interleaved rounds")
    tolvane, nginx = bench.tolvane, bench.nginx
    ours, theirs, growth, ok = [], [], 0, True
    clients.download(f"{tolvane.url}/download/{tolvane.token}")  # warm-up
    clients.download(nginx.url + "/big.bin")

    def tolvane_round():
        nonlocal growth, ok
        with RssWatch(tolvane.pid) as watch:
            secs, code, nbytes = clients.download(f"{tolvane.url}/download/{tolvane.token}")
        growth = max(growth, watch.growth)
        if code == "200" and nbytes == BIG_BYTES:
            ours.append(mbps(nbytes, secs))
        else:
            ok = False

    def nginx_round():
        secs, code, nbytes = clients.download(nginx.url + "/big.bin")
        if code != "200" or nbytes != BIG_BYTES:
            raise Broken(f"nginx download failed ({code})")
        theirs.append(mbps(nbytes, secs))

    interleaved(ROUNDS, [tolvane_round, nginx_round])
    t, n = median(ours), median(theirs)
    bench.figures["nginx download"] = f"{n:.0f}"
    to_nginx = ratio(t, n)
    out = Report()
    out.line(f"download 1 GiB: {t:.0f} MB/s = {to_nginx:.2f} x nginx {n:.0f} MB/s [target >= 1.0] "
             f"(peak RSS growth {mib(growth)} MiB)")
    out.verdict(ok and to_nginx >= 1.0, "download >= 1.0 x nginx")
    return out


def download_all(bench):
    """A second server shares the 1 GiB file cut into eight; /download-all of them takes turns
    with the plain download of the whole file, and its CPU per GiB is the server's own over the
    round. The last archive is read back by unzip: every member's CRC-32 and size."""
    note(f"/download-all of 1 GiB in 8 files, {ROUNDS} rounds beside the plain download")
    parts = bench.folder("parts")
    piece = BIG_BYTES // 8
    with open(bench.big, "rb") as whole:
        paths = []
        for i in range(8):
            paths.append(parts / f"part{i:02d}")
            paths[-1].write_bytes(whole.read(piece))
    archive = bench.tolvane_server("tolvane-all", bench.recv, paths)
    head = clients.curl_out("-I", archive.url + "/download-all")
    length = next((int(line.split()[1]) for line in head.splitlines()
                   if line.lower().startswith("content-length:")), 0)
    plain_url = f"{bench.tolvane.url}/download/{bench.tolvane.token}"
    zipped, plain, cpu, ok = [], [], [], True
    clients.download(archive.url + "/download-all")  # warm-up

    def archive_round():
        nonlocal ok
        before = cpu_secs(archive.pid)
        secs, code, nbytes = clients.download(archive.url + "/download-all")
        after = cpu_secs(archive.pid)
        if code == "200" and nbytes == length:
            zipped.append(mbps(nbytes, secs))
            cpu.append((after - before) / (nbytes / GIB))
        else:
            ok = False

    def plain_round():
        secs, code, nbytes = clients.download(plain_url)
        if code == "200" and nbytes == BIG_BYTES:
            plain.append(mbps(nbytes, secs))

    interleaved(ROUNDS, [archive_round, plain_round])
    zip_path = bench.work / "all.zip"
    clients.curl_out("-o", zip_path, archive.url + "/download-all")
    intact = subprocess.run(["unzip", "-tqq", zip_path], capture_output=True).returncode == 0
    zip_path.unlink()
    bench.processes.stop(archive.proc)
    for path in paths:
        path.unlink()
    z, d = median(zipped), median(plain)
    to_plain = ratio(z, d)
    out = Report()
    whole = "every answer whole, unzip -t passes" if ok and intact else "NOT whole or NOT intact"
    out.line(f"download-all 1 GiB in 8 files (one stored ZIP, CRC-32 while sending): {z:.0f} MB/s "
             f"= {to_plain:.2f} x the plain download {d:.0f} MB/s [target >= 0.9], server CPU "
             f"{median(cpu):.2f} s/GiB ({whole})")
    out.verdict(ok and intact and to_plain >= 0.9,
                "download-all of 8 files >= 0.9 x the plain download, intact")
    return out

"""1 GiB uploads: the machine's limits and four upload servers taking turns, the same bytes
from a client that is not the ceiling, and malformed bodies."""
import subprocess

from .. import clients
from ..bench import BIG_BYTES
from ..figures import GIB, median, mib, mbps, ratio
from ..files import empty, entries, exists_with_size, fsync, random_file, same_bytes
from ..processes import Broken, RssWatch, cpu_secs, note
from ..report import Report
from ..rounds import interleaved
from ..servers import dd_mbps, iperf3_mbps
from ..timer import Stopwatch

ROUNDS = 7           # interleaved rounds of the 1 GiB uploads (each also runs iperf3 and dd)
SENDFILE_ROUNDS = 5  # rounds of the 1 GiB uploads from the sendfile client
RSS_LIMIT_KIB = 16 * 1024


class CurlRounds:
    """Tolvane, the discard server, nginx's PUT and busboy receiving the same 1 GiB from curl,
    iperf3 and dd beside them in every round (both are noisy on a shared machine)."""

    def __init__(self, bench):
        self.bench = bench
        self.big = bench.big
        self.tolvane, self.nginx = bench.tolvane, bench.nginx
        self.discard_pid, self.discard_url = bench.discard
        self.busboy_url = bench.busboy[1]
        self.busboy_recv = bench.folder("recv-busboy")
        self.figures = {k: [] for k in ("iperf", "dd4", "dd1", "t", "t_cpu", "t_busy", "d",
                                        "d_cpu", "d_busy", "p", "p_disk", "b")}
        self.growth = 0
        self.codes = []
        self.intact = True

    def warm_up(self):
        """This machine hands memory back slowly after a few idle seconds, so every server takes
        one untimed upload first (and the disk one dd)."""
        note("warming up the servers and the disk")
        dd_mbps(self.bench.recv, "1M", 1024)
        recv = self.bench.recv
        _, code = clients.upload(self.tolvane.url + "/upload", self.big, "big.bin")
        if code != "200" or not same_bytes(self.big, recv / "big.bin"):
            raise Broken(f"tolvane warm-up upload failed ({code})")
        empty(recv)
        _, code = clients.upload(self.discard_url + "/upload", self.big, "big.bin")
        if code != "200":
            raise Broken(f"discard server upload failed ({code})")
        put = self.bench.work / "put/big.bin"
        _, code = clients.put(self.nginx.url + "/put/big.bin", self.big)
        if code not in ("201", "204") or not same_bytes(self.big, put):
            raise Broken(f"nginx PUT failed ({code})")
        put.unlink()
        _, code = clients.upload(self.busboy_url + "/upload", self.big, "big.bin")
        if code != "200" or not same_bytes(self.big, self.busboy_recv / "big.bin"):
            raise Broken(f"busboy upload failed ({code})")
        empty(self.busboy_recv)

    def tolvane_round(self):
        f, recv = self.figures, self.bench.recv
        c0 = cpu_secs(self.tolvane.pid)
        with RssWatch(self.tolvane.pid) as watch:
            secs, code, busy = clients.upload_with_cpu(self.tolvane.url + "/upload", self.big,
                                                       "big.bin")
        c1 = cpu_secs(self.tolvane.pid)
        f["t_busy"].append(busy)
        self.growth = max(self.growth, watch.growth)
        self.codes.append(code)
        if code == "200" and same_bytes(self.big, recv / "big.bin"):
            f["t"].append(mbps(BIG_BYTES, secs))
            f["t_cpu"].append(c1 - c0)
        else:
            self.intact = False
        empty(recv)

    def discard_round(self):
        c0 = cpu_secs(self.discard_pid)
        secs, code, busy = clients.upload_with_cpu(self.discard_url + "/upload", self.big,
                                                   "big.bin")
        c1 = cpu_secs(self.discard_pid)
        if code != "200":
            raise Broken(f"discard server upload failed ({code})")
        self.figures["d"].append(mbps(BIG_BYTES, secs))
        self.figures["d_cpu"].append(c1 - c0)
        self.figures["d_busy"].append(busy)

    def nginx_round(self):
        put = self.bench.work / "put/big.bin"
        secs, code = clients.put(self.nginx.url + "/put/big.bin", self.big)
        if code not in ("201", "204") or not exists_with_size(put, BIG_BYTES):
            raise Broken(f"nginx PUT failed ({code})")
        self.figures["p"].append(mbps(BIG_BYTES, secs))
        # nginx answers before its file is on disk, where Tolvane answers after its fsync; the
        # same PUT with the file then flushed is the comparison at equal durability.
        with Stopwatch() as flush:
            fsync(put)
        self.figures["p_disk"].append(mbps(BIG_BYTES, secs + flush.seconds))
        put.unlink()

    def busboy_round(self):
        secs, code = clients.upload(self.busboy_url + "/upload", self.big, "big.bin")
        if code != "200" or not exists_with_size(self.busboy_recv / "big.bin", BIG_BYTES):
            raise Broken(f"busboy upload failed ({code})")
        self.figures["b"].append(mbps(BIG_BYTES, secs))
        empty(self.busboy_recv)

    def limits(self):
        self.figures["iperf"].append(iperf3_mbps(self.bench.processes, self.bench.work))
        # bs=4M writes measured slower here than 1 MiB writes of the same data; the faster one
        # is the disk's limit.
        self.figures["dd4"].append(dd_mbps(self.bench.recv, "4M", 256))
        self.figures["dd1"].append(dd_mbps(self.bench.recv, "1M", 1024))

    def run(self):
        self.warm_up()
        note(f"iperf3, dd 1 GiB + fsync and 1 GiB uploads, {ROUNDS} interleaved rounds")
        interleaved(ROUNDS, [self.tolvane_round, self.discard_round, self.nginx_round,
                             self.busboy_round], before_each=self.limits)
        self.best = max(self.figures["t"], default=0)
        return {k: median(v) for k, v in self.figures.items()}


class SendfileRounds:
    """The same 1 GiB from sendfile_client, which hands the file to the socket with sendfile(2)
    and costs little, so these rounds show each server's own limit rather than curl's. Tolvane
    answers once the file is on disk, so its yardsticks are nginx's PUT with its file then
    flushed and dd writing the same size with O_DIRECT and a final fsync."""

    def __init__(self, bench):
        self.bench = bench
        self.client = bench.builds.sendfile_client
        self.figures = {k: [] for k in ("t", "d", "p", "p_disk", "dd")}

    def _upload(self, url, target, method):
        port = url.rsplit(":", 1)[1]
        secs, code = clients.sendfile_upload(self.client, port, target, self.bench.big, method)
        if code not in ("200", "201", "204"):
            raise Broken(f"sendfile_client to {target} got {code}")
        return secs

    def tolvane(self):
        secs = self._upload(self.bench.tolvane.url, "/upload", "post")
        self.figures["t"].append(mbps(BIG_BYTES, secs))
        if not same_bytes(self.bench.big, self.bench.recv / "big.bin"):
            raise Broken("the sendfile client's upload to tolvane is not intact")
        empty(self.bench.recv)

    def discard(self):
        secs = self._upload(self.bench.discard[1], "/upload", "post")
        self.figures["d"].append(mbps(BIG_BYTES, secs))

    def nginx(self):
        secs = self._upload(self.bench.nginx.url, "/put/big.bin", "put")
        put = self.bench.work / "put/big.bin"
        self.figures["p"].append(mbps(BIG_BYTES, secs))
        with Stopwatch() as flush:
            fsync(put)
        self.figures["p_disk"].append(mbps(BIG_BYTES, secs + flush.seconds))
        put.unlink()

    def dd(self):
        self.figures["dd"].append(dd_mbps(self.bench.recv, "1M", 1024, "oflag=direct"))

    def run(self):
        note(f"1 GiB uploads from the sendfile client, {SENDFILE_ROUNDS} interleaved rounds")
        interleaved(SENDFILE_ROUNDS, [self.tolvane, self.nginx, self.dd, self.discard])
        return {k: median(v) for k, v in self.figures.items()}


def malformed_bodies(bench):
    """One 300 MiB body, two claims: with boundary=AAA its file part opens and never closes;
    with boundary=BBB the boundary never occurs at all. Both must give 400, bounded memory, no
    file. Returns (report text, ok)."""
    note("malformed 300 MiB bodies")
    bad = random_file(bench.work / "bad.body", 300 << 20,
                      b'--AAA\r\nContent-Disposition: form-data; name="file"; filename="x.bin"\r\n'
                      b"Content-Type: application/octet-stream\r\n\r\n")
    parts, ok = [], True
    for boundary, what in (("AAA", "never closed"), ("BBB", "no boundary")):
        with RssWatch(bench.tolvane.pid) as watch:
            code = subprocess.run(
                ["curl", "-sS", "-o", "/dev/null", "--max-time", "300", "-w", "%{http_code}",
                 "-X", "POST", "-T", str(bad), "-H",
                 f"Content-Type: multipart/form-data; boundary={boundary}",
                 bench.tolvane.url + "/upload"], capture_output=True, text=True).stdout.strip()
        left = entries(bench.recv)
        parts.append(f"{what}: {code}, RSS growth {mib(watch.growth)} MiB, {left} file(s) left")
        ok = ok and code == "400" and watch.growth < RSS_LIMIT_KIB and left == 0
        empty(bench.recv)
    bad.unlink()
    return ";  ".join(parts), ok


def limits_line(c, nginx_download):
    """The machine's limits and the peers' figures; nginx's download is the download case's."""
    download = f"{nginx_download} MB/s" if nginx_download else "not measured"
    return (f"limits: iperf3 loopback {c['iperf']:.0f} MB/s, dd 1 GiB + fsync bs=4M {c['dd4']:.0f} "
            f"MB/s, bs=1M {c['dd1']:.0f} MB/s; peers: discard server {c['d']:.0f} MB/s (CPU "
            f"{c['d_cpu'] / (BIG_BYTES / GIB):.2f} s/GiB; the curl client busy on a core "
            f"{c['d_busy']:.2f} of the time), nginx WebDAV PUT {c['p']:.0f} MB/s (no fsync; "
            f"{c['p_disk']:.0f} MB/s with its file then flushed), busboy upload {c['b']:.0f} MB/s, "
            f"nginx download {download}")


def run(bench):
    curl = CurlRounds(bench)
    c = curl.run()
    s = SendfileRounds(bench).run()
    bad_report, bad_ok = malformed_bodies(bench)

    dd = max(c["dd4"], c["dd1"])
    limit = min(c["iperf"], dd)
    cpu_per_gib = round(c["t_cpu"] / (BIG_BYTES / GIB), 2)
    to_discard, to_put = ratio(c["t"], c["d"]), ratio(c["t"], c["p"])
    to_limit, to_busboy = ratio(c["t"], limit), ratio(c["t"], c["b"])
    fast_to_put_disk, fast_to_dd = ratio(s["t"], s["p_disk"]), ratio(s["t"], s["dd"])

    saved = "identical" if curl.intact else "DIFFERENT"
    out = Report()
    out.line(lambda: limits_line(c, bench.figures.get("nginx download")))
    out.line(f"upload   1 GiB: {c['t']:.0f} MB/s (best {curl.best:.0f}) = {to_discard:.2f} x "
             f"discard server [target >= 0.95], = {to_put:.2f} x nginx PUT [target >= 1.2] "
             f"({ratio(c['t'], c['p_disk']):.2f} x nginx PUT flushed), server CPU "
             f"{cpu_per_gib:.2f} s/GiB [target <= 0.6], curl busy {c['t_busy']:.2f} of the time; "
             f"= {to_limit:.2f} x min(iperf3, dd) [target >= 0.5], = {to_busboy:.2f} x busboy "
             f"[target >= 1.0] (codes: {' '.join(curl.codes)}; saved file {saved})")
    out.line(f"upload   1 GiB from the sendfile client: {s['t']:.0f} MB/s = "
             f"{fast_to_put_disk:.2f} x nginx PUT then fsync {s['p_disk']:.0f} MB/s [target >= "
             f"1.0], = {fast_to_dd:.2f} x dd oflag=direct conv=fsync {s['dd']:.0f} MB/s [target "
             f">= 0.9]; = {ratio(s['t'], s['d']):.2f} x discard server {s['d']:.0f} MB/s, = "
             f"{ratio(s['t'], s['p']):.2f} x nginx PUT {s['p']:.0f} MB/s (no fsync) [informative]")
    out.line(f"upload   peak RSS growth: {mib(curl.growth)} MiB [target < 16 MiB]; malformed 300 "
             f"MiB: {bad_report} [400, < 16 MiB, nothing saved]")

    out.verdict(curl.intact and to_discard >= 0.95, "upload >= 0.95 x discard server")
    out.verdict(curl.intact and to_put >= 1.2, "upload >= 1.2 x nginx WebDAV PUT")
    out.verdict(cpu_per_gib <= 0.6, "upload server CPU <= 0.6 s/GiB")
    out.verdict(fast_to_put_disk >= 1.0, "sendfile client: upload >= 1.0 x nginx PUT then fsync")
    out.verdict(fast_to_dd >= 0.9, "sendfile client: upload >= 0.9 x dd oflag=direct conv=fsync")
    out.verdict(curl.intact and to_limit >= 0.5, "upload >= 0.5 x min(iperf3, dd)")
    out.verdict(curl.intact and to_busboy >= 1.0, "upload >= 1.0 x busboy")
    out.verdict(curl.growth < RSS_LIMIT_KIB, "upload RSS growth < 16 MiB")
    out.verdict(bad_ok, "malformed bodies: 400, RSS growth < 16 MiB, nothing saved")
    return out

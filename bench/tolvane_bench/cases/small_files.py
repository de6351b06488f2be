"""Small files: 2,000 uploads of 16 KiB over two connections of 1,000 each (two under way, as
from the page), against nginx's 2,000 PUTs of the same bytes. Tolvane answers each once its
file and name are on disk; nginx answers before either is, so its time with every file then
flushed (fsync of the files and their folder) is shown beside. The targets are on the server's
CPU per upload (nginx's worker's) and the time per upload; rounds alternate the order."""
import os
import subprocess
import time

from ..figures import GIB, median, ratio
from ..files import empty, fsync, random_file
from ..processes import Broken, cpu_secs, note
from ..report import Report
from ..rounds import interleaved

ROUNDS = int(os.environ.get("TOLVANE_BENCH_SMALL_RUNS", "3"))
UPLOADS = 2000
CPU_TARGET, TIME_TARGET = 2.0, 3.0


def run(bench):
    note(f"{UPLOADS} uploads of 16 KiB, tolvane and nginx PUT taking turns")
    tolvane, nginx, recv = bench.tolvane, bench.nginx, bench.recv
    small = random_file(bench.work / "small16k.bin", 16384)
    put = bench.folder("put/small")
    worker = nginx.worker
    f = {k: [] for k in ("t_ms", "t_cpu", "n_ms", "n_cpu", "n_sync_ms")}
    ok = True

    def two_connections(request):
        """Two curls of 1,000 requests each, at once; the number answered 200, 201 or 204."""
        curls = []
        for j in (0, 1):
            args = []
            for i in range(UPLOADS // 2):
                if i:
                    args.append("--next")
                args += ["-sS", "-o", "/dev/null", "-w", "%{http_code}\n",
                         *request(f"s{j}_{i}.bin")]
            curls.append(bench.processes.start(["curl", "--max-time", "300", *args],
                                               stdout=subprocess.PIPE, text=True))
        codes = [code for c in curls for code in c.communicate()[0].split()]
        return sum(code in ("200", "201", "204") for code in codes)

    def per_upload(seconds):
        return seconds / UPLOADS * 1000

    def tolvane_round():
        nonlocal ok
        empty(recv)
        os.sync()
        c0, start = cpu_secs(tolvane.pid), time.monotonic()
        answered = two_connections(lambda name: ["-F", f"file=@{small};filename={name}",
                                                 tolvane.url + "/upload"])
        end, c1 = time.monotonic(), cpu_secs(tolvane.pid)
        ok = ok and answered == UPLOADS and len(list(recv.glob("s*.bin"))) == UPLOADS
        f["t_ms"].append(per_upload(end - start))
        f["t_cpu"].append(per_upload(c1 - c0))

    def nginx_round():
        empty(put)
        os.sync()
        c0, start = cpu_secs(worker), time.monotonic()
        answered = two_connections(lambda name: ["-T", small, f"{nginx.url}/put/small/{name}"])
        end, c1 = time.monotonic(), cpu_secs(worker)
        fsync(*put.iterdir(), put)
        flushed = time.monotonic()
        if answered != UPLOADS:
            raise Broken(f"nginx took {answered} of {UPLOADS} small PUTs")
        f["n_ms"].append(per_upload(end - start))
        f["n_sync_ms"].append(per_upload(flushed - start))
        f["n_cpu"].append(per_upload(c1 - c0))

    interleaved(ROUNDS, [tolvane_round, nginx_round])
    empty(recv)
    empty(put)
    m = {k: round(median(v), 4) for k, v in f.items()}
    gib = UPLOADS * 16384 / GIB

    def per_gib(ms):
        return f"{ms * UPLOADS / 1000 / gib:.1f}"

    cpu_ratio, ms_ratio = ratio(m["t_cpu"], m["n_cpu"]), ratio(m["t_ms"], m["n_ms"])
    out = Report()
    out.line(f"small files, {UPLOADS} x 16 KiB over two connections: server CPU {m['t_cpu']:.4f} "
             f"ms per upload ({per_gib(m['t_cpu'])} s/GiB) = {cpu_ratio:.2f} x nginx PUT's "
             f"{m['n_cpu']:.4f} ms ({per_gib(m['n_cpu'])} s/GiB) [target <= {CPU_TARGET}]; time "
             f"{m['t_ms']:.4f} ms per upload = {ms_ratio:.2f} x nginx PUT's {m['n_ms']:.4f} ms "
             f"[target <= {TIME_TARGET}] "
             f"({ratio(m['t_ms'], m['n_sync_ms']):.2f} x nginx PUT with every file then flushed, "
             f"{m['n_sync_ms']:.4f} ms) ("
             + ("all saved, each answered once durable" if ok else "NOT all saved") + ")")
    out.verdict(ok and cpu_ratio <= CPU_TARGET,
                f"{UPLOADS} x 16 KiB: server CPU per upload <= 2 x nginx PUT's, every file durable")
    out.verdict(ok and ms_ratio <= TIME_TARGET,
                f"{UPLOADS} x 16 KiB: time per upload <= 3 x nginx PUT's, every file durable")
    return out

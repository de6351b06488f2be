"""Small files: 2,000 uploads of 16 KiB over two connections of 1,000 each (two under way, as
from the page), against nginx's 2,000 PUTs of the same bytes. Tolvane answers each once its
file and name are on disk; nginx answers before either is, so its time with every file then
flushed (fsync of the files and their folder) is shown beside. The targets are on the server's
CPU per upload (nginx's worker's) and the time per upload; rounds alternate the order.

The judged rounds keep what the rounds before them received, each under names of its own, as a
phone's uploads meet a folder that already holds files. A journal-less ext4 skips every inode
freed in the last seconds when it allocates one, and the skip grows with every recently freed
inode whose table block is still cached, so a folder emptied of 2,000 durably written files and
refilled at once costs the next writer far more in the kernel. That cost is measured beside,
in rounds that empty both servers' folders first, and not judged: it is the file system's, not
the server's, and nginx's unsynced files do not leave it behind."""
import os
import subprocess
import time
from itertools import count

from ..figures import GIB, median, ratio
from ..files import empty, fsync, random_file
from ..processes import Broken, cpu_secs, note
from ..report import Report
from ..rounds import interleaved

ROUNDS = int(os.environ.get("TOLVANE_BENCH_SMALL_RUNS", "3"))
UPLOADS = 2000
CPU_TARGET, TIME_TARGET = 2.0, 3.0
FIGURES = ("t_ms", "t_cpu", "n_ms", "n_cpu", "n_sync_ms", "n_sync_cpu", "d_ms", "d_cpu")


def run(bench):
    note(f"{UPLOADS} uploads of 16 KiB, tolvane and nginx PUT taking turns")
    # A server and folders of the case's own, which stay until the run ends and the work folder
    # goes: removing 12,000 files here would cost the cases after it in the kernel as well.
    recv = bench.folder("small-recv")
    tolvane, nginx = bench.tolvane_server("small", recv), bench.nginx
    small = random_file(bench.work / "small16k.bin", 16384)
    put = bench.folder("put/small")
    floor = bench.folder("small-floor")
    durable_writes = bench.builds.durable_writes
    worker = nginx.worker
    rounds = count()
    ok = True

    def two_connections(request, prefix):
        """Two curls of 1,000 requests each, at once; the number answered 200, 201 or 204."""
        curls = []
        for j in (0, 1):
            args = []
            for i in range(UPLOADS // 2):
                if i:
                    args.append("--next")
                args += ["-sS", "-o", "/dev/null", "-w", "%{http_code}\n",
                         *request(f"{prefix}s{j}_{i}.bin")]
            curls.append(bench.processes.start(["curl", "--max-time", "300", *args],
                                               stdout=subprocess.PIPE, text=True))
        codes = [code for c in curls for code in c.communicate()[0].split()]
        return sum(code in ("200", "201", "204") for code in codes)

    def per_upload(seconds):
        return seconds / UPLOADS * 1000

    def tolvane_round(f, emptied):
        nonlocal ok
        prefix = f"r{next(rounds)}_"
        if emptied:
            empty(recv)
        os.sync()
        c0, start = cpu_secs(tolvane.pid), time.monotonic()
        answered = two_connections(lambda name: ["-F", f"file=@{small};filename={name}",
                                                 tolvane.url + "/upload"], prefix)
        end, c1 = time.monotonic(), cpu_secs(tolvane.pid)
        ok = ok and answered == UPLOADS and len(list(recv.glob(f"{prefix}s*.bin"))) == UPLOADS
        f["t_ms"].append(per_upload(end - start))
        f["t_cpu"].append(per_upload(c1 - c0))

    def nginx_round(f, emptied):
        prefix = f"r{next(rounds)}_"
        if emptied:
            empty(put)
        os.sync()
        c0, start = cpu_secs(worker), time.monotonic()
        answered = two_connections(lambda name: ["-T", small, f"{nginx.url}/put/small/{name}"],
                                   prefix)
        end, c1 = time.monotonic(), cpu_secs(worker)
        f0 = cpu_secs(os.getpid())  # the flush is the benchmark's own
        fsync(*put.glob(f"{prefix}*"), put)
        flushed, f1 = time.monotonic(), cpu_secs(os.getpid())
        if answered != UPLOADS:
            raise Broken(f"nginx took {answered} of {UPLOADS} small PUTs")
        f["n_ms"].append(per_upload(end - start))
        f["n_sync_ms"].append(per_upload(flushed - start))
        f["n_cpu"].append(per_upload(c1 - c0))
        f["n_sync_cpu"].append(per_upload(c1 - c0 + f1 - f0))

    def floor_round(f, emptied):
        """The same durable steps with no server (durable_writes.cpp): the file system's part."""
        prefix = f"r{next(rounds)}_"
        if emptied:
            empty(floor)
        os.sync()
        out = subprocess.run([durable_writes, floor, prefix, str(UPLOADS // 2), "16384"],
                             capture_output=True, text=True, check=True).stdout.split()
        f["d_cpu"].append(float(out[0]))
        f["d_ms"].append(float(out[1]))

    def medians(emptied):
        f = {k: [] for k in FIGURES}
        interleaved(ROUNDS, [lambda: tolvane_round(f, emptied), lambda: nginx_round(f, emptied),
                             lambda: floor_round(f, emptied)])
        return {k: round(median(v), 4) for k, v in f.items()}

    m = medians(emptied=False)
    e = medians(emptied=True)
    bench.processes.stop(tolvane.proc)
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
             f"{m['n_sync_ms']:.4f} ms; its worker's CPU and the flush's "
             f"{m['n_sync_cpu']:.4f} ms per upload, {ratio(m['t_cpu'], m['n_sync_cpu']):.2f} x) ("
             + ("all saved, each answered once durable" if ok else "NOT all saved") + ")")
    out.line(f"small files, the file system's own part: the same durable steps with no server "
             f"(two writers, O_TMPFILE, fsync, link, a shared folder fsync) cost {m['d_cpu']:.4f} "
             f"ms of CPU per file = {ratio(m['d_cpu'], m['n_cpu']):.2f} x nginx PUT's and "
             f"{ratio(m['d_cpu'], m['t_cpu']):.2f} x Tolvane's, {m['d_ms']:.4f} ms per file")
    out.line(f"small files into folders just emptied of the round before (not judged): server "
             f"CPU {e['t_cpu']:.4f} ms per upload = {ratio(e['t_cpu'], e['n_cpu']):.2f} x nginx "
             f"PUT's {e['n_cpu']:.4f} ms; time {e['t_ms']:.4f} ms = "
             f"{ratio(e['t_ms'], e['n_ms']):.2f} x nginx PUT's {e['n_ms']:.4f} ms "
             f"({ratio(e['t_ms'], e['n_sync_ms']):.2f} x nginx PUT then flushed); the same steps "
             f"with no server {e['d_cpu']:.4f} ms of CPU per file")
    out.verdict(ok and cpu_ratio <= CPU_TARGET,
                f"{UPLOADS} x 16 KiB: server CPU per upload <= 2 x nginx PUT's, every file durable")
    out.verdict(ok and ms_ratio <= TIME_TARGET,
                f"{UPLOADS} x 16 KiB: time per upload <= 3 x nginx PUT's, every file durable")
    return out

"""A received folder that fills over the years: the cost per upload of a 1000-byte file into an
empty folder, into one of 10,000 and one of 50,000 unrelated files (the name is free, so the
folder should never be read), and of a name taken 10,000 times (the first copy reads the folder
once and the ones after start from what it found, until an entry leaves the folder; trying each
taken candidate in turn cost about 57 ms per upload on the development machine, a read of the
folder for each about 3 to 6 ms). The targets are on the server's CPU per upload; the
time per upload is mostly the two fsyncs' wait for the disk, which swings with whatever else
writes to it, and is shown beside. The four kinds take turns over the rounds.

Every round has a server and a folder of its own, filled before the first round, and nothing is
deleted until the run ends: a journal-less ext4 skips each recently freed inode when it
allocates one, so a folder emptied of the round before's uploads and refilled at once made the
kernel's cost swing by a factor of three from run to run, whatever the folder held."""
import os

from .. import clients
from ..figures import median, ratio
from ..files import random_file, touch_all
from ..processes import cpu_secs, note
from ..report import Report
from ..rounds import interleaved

ROUNDS = 3
UPLOADS = 1000  # over one connection a round
KINDS = ("empty", "unrelated10k", "unrelated50k", "copies10k")
FILLS = {
    "empty": [],
    "unrelated10k": [f"IMG_{i}.jpg" for i in range(1, 10001)],
    "unrelated50k": [f"IMG_{i}.jpg" for i in range(1, 50001)],
    "copies10k": ["same.txt"] + [f"same_{i}.txt" for i in range(1, 10000)],
}


def run(bench):
    note("free-name search, folders of 0, 10,000 and 50,000 files and a name taken 10,000 times")
    small = random_file(bench.work / "small.txt", 1000)
    ms = {k: [] for k in KINDS}
    cpu = {k: [] for k in KINDS}
    servers = {}
    for kind in KINDS:
        for r in range(ROUNDS):
            folder = bench.folder(f"names/{kind}{r}")
            touch_all(folder, FILLS[kind])
            servers[kind, r] = (bench.tolvane_server(f"names-{kind}{r}", folder), folder)
    os.sync()  # the folders' own writeback is not the uploads' to pay
    rounds_run = {k: 0 for k in KINDS}
    ok = True

    def round_of(kind):
        nonlocal ok
        tolvane, recv = servers[kind, rounds_run[kind]]
        rounds_run[kind] += 1
        names = ["same.txt" if kind == "copies10k" else f"note_{i}.txt" for i in range(UPLOADS)]
        requests = [["-o", "/dev/null", "-w", "%{http_code}\n",
                     *clients.form_args(tolvane.url + "/upload", small, name)] for name in names]
        c0 = cpu_secs(tolvane.pid)
        codes, secs = clients.one_connection(requests)
        c1 = cpu_secs(tolvane.pid)
        ms[kind].append(secs / UPLOADS * 1000)
        cpu[kind].append((c1 - c0) / UPLOADS * 1000)
        ok = ok and codes.split().count("200") == UPLOADS
        if kind == "copies10k":  # every upload took the first free name
            ok = ok and (recv / f"same_{10000 + UPLOADS - 1}.txt").exists() and \
                not (recv / f"same_{10000 + UPLOADS}.txt").exists()
        else:
            ok = ok and (recv / "note_0.txt").exists() and \
                (recv / f"note_{UPLOADS - 1}.txt").exists() and not (recv / "note_0_1.txt").exists()

    interleaved(ROUNDS, [lambda k=k: round_of(k) for k in KINDS])
    # The folders stay until the run ends and the work folder goes, for the reason above.
    for server, _ in servers.values():
        bench.processes.stop(server.proc)
    t = {k: median(v) for k, v in ms.items()}
    c = {k: round(median(v), 3) for k, v in cpu.items()}
    r10, r50 = ratio(c["unrelated10k"], c["empty"]), ratio(c["unrelated50k"], c["empty"])
    rcopies = ratio(c["copies10k"], c["empty"])
    out = Report()
    named = "all 200, first free names" if ok else "NOT all 200 or not the first free names"
    out.line(f"free-name search, server CPU per upload: {c['empty']:.3f} ms into an empty folder; "
             f"with 10,000 unrelated files {c['unrelated10k']:.3f} ms = {r10:.2f} x [target <= "
             f"1.10], with 50,000 {c['unrelated50k']:.3f} ms = {r50:.2f} x [target <= 1.10]; a "
             f"name taken 10,000 times {c['copies10k']:.3f} ms = {rcopies:.2f} x [target <= "
             f"10.0]; time per upload {t['empty']:.3f}, {t['unrelated10k']:.3f}, "
             f"{t['unrelated50k']:.3f} and {t['copies10k']:.3f} ms ({named})")
    for files, r in (("10,000", r10), ("50,000", r50)):
        out.verdict(ok and r <= 1.10, f"server CPU per upload into a folder of {files} unrelated "
                                      "files <= 1.10 x into an empty one")
    out.verdict(ok and rcopies <= 10.0,
                "server CPU per upload of a name taken 10,000 times <= 10 x into an empty folder")
    return out

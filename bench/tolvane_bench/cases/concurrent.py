"""Many uploads at once: 200 of one name from 200 addresses, and 50 from 50 addresses against
nginx's 50 PUTs."""
import collections
import hashlib
import re
import subprocess
import time

from .. import clients
from ..figures import GIB, median, mbps, ratio
from ..files import empty, fsync, random_file, same_bytes
from ..processes import Broken, cpu_secs, note
from ..report import Report
from ..rounds import interleaved

SAME_NAME = 200
FIFTY = 50
FIFTY_ROUNDS = 3


def _sha256(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        while chunk := f.read(1 << 22):
            h.update(chunk)
    return h.hexdigest()


def same_name(bench):
    """200 concurrent 10 MiB uploads of same.bin, each from its own loopback address as phones
    would send (one address may hold only 16): every one saved, under distinct names, intact."""
    note(f"{SAME_NAME} concurrent 10 MiB uploads")
    src = bench.folder("src")
    sources = [random_file(src / f"{i}.bin", 10 << 20) for i in range(SAME_NAME)]
    url = bench.tolvane.url + "/upload"
    empty(bench.recv)
    start = time.monotonic()
    curls = [bench.processes.start(
        [*clients.CURL, "-o", "/dev/null", "-w", clients.TIMED,
         *clients.form_args(url, path, "same.bin", "--interface", f"127.0.2.{i + 1}")],
        stdout=subprocess.PIPE, text=True) for i, path in enumerate(sources)]
    codes = [c.communicate()[0].split()[1:2] for c in curls]
    elapsed = time.monotonic() - start
    ok = sum(code == ["200"] for code in codes)
    saved = list(bench.recv.iterdir())
    names = sum(bool(re.fullmatch(r"same(_[1-9][0-9]*)?\.bin", p.name)) for p in saved)
    files = len(saved)
    sent = collections.Counter(_sha256(p) for p in sources)
    got = collections.Counter(_sha256(p) for p in saved if p.is_file())
    if sent == got and len(sent) == SAME_NAME:
        integrity = "all intact"
    else:
        integrity = f"NOT intact ({sum((sent & got).values())}/{SAME_NAME} sources found)"
    empty(bench.recv)
    empty(src)
    together = mbps(SAME_NAME * (10 << 20), elapsed)
    out = Report()
    out.line(f"{SAME_NAME} x 10 MiB concurrent uploads: {ok}/{SAME_NAME} ok, {names} distinct "
             f"names ({files} files), {integrity} ({together:.0f} MB/s together)")
    out.verdict(ok == names == files == SAME_NAME and integrity == "all intact",
                f"{SAME_NAME} concurrent uploads all saved, distinct, intact")
    return out


def fifty_addresses(bench):
    """Fifty phones at once, each sending a 20 MiB file from its own loopback address with the
    sendfile client; nginx's PUTs are timed up to the fsync of every file, the durability
    Tolvane gives. The server's CPU seconds per GiB count every thread over the round."""
    note(f"50 concurrent uploads from 50 addresses, {FIFTY_ROUNDS} interleaved rounds")
    client = bench.builds.sendfile_client
    tolvane, nginx = bench.tolvane, bench.nginx
    src, put = bench.folder("c50"), bench.folder("put/c50")
    sources = [random_file(src / f"f{i}.bin", 20 << 20) for i in range(FIFTY)]
    total = FIFTY * (20 << 20)

    def clients_to(url, target_of, method):
        """Starts the 50 clients, waits for them; the number answered 200, 201 or 204."""
        port = url.rsplit(":", 1)[1]
        procs = [bench.processes.start(
            [client, port, target_of(i), path, method, f"127.0.3.{i + 1}"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            for i, path in enumerate(sources)]
        outs = [p.communicate()[0].split() for p in procs]
        return sum(len(o) >= 2 and o[1] in ("200", "201", "204") for o in outs)

    ours, theirs, cpu, intact = [], [], [], True

    def tolvane_round():
        nonlocal intact
        empty(bench.recv)
        c0 = cpu_secs(tolvane.pid)
        start = time.monotonic()
        answered = clients_to(tolvane.url, lambda i: "/upload", "post")
        ours.append(mbps(total, time.monotonic() - start))
        cpu.append((cpu_secs(tolvane.pid) - c0) / (total / GIB))
        if answered != FIFTY or not all(same_bytes(p, bench.recv / p.name) for p in sources):
            intact = False
        empty(bench.recv)

    def nginx_round():
        start = time.monotonic()
        answered = clients_to(nginx.url, lambda i: f"/put/c50/f{i}.bin", "put")
        if answered != FIFTY:
            raise Broken(f"nginx took {answered} of {FIFTY} concurrent PUTs")
        fsync(*(put / p.name for p in sources))
        theirs.append(mbps(total, time.monotonic() - start))
        empty(put)

    interleaved(FIFTY_ROUNDS, [tolvane_round, nginx_round])
    empty(src)
    t, p, c = median(ours), median(theirs), round(median(cpu), 2)
    to_nginx = ratio(t, p)
    out = Report()
    out.line(f"50 x 20 MiB concurrent uploads from 50 addresses (sendfile client): {t:.0f} MB/s "
             f"together = {to_nginx:.2f} x nginx PUT then fsync {p:.0f} MB/s [target >= 1.0], "
             f"server CPU {c:.2f} s/GiB [target <= 1.0] ("
             + ("all 200, all intact" if intact else "NOT all 200 or NOT intact") + ")")
    out.verdict(intact and to_nginx >= 1.0,
                "50 concurrent uploads >= 1.0 x nginx PUT then fsync, all intact")
    out.verdict(c <= 1.0, "50 concurrent uploads: server CPU <= 1.0 s/GiB")
    return out

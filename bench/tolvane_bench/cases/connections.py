"""Connections that phones keep: a fast upload beside trickling ones, idle keep-alive
connections, and stalled uploads holding every connection the caps allow."""
import time

from .. import clients
from ..figures import GIB, median, mib, ratio
from ..files import empty, entries, same_bytes
from ..processes import (cpu_secs, descriptors, note, open_files_limit, settled_rss,
                         status_kib)
from ..report import Report

TRICKLE_ROUNDS = 3


def _client(bench, script, word, *args):
    """Starts bench/script and waits (up to 30 s) for its line beginning with word; returns the
    process and that line."""
    out = bench.work / f"{script}.out"
    with open(out, "w") as f:
        proc = bench.processes.start([*bench.node(script), *args], stdout=f, stderr=f)
    return proc, bench.processes.wait_for_line(proc, out, word)


def trickle(bench):
    """Uploads that slowed to a trickle give their large-buffer grant back, so a fast upload
    beside them costs what it costs alone."""
    note("a 1 GiB upload beside 16 trickling ones")
    tolvane, big = bench.tolvane, bench.big
    empty(bench.recv)
    ok = True
    quiet, beside = [], []

    def upload():
        nonlocal ok
        c0 = cpu_secs(tolvane.pid)
        _, code = clients.upload(tolvane.url + "/upload", big, "big.bin")
        c1 = cpu_secs(tolvane.pid)
        ok = ok and code == "200" and same_bytes(big, bench.recv / "big.bin")
        (bench.recv / "big.bin").unlink(missing_ok=True)
        return c1 - c0

    for r in range(TRICKLE_ROUNDS):
        if r % 2 == 0:
            quiet.append(upload())
        proc, line = _client(bench, "trickle.mjs", "trickling", tolvane.port, 16, 6)
        ok = ok and line == "trickling 16"
        beside.append(upload())
        bench.processes.stop(proc)
        if r % 2:
            time.sleep(0.5)
            quiet.append(upload())
    empty(bench.recv)
    q, b = median(quiet), median(beside)
    gib = big.stat().st_size / GIB
    to_alone = ratio(b, q)
    out = Report()
    out.line(f"upload   1 GiB beside 16 trickling uploads: server CPU {b / gib:.2f} s/GiB = "
             f"{to_alone:.2f} x alone ({q / gib:.2f} s/GiB) [target <= 1.10] ("
             + ("saved files identical" if ok else "NOT all saved or NOT all trickling") + ")")
    out.verdict(ok and to_alone <= 1.10,
                "upload beside 16 trickling uploads costs <= 1.10 x its CPU alone")
    return out


def idle(bench):
    """Phones with the page open keep their connections between requests: each idle one waits
    in the listener's poll set without a thread, its buffers freed."""
    note("1,000 idle connections")
    pid = bench.tolvane.pid
    base = settled_rss(pid)
    proc, line = _client(bench, "idle.mjs", "idle", bench.tolvane.port, 1000, 10, 5)
    time.sleep(0.5)  # the threads that answered end
    rss, threads = status_kib(pid, "VmRSS"), status_kib(pid, "Threads")
    bench.processes.stop(proc)
    growth = rss - base
    out = Report()
    out.line(f"1,000 idle connections from 100 addresses: {line}; RSS growth {mib(growth)} MiB "
             f"[target <= 16 MiB], {threads} threads")
    out.verdict(line == "idle 1000 failed 0" and growth <= 16 * 1024,
                "1,000 idle connections from 100 addresses add at most 16 MiB")
    return out


def held(bench):
    """Uploads stalled after their file part began hold a thread, a socket and the received
    file's two descriptors each. First one address asks for more than its share, then many
    addresses for more than the whole cap; the server's RSS, descriptors and threads are read
    while they hold."""
    note("held uploads at the caps")
    tolvane = bench.tolvane
    empty(bench.recv)
    cap = tolvane.cap
    base = status_kib(tolvane.pid, "VmRSS")

    def hold(count, per_address, first_net):
        proc, line = _client(bench, "hold.mjs", "held", tolvane.port, count, per_address, first_net)
        seen = (line, status_kib(tolvane.pid, "VmRSS"), descriptors(tolvane.pid),
                status_kib(tolvane.pid, "Threads"))
        bench.processes.stop(proc)
        for _ in range(200):
            if descriptors(tolvane.pid) < 16:
                break
            time.sleep(0.05)
        return seen

    fd_limit = open_files_limit(tolvane.pid)
    one_line, one_rss, one_fds, _ = hold(24, 24, 3)
    all_line, all_rss, all_fds, all_threads = hold(cap + 64, 16, 4)
    left = entries(bench.recv)
    growth = all_rss - base
    words = all_line.split()
    # Past the cap, newcomers from addresses holding fewer take the place of held uploads of the
    # busiest ones (those show as failed) until the shares are even; the rest get 503.
    turned = int(words[3]) + int(words[5]) if len(words) == 6 else -1
    out = Report()
    out.line(f"held uploads, 24 from one address: {one_line} [held 16 refused 8]; RSS "
             f"{mib(one_rss)} MiB, {one_fds} descriptors")
    out.line(f"held uploads, {cap + 64} from many addresses: {all_line} [held {cap}, refused + "
             f"failed 64]; RSS {mib(all_rss)} MiB (growth {mib(growth)} MiB, {growth // cap} KiB "
             f"per connection) [< 0.2 MiB per connection + 60 MiB], {all_fds} descriptors of "
             f"{fd_limit}, {all_threads} threads; {left} file(s) left after")
    out.verdict(one_line == "held 16 refused 8 failed 0",
                "one address holds 16 connections, the rest get 503")
    out.verdict(all_line.startswith(f"held {cap} ") and turned == 64 and all_fds < fd_limit
                and left == 0,
                f"at the connection cap: {cap} held, 64 displaced or refused, descriptors below "
                "the limit, nothing left")
    # The bound the README states: 0.2 MiB per connection, and 60 MiB for the large-buffer
    # grants (a 256 KiB body buffer and an upload writer's two 2 MiB blocks each, 14 at most).
    out.verdict(growth < cap * 205 + 60 * 1024,
                "RSS growth at the cap < 0.2 MiB per connection + 60 MiB")
    return out

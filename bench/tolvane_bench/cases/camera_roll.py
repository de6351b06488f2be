"""A camera roll over a phone's Wi-Fi: 300 photos of 4 MB through a relay paced to 25 MB/s
each way with 3 ms and with 10 ms of delay each way (paced_relay.mjs), sent as the page sends
them (camera_roll.mjs), against the raw link: one 200 MB upload from the sendfile client to the
discard server through the same relay, its time scaled to the same bytes. The page's old
pattern (each answer awaited first) runs once beside. The server's CPU per upload and per GiB
are over the timed run."""
import os
import subprocess

from .. import clients
from ..figures import GIB, median, ratio
from ..files import empty, random_file, same_bytes
from ..processes import Broken, cpu_secs, note
from ..report import Report

ROUNDS = int(os.environ.get("TOLVANE_BENCH_RELAY_RUNS", "3"))
DELAYS = (3, 10)  # ms each way
RATE = 25000000   # bytes a second each way
PHOTOS, PHOTO_BYTES = 300, 4000000
RAW_BYTES = 200000000
TARGET = 0.98


def run(bench):
    note(f"a camera roll of {PHOTOS} x 4 MB through a relay paced to 25 MB/s, 3 and 10 ms each way")
    tolvane, recv = bench.tolvane, bench.recv
    discard_port = bench.discard[1].rsplit(":", 1)[1]
    client = bench.builds.sendfile_client
    photo = random_file(bench.work / "photo.jpg", PHOTO_BYTES)
    raw = random_file(bench.work / "raw.bin", RAW_BYTES)
    figures = {(d, k): [] for d in DELAYS for k in ("roll", "cpu", "raw", "one", "one_cpu")}
    ok = True

    def relay(port, delay):
        proc, relay_port = bench.processes.start_listening(
            bench.work / f"relay-{port}.log", [*bench.node("paced_relay.mjs"), port, RATE, delay])
        return proc, relay_port

    def roll(port, *pattern):
        """(seconds, answers with 200, server CPU seconds) of the camera roll."""
        c0 = cpu_secs(tolvane.pid)
        out = subprocess.run([*bench.node("camera_roll.mjs"), str(port), str(photo), str(PHOTOS),
                              *pattern], capture_output=True, text=True).stdout.split()
        c1 = cpu_secs(tolvane.pid)
        return (float(out[0]), int(out[1]), c1 - c0) if len(out) >= 2 else (0.0, 0, c1 - c0)

    def round_at(delay, old=False):
        nonlocal ok
        to_tolvane, tolvane_port = relay(tolvane.port, delay)
        to_discard, discard_relay = relay(discard_port, delay)
        secs, code = clients.sendfile_upload(client, discard_relay, "/upload", raw, "post")
        if code != "200":
            raise Broken(f"raw link upload failed ({code})")
        figures[delay, "raw"].append(secs * PHOTO_BYTES * PHOTOS / RAW_BYTES)
        empty(recv)
        secs, answered, cpu = roll(tolvane_port)
        saved = len(list(recv.glob("IMG_*.jpg")))
        ok = ok and answered == saved == PHOTOS and same_bytes(photo, recv / "IMG_0000.jpg")
        figures[delay, "roll"].append(secs)
        figures[delay, "cpu"].append(cpu)
        empty(recv)
        if old:
            secs, answered, cpu = roll(tolvane_port, "--one-at-a-time")
            ok = ok and answered == PHOTOS
            figures[delay, "one"].append(secs)
            figures[delay, "one_cpu"].append(cpu)
            empty(recv)
        bench.processes.stop(to_tolvane)
        bench.processes.stop(to_discard)

    for r in range(ROUNDS):
        delays = DELAYS if r % 2 == 0 else tuple(reversed(DELAYS))
        for delay in delays:
            round_at(delay, old=r == 0)  # the page's old pattern once, for comparison
    raw.unlink()
    gib = PHOTO_BYTES * PHOTOS / GIB
    out = Report()
    for delay in DELAYS:
        t, raw_t = median(figures[delay, "roll"]), median(figures[delay, "raw"])
        one, cpu, one_cpu = (median(figures[delay, k]) for k in ("one", "cpu", "one_cpu"))
        to_raw = ratio(raw_t, t)
        out.line(f"camera roll {PHOTOS} x 4 MB, 25 MB/s, {delay} ms each way: {t:.3f} s = "
                 f"{to_raw:.2f} x the raw link's {raw_t:.3f} s [target >= {TARGET}], server CPU "
                 f"{cpu / PHOTOS * 1000:.2f} ms per upload, {cpu / gib:.2f} s/GiB; each answer "
                 f"awaited first (the page before, one round): {one:.3f} s = "
                 f"{ratio(raw_t, one):.2f} x, CPU {one_cpu / PHOTOS * 1000:.2f} ms per upload ("
                 + ("all 200, all saved" if ok else "NOT all 200 or NOT all saved") + ")")
        out.verdict(ok and to_raw >= TARGET,
                    f"camera roll through a 25 MB/s link with {delay} ms each way >= {TARGET} x "
                    "the raw link")
    return out

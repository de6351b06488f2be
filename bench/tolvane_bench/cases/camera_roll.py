"""A camera roll over a phone's Wi-Fi: 300 photos of 4 MB through a relay paced to 25 MB/s
each way with 3 ms and with 10 ms of delay each way (paced_relay.mjs), sent by the page itself
in headless Chromium (page_roll.mjs), against the raw link: one 200 MB upload from the sendfile
client to the discard server through the same relay, its time scaled to the same bytes. Once
beside: the same request pattern from a Node client (camera_roll.mjs) and the page's old
pattern (each answer awaited first). The server's CPU per upload and per GiB are over the
page's timed run."""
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
    kinds = ("roll", "cpu", "raw", "client", "one", "one_cpu")
    figures = {(d, k): [] for d in DELAYS for k in kinds}
    ok = True

    def relay(port, delay):
        proc, relay_port = bench.processes.start_listening(
            bench.work / f"relay-{port}.log", [*bench.node("paced_relay.mjs"), port, RATE, delay])
        return proc, relay_port

    def roll(script, port, *args):
        """(seconds, files counted ok, server CPU seconds) of one camera roll from script."""
        c0 = cpu_secs(tolvane.pid)
        out = subprocess.run([*bench.node(script), str(port), str(photo), str(PHOTOS), *args],
                             capture_output=True, text=True).stdout.split()
        c1 = cpu_secs(tolvane.pid)
        return (float(out[0]), int(out[1]), c1 - c0) if len(out) >= 2 else (0.0, 0, c1 - c0)

    def round_at(delay, beside=False):
        nonlocal ok
        to_tolvane, tolvane_port = relay(tolvane.port, delay)
        to_discard, discard_relay = relay(discard_port, delay)
        secs, code = clients.sendfile_upload(client, discard_relay, "/upload", raw, "post")
        if code != "200":
            raise Broken(f"raw link upload failed ({code})")
        figures[delay, "raw"].append(secs * PHOTO_BYTES * PHOTOS / RAW_BYTES)
        empty(recv)
        # page_roll.mjs counts the files answered 200 and found whole (size and SHA-256).
        secs, whole, cpu = roll("page_roll.mjs", tolvane_port, str(recv))
        ok = ok and whole == PHOTOS
        figures[delay, "roll"].append(secs)
        figures[delay, "cpu"].append(cpu)
        empty(recv)
        if beside:
            secs, answered, _ = roll("camera_roll.mjs", tolvane_port)
            saved = len(list(recv.glob("IMG_*.jpg")))
            ok = ok and answered == saved == PHOTOS and same_bytes(photo, recv / "IMG_0000.jpg")
            figures[delay, "client"].append(secs)
            empty(recv)
            secs, answered, cpu = roll("camera_roll.mjs", tolvane_port, "--one-at-a-time")
            ok = ok and answered == PHOTOS
            figures[delay, "one"].append(secs)
            figures[delay, "one_cpu"].append(cpu)
            empty(recv)
        bench.processes.stop(to_tolvane)
        bench.processes.stop(to_discard)

    for r in range(ROUNDS):
        delays = DELAYS if r % 2 == 0 else tuple(reversed(DELAYS))
        for delay in delays:
            round_at(delay, beside=r == 0)  # the client's patterns once, for comparison
    raw.unlink()
    gib = PHOTO_BYTES * PHOTOS / GIB
    out = Report()
    for delay in DELAYS:
        t, raw_t = median(figures[delay, "roll"]), median(figures[delay, "raw"])
        client_t, one, cpu, one_cpu = (median(figures[delay, k])
                                       for k in ("client", "one", "cpu", "one_cpu"))
        to_raw = ratio(raw_t, t)
        out.line(f"camera roll {PHOTOS} x 4 MB, 25 MB/s, {delay} ms each way, sent by the page in "
                 f"Chromium: {t:.3f} s = {to_raw:.2f} x the raw link's {raw_t:.3f} s "
                 f"[target >= {TARGET}], server CPU {cpu / PHOTOS * 1000:.2f} ms per upload, "
                 f"{cpu / gib:.2f} s/GiB; the same request pattern from a client (one round): "
                 f"{client_t:.3f} s = {ratio(raw_t, client_t):.2f} x; each answer awaited first "
                 f"(the page before, one round): {one:.3f} s = {ratio(raw_t, one):.2f} x, CPU "
                 f"{one_cpu / PHOTOS * 1000:.2f} ms per upload ("
                 + ("all 200, all saved whole" if ok else "NOT all 200 or NOT all saved whole")
                 + ")")
        out.verdict(ok and to_raw >= TARGET,
                    f"camera roll sent by the page through a 25 MB/s link with {delay} ms each way "
                    f">= {TARGET} x the raw link")
    return out

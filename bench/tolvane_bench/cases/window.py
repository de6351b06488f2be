"""The real window, offscreen, in a Release build with the desktop (bench/CMakeLists.txt): the
share queue of 10,000 files and the thumbnails of 500 photos. Each benchmark prints its own
line and exits 0 when its targets pass, 1 when one fails, 2 when it broke."""
import os
import subprocess

from ..processes import Broken
from ..report import Report


def _window_bench(bench, target, count, verdict):
    binary = bench.builds.window_bench(target)
    log = bench.work / f"{target}.log"
    with open(log, "w") as err:
        done = subprocess.run([binary, str(count)], cwd=bench.work, stdout=subprocess.PIPE,
                              stderr=err, text=True,
                              env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
    line = done.stdout.rstrip("\n")
    if done.returncode >= 2 or done.returncode < 0 or not line:
        tail = "\n".join(log.read_text().splitlines()[-3:])
        raise Broken(f"{target} broke: {tail}")
    out = Report()
    out.line(line)
    out.verdict(done.returncode == 0, verdict)
    return out


def queue(bench):
    return _window_bench(bench, "tolvane_queue_bench", 10000,
                         "queue of 10,000: added in < 1 s and < 50 MB; remove, scroll, clear and "
                         "share at once")


def thumbnails(bench):
    return _window_bench(bench, "tolvane_thumbnail_bench", 500,
                         "thumbnails of 500 photos: all made, < 100 MB, the window never stalls "
                         "100 ms")

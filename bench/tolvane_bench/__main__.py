"""Tolvane's throughput and memory benchmark, on loopback (127.0.0.1 and other 127.x addresses)
only. Every figure is printed beside a yardstick measured in the same run, with its target in
brackets, and the run ends with one PASS or FAIL line per target.

Usage: bench/run.sh [CASE...]   (every case, in order, without names; --list names them)
Results go to standard output, progress to standard error. Exit status: 0 when every target
passes, 1 when any fails, 2 when the run itself broke (a missing tool, a server that did not
start). The temp files and the processes it started are removed on exit, whatever happens."""
import datetime
import os
import signal
import sys
from pathlib import Path

from .bench import Bench
from .cases import CASES, VERDICTS_FIRST, downloads, uploads
from .processes import Broken, note


def _stop(signum, frame):
    raise KeyboardInterrupt


def main(argv):
    if argv[:1] in (["--list"], ["-l"]):
        print("\n".join(CASES))
        return 0
    if argv[:1] in (["--help"], ["-h"]):
        print(__doc__.strip())
        return 0
    unknown = [name for name in argv if name not in CASES]
    if unknown:
        print(f"bench: no case {', '.join(unknown)}; the cases are: {' '.join(CASES)}",
              file=sys.stderr)
        return 2
    chosen = [name for name in CASES if name in argv] or list(CASES)
    signal.signal(signal.SIGTERM, _stop)
    root = Path(__file__).resolve().parents[2]
    bench = Bench(root, os.environ.get("TOLVANE_JOBS") or os.cpu_count())
    reports = {}
    try:
        for name in chosen:
            reports[name] = CASES[name](bench)
    except Broken as e:
        note(str(e))
        return 2
    except KeyboardInterrupt:
        return 2
    finally:
        bench.close()
    print()
    print(f"Tolvane benchmark, {datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M} UTC, "
          f"{os.cpu_count()} cores, loopback only; medians of {uploads.ROUNDS} interleaved upload "
          f"rounds and {downloads.ROUNDS} download rounds")
    for report in reports.values():
        print("\n".join(report.printed_lines()))
    print()
    order = [n for n in VERDICTS_FIRST if n in reports]
    order += [n for n in reports if n not in VERDICTS_FIRST]
    for name in order:
        print("\n".join(reports[name].printed_verdicts()))
    return 1 if any(r.failed for r in reports.values()) else 0


sys.exit(main(sys.argv[1:]))

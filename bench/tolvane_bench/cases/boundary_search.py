"""The multipart boundary search (delimiter_search_bench.cpp): each way it can run against
glibc's memmem on four kinds of body; the way in use (avx2 here) must keep up with memmem."""
import re
import subprocess

from ..processes import Broken, note
from ..report import Report


def _rate(way, text):
    found = re.search(rf"\b{way}=([0-9.]+)", text)
    return float(found.group(1)) if found else 0.0


def run(bench):
    note("the boundary search on four kinds of body")
    done = subprocess.run([bench.builds.delimiter_search_bench], capture_output=True, text=True)
    if done.returncode != 0:
        raise Broken(f"delimiter_search_bench failed: {done.stderr.strip()}")
    out, ok = Report(), True
    for line in done.stdout.strip().splitlines():
        body, _, rates = line.partition(" ")
        ok = ok and _rate("avx2", rates) >= 0.9 * _rate("memmem", rates)
        out.line(f"boundary search, {body} body, GB/s: {rates} [target: avx2 >= 0.9 x memmem]")
    out.verdict(ok, "boundary search in use >= 0.9 x memmem on every kind of body")
    return out

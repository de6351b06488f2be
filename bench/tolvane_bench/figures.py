"""Arithmetic on the rounds' figures: medians, ratios, rates. MB is 10^6 bytes, MiB 2^20."""
import statistics

GIB = 1 << 30


def median(values):
    """The median of the rounds, 0 when no round gave a figure."""
    return statistics.median(values) if values else 0.0


def ratio(a, b):
    """a / b rounded as it is printed, so the figure shown is the figure judged."""
    return round(a / b, 2) if b > 0 else 0.0


def mbps(nbytes, seconds):
    return nbytes / seconds / 1e6 if seconds > 0 else 0.0


def mib(kib):
    """KiB (as /proc gives them) as MiB with one decimal, for the report."""
    return f"{kib / 1024:.1f}"

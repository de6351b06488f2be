"""A shared folder of 100,000 empty files in 100 folders: the list's first answer (the tree
read) and a later one (counted a moment ago), and the folder's archive, first byte and whole,
with the server's RSS growth over each; the archive is read back by unzip."""
import shutil
import subprocess

from .. import clients
from ..figures import mib
from ..files import touch_all
from ..processes import RssWatch, note
from ..report import Report

LIST_MS, LIST_KIB = 1000, 32 * 1024
FIRST_BYTE_MS, ARCHIVE_KIB = 2000, 64 * 1024


def run(bench):
    note("a shared folder of 100,000 files")
    tree = bench.folder("folder100k")
    for d in range(100):
        (tree / f"d{d}").mkdir()
        touch_all(tree / f"d{d}", [f"IMG_{i:03d}.jpg" for i in range(1000)])
    server = bench.tolvane_server("tolvane-folder", bench.recv, [tree])
    listing, archive = bench.work / "folder.json", bench.work / "folder.zip"
    with RssWatch(server.pid) as list_watch:
        url = server.url + "/desktop-files"
        cold = float(clients.curl_out("-o", listing, "-w", "%{time_total}", url))
        warm = float(clients.curl_out("-o", "/dev/null", "-w", "%{time_total}", url))
    with RssWatch(server.pid) as archive_watch:
        first, whole, nbytes = clients.curl_out(
            "-o", archive, "-w", "%{time_starttransfer} %{time_total} %{size_download}",
            f"{server.url}/download/{server.token}").split()
    listed = '"count":100000' in listing.read_text()
    members = subprocess.run(["unzip", "-Z1", archive], capture_output=True, text=True).stdout
    intact = sum(m.endswith(".jpg") for m in members.splitlines()) == 100000 and \
        subprocess.run(["unzip", "-tqq", archive], capture_output=True).returncode == 0
    bench.processes.stop(server.proc)
    shutil.rmtree(tree)
    archive.unlink()
    listing.unlink()
    cold_ms, first_ms = round(cold * 1000), round(float(first) * 1000)
    out = Report()
    checked = "count 100000, unzip -t passes" if listed and intact else "NOT listed or NOT intact"
    out.line(f"shared folder of 100,000 files: list {cold_ms} ms with the tree read, "
             f"{warm * 1000:.1f} ms counted before [target < 1000 ms], RSS growth "
             f"{mib(list_watch.growth)} MiB [target < 32 MiB]; its archive's first byte "
             f"{first_ms} ms [target < 2000 ms], whole {float(whole) * 1000:.0f} ms ({nbytes} "
             f"bytes), RSS growth {mib(archive_watch.growth)} MiB [target < 64 MiB] ({checked})")
    out.verdict(listed and intact and cold_ms < LIST_MS and first_ms < FIRST_BYTE_MS
                and list_watch.growth < LIST_KIB and archive_watch.growth < ARCHIVE_KIB,
                "folder of 100,000 files: listed in < 1 s and < 32 MiB, its archive begins in "
                "< 2 s, < 64 MiB")
    return out

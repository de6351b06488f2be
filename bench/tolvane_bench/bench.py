"""What every case shares: the temp work folder, the builds, the servers and the large files,
each made the first time a case asks for it, and removed when the run ends."""
import os
import shutil
import tempfile
from functools import cached_property
from pathlib import Path

from . import servers
from .builds import Builds
from .files import random_file, touch_all
from .processes import Processes, note

BIG_BYTES = 1 << 30
SHARES = 10000


class Bench:
    def __init__(self, root, jobs):
        self.root = root
        self.dir = root / "bench"
        self.builds = Builds(root, jobs)
        self.processes = Processes()
        self.work = Path(tempfile.mkdtemp(prefix="tolvane-bench.",
                                          dir=os.environ.get("TMPDIR", "/tmp")))
        self.work.chmod(0o755)  # nginx's worker may run under another user and must reach big.bin
        self.recv = self.work / "recv"
        self.recv.mkdir()
        # Figures one case measures and another's line shows (nginx's download in the limits).
        self.figures = {}

    def close(self):
        self.processes.stop_all()
        shutil.rmtree(self.work, ignore_errors=True)

    def folder(self, name):
        path = self.work / name
        path.mkdir(parents=True, exist_ok=True)
        return path

    @cached_property
    def big(self):
        """1 GiB of random data, the large upload and the shared file."""
        note("making 1 GiB of random data")
        return random_file(self.work / "big.bin", BIG_BYTES)

    @cached_property
    def tolvane(self):
        """The server most cases measure: it receives into recv and shares big.bin."""
        return self.tolvane_server("tolvane", self.recv, [self.big])

    def tolvane_server(self, name, folder, shares=()):
        """A further test server of a case's own, ended with processes.stop(server.proc)."""
        return servers.TolvaneServer(self.processes, self.builds.test_server,
                                     self.work / f"{name}.log", folder, shares)

    @cached_property
    def discard(self):
        """(pid, url) of the server that reads an upload and throws it away."""
        return servers.start_peer(self.processes, self.work / "discard.log",
                                  [self.builds.discard_server, "--port", "0"])

    @cached_property
    def busboy(self):
        """(pid, url) of the Node busboy upload server, receiving into recv-busboy."""
        return servers.start_peer(self.processes, self.work / "busboy.log",
                                  ["node", self.dir / "busboy_server.js", "--port", "0",
                                   "--dir", self.folder("recv-busboy")])

    @cached_property
    def nginx(self):
        return servers.Nginx(self.processes, self.dir, self.work)

    @cached_property
    def shares(self):
        """10,000 empty files named as a camera names them, in work/shares (nginx lists it)."""
        folder = self.folder("shares")
        names = [f"IMG_20261221_{i:05d}.jpg" for i in range(1, SHARES + 1)]
        touch_all(folder, names)
        return [folder / n for n in names]

    def node(self, script):
        return ["node", self.dir / script]

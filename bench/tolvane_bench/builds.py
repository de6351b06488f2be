"""The Release builds the benchmark measures: the server tree, the window's tree and the
yardsticks of its own, each made once a run and only for the cases that need it."""
import os
import subprocess
from functools import cached_property

from .processes import Broken, note

# -O2, the optimisation level the program itself is built with (scripts/build.sh), without -g.
RELEASE = ["-DCMAKE_BUILD_TYPE=Release", "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"]


def _run(cmd, what):
    done = subprocess.run([str(c) for c in cmd], stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        tail = done.stderr.strip().splitlines()[-20:]
        raise Broken(f"{what} did not build:\n" + "\n".join(tail))


def _stale(out, *sources):
    return not out.exists() or any(os.path.getmtime(s) > os.path.getmtime(out) for s in sources)


class Builds:
    def __init__(self, root, jobs):
        self.root = root
        self.jobs = str(jobs)
        self.server_tree = root / "build-bench"
        self.desktop_tree = root / "build-bench-desktop"

    def _cmake(self, tree, *options):
        _run(["cmake", "-S", self.root, "-B", tree, "-DBUILD_TESTING=ON", *RELEASE, *options],
             f"the cmake tree {tree}")

    def _target(self, tree, target):
        _run(["cmake", "--build", tree, "-j", self.jobs, "--target", target], target)

    @cached_property
    def test_server(self):
        note(f"building tolvane_test_server (Release, -O2) in {self.server_tree}")
        self._cmake(self.server_tree, "-DTOLVANE_DESKTOP=OFF")
        self._target(self.server_tree, "tolvane_test_server")
        return self.server_tree / "tests/tools/tolvane_test_server"

    def _helper(self, name, sources, flags):
        """A yardstick of the benchmark's own, compiled beside the server tree when stale."""
        self.server_tree.mkdir(exist_ok=True)
        out = self.server_tree / name
        if _stale(out, *sources):
            _run(["g++", "-std=c++20", "-O2", "-DNDEBUG", *flags, *sources, "-o", out], name)
        return out

    @cached_property
    def discard_server(self):
        return self._helper("discard_server", [self.root / "bench/discard_server.cpp"],
                            ["-pthread", "-DBOOST_BEAST_USE_STD_STRING_VIEW"])

    @cached_property
    def sendfile_client(self):
        return self._helper("sendfile_client", [self.root / "bench/sendfile_client.cpp"],
                            ["-Wall", "-Wextra", "-Werror"])

    @cached_property
    def durable_writes(self):
        return self._helper("durable_writes",
                            [self.root / "bench/durable_writes.cpp",
                             self.root / "server/internal/upload/group_sync.cpp"],
                            ["-pthread", "-Wall", "-Wextra", "-Werror", f"-I{self.root}"])

    @cached_property
    def delimiter_search_bench(self):
        return self._helper("delimiter_search_bench",
                            [self.root / "bench/delimiter_search_bench.cpp",
                             self.root / "server/internal/upload/delimiter_search.cpp"],
                            ["-Wall", "-Wextra", "-Werror", f"-I{self.root}"])

    @cached_property
    def _desktop_configured(self):
        self._cmake(self.desktop_tree)

    def window_bench(self, target):
        """One of the window's benchmarks (bench/CMakeLists.txt), in a Release tree with the
        desktop."""
        note(f"building {target} (Release) in {self.desktop_tree}")
        self._desktop_configured  # configured once, for both of the window's benchmarks
        self._target(self.desktop_tree, target)
        return self.desktop_tree / "bench" / target

"""The servers a run measures: Tolvane's test server and the yardsticks beside it."""
import grp
import json
import os
import pwd
import re
import shutil
import subprocess
import time

from .figures import mbps
from .processes import Broken, free_port


class TolvaneServer:
    """tolvane_test_server on a free port of 127.0.0.1 with a received folder and shares of its
    own; token is the first share's, cap the connection cap in force."""

    def __init__(self, processes, binary, log, folder, shares=()):
        args = [binary, "--port", "0", "--dir", folder]
        for share in shares:
            args += ["--share", share]
        self.proc, self.port = processes.start_listening(log, args)
        self.pid = self.proc.pid
        self.url = f"http://127.0.0.1:{self.port}"
        self.token = self.cap = None
        for line in log.read_text().splitlines():
            words = line.split()
            if words[:1] == ["share"] and self.token is None:
                self.token = words[1]
            elif words[:1] == ["cap"]:
                self.cap = int(words[1])
        if shares and self.token is None:
            raise Broken("tolvane_test_server printed no share token")


class Nginx:
    """nginx as a yardstick (bench/nginx.conf.in): downloads with sendfile, WebDAV PUT into
    work/put, the JSON listing of work/shares; one worker, whose CPU is nginx's."""

    def __init__(self, processes, bench_dir, work):
        binary = shutil.which("nginx") or "/usr/sbin/nginx"
        if not os.access(binary, os.X_OK):
            raise Broken("no nginx")
        self.port = free_port()
        # As root, nginx's worker would run as nobody, who cannot write the work folder.
        user_line = ""
        if os.getuid() == 0:
            user_line = f"user {pwd.getpwuid(0).pw_name} {grp.getgrgid(os.getgid()).gr_name};"
        conf = (bench_dir / "nginx.conf.in").read_text()
        for key, value in (("@USER_LINE@", user_line), ("@WORK@", str(work)),
                           ("@PORT@", str(self.port)), ("@ROOT@", str(work))):
            conf = conf.replace(key, value)
        (work / "nginx.conf").write_text(conf)
        for folder in ("nginx-tmp", "put", "shares"):
            (work / folder).mkdir(exist_ok=True)
        self.proc = processes.start([binary, "-c", work / "nginx.conf", "-p", work,
                                     "-e", work / "nginx-error.log"])
        self.url = f"http://127.0.0.1:{self.port}"
        for _ in range(100):
            if subprocess.run(["curl", "-s", "-o", "/dev/null", self.url + "/"]).returncode == 0:
                break
            time.sleep(0.05)
        else:
            raise Broken("nginx did not start: " + (work / "nginx-error.log").read_text()[-500:])

    @property
    def worker(self):
        """The one worker nginx's master forks; it serves every request."""
        out = subprocess.run(["pgrep", "-P", str(self.proc.pid)], capture_output=True,
                             text=True).stdout.split()
        if not out:
            raise Broken("no nginx worker found")
        return int(out[0])


def start_peer(processes, log, cmd):
    """A yardstick that prints "listening <port>"; returns (pid, url)."""
    proc, port = processes.start_listening(log, cmd)
    return proc.pid, f"http://127.0.0.1:{port}"


def iperf3_mbps(processes, work):
    """MB/s of one 2 s single-stream iperf3 run over loopback."""
    port = free_port()
    server = processes.start(["iperf3", "-s", "-B", "127.0.0.1", "-p", port, "-1"])
    time.sleep(0.3)
    done = subprocess.run(["iperf3", "-c", "127.0.0.1", "-p", str(port), "-t", "2", "-J"],
                          capture_output=True, text=True)
    server.wait(30)
    try:
        result = json.loads(done.stdout)
        return round(result["end"]["sum_received"]["bits_per_second"] / 8 / 1e6)
    except (ValueError, KeyError) as e:
        raise Broken(f"iperf3 failed: {done.stdout[-500:]}{done.stderr[-500:]}") from e


def dd_mbps(folder, bs, count, *flags):
    """MB/s of dd writing count x bs of zeros into folder, with a final fsync."""
    target = folder / "dd.bin"
    done = subprocess.run(["dd", "if=/dev/zero", f"of={target}", f"bs={bs}", f"count={count}",
                           "conv=fsync", *flags], capture_output=True, text=True)
    target.unlink(missing_ok=True)
    found = re.search(r"^(\d+) bytes.* copied, ([0-9.e+-]+) s", done.stderr, re.M)
    if done.returncode != 0 or not found:
        raise Broken(f"dd failed: {done.stderr}")
    return mbps(int(found.group(1)), float(found.group(2)))

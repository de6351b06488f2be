"""The processes the benchmark starts, and what /proc says about them."""
import os
import socket
import subprocess
import sys
import threading
import time

CLK_TCK = os.sysconf("SC_CLK_TCK")


class Broken(Exception):
    """The run itself broke (a missing tool, a server that did not start): exit status 2."""


def note(text):
    print(f"bench: {text}", file=sys.stderr, flush=True)


def free_port():
    """A port free on 127.0.0.1 now, for a program that cannot be told to pick its own."""
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Processes:
    """Every process started in the background, ended by its PID when the run ends."""

    def __init__(self):
        self._started = []

    def start(self, cmd, **kwargs):
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        proc = subprocess.Popen([str(c) for c in cmd], **kwargs)
        self._started.append(proc)
        return proc

    def start_listening(self, log, cmd):
        """Starts cmd and waits for its "listening <port>" line; returns (process, port)."""
        with open(log, "w") as out:
            proc = self.start(cmd, stdout=out, stderr=subprocess.STDOUT)
        for _ in range(200):
            for line in log.read_text().splitlines():
                words = line.split()
                if len(words) == 2 and words[0] == "listening":
                    return proc, int(words[1])
            if proc.poll() is not None:
                break
            time.sleep(0.05)
        sys.stderr.write(log.read_text())
        raise Broken(f"{cmd[0]} did not start listening")

    def wait_for_line(self, proc, out, word, tries=600):
        """The first line of out (a file proc writes) that begins with word, waited for up to
        30 s; else "no report: " and the start of what proc said."""
        for _ in range(tries):
            for line in out.read_text().splitlines():
                if line.startswith(word):
                    return line
            if proc.poll() is not None:
                break
            time.sleep(0.05)
        return "no report: " + out.read_text()[:200]

    def stop(self, proc):
        if proc.poll() is None:
            proc.terminate()
            _wait_or_kill(proc)

    def stop_all(self):
        for proc in reversed(self._started):
            if proc.poll() is None:
                proc.terminate()
        for proc in self._started:
            _wait_or_kill(proc)


def _wait_or_kill(proc):
    """Gives a process that was asked to end ten seconds, then kills it."""
    try:
        proc.wait(10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def cpu_secs(pid):
    """CPU seconds (user + system, every thread, ended ones included) pid has used so far."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(") ", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLK_TCK


def status_kib(pid, key):
    """A field of /proc/PID/status: VmRSS and VmHWM in KiB, Threads as a count."""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            name, _, value = line.partition(":")
            if name == key:
                return int(value.split()[0])
    raise Broken(f"no {key} in /proc/{pid}/status")


def descriptors(pid):
    return len(os.listdir(f"/proc/{pid}/fd"))


def open_files_limit(pid):
    with open(f"/proc/{pid}/limits") as f:
        for line in f:
            if line.startswith("Max open files"):
                return int(line.split()[3])
    raise Broken(f"no open files limit in /proc/{pid}/limits")


def settled_rss(pid):
    """pid's RSS in KiB once it stopped falling: ended threads' memory goes back a moment
    after they end."""
    last = status_kib(pid, "VmRSS")
    for _ in range(20):
        time.sleep(0.5)
        now = status_kib(pid, "VmRSS")
        if last - now < 1024:
            break
        last = now
    return status_kib(pid, "VmRSS")


class RssWatch:
    """The peak RSS growth of pid in KiB while the with-block runs (growth). The peak is
    sampled every 20 ms and VmHWM, reset at the start, catches a spike between two samples."""

    def __init__(self, pid):
        self.pid = pid
        self.growth = 0

    def __enter__(self):
        self._base = status_kib(self.pid, "VmRSS")
        self._peak = self._base
        try:
            with open(f"/proc/{self.pid}/clear_refs", "w") as f:
                f.write("5")
        except OSError:
            pass
        self._stop = threading.Event()
        self._sampler = threading.Thread(target=self._sample, daemon=True)
        self._sampler.start()
        return self

    def _sample(self):
        while not self._stop.is_set():
            try:
                self._peak = max(self._peak, status_kib(self.pid, "VmRSS"))
            except (OSError, Broken):
                return
            time.sleep(0.02)

    def __exit__(self, *exc):
        self._stop.set()
        self._sampler.join()
        peak = max(self._peak, status_kib(self.pid, "VmHWM"))
        self.growth = peak - self._base
        return False

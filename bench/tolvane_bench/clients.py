"""curl as every case calls it, and the measured clients beside it."""
import os
import subprocess
import time

from .processes import Broken

CURL = ["curl", "-sS", "--max-time", "300"]
TIMED = "%{time_total} %{http_code}\n"


def _words(out):
    """The last line curl wrote with -w; curl writes 000 as the code when it fails."""
    lines = out.strip().splitlines()
    return lines[-1].split() if lines else ["0", "000"]


def form_args(url, file, name, *extra):
    """curl's arguments for one multipart upload of file as name, as the page posts it."""
    return [*extra, "-F", f"file=@{file};filename={name}", url]


def upload(url, file, name, *extra):
    """(seconds, status) of one multipart upload."""
    out = subprocess.run([*CURL, "-o", "/dev/null", "-w", TIMED,
                          *form_args(url, file, name, *extra)], capture_output=True,
                         text=True).stdout
    secs, code = _words(out)[:2]
    return float(secs), code


def upload_with_cpu(url, file, name):
    """(seconds, status, busy): busy is curl's own CPU seconds over the upload's seconds. Near 1,
    the client is the ceiling, and a ratio to another server says no more than how near both
    come to it."""
    proc = subprocess.Popen([*CURL, "-o", "/dev/null", "-w", TIMED, *form_args(url, file, name)],
                            stdout=subprocess.PIPE, text=True)
    out = proc.stdout.read()
    _, _, usage = os.wait4(proc.pid, 0)
    proc.returncode = 0
    proc.stdout.close()
    secs, code = _words(out)[:2]
    secs = float(secs)
    busy = (usage.ru_utime + usage.ru_stime) / secs if secs > 0 else 0.0
    return secs, code, busy


def put(url, file):
    """(seconds, status) of a PUT of file."""
    out = subprocess.run([*CURL, "-o", "/dev/null", "-w", TIMED, "-T", file, url],
                         capture_output=True, text=True).stdout
    secs, code = _words(out)[:2]
    return float(secs), code


def download(url):
    """(seconds, status, bytes) of a GET whose body is thrown away."""
    out = subprocess.run([*CURL, "-o", "/dev/null", "-w",
                          "%{time_total} %{http_code} %{size_download}\n", url],
                         capture_output=True, text=True).stdout
    words = _words(out) + ["0"]
    return float(words[0]), words[1], int(words[2])


def curl_out(*args):
    """What one curl run writes to standard output; a failing curl breaks the run."""
    done = subprocess.run(["curl", "-sS", *[str(a) for a in args]], capture_output=True, text=True)
    if done.returncode != 0:
        raise Broken(f"curl {' '.join(str(a) for a in args)}: {done.stderr.strip()}")
    return done.stdout


def one_connection(requests, max_time=300):
    """Runs the requests (each a list of curl arguments) one after another on one connection
    (curl --next); returns its output and the seconds it took."""
    args = []
    for i, request in enumerate(requests):
        if i:
            args.append("--next")
        args += ["-sS", *[str(a) for a in request]]
    start = time.monotonic()
    out = subprocess.run(["curl", "--max-time", str(max_time), *args], capture_output=True,
                         text=True).stdout
    return out, time.monotonic() - start


def sendfile_upload(client, port, target, file, method, source=None):
    """(seconds, status) of one upload from the sendfile client."""
    cmd = [str(client), str(port), target, str(file), method] + ([source] if source else [])
    out = subprocess.run(cmd, capture_output=True, text=True).stdout.split()
    return (float(out[0]), out[1]) if len(out) >= 2 else (0.0, "000")

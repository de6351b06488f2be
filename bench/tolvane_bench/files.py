"""Files the cases make, empty and flush."""
import os
import shutil


def random_file(path, size, head=b""):
    """size random bytes, after head when given."""
    with open(path, "wb") as f:
        f.write(head)
        left = size
        while left:
            piece = min(left, 16 << 20)
            f.write(os.urandom(piece))
            left -= piece
    return path


def touch_all(folder, names):
    for name in names:
        open(os.path.join(folder, name), "wb").close()


def empty(folder):
    """Removes everything in folder, hidden temp files too."""
    for entry in os.scandir(folder):
        if entry.is_dir(follow_symlinks=False):
            shutil.rmtree(entry.path)
        else:
            os.unlink(entry.path)


def entries(folder):
    return len(os.listdir(folder))


def fsync(*paths):
    """fsync of each path, a folder as a file, as sync(1) does given names."""
    for path in paths:
        fd = os.open(path, os.O_RDONLY)
        try:
            os.fsync(fd)
        finally:
            os.close(fd)


def same_bytes(a, b):
    if os.path.getsize(a) != os.path.getsize(b):
        return False
    with open(a, "rb") as fa, open(b, "rb") as fb:
        while True:
            x, y = fa.read(1 << 22), fb.read(1 << 22)
            if x != y:
                return False
            if not x:
                return True


def exists_with_size(path, size):
    return os.path.exists(path) and os.path.getsize(path) == size

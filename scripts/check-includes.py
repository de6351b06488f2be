#!/usr/bin/env python3
"""Fails on an #include that climbs, naming the file and the line.

Modules: app/ desktop/ server/ web/ product/ core/, each using only those after it; outside
server/, only its public headers (server/*.h). Within server/, the layers, each using only
those below it and never a peer of its own rank:

  4  top       server/http_server.*, server/internal/* (the files that wire the routes)
  3  upload    server/internal/upload/      download  server/internal/download/
  2  http      server/internal/http/
  1  net       server/internal/net/         stores    server/*.h, *.cpp (the public stores)
  0  text      server/internal/text/

A file in a folder of server/ that is in no layer fails too, so that a new folder gets its
place here first. tests/ and bench/ may use everything and are not read.

Usage: scripts/check-includes.py [ROOT]  (ROOT: the source tree, by default this one's)
"""

import re
import sys
from pathlib import Path

MODULES = ["app", "desktop", "server", "web", "product", "core"]
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')

SERVER_RANKS = {"text": 0, "net": 1, "stores": 1, "http": 2, "upload": 3, "download": 3, "top": 4}


def server_layer(path):
    """The layer of a path under server/ ("server/internal/http/exchange.h"), or None."""
    parts = path.split("/")
    if len(parts) == 2:
        return "top" if parts[1].startswith("http_server.") else "stores"
    if parts[1] != "internal":
        return None
    if len(parts) == 3:
        return "top"
    folder = parts[2]
    return folder if folder in SERVER_RANKS and folder not in ("top", "stores") else None


def below(layer):
    rank = SERVER_RANKS[layer]
    return [name for name, r in SERVER_RANKS.items() if r < rank]


def climb(source, target):
    """Why `source` may not include `target` (both relative to the root), or None."""
    module, target_module = source.split("/")[0], target.split("/")[0]
    if target_module not in MODULES:
        return None  # a system or third-party header written with quotes
    if MODULES.index(target_module) < MODULES.index(module):
        allowed = ", ".join(MODULES[MODULES.index(module) :])
        return f"{module}/ may not use {target_module}/ (it may use: {allowed})"
    if target_module != "server":
        return None
    if module != "server":
        if target.startswith("server/internal/"):
            return f"{module}/ may use only the public headers of server/"
        return None
    layer, target_layer = server_layer(source), server_layer(target)
    if layer is None:
        return "the file's folder is in no layer of server/"
    if target_layer is None:
        return f"{target} is in no layer of server/"
    if layer == target_layer or SERVER_RANKS[target_layer] < SERVER_RANKS[layer]:
        return None
    allowed = ", ".join(below(layer)) or "nothing else"
    return f"{layer} may not use {target_layer} (it may use: {allowed})"


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    failures = []
    for module in MODULES:
        for file in sorted((root / module).rglob("*")):
            if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
                continue
            source = file.relative_to(root).as_posix()
            lines = file.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                why = climb(source, match.group(1))
                if why:
                    failures.append(f"{source}:{number}: includes {match.group(1)}: {why}")
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        print(f"{len(failures)} include(s) climb; docs/DEVELOPING.md has the layers",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

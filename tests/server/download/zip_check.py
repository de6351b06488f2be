"""Reads an archive with Python's own zipfile, as an independent check of the server's ZIP.

Usage: zip_check.py ARCHIVE [OUT_DIR]
Prints one JSON object: "bad" (the first member whose CRC-32 fails, or null), "members" (name,
size, CRC-32 and whether it is a folder, in archive order). With OUT_DIR, members up to 64 MiB
are also extracted there, so that the caller can compare them byte for byte.
"""
import json
import os
import sys
import zipfile

archive, out = sys.argv[1], (sys.argv[2] if len(sys.argv) > 2 else None)
with zipfile.ZipFile(archive) as zf:
    members = [{"name": i.filename, "size": i.file_size, "crc": i.CRC, "folder": i.is_dir()}
               for i in zf.infolist()]
    bad = zf.testzip()
    if out:
        for info in zf.infolist():
            if info.file_size <= 64 << 20:
                zf.extract(info, out)
print(json.dumps({"bad": bad, "members": members}))

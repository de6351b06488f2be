#!/usr/bin/env python3
"""scripts/check-includes.py on small trees: each case one file with one include, which the
check must pass, or refuse naming the file and the line."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-includes.py"

# (the including file, the header it includes, whether the check lets it through)
CASES = [
    ("server/internal/http/exchange.h", "server/internal/net/poll_stream.h", True),
    ("server/internal/http/text_routes.h", "server/shared_texts.h", True),
    ("server/internal/upload/upload.cpp", "server/internal/http/body_reader.h", True),
    ("server/internal/download/names.cpp", "server/internal/text/utf8.h", True),
    ("server/internal/server_pieces.cpp", "server/internal/upload/upload.h", True),
    ("server/http_server.cpp", "server/internal/server_pieces.h", True),
    ("server/shared_texts.cpp", "server/internal/text/utf8.h", True),
    ("server/internal/http/routes.cpp", "web/mobile_html.h", True),
    ("desktop/main_window.cpp", "server/http_server.h", True),
    ("app/main.cpp", "core/constants.h", True),
    ("server/internal/net/connection.cpp", "server/internal/http/routes.h", False),
    ("server/internal/http/exchange.h", "server/internal/upload/partial_uploads.h", False),
    ("server/internal/http/exchange.h", "server/http_server.h", False),
    ("server/internal/upload/sink.cpp", "server/internal/download/zip_sender.h", False),
    ("server/internal/download/zip.cpp", "server/internal/upload/received_file.h", False),
    ("server/share_registry.cpp", "server/internal/net/file_handle.h", False),
    ("server/internal/text/utf8.cpp", "server/internal/net/poll_stream.h", False),
    ("server/internal/misc/thing.cpp", "server/internal/text/utf8.h", False),
    ("desktop/main_window.cpp", "server/internal/http/exchange.h", False),
    ("core/paths.cpp", "server/http_server.h", False),
    ("server/http_server.cpp", "desktop/main_window.h", False),
]


def check(tree):
    return subprocess.run([sys.executable, str(SCRIPT), str(tree)], capture_output=True,
                          text=True, check=False)


class CheckIncludesTest(unittest.TestCase):
    def test_each_include(self):
        for source, header, allowed in CASES:
            with self.subTest(source=source, header=header), tempfile.TemporaryDirectory() as d:
                file = Path(d) / source
                file.parent.mkdir(parents=True)
                file.write_text(f'#include <string>\n\n#include "{header}"\n')
                result = check(d)
                if allowed:
                    self.assertEqual(result.returncode, 0, result.stderr)
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(f"{source}:3: includes {header}", result.stderr)

    def test_the_tree_itself(self):
        result = check(SCRIPT.parents[1])
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    unittest.main()

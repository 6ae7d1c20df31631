#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A content server for screenshot runs: serves a folder on 127.0.0.1, sending files slowly so that
a download is still running when the picture is taken.

    slow_server.py ROOT PORT [BYTES_PER_SECOND]
"""
import functools
import http.server
import sys
import time


class SlowHandler(http.server.SimpleHTTPRequestHandler):
    rate = 600_000

    def copyfile(self, source, outputfile):
        piece = max(1, self.rate // 20)
        while True:
            data = source.read(piece)
            if not data:
                break
            try:
                outputfile.write(data)
                outputfile.flush()
            except (BrokenPipeError, ConnectionResetError):
                return
            time.sleep(0.05)

    def log_message(self, format, *args):
        pass


def main():
    root, port = sys.argv[1], int(sys.argv[2])
    if len(sys.argv) > 3:
        SlowHandler.rate = int(sys.argv[3])
    handler = functools.partial(SlowHandler, directory=root)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Serves the browser build as a static host should (tools/web.sh runs it).

Usage: serve.py FOLDER PORT

- A file's precompressed copy beside it (FILE.br, else FILE.gz) is sent in its
  place, with Content-Encoding, to a browser that accepts it: a phone on a slow
  network downloads a third of the bytes.
- .wasm goes as application/wasm, so that the browser compiles it while it arrives.
- The page and the offline worker are revalidated at every visit (Cache-Control:
  no-cache), so that a new build is seen; everything else may be kept.
"""
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".json": "application/json", ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
         ".html": "text/html; charset=utf-8", ".png": "image/png"}
ALWAYS_CHECKED = {"/", "/index.html", "/sw.js", "/manifest.webmanifest"}


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        accepted = self.headers.get("Accept-Encoding", "")
        body, encoding = path, None
        for ext, name in ((".br", "br"), (".gz", "gzip")):
            if name in accepted and os.path.isfile(path + ext):
                body, encoding = path + ext, name
                break
        f = open(body, "rb")
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], self.guess_type(path)))
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if self.path.split("?")[0] in ALWAYS_CHECKED:
            self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return f


if __name__ == "__main__":
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = lambda *a, **k: Handler(*a, directory=folder, **k)  # noqa: E731
    http.server.ThreadingHTTPServer(("0.0.0.0", port), handler).serve_forever()

#!/usr/bin/python3
"""Serves the browser build's page folder (build-web/) over HTTP.

    serve.py [--dir build-web] [--host 127.0.0.1] [--port 8000]

Only the page's own files at the top of the folder are served (index.html, the script, the
wasm and the data), never the build's working folders below it. The default host keeps the
page on this machine; give --host 0.0.0.0 to let a phone on the same network open it.
"""
import argparse
import functools
import http.server
import pathlib

PAGE_TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
              ".data": "application/octet-stream", ".png": "image/png",
              ".webmanifest": "application/manifest+json"}
# The build leaves compressed copies beside the large files (name.br, name.gz); a browser that
# takes one of them gets it, best first, with the type of the file it stands for.
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


def accepted_encodings(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    allowed = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        quality = params.strip()
        if quality.startswith("q=") and quality[2:].strip() in ("0", "0.0", "0.00", "0.000"):
            continue
        if name.strip():
            allowed.add(name.strip().lower())
    return allowed


class PageHandler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        name = "index.html" if path == "/" else path.lstrip("/")
        if "/" in name or name.startswith(".") or pathlib.Path(name).suffix not in PAGE_TYPES:
            self.send_error(404)
            return None
        compressed = self.compressed_copy(name)
        if compressed:
            return compressed
        return super().send_head()

    def compressed_copy(self, name):
        """Opens and announces the best compressed copy of the file the browser takes, or None."""
        original = pathlib.Path(self.directory) / name
        if not original.is_file():
            return None
        allowed = accepted_encodings(self.headers.get("Accept-Encoding"))
        for encoding, suffix in ENCODINGS:
            copy = original.with_name(original.name + suffix)
            # A copy older than its file is from an earlier build.
            if encoding not in allowed or not copy.is_file() or copy.stat().st_mtime < original.stat().st_mtime:
                continue
            handle = open(copy, "rb")
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(name))
            self.send_header("Content-Encoding", encoding)
            self.send_header("Content-Length", str(copy.stat().st_size))
            self.send_header("Last-Modified", self.date_time_string(int(original.stat().st_mtime)))
            self.end_headers()
            return handle
        return None

    def guess_type(self, path):
        return PAGE_TYPES.get(pathlib.Path(path).suffix, "application/octet-stream")

    def end_headers(self):
        # The page changes with every build; a phone must not keep an old copy.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def make_server(folder, host="127.0.0.1", port=0, verbose=False):
    handler = functools.partial(PageHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer((host, port), handler)
    server.verbose = verbose
    return server


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", default="build-web")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8000)
    args = parser.parse_args()
    folder = pathlib.Path(args.dir)
    if not (folder / "index.html").is_file():
        raise SystemExit(f"{folder}/index.html is missing: run `make web` first")
    server = make_server(folder, args.host, args.port, verbose=True)
    host, port = server.server_address[:2]
    print(f"Gridlo is served at http://{host}:{port}/ (Ctrl+C stops)")
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()

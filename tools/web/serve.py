#!/usr/bin/python3
"""Serves the browser build's page folder (build-web/) over HTTP.

    serve.py [--dir build-web] [--host 127.0.0.1] [--port 8000]

Only the page's own files at the top of the folder are served (index.html, the script, the
wasm and the data), never the build's working folders below it nor anything a link there
points at. The default host keeps the
page on this machine; give --host 0.0.0.0 to let a phone on the same network open it.
"""
import argparse
import functools
import http.server
import os
import pathlib
import stat
import urllib.parse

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


def page_file(folder, request_path):
    """The file a request names, or None: only a regular file at the top of the folder with a
    page type, named after the path is decoded (so `%2f` is a slash), never through a link."""
    path = request_path.split("?", 1)[0].split("#", 1)[0]
    try:
        path = urllib.parse.unquote(path, errors="strict")
    except UnicodeDecodeError:
        return None
    if not path.startswith("/"):
        return None
    name = "index.html" if path == "/" else path[1:]
    if (not name or name.startswith(".") or any(c in name for c in "/\\") or not name.isprintable()
            or pathlib.PurePath(name).suffix not in PAGE_TYPES):
        return None
    file = pathlib.Path(folder) / name
    try:
        if not stat.S_ISREG(os.lstat(file).st_mode):
            return None
    except (OSError, ValueError):
        return None
    return file


def open_page_file(file):
    """The regular file opened for reading, or None; never through a link, even one swapped in
    after the check."""
    try:
        if not stat.S_ISREG(os.lstat(file).st_mode):
            return None
        return os.fdopen(os.open(file, os.O_RDONLY | os.O_NOFOLLOW), "rb")
    except (OSError, ValueError):
        return None


class PageHandler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        file = page_file(self.directory, self.path)
        if file is None:
            self.send_error(404)
            return None
        opened = self.compressed_copy(file)
        encoding = None
        if opened:
            encoding, handle = opened
        else:
            handle = open_page_file(file)
            if handle is None:
                self.send_error(404)
                return None
        facts = os.fstat(handle.fileno())
        size = facts.st_size
        # The copy's own tag: a browser that holds it (the service worker filling its cache
        # after the first visit) is told so instead of getting it again.
        tag = f'"{facts.st_mtime_ns:x}-{size:x}{"-" + encoding if encoding else ""}"'
        if tag in [t.strip() for t in (self.headers.get("If-None-Match") or "").split(",")]:
            handle.close()
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(file)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(size))
        self.send_header("ETag", tag)
        self.end_headers()
        return handle

    def compressed_copy(self, file):
        """(encoding, open file) of the best compressed copy the browser takes, or None."""
        allowed = accepted_encodings(self.headers.get("Accept-Encoding"))
        for encoding, suffix in ENCODINGS:
            if encoding not in allowed:
                continue
            handle = open_page_file(file.with_name(file.name + suffix))
            if handle is None:
                continue
            # A copy older than its file is from an earlier build.
            try:
                stale = os.fstat(handle.fileno()).st_mtime < os.lstat(file).st_mtime
            except OSError:
                stale = True
            if stale:
                handle.close()
                continue
            return encoding, handle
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

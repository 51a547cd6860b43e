#!/usr/bin/python3
"""The page server's content types and compressed copies (tools/web/serve.py)."""
import http.client
import os
import pathlib
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "web"))
from serve import accepted_encodings, make_server  # noqa: E402


class ServeEncodingTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="gridlo-serve-")
        root = pathlib.Path(cls.folder.name)
        for name, data in {"index.data": b"plain data", "index.data.br": b"brotli data", "index.data.gz": b"gzip data",
                           "index.js": b"plain script", "index.js.br": b"old brotli script",
                           "index.webmanifest": b"{}"}.items():
            (root / name).write_bytes(data)
        # A copy older than its file was left by an earlier build.
        os.utime(root / "index.js.br", (1, 1))
        cls.server = make_server(root)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.folder.cleanup()

    def get(self, path, accept=None, tag=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1], timeout=10)
        headers = {"Accept-Encoding": accept} if accept is not None else {}
        if tag:
            headers["If-None-Match"] = tag
        connection.request("GET", path, headers=headers)
        reply = connection.getresponse()
        body = reply.read()
        connection.close()
        return reply, body

    def test_the_best_copy_the_browser_takes(self):
        cases = [("gzip, deflate, br", "br", b"brotli data"), ("gzip", "gzip", b"gzip data"),
                 ("br;q=0, gzip;q=0.8", "gzip", b"gzip data"), ("identity", None, b"plain data"),
                 ("", None, b"plain data"), (None, None, b"plain data")]
        for accept, encoding, body in cases:
            with self.subTest(accept=accept):
                reply, got = self.get("/index.data", accept)
                self.assertEqual(reply.status, 200)
                self.assertEqual(reply.getheader("Content-Encoding"), encoding)
                self.assertEqual(reply.getheader("Content-Type"), "application/octet-stream")
                self.assertEqual(reply.getheader("Content-Length"), str(len(body)))
                self.assertEqual(reply.getheader("Vary"), "Accept-Encoding")
                self.assertEqual(got, body)

    def test_a_stale_copy_is_never_sent(self):
        reply, body = self.get("/index.js", "br")
        self.assertIsNone(reply.getheader("Content-Encoding"))
        self.assertEqual(reply.getheader("Content-Type"), "text/javascript")
        self.assertEqual(body, b"plain script")

    def test_the_manifest_and_a_missing_file(self):
        reply, _ = self.get("/index.webmanifest", "br")
        self.assertEqual(reply.getheader("Content-Type"), "application/manifest+json")
        self.assertIsNone(reply.getheader("Content-Encoding"))
        reply, _ = self.get("/index.wasm", "br")
        self.assertEqual(reply.status, 404)
        # The copies themselves are not the page's files.
        reply, _ = self.get("/index.data.br")
        self.assertEqual(reply.status, 404)

    def test_a_copy_the_browser_holds_is_not_sent_again(self):
        reply, _ = self.get("/index.data", "gzip")
        gzip_tag = reply.getheader("ETag")
        reply, _ = self.get("/index.data", "br")
        brotli_tag = reply.getheader("ETag")
        self.assertTrue(gzip_tag and brotli_tag and gzip_tag != brotli_tag)
        reply, body = self.get("/index.data", "gzip", f'"other", {gzip_tag}')
        self.assertEqual((reply.status, body), (304, b""))
        self.assertEqual(reply.getheader("ETag"), gzip_tag)
        # The tag of another copy (or of another build's file) gets the file.
        reply, body = self.get("/index.data", "gzip", brotli_tag)
        self.assertEqual((reply.status, body), (200, b"gzip data"))
        root = pathlib.Path(self.folder.name)
        (root / "index.webmanifest").write_bytes(b"{}")
        reply, _ = self.get("/index.webmanifest")
        old_tag = reply.getheader("ETag")
        os.utime(root / "index.webmanifest", ns=(10**18, 10**18))
        reply, body = self.get("/index.webmanifest", None, old_tag)
        self.assertEqual((reply.status, body), (200, b"{}"))

    def test_accept_encoding_parsing(self):
        self.assertEqual(accepted_encodings("gzip;q=1.0, BR , identity;q=0"), {"gzip", "br"})
        self.assertEqual(accepted_encodings(None), set())


if __name__ == "__main__":
    unittest.main()

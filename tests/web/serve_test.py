#!/usr/bin/python3
"""The page server serves the page's own files and nothing else, whatever the request says."""
import http.client
import os
import pathlib
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "web"))
import serve  # noqa: E402


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        root = pathlib.Path(cls.scratch.name)
        cls.page = root / "page"
        (cls.page / "resources").mkdir(parents=True)
        (cls.page / "deps" / "src").mkdir(parents=True)
        (cls.page / "index.html").write_text("<p>page</p>")
        (cls.page / "index.js").write_text("// game")
        (cls.page / "resources" / "TotalPicture.png").write_bytes(b"\x89PNG")
        (cls.page / "deps" / "src" / "test.html").write_text("<p>not ours</p>")
        (root / "secret.js").write_text("// outside")
        os.symlink(root / "secret.js", cls.page / "linked.js")
        cls.server = serve.make_server(cls.page, "127.0.0.1", 0)
        cls.thread = threading.Thread(target=cls.server.serve_forever, daemon=True)
        cls.thread.start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.scratch.cleanup()

    def get(self, path):
        connection = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1], timeout=10)
        try:
            connection.putrequest("GET", path, skip_accept_encoding=True)
            connection.endheaders()
            response = connection.getresponse()
            return response.status, response.read()
        finally:
            connection.close()

    def test_page_files_are_served(self):
        for path, body in [("/", b"<p>page</p>"), ("/index.html", b"<p>page</p>"), ("/index.js?v=2", b"// game")]:
            with self.subTest(path=path):
                self.assertEqual(self.get(path), (200, body))

    def test_nothing_else_is_served(self):
        for path in ["/resources/TotalPicture.png", "/resources%2fTotalPicture.png", "/resources%2FTotalPicture.png",
                     "/deps%2fsrc%2ftest.html", "/%2e%2e%2fsecret.js", "/..%2fsecret.js", "/resources%5cTotalPicture.png",
                     "/linked.js", "/index.html%00", "/index%00.html", "/%ff.html", "/.hidden.html",
                     "/missing.html", "http://127.0.0.1/deps/src/test.html"]:
            with self.subTest(path=path):
                self.assertEqual(self.get(path)[0], 404)
        # The server is still up after every refusal.
        self.assertEqual(self.get("/")[0], 200)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/python3
"""Plays the browser build in headless Chromium, as a phone would, through the DevTools protocol.

    browser_test.py [--dir build-web] [--stage KEY] [--chromium PATH]

The page is served from 127.0.0.1. The test waits for the splash to end on the opening page,
opens a stage, marks cells with a drag and a tap (touch events), reloads the page and checks
that the marks are still on the board. Screenshots go to <dir>/screenshots/. Exit code 0 on
success; on failure the reason and the page's console are printed.
"""
import argparse
import asyncio
import base64
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import websockets

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "web"))
from serve import make_server  # noqa: E402

PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True}


class TestFailure(Exception):
    pass


def find_chromium(given):
    for candidate in [given, os.environ.get("GRIDLO_CHROMIUM"), "chromium", "chromium-browser", "google-chrome"]:
        if candidate and shutil.which(candidate):
            return shutil.which(candidate)
    raise TestFailure("no Chromium found on PATH (install Debian's chromium, or pass --chromium)")


def start_chromium(path, profile):
    flags = ["--headless=new", "--remote-debugging-port=0", f"--user-data-dir={profile}", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
             "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio", "about:blank"]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags.insert(0, "--no-sandbox")  # Chromium refuses to start as root otherwise
    process = subprocess.Popen([path] + flags, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    port_file = pathlib.Path(profile) / "DevToolsActivePort"
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        if port_file.exists() and len(port_file.read_text().splitlines()) >= 2:
            port, path = port_file.read_text().splitlines()[:2]
            return process, f"ws://127.0.0.1:{port}{path}"
        if process.poll() is not None:
            raise TestFailure("Chromium exited at start")
        time.sleep(0.1)
    process.kill()
    raise TestFailure("Chromium did not open its DevTools port")


class Page:
    """One tab, driven over the browser's DevTools connection."""

    def __init__(self, socket):
        self.socket = socket
        self.next_id = 0
        self.pending = {}
        self.session = None
        self.console = []
        self.reader = asyncio.ensure_future(self._read())

    async def _read(self):
        async for message in self.socket:
            data = json.loads(message)
            if "id" in data and data["id"] in self.pending:
                self.pending.pop(data["id"]).set_result(data)
            elif data.get("method") == "Runtime.consoleAPICalled":
                args = data["params"]["args"]
                self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
            elif data.get("method") == "Runtime.exceptionThrown":
                self.console.append("exception: " + data["params"]["exceptionDetails"].get("text", ""))

    async def send(self, method, params=None, session=True):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        future = asyncio.get_running_loop().create_future()
        self.pending[self.next_id] = future
        await self.socket.send(json.dumps(message))
        reply = await asyncio.wait_for(future, 60)
        if "error" in reply:
            raise TestFailure(f"{method}: {reply['error'].get('message')}")
        return reply.get("result", {})

    async def open(self):
        target = await self.send("Target.createTarget", {"url": "about:blank"}, session=False)
        attached = await self.send("Target.attachToTarget", {"targetId": target["targetId"], "flatten": True},
                                   session=False)
        self.session = attached["sessionId"]
        for domain in ("Page.enable", "Runtime.enable"):
            await self.send(domain)
        await self.send("Emulation.setDeviceMetricsOverride", PHONE)
        await self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    async def evaluate(self, expression):
        result = await self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        if "exceptionDetails" in result:
            return None
        return result["result"].get("value")

    async def state(self):
        try:
            text = await self.evaluate(
                "typeof Module !== 'undefined' && Module.calledRun ? UTF8ToString(Module._gridlo_state_json()) : null")
        except TestFailure:
            return None  # the page is between two documents
        return json.loads(text) if text else None

    async def wait_for(self, what, test, seconds=90):
        deadline = time.monotonic() + seconds
        last = None
        while time.monotonic() < deadline:
            last = await self.state()
            if last and test(last):
                return last
            await asyncio.sleep(0.2)
        raise TestFailure(f"timed out waiting for {what}; last state: {json.dumps(last)[:2000]}")

    async def touch(self, kind, x, y):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 0, "radiusX": 4, "radiusY": 4, "force": 1}]
        await self.send("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    async def tap(self, x, y):
        await self.touch("touchStart", x, y)
        await asyncio.sleep(0.08)
        await self.touch("touchEnd", x, y)
        await asyncio.sleep(0.3)

    async def drag(self, start, end, steps=12):
        await self.touch("touchStart", *start)
        for i in range(1, steps + 1):
            await asyncio.sleep(0.03)
            await self.touch("touchMove", start[0] + (end[0] - start[0]) * i / steps,
                             start[1] + (end[1] - start[1]) * i / steps)
        await asyncio.sleep(0.05)
        await self.touch("touchEnd", *end)
        await asyncio.sleep(0.3)

    async def reload(self):
        """Reloads and waits until the new document answers (the old one keeps answering a moment)."""
        await self.evaluate("window.gridloOldDocument = true")
        await self.send("Page.reload")
        deadline = time.monotonic() + 30
        while await self.evaluate("window.gridloOldDocument === true") is not False:
            if time.monotonic() > deadline:
                raise TestFailure("the page did not reload")
            await asyncio.sleep(0.1)

    async def screenshot(self, path):
        shot = await self.send("Page.captureScreenshot", {"format": "png"})
        path.write_bytes(base64.b64decode(shot["data"]))


def cell_centre(state, x, y_from_top):
    """A cell's centre in CSS pixels; the state gives window pixels at the device pixel ratio."""
    board = state["game"]["board"]
    rect = board["rect"]
    ratio = PHONE["deviceScaleFactor"]
    size = rect["width"] / board["width"]
    return ((rect["x"] + (x + 0.5) * size) / ratio, (rect["y"] + (y_from_top + 0.5) * size) / ratio)


def board_of(state):
    return (state.get("game") or {}).get("board") or {}


async def play(args, url, shots):
    process, endpoint = start_chromium(find_chromium(args.chromium), args.profile)
    try:
        async with websockets.connect(endpoint, max_size=64 << 20) as socket:
            page = Page(socket)
            try:
                await page.open()
                started = time.monotonic()
                await page.send("Page.navigate", {"url": url})
                await page.wait_for("the opening page", lambda s: s["game"].get("activePage") == "Open")
                print(f"page load to the opening page: {time.monotonic() - started:.2f} s")
                await asyncio.sleep(0.5)
                await page.screenshot(shots / "1-opening.png")

                # Values the game cannot use are left out with a message; the game still starts.
                await page.send("Page.navigate", {"url": f"{url}?stage=99999&lang=xx&seed=abc&stage=2"})
                told = lambda s: (s["game"].get("activePage") == "Open" and
                                  "Ignored in the page address" in (s["game"].get("toast") or ""))
                state = await page.wait_for("the opening page despite bad address values", told)
                for part in ("--lang", "--seed", "--stage is given more than once"):
                    if part not in state["game"]["toast"]:
                        raise TestFailure(f"the message leaves out {part}: {state['game']['toast']}")
                await page.screenshot(shots / "1-bad-address.png")

                stage_url = f"{url}?stage={args.stage}"
                await page.send("Page.navigate", {"url": stage_url})
                on_stage = lambda s: s["game"].get("activePage") == "Play" and board_of(s).get("key") == args.stage
                state = await page.wait_for(f"stage {args.stage} on the play page", on_stage)
                await asyncio.sleep(1.0)  # the page's fade
                state = await page.state()
                blank = board_of(state)["progress"]
                if set(blank) != {"0"}:
                    raise TestFailure(f"stage {args.stage} did not start blank: {blank}")
                await page.screenshot(shots / "2-stage.png")

                # Colour a whole row whose clue is the board's width (right under auto-check too),
                # then tap one cell of another row.
                board = board_of(state)
                full = [i for i, line in enumerate(board["rowClues"]) if line["numbers"] == [board["width"]]]
                if not full:
                    raise TestFailure(f"stage {args.stage} has no full row to drag along; pick another with --stage")
                row = board["height"] - 1 - full[0]  # clues count rows from the bottom
                await page.drag(cell_centre(state, 0, row), cell_centre(state, board["width"] - 1, row))
                await page.tap(*cell_centre(state, 0, (row + 1) % board["height"]))
                state = await page.state()
                marked = board_of(state)["progress"]
                if marked is None or marked.count("0") > len(marked) - board["width"] - 1:
                    raise TestFailure(f"the drag and the tap did not mark {board['width'] + 1} cells: {marked}")
                print(f"marked: {marked.count('0')} of {len(marked)} cells still empty")
                await page.screenshot(shots / "3-marked.png")

                await page.reload()
                await page.wait_for("the stage again after the reload", on_stage)
                await asyncio.sleep(1.0)
                try:
                    await page.wait_for("the marks after the reload",
                                        lambda s: on_stage(s) and board_of(s)["progress"] == marked, seconds=10)
                finally:
                    await page.screenshot(shots / "4-after-reload.png")
                print("progress kept across the reload")
            finally:
                if page.console:
                    print("page console:\n  " + "\n  ".join(page.console[-40:]))
                page.reader.cancel()
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", default="build-web")
    parser.add_argument("--stage", default="1")
    parser.add_argument("--chromium")
    args = parser.parse_args()
    folder = pathlib.Path(args.dir)
    if not (folder / "index.html").is_file():
        print(f"{folder}/index.html is missing: run `make web` first")
        return 1
    shots = folder / "screenshots"
    shots.mkdir(exist_ok=True)
    server = make_server(folder)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    try:
        with tempfile.TemporaryDirectory(prefix="gridlo-chromium-") as profile:
            args.profile = profile
            asyncio.run(play(args, url, shots))
    except TestFailure as failure:
        print(f"browser test failed: {failure}")
        return 1
    finally:
        server.shutdown()
    print(f"browser test passed; screenshots in {shots}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

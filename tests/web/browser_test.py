#!/usr/bin/python3
"""Plays the browser build in headless Chromium, as a phone would, through the DevTools protocol.

    browser_test.py [--dir build-web] [--stage KEY] [--chromium PATH]

The page is served from 127.0.0.1. The test first serves the page without its data file and
expects the page to say so with a Retry button. Then it holds back the files the game fetches
later (later chapters' pictures, the music, the long sound effects) and expects the opening
page to take touches before any of them arrived; once they are let through, the effects
fetched ahead arrive. It opens a stage, marks cells with a drag and a tap (touch events), turns the phone
on its side and back on the opening, play and stage-clear pages (the board stays on screen and
a tap lands on its cell), reloads the page and checks that the marks are still on the board,
solves the stage, tries the back gesture, and reloads with the network cut (the service
worker's copy starts the game, and a later chapter's pictures come from it too). On another
address whose server refuses a later chapter's pictures, that chapter's main page says so
with Retry, and once the server answers again Retry brings the pictures and the chapter's
music plays. The console must stay free of errors and of warnings
other than the game's own.
Screenshots go to <dir>/screenshots/. Exit code 0 on success; on failure the reason and the
page's console are printed.
"""
import argparse
import asyncio
import base64
import functools
import http.server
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
from serve import PageHandler, make_server  # noqa: E402

# A stage of the second chapter, whose pictures and music the first download leaves out.
LATER_STAGE = "32"
PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True,
         "screenOrientation": {"type": "portraitPrimary", "angle": 0}}
TURNED = dict(PHONE, width=PHONE["height"], height=PHONE["width"],
              screenOrientation={"type": "landscapePrimary", "angle": 90})


class TestFailure(Exception):
    pass


class LaterGate:
    """What a server does with the files the game fetches later ("later-*"): holds them back
    until opened, and refuses a later chapter's pictures while `refusing`."""

    def __init__(self, opened=False):
        self.opened = threading.Event()
        if opened:
            self.opened.set()
        self.refusing = False
        self.asked = []


def make_gated_server(folder, gate):
    class Handler(PageHandler):
        def send_head(self):
            name = self.path.split("?", 1)[0].lstrip("/")
            if name.startswith("later-"):
                gate.asked.append(name)
                gate.opened.wait(120)
                if gate.refusing and name.startswith("later-pictures-"):
                    self.send_error(503)
                    return None
            return super().send_head()

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=str(folder)))
    server.daemon_threads = True
    server.verbose = False
    return server


def opening_takes_touches(state):
    if state["game"].get("activePage") != "Open":
        return False
    return any(b["name"] == "OpenPlayButton" and b.get("takesTouches", True) and b.get("alpha", 1) > 0.99
               for b in state["buttons"])


def later_here(state):
    return set((state.get("laterFiles") or {}).get("here", []))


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
        self.on_event = None  # also given every event of this tab (the benchmark counts bytes)
        self.reader = asyncio.ensure_future(self._read())

    async def _read(self):
        async for message in self.socket:
            data = json.loads(message)
            if "id" in data and data["id"] in self.pending:
                self.pending.pop(data["id"]).set_result(data)
            elif data.get("sessionId") != self.session:
                continue  # another tab's
            if self.on_event and "method" in data:
                self.on_event(data)
            if "method" not in data:
                continue
            elif data.get("method") == "Runtime.consoleAPICalled":
                args = data["params"]["args"]
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in args)
                self.console.append((data["params"]["type"], text))
            elif data.get("method") == "Runtime.exceptionThrown":
                details = data["params"]["exceptionDetails"]
                self.console.append(("exception", details.get("text", "") + " " +
                                     str(details.get("exception", {}).get("description", ""))))
            elif data.get("method") == "Log.entryAdded":
                entry = data["params"]["entry"]
                self.console.append((entry["level"], f"{entry.get('source')}: {entry['text']} {entry.get('url', '')}"))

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
        self.target = target["targetId"]
        for domain in ("Page.enable", "Runtime.enable", "Log.enable", "Network.enable"):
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
        page = await self.send("Runtime.evaluate", {"expression": "location.href + ' ' + document.body.innerText.slice(0, 300)",
                                                   "returnByValue": True})
        raise TestFailure(f"timed out waiting for {what}; page {page}; last state: {json.dumps(last)[:2000]}")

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
        while True:
            try:
                if await self.evaluate("window.gridloOldDocument === true") is False:
                    break
            except TestFailure:
                pass  # between the two documents
            if time.monotonic() > deadline:
                raise TestFailure("the page did not reload")
            await asyncio.sleep(0.1)

    async def turn(self, metrics):
        """Turns the phone (portrait or on its side) and waits until the game's screen has followed."""
        await self.send("Emulation.setDeviceMetricsOverride", metrics)
        wide = metrics["width"] > metrics["height"]
        state = await self.wait_for("the game to follow the turned screen",
                                    lambda s: (s["screen"]["width"] > s["screen"]["height"]) == wide, seconds=10)
        await asyncio.sleep(0.5)  # a frame or two to lay out
        return await self.state()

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


def require_on_screen(state, what, rect):
    screen = state["screen"]
    inside = (rect["x"] >= -1 and rect["y"] >= -1 and rect["x"] + rect["width"] <= screen["width"] + 1
              and rect["y"] + rect["height"] <= screen["height"] + 1)
    if not inside:
        raise TestFailure(f"{what} is off the {screen['width']}x{screen['height']} screen: {rect}")


def require_buttons_on_screen(state, names):
    shown = {b["name"]: b for b in state["buttons"] if b.get("visible", True)}
    for name in names:
        if name not in shown:
            raise TestFailure(f"no {name} shown on page {state['game'].get('activePage')}")
        require_on_screen(state, name, shown[name]["rect"])


def line_arrangements(numbers, length):
    """Every way to lay runs of these lengths in a line, as tuples of 0 and 1."""
    numbers = [n for n in numbers if n > 0]
    if not numbers:
        return [(0,) * length]
    found = []
    first, rest = numbers[0], numbers[1:]
    room = length - sum(rest) - len(rest)
    for start in range(0, room - first + 1):
        head = (0,) * start + (1,) * first
        if rest:
            for tail in line_arrangements(rest, length - len(head) - 1):
                found.append(head + (0,) + tail)
        else:
            found.append(head + (0,) * (length - len(head)))
    return found


def solve_board(board):
    """The solution from the clues, as rows from the top (1 coloured), by line logic; the
    column clues' order is tried both ways. None when the clues do not settle every cell."""
    width, height = board["width"], board["height"]
    rows = [board["rowClues"][height - 1 - top]["numbers"] for top in range(height)]
    for reverse_columns in (False, True):
        columns = [list(reversed(c["numbers"])) if reverse_columns else c["numbers"] for c in board["columnClues"]]
        grid = [[None] * width for _ in range(height)]
        row_options = [line_arrangements(r, width) for r in rows]
        column_options = [line_arrangements(c, height) for c in columns]
        changed = True
        while changed:
            changed = False
            for y in range(height):
                row_options[y] = [o for o in row_options[y] if all(grid[y][x] in (None, o[x]) for x in range(width))]
                for x in range(width):
                    values = {o[x] for o in row_options[y]}
                    if len(values) == 1 and grid[y][x] is None:
                        grid[y][x], changed = values.pop(), True
            for x in range(width):
                column_options[x] = [o for o in column_options[x] if all(grid[y][x] in (None, o[y]) for y in range(height))]
                for y in range(height):
                    values = {o[y] for o in column_options[x]}
                    if len(values) == 1 and grid[y][x] is None:
                        grid[y][x], changed = values.pop(), True
        if all(cell is not None for line in grid for cell in line) and all(row_options) and all(column_options):
            return grid
    return None


def progress_at(board, x, y_from_top):
    """The cell's mark in the progress string (rows from the bottom, as the board counts them)."""
    return board["progress"][(board["height"] - 1 - y_from_top) * board["width"] + x]


async def tap_counts(page, state, x, y_from_top):
    """Taps a cell of the solution and checks that this cell, and only it, was coloured (a
    line it completes may cross its other cells by itself)."""
    before = board_of(state)["progress"]
    await page.tap(*cell_centre(state, x, y_from_top))
    after = board_of(await page.state())["progress"]
    coloured = [i for i in range(len(before)) if before[i] != after[i] and after[i] == "1"]
    others = [i for i in range(len(before)) if before[i] != after[i] and after[i] not in ("1", "2")]
    width, height = board_of(state)["width"], board_of(state)["height"]
    wanted = (height - 1 - y_from_top) * width + x
    if coloured != [wanted] or others:
        raise TestFailure(f"a tap on cell {x},{y_from_top} (progress index {wanted}) coloured {coloured}: "
                          f"{before} -> {after}")
    return after


def board_of(state):
    return (state.get("game") or {}).get("board") or {}


async def check_missing_data(socket, url, shots):
    """The page served without its data file says so, in the browser's language, with Retry."""
    page = Page(socket)
    try:
        await page.open()
        agent = (await page.send("Browser.getVersion", session=False))["userAgent"]
        await page.send("Emulation.setUserAgentOverride", {"userAgent": agent, "acceptLanguage": "ja-JP,ja"})
        await page.send("Page.navigate", {"url": url})
        deadline = time.monotonic() + 30
        shown = None
        while time.monotonic() < deadline:
            shown = await page.evaluate(
                "document.getElementById('loading').className === 'stopped' ? "
                "[document.getElementById('loading-text').textContent, "
                "document.getElementById('loading-retry').textContent, "
                "document.getElementById('loading-retry').offsetWidth > 0] : null")
            if shown:
                break
            await asyncio.sleep(0.2)
        await page.screenshot(shots / "0-data-missing.png")
        if not shown or "ダウンロード" not in shown[0] or shown[1] != "再試行" or not shown[2]:
            raise TestFailure(f"no message and Retry on a page without its data file: {shown}")
        print("a missing data file is reported with Retry")
    finally:
        await page.send("Target.closeTarget", {"targetId": page.target}, session=False)
        page.reader.cancel()


async def check_opening_before_later_files(page, gate):
    """The opening page takes touches while every later file is held back; let through, the
    effects the game fetches ahead arrive."""
    state = await page.wait_for("the opening page to take touches", opening_takes_touches)
    if "laterFiles" not in state:
        raise TestFailure("the page's state lists no later files: the first download carries everything")
    if later_here(state) or gate.opened.is_set():
        raise TestFailure(f"later files arrived before the opening page took touches: {state['laterFiles']}")
    print(f"the opening page takes touches with every later file held back ({len(gate.asked)} asked meanwhile)")
    gate.opened.set()
    state = await page.wait_for("the sound effects fetched ahead",
                                lambda s: any(p.startswith("later-sound-") for p in later_here(s)), seconds=30)
    print(f"fetched ahead once the first page settled: {', '.join(sorted(later_here(state)))}")


async def play(args, url, gate, broken_url, later_url, later_gate, shots):
    process, endpoint = start_chromium(find_chromium(args.chromium), args.profile)
    try:
        async with websockets.connect(endpoint, max_size=64 << 20) as socket:
            await check_missing_data(socket, broken_url, shots)
            await check_later_chapter(socket, later_url, later_gate, shots)
            page = Page(socket)
            try:
                await page.open()
                started = time.monotonic()
                await page.send("Page.navigate", {"url": url})
                await page.wait_for("the opening page", lambda s: s["game"].get("activePage") == "Open")
                print(f"page load to the opening page: {time.monotonic() - started:.2f} s")
                await check_opening_before_later_files(page, gate)
                await asyncio.sleep(0.5)
                await page.screenshot(shots / "1-opening.png")
                state = await page.turn(TURNED)
                require_buttons_on_screen(state, ["OpenPlayButton"])
                await page.screenshot(shots / "1-opening-turned.png")
                state = await page.turn(PHONE)
                require_buttons_on_screen(state, ["OpenPlayButton"])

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

                # On its side the board stays whole on screen and a tap lands on its cell;
                # turned back, the same.
                solution = solve_board(board)
                if solution is None:
                    raise TestFailure(f"stage {args.stage}'s clues do not settle the board; pick another with --stage")
                empty_solution_cells = [(x, y) for y in range(board["height"]) for x in range(board["width"])
                                        if solution[y][x] == 1 and progress_at(board_of(state), x, y) == "0"]
                for metrics, name in ((TURNED, "3-marked-turned.png"), (PHONE, "3-marked-upright.png")):
                    state = await page.turn(metrics)
                    require_on_screen(state, "the board", board_of(state)["rect"])
                    x, y = empty_solution_cells.pop()
                    marked = await tap_counts(page, state, x, y)
                    state = await page.state()
                    await page.screenshot(shots / name)
                print("the board follows the turned screen, and taps land on their cells")

                await page.reload()
                await page.wait_for("the stage again after the reload", on_stage)
                await asyncio.sleep(1.0)
                try:
                    await page.wait_for("the marks after the reload",
                                        lambda s: on_stage(s) and board_of(s)["progress"] == marked, seconds=10)
                finally:
                    await page.screenshot(shots / "4-after-reload.png")
                print("progress kept across the reload")

                await solve_rest(page, solution)
                state = await page.wait_for("the stage-clear page", lambda s: s["game"].get("activePage") == "Complete",
                                            seconds=30)
                await asyncio.sleep(2.0)  # the page's entrance
                state = await page.state()
                clear_buttons = [b["name"] for b in state["buttons"] if b.get("visible", True) and b.get("takesTouches", True)]
                await page.screenshot(shots / "5-complete.png")
                for metrics, name in ((TURNED, "5-complete-turned.png"), (PHONE, "5-complete-upright.png")):
                    state = await page.turn(metrics)
                    require_buttons_on_screen(state, clear_buttons)
                    await page.screenshot(shots / name)
                print(f"the stage-clear page follows the turned screen ({', '.join(clear_buttons)})")

                await check_back_gesture(page)
                await check_quit(page, shots)
                await check_offline_start(page, url, shots)
                # The game's own warnings are warnings (no games service here to sign in to);
                # anything else at warning level or above is noise: the game's information
                # shown as a warning, the browser's complaints, failed requests, exceptions.
                noise = [f"{kind}: {text}" for kind, text in page.console
                         if kind in ("warning", "error", "exception", "assert")
                         and not (kind == "warning" and text.startswith("[warning] "))]
                if noise:
                    raise TestFailure("the console is not quiet:\n  " + "\n  ".join(noise))
            finally:
                if page.console:
                    print("page console:\n  " + "\n  ".join(f"{kind}: {text}" for kind, text in page.console[-40:]))
                page.reader.cancel()
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()


async def solve_rest(page, solution):
    """Colours every cell of the solution still empty, by rows: a drag along each run of them."""
    state = await page.state()
    board = board_of(state)
    for y in range(board["height"]):
        x = 0
        while x < board["width"]:
            if solution[y][x] != 1 or progress_at(board, x, y) != "0":
                x += 1
                continue
            end = x
            while end + 1 < board["width"] and solution[y][end + 1] == 1 and progress_at(board, end + 1, y) == "0":
                end += 1
            if end == x:
                await page.tap(*cell_centre(state, x, y))
            else:
                await page.drag(cell_centre(state, x, y), cell_centre(state, end, y), steps=4 * (end - x))
            state = await page.state()
            if (state["game"].get("activePage") != "Play") or not board_of(state):
                return
            board = board_of(state)
            x = end + 1


async def check_back_gesture(page):
    """The browser's back is the game's back key: the game moves, the page stays."""
    before = await page.state()
    await page.evaluate("window.gridloSamePage = true; history.back()")
    state = await page.wait_for("the game to take the back gesture",
                                lambda s: (s["game"].get("activePage"), s["game"].get("openPopups")) !=
                                (before["game"].get("activePage"), before["game"].get("openPopups")), seconds=10)
    if await page.evaluate("window.gridloSamePage === true") is not True:
        raise TestFailure("the back gesture left the page")
    print(f"the back gesture went from {before['game'].get('activePage')} to {state['game'].get('activePage')}"
          f" {state['game'].get('openPopups') or ''}")


async def tap_button(page, name):
    state = await page.state()
    shown = [b for b in state["buttons"] if b["name"] == name and b.get("visible", True)]
    if not shown:
        raise TestFailure(f"no {name} shown on page {state['game'].get('activePage')}")
    rect, ratio = shown[0]["rect"], PHONE["deviceScaleFactor"]
    await page.tap((rect["x"] + rect["width"] / 2) / ratio, (rect["y"] + rect["height"] / 2) / ratio)


async def check_quit(page, shots):
    """A browser has no store to review in and no quitting: the exit page shows no review
    button, and its Quit leaves the page for the one before, never a dead canvas."""
    await page.evaluate("history.back()")  # closes the stage list the back gesture opened
    await page.wait_for("the main page alone", lambda s: s["game"].get("activePage") == "Main"
                        and not s["game"].get("openPopups"), seconds=10)
    await asyncio.sleep(1.0)
    await tap_button(page, "MainBackButton")
    state = await page.wait_for("the exit page", lambda s: s["game"].get("activePage") == "Exit", seconds=10)
    await asyncio.sleep(3.0)  # its buttons fade in one after another
    state = await page.state()
    await page.screenshot(shots / "7-exit.png")
    if any(b["name"] == "ReviewButton" for b in state["buttons"]):
        raise TestFailure("the exit page offers a store review in the browser")
    await page.evaluate("window.gridloBeforeQuit = true")
    await tap_button(page, "ExitButton")
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            left = await page.evaluate("window.gridloBeforeQuit !== true")
            if left:
                break
        except TestFailure:
            pass  # between two documents
        await asyncio.sleep(0.2)
    else:
        shown = await page.evaluate("[document.getElementById('loading').className, location.href, history.length]")
        state = await page.state()
        raise TestFailure(f"Quit left the page as it was: {shown}, page {state and state['game'].get('activePage')}")
    print(f"Quit goes back to {await page.evaluate('location.href')}")


async def check_later_chapter(socket, url, gate, shots):
    """A stage of a later chapter, then its main page while the server holds back the
    chapter's pictures (the page says they are loading), then refuses them: the page says so
    with Retry; once the server answers, Retry brings them, and the chapter's music, fetched
    when first wanted, plays."""
    page = Page(socket)
    try:
        await page.open()
        await page.send("Page.navigate", {"url": f"{url}?stage={LATER_STAGE}"})
        await page.wait_for(f"stage {LATER_STAGE} of a later chapter",
                            lambda s: s["game"].get("activePage") == "Play" and board_of(s).get("key") == LATER_STAGE)
        await asyncio.sleep(1.0)
        await tap_button(page, "PauseButton")
        await page.wait_for("the pause popup", lambda s: "Pause" in (s["game"].get("openPopups") or []), seconds=10)
        await asyncio.sleep(0.5)
        await tap_button(page, "PauseListButton")
        state = await page.wait_for("the later chapter's main page", lambda s: s["game"].get("activePage") == "Main")
        chapter = state["game"].get("activeChapter")
        pictures = f"later-pictures-{chapter}.data"
        note = ("[document.getElementById('later').className, document.getElementById('later-text').textContent,"
                " document.getElementById('later-retry').textContent, document.getElementById('later-retry').offsetWidth > 0,"
                " JSON.stringify(document.getElementById('later-retry').getBoundingClientRect())]")
        async def note_when(what):
            deadline, shown = time.monotonic() + 20, None
            while time.monotonic() < deadline:
                shown = await page.evaluate(note)
                if shown and what(shown[0]):
                    break
                await asyncio.sleep(0.2)
            return shown

        shown = await note_when(lambda kind: kind == "shown")
        await page.screenshot(shots / "8-later-pictures-loading.png")
        if not shown or shown[0] != "shown" or shown[1] != "Loading pictures…" or shown[3]:
            raise TestFailure(f"no loading note while chapter {chapter}'s pictures are held back: {shown}")
        print(f"held-back pictures of chapter {chapter}: the page says they are loading")

        gate.refusing = True
        gate.opened.set()
        shown = await note_when(lambda kind: "failed" in kind)
        await page.screenshot(shots / "8-later-pictures-failed.png")
        if not shown or "failed" not in shown[0] or "could not be downloaded" not in shown[1] or shown[2] != "Retry" \
                or not shown[3]:
            raise TestFailure(f"no message and Retry when chapter {chapter}'s pictures are refused: {shown}")
        state = await page.state()
        if pictures not in state["laterFiles"]["failed"]:
            raise TestFailure(f"{pictures} is not reported failed: {state['laterFiles']}")
        print(f"refused pictures of chapter {chapter}: the page says so with Retry")

        gate.refusing = False
        button = json.loads(shown[4])
        await page.tap(button["x"] + button["width"] / 2, button["y"] + button["height"] / 2)
        state = await page.wait_for(f"chapter {chapter}'s pictures after Retry",
                                    lambda s: pictures in later_here(s) and s["laterFiles"]["waiters"] == 0, seconds=20)
        shown = await page.evaluate(note)
        if "shown" in shown[0]:
            raise TestFailure(f"the page still shows its note once the pictures arrived: {shown}")
        await page.evaluate("history.back()")  # closes the stage list: the chapter's cover shows
        await page.wait_for("the later chapter's main page alone",
                            lambda s: s["game"].get("activePage") == "Main" and not s["game"].get("openPopups"),
                            seconds=10)
        await asyncio.sleep(1.0)
        await page.screenshot(shots / "8-later-pictures-retried.png")
        music = f"later-music-chapter_{chapter}.data"
        state = await page.wait_for(f"chapter {chapter}'s music",
                                    lambda s: (s["game"].get("music") or {}).get("arrived"), seconds=20)
        if not state["game"]["music"]["playing"] or state["game"]["music"]["waitingForFile"]:
            raise TestFailure(f"the chapter's music arrived and does not play: {state['game']['music']}")
        if not any(p.startswith("later-music-") for p in later_here(state)):
            raise TestFailure(f"no music pack arrived: {state['laterFiles']}")
        print(f"Retry brought chapter {chapter}'s pictures; its music ({state['game']['music']['clip']}) plays"
              f" ({music if music in later_here(state) else 'its track'} fetched when first wanted)")
    finally:
        gate.refusing = False
        await page.send("Target.closeTarget", {"targetId": page.target}, session=False)
        page.reader.cancel()


async def check_offline_start(page, url, shots):
    """After a visit the service worker has the game: a reload without a network still starts it."""
    controlled = "!!(navigator.serviceWorker && navigator.serviceWorker.controller)"
    ready = await page.evaluate(controlled)
    deadline = time.monotonic() + 30
    while not ready and time.monotonic() < deadline:
        await asyncio.sleep(0.2)
        ready = await page.evaluate(controlled)
    if not ready:
        raise TestFailure("no service worker controls the page after a visit")
    await page.send("Network.emulateNetworkConditions",
                    {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    try:
        await page.send("Page.navigate", {"url": url})
        await page.wait_for("the opening page without a network", lambda s: s["game"].get("activePage") == "Open")
        await asyncio.sleep(0.5)
        await page.screenshot(shots / "6-offline.png")
        # A later chapter's pictures, fetched when its stage is opened, come from the worker's cache.
        await page.send("Page.navigate", {"url": f"{url}?stage={LATER_STAGE}"})
        state = await page.wait_for("a later chapter's pictures without a network",
                                    lambda s: s["game"].get("activePage") == "Play" and
                                    f"later-pictures-{s['game'].get('activeChapter')}.data" in later_here(s))
    finally:
        await page.send("Network.emulateNetworkConditions",
                        {"offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    print(f"the game starts offline from the service worker's copy, chapter {state['game'].get('activeChapter')}'s"
          " pictures too")


def serve_without_data(folder, temporary):
    """A copy of the page's folder without the data file and its compressed copies."""
    for item in folder.iterdir():
        if item.is_file() and not item.name.startswith("index.data"):
            shutil.copy2(item, temporary / item.name)
    return make_server(temporary)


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
    gate = LaterGate()
    server = make_gated_server(folder, gate)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    later_gate = LaterGate()
    later_server = make_gated_server(folder, later_gate)
    threading.Thread(target=later_server.serve_forever, daemon=True).start()
    later_url = f"http://127.0.0.1:{later_server.server_address[1]}/"
    broken_folder = tempfile.TemporaryDirectory(prefix="gridlo-no-data-")
    broken = serve_without_data(folder, pathlib.Path(broken_folder.name))
    threading.Thread(target=broken.serve_forever, daemon=True).start()
    broken_url = f"http://127.0.0.1:{broken.server_address[1]}/"
    try:
        with tempfile.TemporaryDirectory(prefix="gridlo-chromium-") as profile:
            args.profile = profile
            asyncio.run(play(args, url, gate, broken_url, later_url, later_gate, shots))
    except TestFailure as failure:
        print(f"browser test failed: {failure}")
        return 1
    finally:
        gate.opened.set()
        later_gate.opened.set()
        server.shutdown()
        later_server.shutdown()
        broken.shutdown()
        broken_folder.cleanup()
    print(f"browser test passed; screenshots in {shots}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

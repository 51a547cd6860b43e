#!/usr/bin/python3
"""A first visit to the browser build on a slow phone: bytes and seconds until the opening page
takes a touch, in headless Chromium with the processor slowed down and the network throttled.

    web_first_visit.py [--dir build-web] [--chromium PATH] [--runs N]

Each run uses a fresh profile (nothing cached, no service worker). The page is served by
tools/web/serve.py, compressed as a browser would get it. Prints one line per connection:
bytes received before the opening page is interactive and the time to get there, against the
goals (at most 2.5 MB; within 5 s at 4x slowdown on 9 Mbit/s).
"""
import argparse
import asyncio
import pathlib
import statistics
import sys
import tempfile
import threading
import time

import websockets

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tools" / "web"))
sys.path.insert(0, str(ROOT / "tests" / "web"))
from serve import make_server  # noqa: E402
from browser_test import Page, TestFailure, find_chromium, start_chromium  # noqa: E402

CONNECTIONS = [("9 Mbit/s", 9_000_000, 0.040), ("1.6 Mbit/s", 1_600_000, 0.150)]
CPU_SLOWDOWN = 4
GOAL_BYTES = 2_500_000
GOAL_SECONDS = 5.0


def interactive(state):
    if state["game"].get("activePage") != "Open":
        return False
    return any(b["name"] == "OpenPlayButton" and b.get("takesTouches", True) and b.get("alpha", 1) > 0.99
               for b in state["buttons"])


async def one_visit(chromium, url, bits_per_second, latency):
    with tempfile.TemporaryDirectory(prefix="gridlo-bench-") as profile:
        process, endpoint = start_chromium(chromium, profile)
        try:
            async with websockets.connect(endpoint, max_size=64 << 20) as socket:
                page = Page(socket)
                received = {}

                def count(event):
                    params = event.get("params", {})
                    if event["method"] == "Network.dataReceived":
                        received[params["requestId"]] = received.get(params["requestId"], 0) + params["encodedDataLength"]
                    elif event["method"] == "Network.loadingFinished":
                        received[params["requestId"]] = params["encodedDataLength"]  # headers included

                page.on_event = count
                await page.open()
                await page.send("Emulation.setCPUThrottlingRate", {"rate": CPU_SLOWDOWN})
                await page.send("Network.emulateNetworkConditions",
                                {"offline": False, "latency": latency * 1000,
                                 "downloadThroughput": bits_per_second / 8, "uploadThroughput": bits_per_second / 8})
                started = time.monotonic()
                await page.send("Page.navigate", {"url": url})
                await page.wait_for("the opening page to take a touch", interactive, seconds=180)
                seconds = time.monotonic() - started
                page.reader.cancel()
                return sum(received.values()), seconds
        finally:
            process.terminate()
            process.wait(10)


async def measure(args, url):
    chromium = find_chromium(args.chromium)
    for name, bits, latency in CONNECTIONS:
        results = [await one_visit(chromium, url, bits, latency) for _ in range(args.runs)]
        sent = statistics.median(r[0] for r in results)
        seconds = statistics.median(r[1] for r in results)
        verdict = "within" if sent <= GOAL_BYTES and (bits < 9_000_000 or seconds <= GOAL_SECONDS) else "OVER"
        print(f"first visit, {CPU_SLOWDOWN}x CPU slowdown, {name}: {sent / 1e6:.2f} MB before the opening page "
              f"is interactive, after {seconds:.1f} s (median of {args.runs}; goal {GOAL_BYTES / 1e6:.1f} MB"
              + (f", {GOAL_SECONDS:.0f} s" if bits >= 9_000_000 else "") + f": {verdict})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", default="build-web")
    parser.add_argument("--chromium")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    folder = pathlib.Path(args.dir)
    if not (folder / "index.html").is_file():
        print(f"{folder}/index.html is missing: run `make web` first")
        return 1
    server = make_server(folder)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        asyncio.run(measure(args, f"http://127.0.0.1:{server.server_address[1]}/"))
    except TestFailure as failure:
        print(f"web benchmark failed: {failure}")
        return 1
    finally:
        server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())

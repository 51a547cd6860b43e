"""Taps that lose every life on the board in a state dump: whole rows, the emptiest first.

Reads the state (window pixels from the top; clue rows from the bottom row) and prints
script lines.
    python3 scripts/fail_taps.py STATE.json
"""
import json
import sys

board = json.load(open(sys.argv[1]))["game"]["board"]
rect, width, height = board["rect"], board["width"], board["height"]
cell_w, cell_h = rect["width"] / width, rect["height"] / height
rows = [(width - sum(r["numbers"]), i) for i, r in enumerate(board["rowClues"])]
lost = 0
for empty, row in sorted(rows, reverse=True):
    if lost >= board["lives"]:
        break
    for column in range(width):
        x = round(rect["x"] + cell_w * (column + 0.5))
        y = round(rect["y"] + cell_h * (height - 1 - row + 0.5))
        print(f"tap {x} {y}\nwait 0.15")
    lost += empty

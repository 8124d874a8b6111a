#!/usr/bin/env python3
"""Writes arrow.svg: the resulting displacement arrow S of the angle scene (516 x 148), dark
teal on transparency.

Binding geometry, in the picture's own pixels: a line 2 px thick (two rows in every column)
from (2, 2) down to the right to a V-shaped head whose tip is at (512, 142); the label (a small
vector arrow over an italic S) fills x 209 to 228, rows 69 to 92, just below the line about
43 % of the way along it.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.arrows import box_pixels, letters, v_head, vector_sign  # noqa: E402
from drawing.pixelart import halo, row_runs  # noqa: E402
from drawing.svg import beside, crisp_group, document, write  # noqa: E402

W, H = 516, 148
TEAL = "#225a6a"      # line, head and letters
RIM = "#e2f1f4"       # a pale rim around the label, so that it reads on the blue water
X0, Y0 = 2, 2         # the first column of the line, and its upper row there
X1, Y1 = 512, 142     # the tip: the last column, and the line's lower row there
HEAD_LEN, HEAD_HALF = 18.0, 4.9   # the V: how far back and how far out the two barbs reach


def upper_row(x):
    """The upper of the line's two rows in column x."""
    return int(math.floor(Y0 + (x - X0) * (Y1 - 1 - Y0) / (X1 - X0) + 0.5))


def arrow():
    inside = lambda x, y: 0 <= x <= X1 and 0 <= y <= Y1
    pix = set()
    for x in range(X0, X1 + 1):
        r = upper_row(x)
        pix |= {(x, r), (x, r + 1)}
    # The barbs start at the tip (the line's centre in its last column) and point back along
    # the line, turned by the head's half angle either way.
    tx, ty = X1 + 0.5, Y1 + 0.0
    ux, uy = X1 - X0, Y1 - 1 - Y0
    n = math.hypot(ux, uy)
    return pix | v_head(tx, ty, ux / n, uy / n, HEAD_LEN, HEAD_HALF, 1.0, inside)


# The label: vector sign on rows 70 to 75 (its rim from row 69), the S below it down to row 92
# with its rim.
LABEL_X, LABEL_BASE = 209.0, 92.0
SIGN = (211, 227, 72)


def main():
    sign = box_pixels(vector_sign(*SIGN))
    text = letters([(LABEL_X + 0.6, LABEL_BASE, 25.0, True, "S")], TEAL, RIM, 2)
    body = text + crisp_group(RIM, row_runs(halo(sign))) + crisp_group(TEAL, row_runs(arrow() | sign))
    write(beside(__file__, "arrow.svg"), document(W, H, body))


if __name__ == "__main__":
    main()

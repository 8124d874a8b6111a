#!/usr/bin/env python3
"""Writes arrow.svg: the displacement arrow S1 of the angle scene (510 x 44), dark teal on
transparency.

Binding geometry, in the picture's own pixels: the line on rows 9 and 10 from x 0 to a narrow
V-shaped head whose tip is at x 509; the label (a small vector arrow over an italic S with the
subscript 1) fills x 248 to 269, rows 13 to 41, under the middle of the line.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.arrows import box_pixels, letters, v_head, vector_sign  # noqa: E402
from drawing.pixelart import halo, row_runs  # noqa: E402
from drawing.svg import beside, crisp_group, document, write  # noqa: E402

W, H = 510, 44
TEAL = "#225a6a"      # line, head and letters
RIM = "#e2f1f4"       # a pale rim around the label, so that it reads on the blue water
LINE_TOP = 9          # the line is rows LINE_TOP and LINE_TOP + 1
TAIL, TIP = 0, 509
HEAD_LEN, HEAD_HALF = 18.0, 4.9   # the V: how far back and how far out the two barbs reach


def arrow():
    inside = lambda x, y: 0 <= x <= TIP and 0 <= y < H
    pix = {(x, y) for x in range(TAIL, TIP + 1) for y in (LINE_TOP, LINE_TOP + 1)}
    cy = LINE_TOP + 1.0          # the line's centre, between its two rows
    tx = TIP + 0.5 - 0.5         # the barbs meet half a pixel inside the tip column
    return pix | v_head(tx, cy, 1, 0, HEAD_LEN, HEAD_HALF, 1.0, inside)


# The label: vector sign on rows 14 to 19 (its rim from row 13), the S below it, the subscript
# reaching down to row 41 with its rim.
LABEL_X, LABEL_BASE = 248.0, 37.0
SIGN = (249, 262, 16)


def main():
    sign = box_pixels(vector_sign(*SIGN))
    text = letters([(LABEL_X + 0.6, LABEL_BASE, 25.0, True, "S"),
                    (LABEL_X + 14.6, LABEL_BASE + 4.0, 14.5, False, "1")], TEAL, RIM, 2)
    body = text + crisp_group(RIM, row_runs(halo(sign))) + crisp_group(TEAL, row_runs(arrow() | sign))
    write(beside(__file__, "arrow.svg"), document(W, H, body))


if __name__ == "__main__":
    main()

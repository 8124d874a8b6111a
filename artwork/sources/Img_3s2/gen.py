#!/usr/bin/env python3
"""Writes arrow.svg: the displacement arrow S2 of the angle scene (35 x 140), dark teal on
transparency.

Binding geometry, in the picture's own pixels: the line on columns 27 and 28 from row 0 down to
a narrow V-shaped head pointing down whose tip is at row 139; the label (a small vector arrow
over an italic S with the subscript 2) fills x 1 to 23, rows 55 to 83, left of the line at
mid-height.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.arrows import box_pixels, letters, v_head, vector_sign  # noqa: E402
from drawing.pixelart import halo, row_runs  # noqa: E402
from drawing.svg import beside, crisp_group, document, write  # noqa: E402

W, H = 35, 140
TEAL = "#225a6a"      # line, head and letters
RIM = "#e2f1f4"       # a pale rim around the label, so that it reads on the blue water
LINE_LEFT = 27        # the line is columns LINE_LEFT and LINE_LEFT + 1
TAIL, TIP = 0, 139
HEAD_LEN, HEAD_HALF = 18.0, 4.9   # the V: how far back and how far out the two barbs reach


def arrow():
    inside = lambda x, y: 0 <= x < W and 0 <= y <= TIP
    pix = {(x, y) for y in range(TAIL, TIP + 1) for x in (LINE_LEFT, LINE_LEFT + 1)}
    cx = LINE_LEFT + 1.0         # the line's centre, between its two columns
    ty = TIP + 0.5 - 0.5         # the barbs meet half a pixel inside the tip row
    return pix | v_head(cx, ty, 0, 1, HEAD_LEN, HEAD_HALF, 1.0, inside)


# The label: vector sign on rows 56 to 61 (its rim from row 55), the S below it, the subscript
# reaching down to row 83 with its rim.
LABEL_X, LABEL_BASE = 1.0, 79.0
SIGN = (2, 15, 58)


def main():
    sign = box_pixels(vector_sign(*SIGN))
    text = letters([(LABEL_X + 0.6, LABEL_BASE, 25.0, True, "S"),
                    (LABEL_X + 15.6, LABEL_BASE + 4.0, 14.5, False, "2")], TEAL, RIM, 2)
    body = text + crisp_group(RIM, row_runs(halo(sign))) + crisp_group(TEAL, row_runs(arrow() | sign))
    write(beside(__file__, "arrow.svg"), document(W, H, body))


if __name__ == "__main__":
    main()

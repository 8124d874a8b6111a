#!/usr/bin/env python3
"""Writes arrow.svg: the displacement arrow S2 (306 x 46), dark teal on transparency.

Binding geometry, in the picture's own pixels: the line on rows 6 and 7 from x 1 to the tip
at x 304; the solid head covers x 293 to 302 on rows 1 to 12 and narrows to the line's
two rows at x 303 and 304; the label (vector sign over an italic S, subscript 2) fills
x 152 to 172, rows 13 to 40.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.arrows import letters, stepped_arrow, vector_sign  # noqa: E402
from drawing.svg import beside, crisp_group, document, rects, write  # noqa: E402

W, H = 306, 46
TEAL = "#225a6a"      # lines, heads and letters
RIM = "#8fb0bb"       # a pale teal rim under the letters, so that their curves look smooth on the sky
LINE_TOP = 6          # the line is LINE_TOP and LINE_TOP + 1
TAIL, TIP = 1, 304


def main():
    # A 2 px line with a solid head 12 columns long, 12 rows at its widest.
    shapes = rects(stepped_arrow(TAIL, TIP, LINE_TOP, 5))
    # Label: vector sign on rows 13 to 18 over the S, the S on rows 20 to 37, subscript to row 40.
    shapes += rects(vector_sign(152, 165, 15))
    text = letters([(152.6, 36.6, 24.5, True, "S"), (166.3, 40.3, 14.5, False, "2")], TEAL, RIM, 1)
    write(beside(__file__, "arrow.svg"), document(W, H, text + crisp_group(TEAL, shapes)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes arrow.svg: the displacement arrow S1 (720 x 45), dark teal on transparency.

Binding geometry, in the picture's own pixels: the line on rows 7 and 8 from x 1 to the tip
at x 718; the solid head covers x 707 to 716 on rows 2 to 13 and narrows to the line's
two rows at x 717 and 718; the label (vector sign over an italic S, subscript 1) fills
x 350 to 370, rows 13 to 40.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.arrows import letters, stepped_arrow, vector_sign  # noqa: E402
from drawing.svg import beside, crisp_group, document, rects, write  # noqa: E402

W, H = 720, 45
TEAL = "#225a6a"      # lines, heads and letters
RIM = "#8fb0bb"       # a pale teal rim under the letters, so that their curves look smooth on the sky
LINE_TOP = 7          # the line is LINE_TOP and LINE_TOP + 1
TAIL, TIP = 1, 718


def main():
    # A 2 px line with a solid head 12 columns long, 12 rows at its widest.
    shapes = rects(stepped_arrow(TAIL, TIP, LINE_TOP, 5))
    # Label: vector sign on rows 13 to 18 over the S, the S on rows 20 to 37, subscript to row 40.
    shapes += rects(vector_sign(350, 363, 15))
    text = letters([(350.6, 36.6, 24.5, True, "S"), (364.3, 40.3, 14.5, False, "1")], TEAL, RIM, 1)
    write(beside(__file__, "arrow.svg"), document(W, H, text + crisp_group(TEAL, shapes)))


if __name__ == "__main__":
    main()

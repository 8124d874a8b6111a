#!/usr/bin/env python3
"""Writes arrow.svg: the displacement arrow S (1028 x 44), the sum of S1 and S2, dark teal on transparency.

Binding geometry, in the picture's own pixels: the line on rows 31 and 32 from x 5 to the tip
at x 1026; the solid head covers x 1015 to 1024 on rows 26 to 37 and narrows to the
line's two rows at x 1025 and 1026; the label above the line (vector sign over an italic S,
no subscript) fills x 505 to 523, rows 4 to 25.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.arrows import letters, stepped_arrow, vector_sign  # noqa: E402
from drawing.svg import beside, crisp_group, document, rects, write  # noqa: E402

W, H = 1028, 44
TEAL = "#225a6a"      # lines, heads and letters
RIM = "#8fb0bb"       # a pale teal rim under the letters, so that their curves look smooth on the sky
LINE_TOP = 31         # the line is LINE_TOP and LINE_TOP + 1
TAIL, TIP = 5, 1026


def main():
    # A 2 px line with a solid head 12 columns long, 12 rows at its widest.
    shapes = rects(stepped_arrow(TAIL, TIP, LINE_TOP, 5))
    # Label: vector sign on rows 4 to 9 over the S, the S on rows 11 to 25.
    shapes += rects(vector_sign(505, 523, 6))
    text = letters([(508.0, 25.3, 22, True, "S")], TEAL, RIM, 1)
    write(beside(__file__, "arrow.svg"), document(W, H, text + crisp_group(TEAL, shapes)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes formula.svg: the formula picture of the angle scene (351 x 98, transparent background),
black italic serif letters on two lines.

Line 1 (rows 3 to 34):  S = S1 + S2 with a small right-pointing arrow over each S (the vector
sum), a gap, then S = sqrt(S1^2 + S2^2), the radical's bar reaching over the whole sum.
Line 2 (rows 61 to 90): the same for the velocity with a lowercase italic v.

Letters are placed by their ink boxes (measured once from Liberation Serif at font size 100,
relative to the glyph's origin), so the gaps between them are the gaps one sees. The vector
arrows and the radical sign are drawn on whole pixels.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.arrows import box_pixels, rimmed, segment_pixels, vector_sign  # noqa: E402
from drawing.pixelart import row_runs  # noqa: E402
from drawing.svg import beside, crisp_group, document, write  # noqa: E402

W, H = 351, 98
INK = "#000000"
RIM = "#b4b4b4"       # a light grey rim that stands in for antialiasing on the light panel

SIZE = 30.0           # the letters' font size (S about 20 px tall, with its subscript 25)
SMALL = 17.0          # subscripts and superscripts
# Ink boxes at font size 100: (left, top, right, bottom) from the origin on the baseline.
GLYPHS = {"S": (1.0, -66.0, 48.5, 1.0), "v": (1.5, -46.0, 44.5, 1.0),
          "=": (5.0, -45.5, 51.5, -20.5), "+": (5.0, -56.5, 51.5, -10.0),
          "1": (9.0, -66.0, 44.0, 0.0), "2": (4.5, -66.0, 44.5, 0.0)}
ITALIC = {"S", "v"}

GAP_OP = 7.0          # ink gap either side of = and +
GAP_SUB = 0.2         # a subscript sits close under the italic letter's slant
GAP_SUP = 2.2
GAP_REL = 40.0        # between the vector relation and the magnitude relation
LEFT_MARGIN = 4.0

# Per line: the letter, the baselines of the letter, of the subscripts and of the
# superscripts, the rows of the vector arrows' shaft, and the top row of the radical's bar.
LINES = [dict(letter="S", base=30.0, sub=34.5, sup=20.5, arrow_shaft=5, bar_top=3, bottom=34),
         dict(letter="v", base=86.0, sub=90.5, sup=75.5, arrow_shaft=66, bar_top=61, bottom=90)]


def glyph(ch, x_ink, base, size):
    """A <text> whose ink starts at x_ink; returns (svg, ink right)."""
    l, _t, r, _b = GLYPHS[ch]
    k = size / 100.0
    x = x_ink - l * k
    style = ' font-style="italic"' if ch in ITALIC else ""
    return (f'<text x="{x:.2f}" y="{base:.2f}" font-family="Liberation Serif"{style} '
            f'font-size="{size}">{ch}</text>', x_ink + (r - l) * k)


def radical(x0, bar_top, bottom, bar_end):
    """The radical sign from column x0: a short rising tick, a thick stroke down to the
    bottom row, a thin stroke up to the bar, and the bar (2 rows) up to column bar_end.
    Returns the pixels and the column where the bar begins."""
    mid = (bar_top + bottom) / 2 + 4
    pix = set()
    pix |= segment_pixels(x0 + 0.8, mid + 1.6, x0 + 3.6, mid - 0.2, 0.8)
    pix |= segment_pixels(x0 + 3.6, mid - 0.2, x0 + 7.6, bottom - 0.3, 1.25)
    bar_x = int(round(x0 + 14))
    pix |= segment_pixels(x0 + 7.6, bottom - 0.3, bar_x + 0.5, bar_top + 1.0, 0.75)
    pix |= {(x, y) for x in range(bar_x, bar_end + 1) for y in (bar_top, bar_top + 1)}
    pix = {(x, y) for x, y in pix if bar_top <= y <= bottom}
    return pix, bar_x


def line(layout):
    """One line of the formula: returns (text elements, drawn pixels)."""
    L = layout["letter"]
    texts, pix = [], set()
    x = LEFT_MARGIN

    def put(ch, base, size, gap_before):
        nonlocal x
        t, right = glyph(ch, x + gap_before, base, size)
        start = x + gap_before
        texts.append(t)
        x = right
        return start, right

    def vec_letter(gap_before, sub=None):
        s0, s1 = put(L, layout["base"], SIZE, gap_before)
        # the arrow spans the letter, shifted right with the italic slant
        pix.update(box_pixels(vector_sign(int(round(s0 + 2)), int(round(s1 + 1)), layout["arrow_shaft"])))
        if sub:
            put(sub, layout["sub"], SMALL, GAP_SUB)

    # vector relation
    vec_letter(0.0)
    put("=", layout["base"], SIZE, GAP_OP)
    vec_letter(GAP_OP, "1")
    put("+", layout["base"], SIZE, GAP_OP)
    vec_letter(GAP_OP, "2")
    # magnitude relation
    put(L, layout["base"], SIZE, GAP_REL)
    put("=", layout["base"], SIZE, GAP_OP)
    rad_x0 = x + GAP_OP - 0.5
    x = rad_x0 + 15.5           # the sum starts just right of the radical's rising stroke
    for i, sub in enumerate(("1", "2")):
        if i:
            put("+", layout["base"], SIZE, GAP_OP - 1)
        put(L, layout["base"], SIZE, 1.0 if i == 0 else GAP_OP - 1)
        after = x
        put(sub, layout["sub"], SMALL, GAP_SUB)
        sub_right = x
        x = after
        put("2", layout["sup"], SMALL, GAP_SUP)
        x = max(x, sub_right)
    rad, _bar_x = radical(int(round(rad_x0)), layout["bar_top"], layout["bottom"], int(math.ceil(x + 1.5)))
    pix |= rad
    return texts, pix


def main():
    texts, pix = [], set()
    for layout in LINES:
        t, p = line(layout)
        texts += t
        pix |= p
    body = rimmed("".join(texts), INK, RIM, 1.1, 0.35) + crisp_group(INK, row_runs(pix))
    write(beside(__file__, "formula.svg"), document(W, H, body))


if __name__ == "__main__":
    main()

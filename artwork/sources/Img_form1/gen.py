#!/usr/bin/env python3
"""Writes formula.svg: the formula picture of the one-direction scene (304 x 105).

Two lines in dark teal italic serif letters about 20 px tall, with subscript digits:
  rows 9 to 39:  S = S1 + S2 with a vector sign over each S, a gap, S = S1 + S2;
  rows 65 to 90: v = v1 + v2 with a vector sign over each v, a gap, v = v1 + v2.
The vector signs are small drawn arrows (shapes), not combining characters.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.arrows import rimmed, serif_text, vector_sign  # noqa: E402
from drawing.svg import beside, crisp_group, document, rects, write  # noqa: E402

W, H = 304, 105
TEAL = "#275b71"      # letters, signs and vector arrows
RIM = "#9fb9c4"       # a pale teal rim under the letters, so that their curves look smooth

SIZE = 28.5           # letters and the signs = and +: a capital S is 20 px tall
SUB = 17              # subscript digits, 12 px tall

# One line of the vector form: (kind, x, subscript x or None). Kinds: "L" letter, "=" and "+".
# The letters' ink starts at x, the signs' ink one pixel right of x.
S_LINE = [("L", 4, None), ("=", 27, None), ("L", 51, 66), ("+", 82, None), ("L", 106, 122)]
V_LINE = [("L", 5, None), ("=", 27, None), ("L", 52, 64), ("+", 82, None), ("L", 107, 119)]
SCALAR_SHIFT = 170    # the magnitudes' form repeats the vector form this far to the right

S_BASE, S_SUB_BASE, S_ARROW_SHAFT = 35, 39, 11   # S: rows 16-35, digits rows 28-39, arrow rows 9-14
V_BASE, V_SUB_BASE, V_ARROW_SHAFT = 86, 90, 67   # v: rows 72-86, digits rows 79-90, arrow rows 65-70
S_INK, V_INK = 15, 13                            # ink widths of the letters


def equation(items, letter, base, sub_base, shaft, ink, shift, vectors):
    texts, shapes = [], []
    digits = iter("12")
    for kind, x, sub_x in items:
        x += shift
        if kind == "L":
            texts.append(serif_text(x, base, SIZE, True, letter))
            if vectors:
                # The italic letter leans right, so its sign starts one pixel in and ends two past it.
                shapes += rects(vector_sign(x + 1, x + ink + 1, shaft))
            if sub_x is not None:
                texts.append(serif_text(sub_x + shift, sub_base, SUB, False, next(digits)))
        else:
            texts.append(serif_text(x, base, SIZE, False, "=" if kind == "=" else "+"))
    return texts, shapes


def main():
    texts, shapes = [], []
    for items, letter, base, sub_base, shaft, ink in (
            (S_LINE, "S", S_BASE, S_SUB_BASE, S_ARROW_SHAFT, S_INK),
            (V_LINE, "v", V_BASE, V_SUB_BASE, V_ARROW_SHAFT, V_INK)):
        for shift, vectors in ((0, True), (SCALAR_SHIFT, False)):
            t, s = equation(items, letter, base, sub_base, shaft, ink, shift, vectors)
            texts += t
            shapes += s
    body = rimmed("".join(texts), TEAL, RIM, 1) + crisp_group(TEAL, shapes)
    write(beside(__file__, "formula.svg"), document(W, H, body))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws formula.svg: the two relations of the opposite-directions scene, for the
displacements S, S1, S2 and for the velocities v, v1, v2.

Run from anywhere: python3 draw.py. Needs python3-fonttools and fontconfig's fc-match
(for the Liberation Serif outlines, which are written into the SVG as paths)."""
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.arrows import pointed_vector_sign  # noqa: E402
from drawing.glyphs import font, glyph_at, ink_bounds  # noqa: E402
from drawing.svg import beside, box_path, comment, crisp_path, document, indented, write  # noqa: E402

W, H = 308, 95
GREEN = '#53622f'

LETTER_GAP = 2      # between a letter and its subscript
OP_GAP = 7          # either side of = + -
LEFT = 4            # the first letter's ink starts here
HALF_GAP_X = 186    # the second relation of each line starts here


def line(italic, upright, letter, top, sub_bottom, scale):
    """One line: letter = letter1 + letter2 with vector signs, then letter = letter1 - letter2.
    top is the top row of the vector signs, sub_bottom the bottom row of the subscripts."""
    # the letter's ink starts two rows under the vector sign
    baseline = top + 8 + ink_bounds(italic, letter)[3] * scale
    sub_scale = scale * 0.62
    sub_baseline = sub_bottom + 1
    paths, cells = [], []

    def put_letter(x, sub, vector):
        d, (x0, y0, x1, y1) = glyph_at(italic, letter, x, baseline, scale)
        paths.append(d)
        if vector:
            cells.extend(pointed_vector_sign(round(x0) + 3, round(x1) + 2, top))
        x = x1 + (LETTER_GAP if sub else 0)
        if sub:
            d, (_, _, x, _) = glyph_at(upright, sub, x, sub_baseline, sub_scale)
            paths.append(d)
        return x

    def put_op(x, op):
        d, (_, _, x1, _) = glyph_at(upright, op, x + OP_GAP, baseline, scale)
        paths.append(d)
        return x1 + OP_GAP

    for start, vector, op in ((LEFT, True, '+'), (HALF_GAP_X, False, '\u2212')):
        x = put_letter(start, None, vector)
        x = put_op(x, '=')
        x = put_letter(x, '1', vector)
        x = put_op(x, op)
        x = put_letter(x, '2', vector)
    return paths, cells


def main():
    italic = font('Liberation Serif:bold:italic')
    upright = font('Liberation Serif:bold')
    _, s_bottom, _, s_top = ink_bounds(italic, 'S')
    scale = 20 / (s_top - s_bottom)     # the capital S 20 px tall
    p1, c1 = line(italic, upright, 'S', 4, 35, scale)
    p2, c2 = line(italic, upright, 'v', 61, 87, scale)
    write(beside(__file__, 'formula.svg'), document(W, H, indented([
        comment('The relations for the opposite-directions scene: displacements S, S1, S2 (as vectors,\n'
                '       then as lengths) and the same for the velocities v, v1, v2.'),
        crisp_path(GREEN, box_path(c1 + c2)),
        crisp_path(GREEN, ' '.join(p1 + p2))])))


main()

#!/usr/bin/env python3
"""Draws arrow.svg: the displacement arrow S of the opposite-directions scene.

Run from anywhere: python3 draw.py. Needs python3-fonttools and fontconfig's fc-match
(for the Liberation Serif outlines, which are written into the SVG as paths)."""
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.arrows import arrow_head, pointed_vector_sign  # noqa: E402
from drawing.glyphs import font, glyph_in_box  # noqa: E402
from drawing.svg import beside, box_path, comment, crisp_path, document, indented, write  # noqa: E402

W, H = 455, 49
GREEN = '#4e622a'


def main():
    serif_italic = font('Liberation Serif:bold:italic')
    cells = [(0, 14, 455, 2)]                           # line, rows 14-15, x 0 to the tip x 454
    cells += arrow_head(442, 452, 9, 20, 13, 16)        # head x 442..452, rows 9..20
    # label S under the line in the box x 216..235, rows 22..45
    cells += pointed_vector_sign(216, 235, 22)
    letters = [glyph_in_box(serif_italic, 'S', 219, 29, 232, 45)]
    write(beside(__file__, 'arrow.svg'), document(W, H, indented([
        comment("Arrow S: the figure's displacement relative to the ground, pointing right."),
        crisp_path(GREEN, box_path(cells)),
        crisp_path(GREEN, ' '.join(letters))])))


main()

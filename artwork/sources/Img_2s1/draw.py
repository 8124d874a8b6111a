#!/usr/bin/env python3
"""Draws arrow.svg: the displacement arrow S1 of the opposite-directions scene.

Run from anywhere: python3 draw.py. Needs python3-fonttools and fontconfig's fc-match
(for the Liberation Serif outlines, which are written into the SVG as paths)."""
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.arrows import arrow_head, pointed_vector_sign  # noqa: E402
from drawing.glyphs import font, glyph_in_box  # noqa: E402
from drawing.svg import beside, box_path, comment, crisp_path, document, indented, write  # noqa: E402

W, H = 680, 43
GREEN = '#426242'


def main():
    serif_italic = font('Liberation Serif:bold:italic')
    serif = font('Liberation Serif:bold')
    cells = [(0, 35, 679, 2)]                          # line, rows 35-36, x 0..678
    cells += arrow_head(667, 677, 29, 41, 34, 37)       # head x 667..677, rows 29..41
    # label S1 in the box x 304..326, rows 2..30
    cells += pointed_vector_sign(307, 320, 2)
    letters = [glyph_in_box(serif_italic, 'S', 304, 9, 317, 25),
               glyph_in_box(serif, '1', 320, 20, 326, 30)]
    write(beside(__file__, 'arrow.svg'), document(W, H, indented([
        comment("Arrow S1: the platform's displacement relative to the ground, pointing right."),
        crisp_path(GREEN, box_path(cells)),
        crisp_path(GREEN, ' '.join(letters))])))


main()

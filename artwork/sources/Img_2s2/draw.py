#!/usr/bin/env python3
"""Draws arrow.svg: the displacement arrow S2 of the opposite-directions scene.

Run from anywhere: python3 draw.py. Needs python3-fonttools and fontconfig's fc-match
(for the Liberation Serif outlines, which are written into the SVG as paths)."""
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.arrows import arrow_head, pointed_vector_sign  # noqa: E402
from drawing.glyphs import font, glyph_in_box  # noqa: E402
from drawing.svg import beside, box_path, comment, crisp_path, document, indented, write  # noqa: E402

W, H = 235, 49
GREEN = '#4e622a'


def main():
    serif_italic = font('Liberation Serif:bold:italic')
    serif = font('Liberation Serif:bold')
    cells = [(8, 9, 223, 2)]                            # line, rows 9-10, from the tip x 8 to x 230
    cells += arrow_head(19, 9, 4, 15, 8, 11)            # head x 8..19, rows 4..15, pointing left
    # label S2 under the line in the box x 90..112, rows 17..45; its vector sign points right
    cells += pointed_vector_sign(93, 106, 17)
    letters = [glyph_in_box(serif_italic, 'S', 90, 24, 103, 40),
               glyph_in_box(serif, '2', 106, 35, 112, 45)]
    write(beside(__file__, 'arrow.svg'), document(W, H, indented([
        comment("Arrow S2: the figure's displacement relative to the platform, pointing left."),
        crisp_path(GREEN, box_path(cells)),
        crisp_path(GREEN, ' '.join(letters))])))


main()

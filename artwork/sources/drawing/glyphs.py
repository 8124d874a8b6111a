"""Letters as font outlines, written into an SVG as path data.

The outlines come from the installed fonts (found with fontconfig's fc-match), so the pictures
do not depend on how a renderer lays out text. Needs Debian's python3-fonttools and the
Liberation fonts. Glyph coordinates are in font units with y up; the pens here turn them into
picture pixels with y down.
"""
import subprocess

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont


def font(pattern):
    """The font fc-match picks for a pattern such as 'Liberation Serif:bold:italic'."""
    path = subprocess.run(['fc-match', '-f', '%{file}', pattern], check=True,
                          capture_output=True, text=True).stdout
    return TTFont(path)


def glyph_and_bounds(ttf, char):
    """The glyph set, the glyph of char and its ink box (x0, y0, x1, y1) in font units."""
    gs = ttf.getGlyphSet()
    g = gs[ttf.getBestCmap()[ord(char)]]
    bp = BoundsPen(gs)
    g.draw(bp)
    return gs, g, bp.bounds


def ink_bounds(ttf, char):
    """The ink box (x0, y0, x1, y1) of one glyph in font units."""
    return glyph_and_bounds(ttf, char)[2]


def glyph_in_box(ttf, char, x0, y0, x1, y1):
    """Path of one glyph whose ink box is stretched onto the pixel box x0..x1, y0..y1 (inclusive)."""
    gs, g, (bx0, by0, bx1, by1) = glyph_and_bounds(ttf, char)
    sx = (x1 + 1 - x0) / (bx1 - bx0)
    sy = (y1 + 1 - y0) / (by1 - by0)
    pen = SVGPathPen(gs)
    g.draw(TransformPen(pen, (sx, 0, 0, -sy, x0 - bx0 * sx, y1 + 1 + by0 * sy)))
    return pen.getCommands()


def text_path(ttf, text, x, baseline, cap_px, tracking=0.0):
    """Outline path of a line of text; cap_px is the height of the capitals. Returns (d, right edge)."""
    gs = ttf.getGlyphSet()
    cmap = ttf.getBestCmap()
    scale = cap_px / ttf['OS/2'].sCapHeight
    pen = SVGPathPen(gs)
    for ch in text:
        g = gs[cmap[ord(ch)]]
        g.draw(TransformPen(pen, (scale, 0, 0, -scale, x, baseline)))
        x += g.width * scale + tracking
    return pen.getCommands(), x

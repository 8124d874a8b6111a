"""How much of each pixel filled outlines cover, for pictures whose soft edges are blended by
the script itself rather than by the SVG renderer.

A GIF pixel is transparent or one of a few table colours, so a soft edge is only as good as the
shades chosen for it. Working the coverage out here lets a picture pick those shades (and say
which coverages become which shade) and write every pixel as an exact colour.

A shape is a list of closed contours, each a list of (x, y) points in picture pixels (y down;
pixel (x, y) is the square from x to x + 1). Contours are filled by the nonzero winding rule, so
glyphs keep their holes; separate shapes are combined as their union, row by row. Curves are
flattened into short segments, and coverage is measured on SUB rows per pixel, exactly along
each row.
"""
import math

from fontTools.pens.basePen import BasePen
from fontTools.pens.transformPen import TransformPen

from drawing.glyphs import glyph_and_bounds

SUB = 8          # sample rows per pixel
CURVE_STEPS = 8  # segments per curve


class _FlattenPen(BasePen):
    """Collects a glyph's contours as point lists, its curves flattened."""

    def __init__(self, glyph_set):
        super().__init__(glyph_set)
        self.contours = []
        self._current = None

    def _moveTo(self, p):
        self._current = [p]
        self.contours.append(self._current)

    def _lineTo(self, p):
        self._current.append(p)

    def _curveToOne(self, p1, p2, p3):
        (x0, y0) = self._current[-1]
        for i in range(1, CURVE_STEPS + 1):
            t = i / CURVE_STEPS
            u = 1 - t
            self._current.append((u ** 3 * x0 + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                                  u ** 3 * y0 + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))

    def _qCurveToOne(self, p1, p2):
        (x0, y0) = self._current[-1]
        for i in range(1, CURVE_STEPS + 1):
            t = i / CURVE_STEPS
            u = 1 - t
            self._current.append((u * u * x0 + 2 * u * t * p1[0] + t * t * p2[0],
                                  u * u * y0 + 2 * u * t * p1[1] + t * t * p2[1]))

    def _closePath(self):
        self._current = None

    _endPath = _closePath


def glyph_shape(ttf, char, x_ink, baseline, scale, width=1.0):
    """One glyph as a shape, at the given scale on the baseline, its ink starting at x_ink, its
    width narrowed by the factor width. Returns the shape and its ink box (x0, y0, x1, y1) in
    continuous pixels."""
    gs, g, (bx0, by0, bx1, by1) = glyph_and_bounds(ttf, char)
    sx = scale * width
    dx = x_ink - bx0 * sx
    pen = _FlattenPen(gs)
    g.draw(TransformPen(pen, (sx, 0, 0, -scale, dx, baseline)))
    return pen.contours, (x_ink, baseline - by1 * scale, dx + bx1 * sx, baseline - by0 * scale)


def capsule(ax, ay, bx, by, half):
    """A stroke of width 2 * half from A to B with round ends, as a shape."""
    n = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / n, (by - ay) / n
    base = math.atan2(uy, ux)
    points = []
    for (cx, cy), start in (((bx, by), base - math.pi / 2), ((ax, ay), base + math.pi / 2)):
        for i in range(9):
            a = start + math.pi * i / 8
            points.append((cx + half * math.cos(a), cy + half * math.sin(a)))
    return [points]


def _shape_spans(shape, width, height, rows):
    """Adds the shape's filled spans to rows: {(row, sample): [(xa, xb), ...]}."""
    ys = [y for contour in shape for _, y in contour]
    row0 = max(0, int(math.floor(min(ys))))
    row1 = min(height - 1, int(math.ceil(max(ys))))
    edges = []
    for contour in shape:
        for (x0, y0), (x1, y1) in zip(contour, contour[1:] + contour[:1]):
            if y0 != y1:
                edges.append((x0, y0, x1, y1))
    for row in range(row0, row1 + 1):
        for s in range(SUB):
            y = row + (s + 0.5) / SUB
            crossings = []
            for x0, y0, x1, y1 in edges:
                if (y0 <= y < y1) or (y1 <= y < y0):
                    crossings.append((x0 + (y - y0) * (x1 - x0) / (y1 - y0), 1 if y1 > y0 else -1))
            crossings.sort()
            winding = 0
            for (xa, d), (xb, _) in zip(crossings, crossings[1:] + [(None, 0)]):
                winding += d
                if winding == 0 or xb is None:
                    continue
                xa, xb = max(xa, 0.0), min(xb, float(width))
                if xa < xb:
                    rows.setdefault((row, s), []).append((xa, xb))


def coverage(shapes, width, height):
    """{(x, y): covered fraction, 0 to 1} over the picture for a list of shapes. Where shapes
    overlap they count once: on each sample row the spans of all shapes are merged first."""
    rows = {}
    for shape in shapes:
        _shape_spans(shape, width, height, rows)
    total = {}
    for (row, _), spans in rows.items():
        spans.sort()
        merged = [list(spans[0])]
        for xa, xb in spans[1:]:
            if xa <= merged[-1][1]:
                merged[-1][1] = max(merged[-1][1], xb)
            else:
                merged.append([xa, xb])
        for xa, xb in merged:
            px = int(math.floor(xa))
            while px < xb and px < width:
                part = min(xb, px + 1) - max(xa, px)
                if part > 0:
                    total[(px, row)] = total.get((px, row), 0.0) + part / SUB
                px += 1
    return {p: min(1.0, c) for p, c in total.items()}

"""Pixel art: shapes as sets of whole pixels, the walkers' Canvas, and rows of pixels as SVG.

Shapes are sets of (x, y) pixels chosen by their centres (pixel (x, y) has its centre at
x + 0.5, y + 0.5), so every shape lands on whole pixels. A Canvas holds one colour (a '#rrggbb'
string) or None (transparent) per pixel; a part is painted with its fill and a one-pixel outline
on its own edge, which gives the cartoon line between overlapping parts as well as around the
silhouette. A picture drawn pixel for pixel is written as an SVG of 1 x n rectangles, one per run
of equal colour in a row, with crisp edges and no antialiasing (pixel_rows_svg); a pixel set
inside a vector drawing is written as <rect> row runs without a fill of their own (row_runs).

The walkers (RxGIF1, Rx_plot, Rx_robot) paint on a Canvas with ellipse, circle and capsule from
here; the stand's sprites use the Grid of pixelgrid.py, which has its own round shapes.
"""

import math
import os
import sys

from .svg import XML_DECLARATION, svg_tag

N4 = ((-1, 0), (1, 0), (0, -1), (0, 1))
N8 = N4 + ((-1, -1), (1, -1), (-1, 1), (1, 1))


def ellipse(cx, cy, rx, ry):
    pts = set()
    for y in range(math.floor(cy - ry) - 1, math.ceil(cy + ry) + 2):
        for x in range(math.floor(cx - rx) - 1, math.ceil(cx + rx) + 2):
            dx = (x + 0.5 - cx) / rx
            dy = (y + 0.5 - cy) / ry
            if dx * dx + dy * dy <= 1.0:
                pts.add((x, y))
    return pts


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rect(x0, y0, x1, y1):
    """Inclusive pixel rectangle."""
    return {(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}


def capsule(x0, y0, x1, y1, r):
    """All pixels whose centre lies within r of the segment (x0, y0)-(x1, y1)."""
    pts = set()
    lx, hx = math.floor(min(x0, x1) - r) - 1, math.ceil(max(x0, x1) + r) + 1
    ly, hy = math.floor(min(y0, y1) - r) - 1, math.ceil(max(y0, y1) + r) + 1
    vx, vy = x1 - x0, y1 - y0
    ll = vx * vx + vy * vy
    for y in range(ly, hy + 1):
        for x in range(lx, hx + 1):
            px, py = x + 0.5 - x0, y + 0.5 - y0
            t = 0.0 if ll == 0 else max(0.0, min(1.0, (px * vx + py * vy) / ll))
            dx, dy = px - t * vx, py - t * vy
            if dx * dx + dy * dy <= r * r:
                pts.add((x, y))
    return pts


def polygon(points):
    """The pixels whose centre lies inside the polygon (even-odd rule)."""
    pts = set()
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    for y in range(math.floor(min(ys)) - 1, math.ceil(max(ys)) + 1):
        for x in range(math.floor(min(xs)) - 1, math.ceil(max(xs)) + 1):
            if _inside(x + 0.5, y + 0.5, points):
                pts.add((x, y))
    return pts


def _inside(px, py, poly):
    inside = False
    n = len(poly)
    for i in range(n):
        (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % n]
        if (y0 > py) != (y1 > py):
            xc = x0 + (py - y0) * (x1 - x0) / (y1 - y0)
            if px < xc:
                inside = not inside
    return inside


def rotate(points, ox, oy, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(ox + (x - ox) * c - (y - oy) * s, oy + (x - ox) * s + (y - oy) * c) for x, y in points]


def shift(pts, dx, dy):
    return {(x + dx, y + dy) for x, y in pts}


def mirror_x(pts, width):
    return {(width - 1 - x, y) for x, y in pts}


def edge(pts, neighbours=N4):
    """The pixels of pts that have a neighbour outside pts."""
    return {(x, y) for x, y in pts if any((x + dx, y + dy) not in pts for dx, dy in neighbours)}


def halo(pts, neighbours=N8):
    """The pixels just outside pts."""
    return {(x + dx, y + dy) for x, y in pts for dx, dy in neighbours} - pts


def fringe_ring(figure, width, height, top=0, carrier=None, gap=0):
    """The pixels of a light fringe one pixel wide round a figure (a pixel set) on a width x
    height picture, where it meets the scene's background: on rows from top only, not on the rows
    from carrier down (where the figure stands in front of the carrier under its feet, which it
    must not seem to float off), and not in the narrow gaps of its own shape (a transparent pixel
    with the figure within gap pixels on both sides of it along its row), so that the figure reads
    as cut out rather than as a sticker."""
    bottom = height if carrier is None else carrier

    def in_gap(x, y):
        return (any((x - d, y) in figure for d in range(1, gap + 1))
                and any((x + d, y) in figure for d in range(1, gap + 1)))

    return {(x, y) for x, y in halo(figure, N8)
            if 0 <= x < width and top <= y < bottom and not in_gap(x, y)}


def fringe(canvas, colour, top=0, carrier=None, gap=0):
    """Paints fringe_ring() round the figure on a Canvas in colour."""
    figure = {(x, y) for y in range(canvas.height) for x in range(canvas.width) if canvas.px[y][x]}
    canvas.fill(fringe_ring(figure, canvas.width, canvas.height, top, carrier, gap), colour)


def row_runs(pixels):
    """A pixel set as <rect> elements, one per run of pixels in a row, rows from the top."""
    out = []
    for y in sorted({p[1] for p in pixels}):
        xs = sorted(p[0] for p in pixels if p[1] == y)
        start = prev = xs[0]
        for x in xs[1:] + [None]:
            if x is not None and x == prev + 1:
                prev = x
                continue
            out.append(f'<rect x="{start}" y="{y}" width="{prev - start + 1}" height="1"/>')
            if x is not None:
                start = prev = x
    return out


def pixel_rows_svg(width, height, colour_at, note=None):
    """A whole picture drawn pixel for pixel: colour_at(x, y) gives a '#rrggbb' colour or None
    (transparent). Each run of one colour in a row becomes a 1 px high <rect>; note, when given,
    is written as a comment before the <svg> element."""
    lines = [XML_DECLARATION]
    if note is not None:
        lines.append(f'<!-- {note} -->')
    lines.append(svg_tag(width, height, unit='', attributes=' shape-rendering="crispEdges"'))
    for y in range(height):
        x = 0
        while x < width:
            c = colour_at(x, y)
            run = 1
            while x + run < width and colour_at(x + run, y) == c:
                run += 1
            if c:
                lines.append(f'<rect x="{x}" y="{y}" width="{run}" height="1" fill="{c}"/>')
            x += run
    lines.append('</svg>')
    return '\n'.join(lines) + '\n'


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.px = [[None] * width for _ in range(height)]

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def put(self, x, y, colour):
        if self.inside(x, y):
            self.px[y][x] = colour

    def get(self, x, y):
        return self.px[y][x] if self.inside(x, y) else None

    def fill(self, pts, colour):
        for x, y in pts:
            self.put(x, y, colour)

    def part(self, pts, fill, outline, shade=None):
        """Paints pts with fill (or shade(x, y) where that gives a colour) and outlines its edge.

        A pixel is on the edge when one of its four neighbours is outside the shape or outside the
        canvas, so shapes cut by the canvas edge are closed by the outline too.
        """
        for x, y in pts:
            if not self.inside(x, y):
                continue
            edge = any((nx, ny) not in pts or not self.inside(nx, ny)
                       for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))
            if edge and outline is not None:
                self.px[y][x] = outline
            else:
                c = shade(x, y) if shade else None
                self.px[y][x] = c or fill

    def interior(self, pts):
        """The pixels of pts that part() does not turn into outline."""
        return {(x, y) for x, y in pts
                if all((nx, ny) in pts and self.inside(nx, ny)
                       for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))}

    def mirrored(self):
        out = Canvas(self.width, self.height)
        for y in range(self.height):
            out.px[y] = list(reversed(self.px[y]))
        return out

    def shifted(self, dy):
        out = Canvas(self.width, self.height)
        for y in range(self.height):
            if 0 <= y - dy < self.height:
                out.px[y] = list(self.px[y - dy])
        return out

    def bounds(self):
        """(left, top, right, bottom) of the opaque pixels, inclusive."""
        xs = [x for y in range(self.height) for x in range(self.width) if self.px[y][x]]
        ys = [y for y in range(self.height) for x in range(self.width) if self.px[y][x]]
        return min(xs), min(ys), max(xs), max(ys)

    def colours(self):
        return {c for row in self.px for c in row if c}

    def svg(self):
        return pixel_rows_svg(self.width, self.height, lambda x, y: self.px[y][x])

    def write_svg(self, path):
        with open(path, 'w', encoding='utf-8') as f:
            f.write(self.svg())


def read_svg_rows(path):
    """Reads back an SVG written by Canvas.svg() (only the rectangles it writes)."""
    import re
    text = open(path, encoding='utf-8').read()
    m = re.search(r'width="(\d+)" height="(\d+)"', text)
    canvas = Canvas(int(m.group(1)), int(m.group(2)))
    for x, y, w, h, c in re.findall(
            r'<rect x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)" fill="(#[0-9a-f]{6})"/>', text):
        for yy in range(int(y), int(y) + int(h)):
            for xx in range(int(x), int(x) + int(w)):
                canvas.put(xx, yy, c)
    return canvas


def write_frames(name, frames, found, here, table=63):
    """Writes a sprite's canvases as frame0.svg, frame1.svg, ... into the folder here.

    found lists the problems the picture's own checks found; a sprite whose frames together use
    more colours than the GIF table has room for is one more. Problems go to stderr and stop the
    writing, unless the script was run with --draft DIR, which writes to DIR all the same.
    """
    out = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == '--draft' else here
    used = set()
    for c in frames:
        used |= c.colours()
    if len(used) > table:
        found.append(f'{len(used)} colours over all frames, the table has room for {table}')
    for line in found:
        print(line, file=sys.stderr)
    if found and out == here:
        sys.exit(1)
    for i, c in enumerate(frames):
        c.write_svg(os.path.join(out, f'frame{i}.svg'))
    print(f'{name}: {len(frames)} frames, {len(used)} colours')

"""Draws Rx_pt, the stand's bird: a large goose-like bird in flight, seen from the side, flying
to the left, one wingbeat in ten frames.

Run from this folder: python3 draw.py   (writes frame0.svg ... frame9.svg)

Every frame is drawn on the whole 87 x 77 screen. The tip of the bill is the leftmost pixel, at
column 14, in every frame; the body keeps its height within a pixel or two. Each frame's drawing
fills its frame rectangle exactly (checked below), and everything else stays transparent.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.pixelart import N8, edge, halo, polygon  # noqa: E402
from drawing.pixelgrid import Grid, ellipse, line  # noqa: E402

W, H = 87, 77

FRINGE = '#dcdcdc'      # the one-pixel light fringe round the whole bird
LINE = '#262626'        # outline between parts
BLACK = '#121212'       # head, neck, bill, flight feathers
HEAD_SHINE = '#3c3c3c'
CHEEK = '#f0f0f0'
BODY = '#e9e9e9'
BODY_SHADE = '#c6c6c6'
BODY_DARK = '#a4a4a4'
TAIL = '#2c2c2c'
RUMP = '#fafafa'
WING = '#8e8e8e'
WING_LIGHT = '#b6b6b6'
WING_DARK = '#5c5c5c'
FAR_WING = '#747474'
FAR_WING_LIGHT = '#969696'

# Frame rectangles (left, top, width, height) the drawings must fill exactly.
RECTS = [
    (0, 0, 87, 77), (14, 28, 55, 34), (14, 20, 57, 24), (14, 2, 51, 43), (14, 0, 51, 45),
    (14, 6, 53, 38), (14, 19, 54, 26), (14, 28, 53, 39), (14, 30, 53, 44), (14, 30, 53, 45),
]
# The bird's drawn box in frame 0 is that of frame 9: the same pose.
DRAWN = [(14, 30, 53, 45)] + RECTS[1:]

# Each wing: root R (the shoulder's front point), span S (from the root to the tip), chord T
# (from the leading edge back to the trailing edge at the root), all with the body at its base
# height; dy moves the whole bird.
FRAMES = [
    # 0: fully down: the near wing hangs below the body at the back, the far wing below the neck
    dict(dy=0, near=((41, 38), (19.25, 36.25), (13.25, 0)), far=((35, 38), (-8, 31), (10.75, 0))),
    # 1: rising, still below the body
    dict(dy=-2, near=((41, 38), (22.25, 25.5), (12, -2)), far=((36, 38), (2, 21), (10.75, -1))),
    # 2: level with the body, stretched back
    dict(dy=0, near=((39, 34.5), (31.5, 3.5), (0, 5.5)), far=((40, 35), (21, -15.75), (4, 5))),
    # 3: raised high in a V
    dict(dy=1, near=((42, 36), (15, -34.5), (13.25, 1)), far=((36, 35), (-8, -29.5), (10.75, 0))),
    # 4: at the top of the stroke
    dict(dy=1, near=((42, 36), (8, -36.5), (13.25, 1)), far=((36, 35), (-2, -32), (10.75, 0))),
    # 5: coming down, still above the body
    dict(dy=0, near=((41, 36), (21.25, -30.25), (10.75, 3)), far=((36, 35), (10, -24.5), (9.5, 2))),
    # 6: near level, swept back along the body
    dict(dy=1, near=((39, 34.5), (28.5, -2.5), (0, 5.5)), far=((40, 35), (20, -17.75), (4, 5))),
    # 7: below the body
    dict(dy=-2, near=((41, 38), (20.25, 30.25), (12, -1)), far=((36, 38), (2, 21), (10.75, 0))),
    # 8: lower
    dict(dy=0, near=((41, 38), (19, 35.5), (13.25, -1)), far=((35, 38), (-5, 29), (10.75, 0))),
    # 9: fully down, as in frame 0
    None,
]
FRAMES[9] = FRAMES[0]


def wing(g, params, dy, arm, light):
    (rx, ry), (sx, sy), (tx, ty) = params
    ry += dy

    def at(u, c):
        # the point u of the way along the span and c of the chord behind the leading edge
        return (rx + u * sx + c * tx, ry + u * sy + c * ty)

    # outline in (span, chord) units: the leading edge bends forward at the wrist, the pointed
    # hand sweeps back, the trailing edge is notched where the long flight feathers end
    lead = [(0.0, 0.0), (0.2, -0.12), (0.44, -0.2), (0.7, -0.06), (1.0, 0.3)]
    trail = [(0.95, 0.5), (0.91, 0.47), (0.87, 0.64), (0.82, 0.61), (0.77, 0.8), (0.72, 0.77),
             (0.66, 0.95), (0.45, 1.02), (0.25, 1.04), (0.0, 1.0)]
    shape = polygon([at(u, c) for u, c in lead + trail])
    hand = polygon([at(0.55, -0.6), at(1.1, 0.3), at(0.9, 1.0), at(0.6, 1.5)]) & shape
    g.fill(shape, arm)
    # a lighter band of coverts along the leading edge, darker secondaries along the trailing edge
    g.fill(line(*at(0, 0.15), *at(0.48, -0.05), 1.5) & shape, light)
    g.fill((line(*at(0.6, 1.05), *at(0.3, 1.1), 1.4) | line(*at(0.3, 1.1), *at(0, 0.95), 1.4)) & shape,
           WING_DARK)
    g.fill(hand, BLACK)
    # the gaps between the long primaries
    for u in (0.68, 0.79):
        g.fill(line(*at(u - 0.03, 0.15), *at(u + 0.05, 0.85), 0.4) & hand - edge(shape), '#3e3e3e')
    g.fill(edge(shape), LINE)
    return shape


def bird(frame):
    f = FRAMES[frame]
    dy = f['dy']
    g = Grid(W, H)
    # far wing, behind the body
    wing(g, f['far'], dy, FAR_WING, FAR_WING_LIGHT)
    # tail
    tail = polygon([(57, 35.2 + dy), (64, 34.6 + dy), (64.4, 37.6 + dy), (58, 40.2 + dy)])
    g.fill(tail, TAIL)
    g.fill(edge(tail), LINE)
    # body
    body = ellipse(47.5, 37.5 + dy, 15.0, 5.2)
    g.fill(body, BODY)
    for x, y in body:
        if y >= 40 + dy:
            g.put(x, y, BODY_SHADE)
        if y >= 42 + dy:
            g.put(x, y, BODY_DARK)
    g.fill({(x, y) for (x, y) in body if x >= 58}, RUMP)
    g.fill(edge(body), LINE)
    # neck and head, black, stretched forward
    neck = polygon([(22, 32.4 + dy), (35, 33.8 + dy), (36, 40.2 + dy), (22, 35.8 + dy)])
    head = ellipse(20.6, 33.5 + dy, 4.3, 2.8)
    bill = polygon([(15.0, 33.6 + dy), (18, 32.6 + dy), (18, 35.4 + dy), (15.0, 34.6 + dy)])
    dark = neck | head | bill
    g.fill(dark, BLACK)
    g.fill({(19, 32 + dy), (20, 32 + dy)}, HEAD_SHINE)
    g.fill({(21, 34 + dy), (22, 34 + dy), (22, 35 + dy)}, CHEEK)       # white chinstrap
    g.fill(edge(dark) & edge(body | dark), LINE)
    g.put(19, 33 + dy, '#f8f8f8')                                      # eye glint
    # near wing, over the body
    wing(g, f['near'], dy, WING, WING_LIGHT)
    # the light fringe round the whole silhouette
    g.fill(halo(g.opaque(), N8), FRINGE)
    return g


if __name__ == '__main__':
    ok = True
    for i in range(10):
        g = bird(i)
        l, t, r, b = g.bounds()
        L, T, Wd, Hd = DRAWN[i]
        want = (L, T, L + Wd - 1, T + Hd - 1)
        mark = '' if (l, t, r, b) == want else '   <-- want %s' % (want,)
        ok &= not mark
        leftmost = sorted(y for (x, y) in g.px if x == l)
        print(f'frame{i}: drawn {l},{t} .. {r},{b}{mark}  bill rows at column {l}: {leftmost}')
        g.write(f'frame{i}.svg', f'Rx_pt frame {i}. Drawn pixel for pixel.')
    if not ok:
        raise SystemExit('a drawing does not fill its frame rectangle exactly')

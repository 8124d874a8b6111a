"""Draws Rx_a, the stand's car: an early open touring car driving to the right.

Run from this folder: python3 draw.py   (writes frame0.svg ... frame5.svg)

The wheels stay put in every frame; the body (with the driver, the hood and the fenders) bounces
on its springs: dy is its offset from the rest height (negative = higher). When it rides high its
dark underside fills the room down to where it sits at rest, so that the car never seems to stand
on stilts. Exhaust puffs trail behind the rear wheel.

A light fringe one pixel wide rings the car where it meets the city, so that its red reads on
the green and grey behind it; it stops above the road under the wheels and stays out of the
narrow gaps between the body and the wheels.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.pixelart import edge, fringe_ring, polygon, rect  # noqa: E402
from drawing.pixelgrid import Grid, disc, ellipse, line, ring  # noqa: E402

W, H = 74, 36

OUTLINE = '#5c0c0c'   # dark red line round everything
RED = '#d8231e'
RED_LIGHT = '#ff7a64'
RED_SHADE = '#a3140f'
UNDERSIDE = '#4a0a08'
POST = '#7a1010'
TYRE = '#161616'
RIM = '#b4b4b4'
SPOKES = '#3c3c3c'
SPOKE_LIGHT = '#7c7c7c'
HUB = '#e0302a'
LIGHT_BLUE = '#92dcff'
LAMP_GLASS = '#e8f8ff'
COAT = '#2f62d0'
COAT_SHADE = '#1c3c8c'
COAT_LINE = '#122456'
SKIN = '#f4c9a0'
SKIN_LINE = '#8a4a2a'
HAT = '#cfa36a'
HAT_SHADE = '#9c7340'
HAT_LINE = '#5a3c18'
OLIVE = '#7f8f2c'
OLIVE_SHADE = '#59661a'
OLIVE_LINE = '#343c0c'
HOOD = '#a2a2a2'
HOOD_LIGHT = '#cdcdcd'
HOOD_FOLD = '#6a6a6a'
HOOD_LINE = '#3a3a3a'
SMOKE_DARK = '#3e3e3e'
SMOKE = '#9a9a9a'
SMOKE_LIGHT = '#cbcbcb'
FRINGE = '#fff6ea'
ON_ROAD, CAR_GAP = 34, 2   # no fringe from this row down, nor in gaps this narrow

REAR_WHEEL = (18.5, 29.5)
FRONT_WHEEL = (57.5, 29.5)
WHEEL_R = 6.6
ARCH_R = 7.9


def wheel(g, cx, cy):
    g.fill(disc(cx, cy, WHEEL_R), TYRE)
    g.fill(ring(cx, cy, 3.6, 4.7), RIM)
    inner = disc(cx, cy, 3.6)
    g.fill(inner, SPOKES)
    for (dx, dy) in ((1, 0), (0, 1), (0.7, 0.7), (0.7, -0.7)):
        g.fill(line(cx - 3.2 * dx, cy - 3.2 * dy, cx + 3.2 * dx, cy + 3.2 * dy, 0.45) & inner,
               SPOKE_LIGHT)
    g.fill(rect(int(cx) - 1, int(cy) - 1, int(cx) + 1, int(cy) + 1), HUB)
    g.put(int(cx) - 1, int(cy) - 1, RED_LIGHT)


def motion_marks(g):
    # short light-blue speed lines behind (left of) each wheel, near the ground
    for wx in (REAR_WHEEL[0], FRONT_WHEEL[0]):
        x = int(wx - WHEEL_R) - 1
        g.fill(rect(x - 3, 31, x - 1, 31), LIGHT_BLUE)
        g.fill(rect(x - 5, 34, x - 2, 34), LIGHT_BLUE)


def hood(g, dy):
    # the folded soft top: a grey bundle of cloth on its bows, sticking out backwards at the rear
    bundle = polygon([(15, 12.5 + dy), (9, 10.6 + dy), (3, 10.0 + dy), (0.6, 11.4 + dy),
                      (0.6, 14.2 + dy), (3, 15.6 + dy), (15, 17.8 + dy)])
    g.part(bundle, HOOD, HOOD_LINE)
    cloth = bundle - edge(bundle)
    g.fill({(x, y) for (x, y) in cloth if y == 11 + dy}, HOOD_LIGHT)
    for x0 in (4, 8, 12):           # the folds
        g.fill(line(x0, 12.0 + dy, x0 + 2.0, 16.5 + dy, 0.45) & cloth, HOOD_FOLD)
    g.fill(rect(2, 13 + dy, 3, 13 + dy), HOOD_LIGHT)


def driver(g, dy, hat_up):
    # seat back beside (behind) the driver
    seat = ellipse(32.5, 13.0 + dy, 3.2, 4.2) | rect(30, 13 + dy, 35, 20 + dy)
    g.part(seat, OLIVE, OLIVE_LINE)
    g.fill({(31, 11 + dy), (31, 12 + dy), (31, 13 + dy)}, '#a3b048')
    g.fill({(34, y + dy) for y in range(12, 19)} & seat - edge(seat), OLIVE_SHADE)
    # coat and arm
    coat = ellipse(39.0, 18.5 + dy, 4.6, 4.2)
    g.part(coat, COAT, COAT_LINE)
    g.fill({(36, 18 + dy), (36, 19 + dy), (37, 20 + dy)}, COAT_SHADE)
    arm = line(39.5, 17.5 + dy, 44.5, 17.5 + dy, 1.1)
    g.part(arm, COAT, COAT_LINE)
    g.put(45, 17 + dy, SKIN)
    g.put(45, 18 + dy, SKIN)
    # steering wheel (a dark rim seen edge on)
    g.fill(line(44.5, 14.5 + dy, 46.0, 19.0 + dy, 0.5), '#2a2a2a')
    # head
    head = ellipse(39.6, 12.3 + dy, 2.9, 2.7)
    g.part(head, SKIN, SKIN_LINE)
    g.put(42, 12 + dy, SKIN)         # nose
    g.put(43, 12 + dy, SKIN_LINE)
    g.put(41, 11 + dy, '#2a1a10')    # eye
    g.put(38, 13 + dy, '#e8a880')    # cheek shade
    # flat cap (light brown): crown and a peak to the front
    hy = 8 + dy - hat_up
    crown = rect(36, hy, 41, hy + 2) - {(36, hy)}
    g.part(crown, HAT, HAT_LINE)
    g.fill(rect(37, hy + 1, 40, hy + 1), HAT)
    g.put(37, hy + 1, '#e8c890')
    g.fill(rect(42, hy + 2, 43, hy + 2), HAT_LINE)   # peak
    g.fill(rect(37, hy + 2, 41, hy + 2), HAT_SHADE)
    g.fill(rect(36, hy + 2, 36, hy + 2), HAT_LINE)


def body(g, dy, underside):
    # the springs: a short dark coil from each hub up to the body
    for (cx, cy) in (REAR_WHEEL, FRONT_WHEEL):
        for y in range(19 + dy, int(cy)):
            g.put(int(cx) - 1 + (y % 2), y, '#2a2a2a')
            g.put(int(cx) - (y % 2), y, '#5a5a5a')
    # the rear tub, its upper back corner rounded
    corner = {(x, y) for x in range(8, 14) for y in range(15 + dy, 21 + dy)}
    tonneau = rect(8, 15 + dy, 31, 24 + dy) - (corner - disc(14.0, 21.0 + dy, 6.2)) - {(8, 24 + dy)}
    door = rect(31, 19 + dy, 47, 24 + dy)
    bonnet = polygon([(47, 18 + dy), (66, 19.4 + dy), (66, 25 + dy), (47, 25 + dy)])
    shell = tonneau | door | bonnet
    for (cx, cy) in (REAR_WHEEL, FRONT_WHEEL):     # wheel arches
        shell -= disc(cx, cy + dy, ARCH_R)
    if underside:
        # the darker underside of the body, seen when it rides high, down to its rest height
        band = {(x, y + k) for (x, y) in shell for k in range(1, max(2, -dy) + 1)} - shell
        for (cx, cy) in (REAR_WHEEL, FRONT_WHEEL):
            band -= disc(cx, cy, WHEEL_R)
        g.fill(band, UNDERSIDE)
    g.part(shell, RED, OUTLINE)
    rim = edge(shell)
    inner = shell - rim
    # highlights along the tops and round the arches, a shade along the bottom
    for x, y in sorted(inner):
        if (x, y - 1) in rim:
            g.put(x, y, RED_LIGHT)
        elif (x, y + 1) in rim:
            g.put(x, y, RED_SHADE)
    for (cx, cy) in (REAR_WHEEL, FRONT_WHEEL):     # the mudguards' lips
        lip = ring(cx, cy + dy, ARCH_R + 1.0, ARCH_R + 2.1) & inner
        g.fill({p for p in lip if p[1] <= cy + dy - 1}, RED_LIGHT)
        g.fill({p for p in ring(cx, cy + dy, ARCH_R, ARCH_R + 1.0) & inner if p[1] <= cy + dy}, RED_SHADE)
    g.fill({(10, y + dy) for y in range(18, 23)} & inner, RED_LIGHT)
    # seams: the tub's front edge, the door, the bonnet's louvres
    g.fill({(31, y + dy) for y in range(16, 22)}, OUTLINE)
    g.fill({(47, y + dy) for y in range(19, 23)}, OUTLINE)
    g.fill(rect(35, 21 + dy, 35, 24 + dy) | rect(35, 21 + dy, 44, 21 + dy) | rect(44, 21 + dy, 44, 24 + dy),
           RED_SHADE)
    for x in (52, 54, 56, 58, 60, 62):
        g.fill({(x, y + dy) for y in range(20, 22)} & inner, RED_SHADE)
    # running board between the arches
    g.fill(rect(26, 25 + dy, 49, 26 + dy), OUTLINE)
    g.fill(rect(27, 25 + dy, 48, 25 + dy), '#9a9a9a')
    # radiator with its light-blue cap, and the lamp at the front
    rad = rect(66, 16 + dy, 69, 25 + dy)
    g.part(rad, '#8c1410', OUTLINE)
    g.fill({(67, y + dy) for y in range(17, 25)}, '#c8302a')
    g.fill({(68, y + dy) for y in range(17, 25, 2)}, '#5c0c0c')
    g.fill(rect(67, 14 + dy, 68, 15 + dy), LIGHT_BLUE)
    g.put(67, 14 + dy, LAMP_GLASS)
    g.fill({(66, 15 + dy), (69, 15 + dy)}, OUTLINE)
    g.fill(rect(69, 21 + dy, 70, 21 + dy), OUTLINE)   # lamp bracket
    lamp = rect(70, 18 + dy, 73, 21 + dy) - {(70, 18 + dy), (70, 21 + dy)}
    g.part(lamp, LIGHT_BLUE, OUTLINE)
    g.put(71, 19 + dy, LAMP_GLASS)
    # windscreen post, tall and dark red, in the middle of the car
    g.fill(rect(47, 8 + dy, 48, 19 + dy), POST)
    g.fill(rect(47, 8 + dy, 47, 18 + dy), OUTLINE)
    g.put(48, 8 + dy, '#b02020')


def exhaust(g, frame):
    if frame == 1:
        g.fill(rect(9, 28, 10, 29), SMOKE_DARK)
    elif frame == 2:
        puff = rect(4, 27, 7, 29) - {(4, 27), (7, 27), (7, 29)}
        g.fill(puff, SMOKE)
        g.fill({(5, 27), (6, 27), (4, 28)}, SMOKE_LIGHT)
    elif frame == 3:
        puff = rect(0, 26, 3, 28) - {(3, 26), (3, 28)}
        g.fill(puff, SMOKE)
        g.fill({(1, 26), (2, 26), (0, 27)}, SMOKE_LIGHT)
        g.fill(rect(9, 29, 10, 29), SMOKE_DARK)
    elif frame == 4:
        g.fill(rect(0, 26, 1, 27), SMOKE_LIGHT)
        g.put(0, 27, SMOKE)
    elif frame == 5:
        g.put(10, 29, SMOKE_DARK)


# frame: (body offset, hat lifted off the head, underside showing)
FRAMES = [
    (0, 0, False),
    (-2, 0, True),
    (-5, 0, True),
    (-5, 3, True),
    (-2, 0, True),
    (2, 0, False),
]

NOTES = [
    'car at rest height, no exhaust',
    'car body 2 px higher, a dark fleck of exhaust behind the rear wheel',
    'car body 5 px higher with its underside showing, a small grey puff further back',
    'car body 5 px higher, the hat jumps off the head, the puff near the left edge',
    'car body 2 px higher, hat back on, the last bit of exhaust at the left edge',
    'car body 2 px lower, pressed onto the wheels, a single pixel of exhaust',
]


def draw(frame):
    dy, hat_up, underside = FRAMES[frame]
    g = Grid(W, H)
    hood(g, dy)
    driver(g, dy, hat_up)
    body(g, dy, underside)
    wheel(g, *REAR_WHEEL)
    wheel(g, *FRONT_WHEEL)
    g.fill(fringe_ring(g.opaque(), W, H, carrier=ON_ROAD, gap=CAR_GAP), FRINGE)
    motion_marks(g)
    exhaust(g, frame)
    return g


if __name__ == '__main__':
    for i in range(len(FRAMES)):
        g = draw(i)
        l, t, r, b = g.bounds()
        assert 0 <= l and r < W and 0 <= t and b == H - 1, (i, g.bounds())
        g.write(f'frame{i}.svg', f'Rx_a frame {i}: {NOTES[i]}. Drawn pixel for pixel.')
        print(f'frame{i}.svg', g.bounds(), len(set(g.px.values())), 'colours')

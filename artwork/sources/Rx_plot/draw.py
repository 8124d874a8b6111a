#!/usr/bin/env python3
"""Draws Rx_plot: the explorer seen from the front, walking towards the viewer, four frames.

Run it from anywhere: it writes frame0.svg .. frame3.svg next to itself. The figure is the side
walker of RxGIF1 turned to face us (same outline, face and clothes; the helmet and the jacket are a
warmer ochre here). It stands on rows 1 to 63 in every frame and does not bob; only the legs and
the arms move. The pixel helpers are shared with RxGIF1 (../drawing/pixelart.py).
"""

import os
import sys
from pathlib import Path

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.pixelart import (Canvas, capsule, circle, ellipse, fringe, mirror_x, polygon, rect,  # noqa: E402
                              write_frames)
from drawing.explorer import (  # noqa: E402
    INK, RIM, RIM_LIGHT, GLASS, GLASS_SHADE, HAIR, HAIR_DARK, HAIR_LIGHT, SKIN, SKIN_SHADE,
    CHIN, NOSE, NOSE_LIGHT, NOSE_DARK, SHINE, BLUSH, EYE, COLLAR, COLLAR_SHADE,
    TROUSERS, TROUSERS_DARK, TROUSERS_LIGHT, BOOT, BOOT_LIGHT, SOLE, HAND, HAND_SHADE, FRINGE)

W, H = 52, 64
TOP, GROUND = 1, 63  # the figure's first and last rows; row 0 stays empty in every frame
# The pale fringe lifts the ochre figure off the raft's orange logs; it stops where the boots
# stand on the logs, and gaps this narrow in the figure's own shape get none.
UNDER_FEET, FIGURE_GAP = 60, 2

HELMET, HELMET_LIGHT, HELMET_DARK, HELMET_BAND = '#d8a21c', '#f2c94a', '#a97812', '#7e5810'
JACKET, JACKET_LIGHT, JACKET_DARK = '#d4921c', '#eab040', '#a06c0e'
BELT, BUCKLE, BUCKLE_DARK = '#2d2a2e', '#f0d060', '#a88a2a'

CX = W / 2  # the figure's middle line, between pixel columns 25 and 26


def sym(pts):
    return pts | mirror_x(pts, W)


# One row per frame. For each leg, seen from the viewer (left, right): the row where its trouser
# leg ends, the bottom row of its boot and the boot's width. A foot stepping towards us shows its
# whole grey boot below the trousers, wider and down to the bottom row; the foot left behind lifts
# its heel and all but hides under its trouser leg. For each hand: how far it is raised and moved
# in towards the body (the arm swinging forward).
TOGETHER = (58, 63, 11)
FORWARD = (56, 63, 13)
BEHIND = (59, 61, 9)
POSES = [
    # 0: the figure's left foot (on the viewer's right) steps forward
    dict(legs={'left': BEHIND, 'right': FORWARD}, hands={'left': (2, 1), 'right': (1, -1)}),
    # 1: feet together
    dict(legs={'left': TOGETHER, 'right': TOGETHER}, hands={'left': (0, 0), 'right': (0, 0)}),
    # 2: the figure's right foot (on the viewer's left) steps forward
    dict(legs={'left': FORWARD, 'right': BEHIND}, hands={'left': (1, -1), 'right': (2, 1)}),
    # 3: feet together
    dict(legs={'left': TOGETHER, 'right': TOGETHER}, hands={'left': (0, 0), 'right': (0, 0)}),
]

# The viewer's left hand, open, palm towards us, fingers spread and the thumb out to the side;
# K outline, h skin, s shaded skin. The other hand is its mirror image.
HAND_MAP = [
    "...KKKK..",
    "..KhhhhK.",
    ".KhhhhhhK",
    "KhKhhhhhK",
    "KhhhhhhsK",
    ".KKhKhKsK",
    "..KhKhKhK",
    "..KsKsKsK",
    "...K.K.K.",
]
HAND_COLOURS = {'K': INK, 'h': HAND, 's': HAND_SHADE}


def side(pts, which):
    """The shape as drawn on the viewer's left, or mirrored to the viewer's right."""
    return pts if which == 'left' else mirror_x(pts, W)


def draw_leg(c, which, hem, sole_row, width):
    # the boot first, a rounded toe cap with a dark sole; the trouser leg then covers its top
    half = width / 2
    top = hem - 2
    boot = polygon([(21 - half, sole_row + 1), (21 - half, top + 3.2), (21 - half + 1.2, top + 1.4),
                    (21 - half + 3.2, top), (21 + half - 3.2, top), (21 + half - 1.2, top + 1.4),
                    (21 + half, top + 3.2), (21 + half, sole_row + 1)])
    boot = side(boot, which)
    shine = side(ellipse(19.6, sole_row - 2.6, 1.9, 1.1), which)
    c.part(boot, BOOT, INK,
           shade=lambda x, y: SOLE if y == sole_row - 1 else (BOOT_LIGHT if (x, y) in shine else None))
    trouser = side(rect(16, 52, 25, hem), which)
    crease = 19 if which == 'left' else 32
    c.part(trouser, TROUSERS, INK,
           shade=lambda x, y: TROUSERS_DARK if y == hem - 1 or x in (24, 27) else
           (TROUSERS_LIGHT if x == crease and y < hem - 1 else None))


def draw_arm(c, which, raise_, inward):
    hx, hy = 9.0 + inward, 50.5 - raise_
    sleeve = capsule(15.5, 43.5, 12.5, 47.5, 2.9) | capsule(12.5, 47.5, hx + 1.0, hy - 0.5, 2.6)
    sleeve = side(sleeve, which)
    c.part(sleeve, JACKET, INK,
           shade=lambda x, y: JACKET_DARK if (x, y + 1) not in sleeve else
           (JACKET_LIGHT if (x - 1, y) not in sleeve and which == 'left' or
            (x + 1, y) not in sleeve and which == 'right' else None))
    x0, y0 = round(hx) - 5, round(hy) - 1
    for row, line in enumerate(HAND_MAP):
        for col, ch in enumerate(line):
            if ch in HAND_COLOURS:
                x, y = x0 + col, y0 + row
                if which == 'right':
                    x = W - 1 - x
                c.put(x, y, HAND_COLOURS[ch])


def draw_torso(c):
    body = polygon([(16, 40), (36, 40), (38, 45), (38.4, 53.4), (13.6, 53.4), (14, 45)])
    c.part(body, JACKET, INK,
           shade=lambda x, y: JACKET_DARK if x <= 15 or x >= 36 or y >= 52 else
           (JACKET_LIGHT if 18 <= x <= 20 and y <= 50 else None))
    # the front edge of the jacket with two buttons, and two chest pockets
    for y in range(44, 51):
        c.put(25, y, JACKET_DARK)
    for y in (46, 49):
        c.put(26, y, INK)
    pockets = sym(rect(17, 45, 21, 45) | {(17, 46), (21, 46)})
    c.fill(pockets, JACKET_DARK)
    # the belt with its buckle
    c.fill(rect(14, 50, 37, 51), BELT)
    buckle = rect(23, 49, 28, 52)
    c.part(buckle, BUCKLE, INK, shade=lambda x, y: BUCKLE_DARK if y == 51 else None)
    c.fill(rect(25, 50, 26, 51), BELT)
    # the white collar: two points either side of the neck, under the chin
    collar = sym(polygon([(16.5, 38.5), (25.6, 38.5), (25.6, 41), (22.5, 45.6), (17.2, 42.4)]))
    c.part(collar, COLLAR, INK, shade=lambda x, y: COLLAR_SHADE if y >= 43 else None)


def draw_head(c):
    cy = 28.6
    head = ellipse(CX, cy, 15.0, 13.8)
    rim1 = head - ellipse(CX, cy - 1.6, 15.0, 13.8)
    rim2 = head - ellipse(CX, cy - 3.4, 15.0, 13.8)
    c.part(head, SKIN, INK, shade=lambda x, y: CHIN if (x, y) in rim1 and 17 <= x <= 34 else
           (SKIN_SHADE if (x, y) in rim2 else None))

    # brown hair at both sides of the head, curling out under the brim
    hair = sym((polygon([(9, 16), (17, 16), (16, 20), (14.6, 24), (14.6, 31), (13, 34), (10, 33)]) & (head | rect(0, 0, 16, 63)))
               | circle(10.4, 20.6, 3.2) | circle(8.8, 25.6, 3.1) | circle(10.2, 30.8, 3.0))
    strands = sym({(11, 20), (12, 21), (10, 25), (11, 26), (11, 30), (12, 31), (14, 18)})
    shine = sym({(9, 22), (10, 22), (8, 27)})
    c.part(hair, HAIR, INK, shade=lambda x, y: HAIR_DARK if (x, y) in strands or y >= 32 else
           (HAIR_LIGHT if (x, y) in shine else None))

    # the eyes with their brows, either side of the nose
    for x0 in (18, 32):
        c.fill(rect(x0, 22, x0 + 1, 24), EYE)
        c.put(x0 + 1, 22, SHINE)
    brows = sym({(16, 20), (17, 19), (18, 19), (19, 19), (20, 20)})
    c.fill(brows, HAIR_DARK)
    # rosy cheeks and a wide smile under the nose
    c.fill(sym(rect(15, 30, 17, 31)), BLUSH)
    c.fill(sym({(20, 36), (21, 37), (22, 38), (23, 38), (24, 38), (25, 38)}), INK)

    # the round red nose in the middle of the face
    ny = 29.0
    nose = circle(CX, ny, 6.3)
    c.part(nose, NOSE, INK,
           shade=lambda x, y: NOSE_DARK if (x + 0.5 - CX + 1.4) ** 2 + (y + 0.5 - ny + 1.4) ** 2 > 34 else
           (NOSE_LIGHT if (x + 0.5 - CX + 2.0) ** 2 + (y + 0.5 - ny + 2.2) ** 2 < 7 else None))
    c.fill({(22, 25), (23, 25), (22, 26)}, SHINE)

    draw_helmet(c)


def draw_helmet(c):
    dome = (ellipse(CX, 15.4, 15.2, 13.9) & rect(0, TOP, 51, 15)) | circle(CX, 2.6, 1.9)

    def dome_shade(x, y):
        if y >= 12:
            return HELMET_BAND
        if (x + 0.5 - 18.5) ** 2 / 1.5 + (y + 0.5 - 6.5) ** 2 < 9:
            return HELMET_LIGHT
        if x <= 13 or x >= 38:
            return HELMET_DARK
        return None

    c.part(dome, HELMET, INK, shade=dome_shade)
    # the wide brim seen from the front: a flat lens that reaches from edge to edge
    brim = ellipse(CX, 17.3, 26.0, 3.5)
    inner = c.interior(brim)
    c.part(brim, HELMET, INK, shade=lambda x, y: HELMET_LIGHT if (x, y - 1) not in inner and 14 <= x <= 37 else
           (HELMET_DARK if (x, y + 1) not in inner or x <= 5 or x >= 46 else None))
    # the headlamp in the middle of the helmet's front: grey rim, white glass
    lamp = circle(CX, 7.8, 5.1)
    c.part(lamp, RIM, INK, shade=lambda x, y: RIM_LIGHT if x + y < 30 else None)
    glass = circle(CX, 7.8, 3.0)
    c.part(glass, GLASS, RIM, shade=lambda x, y: GLASS_SHADE if x + y > 36 else None)
    c.put(24, 6, GLASS)
    c.put(24, 7, GLASS)


def draw_frame(pose):
    c = Canvas(W, H)
    # the leg stepping back goes first, so the one coming forward overlaps it
    order = sorted(pose['legs'], key=lambda k: pose['legs'][k][1])
    for which in order:
        draw_leg(c, which, *pose['legs'][which])
    for which in ('left', 'right'):
        draw_arm(c, which, *pose['hands'][which])
    draw_torso(c)
    draw_head(c)
    fringe(c, FRINGE, top=TOP, carrier=UNDER_FEET, gap=FIGURE_GAP)
    return c


def problems(c, index):
    left, top, right, bottom = c.bounds()
    found = []
    if bottom != GROUND:
        found.append(f'frame {index}: the feet reach row {bottom}, not the bottom row {GROUND}')
    if top != TOP:
        found.append(f'frame {index}: the figure starts at row {top}, not {TOP}')
    if (left, right) != (0, W - 1):
        found.append(f'frame {index}: the figure spans x {left}..{right}, not edge to edge')
    return found


def main():
    """Writes the frames; with --draft DIR it writes them to DIR even when a check fails."""
    frames = [draw_frame(pose) for pose in POSES]
    found = []
    for i, c in enumerate(frames):
        found += problems(c, i)
    write_frames('Rx_plot', frames, found, HERE)


if __name__ == '__main__':
    main()

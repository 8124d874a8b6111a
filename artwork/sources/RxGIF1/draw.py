#!/usr/bin/env python3
"""Draws RxGIF1: the explorer seen from the side, facing and walking right, five frames of a walk.

Run it from anywhere: it writes frame0.svg .. frame4.svg next to itself. The pose table below is
the whole animation; everything else is the character, which stays the same in every frame.
Around its dark outline every frame has a pale fringe, one pixel wide, so that the figure keeps
its silhouette over the warm colours of an autumn wood as well as over water and sky; it stops
above the boat's deck, which the boots stand on, and stays out of the gaps of the figure's own
shape, so that the explorer stands on the boat instead of lying on it like a sticker.
Rx_robot is this picture mirrored (see ../Rx_robot/mirror.py), so run that one afterwards.
"""

import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.pixelart import (Canvas, capsule, circle, ellipse, fringe, polygon, rect,  # noqa: E402
                              rotate, write_frames)
from drawing.explorer import (  # noqa: E402
    INK, RIM, RIM_LIGHT, GLASS, GLASS_SHADE, HAIR, HAIR_DARK, HAIR_LIGHT, SKIN, SKIN_SHADE,
    CHIN, EAR_INNER, NOSE, NOSE_LIGHT, NOSE_DARK, SHINE, BLUSH, EYE, COLLAR, COLLAR_SHADE,
    TROUSERS, TROUSERS_DARK, TROUSERS_LIGHT, BOOT, BOOT_LIGHT, SOLE, HAND, HAND_SHADE, FRINGE)

W, H = 52, 64
GROUND = 63  # the bottom row, where the soles stand
ON_DECK = 55  # the first row in front of the boat (its deck edge stands 8 px above the soles)
FIGURE_GAP = 2  # gaps this narrow in the figure's own shape get no fringe

HELMET, HELMET_LIGHT, HELMET_DARK, HELMET_BAND = '#8f7c2c', '#b59f45', '#6a5a1e', '#4e421a'
JACKET, JACKET_LIGHT, JACKET_DARK = '#dba420', '#f0c444', '#a9790f'
SLEEVE, FAR_JACKET = '#ecb936', '#b0820f'
BELT, BUCKLE = '#2d2a2e', '#c9ced2'
FAR_HAND = '#dcb78c'
# a pale ring just outside the dark outline: the red nose and the mustard jacket would otherwise
# melt into the red and orange autumn trees behind the mirrored walker, most of all when projected

# One row per frame: the figure's vertical offset, the two legs (hip, knee, ankle, foot angle in
# degrees, positive turns the toe down) drawn rear first, the near hand and the far hand.
POSES = [
    # 0: front foot lifted and reaching forward, rear foot on the ground
    dict(dy=0,
         rear=((24, 50), (21.5, 55), (18.5, 59.5), 0),
         front=((28, 50), (33.5, 53), (37, 56.5), -15),
         hand=(21, 51), far_hand=(33, 50)),
    # 1: longest stride, both feet on the ground
    dict(dy=0,
         rear=((24, 50), (19.5, 54.5), (14.5, 58.8), 25),
         front=((28, 50), (33.5, 54.5), (38, 59.2), -12),
         hand=(16.5, 49.5), far_hand=(36.5, 48.5)),
    # 2: legs passing under the body, the whole figure one pixel lower
    dict(dy=1,
         rear=((25, 51), (25, 55.5), (21.5, 58), 35),
         front=((27, 51), (27.5, 55.5), (26.5, 59.5), 0),
         hand=(24.5, 52.5), far_hand=(26, 52.5)),
    # 3: front knee raised high, rear foot pushing off
    dict(dy=0,
         rear=((24, 50), (19.5, 54.5), (15.5, 58.3), 40),
         front=((29, 50), (37, 51.5), (37.5, 56.5), 12),
         hand=(34, 49.5), far_hand=(16.5, 49.5)),
    # 4: legs passing, front foot coming down
    dict(dy=0,
         rear=((25, 50), (23.5, 55), (22.5, 59.5), 0),
         front=((28, 50), (32.5, 53.5), (34, 58), -5),
         hand=(30, 51.5), far_hand=(20, 51)),
]


def boot_shape(ax, ay, angle):
    """An ankle boot with its ankle at (ax, ay), toe to the right, turned by angle about the ankle."""
    outline = [(ax - 3.4, ay - 2.2), (ax + 2.6, ay - 2.2), (ax + 3.6, ay - 0.6), (ax + 6.0, ay + 0.2),
               (ax + 7.6, ay + 1.4), (ax + 8.2, ay + 3.0), (ax + 7.8, ay + 4.2), (ax - 4.2, ay + 4.2),
               (ax - 4.4, ay + 0.8)]
    return polygon(rotate(outline, ax, ay, angle))


def sole_shape(ax, ay, angle):
    strip = [(ax - 5, ay + 3.2), (ax + 9, ay + 3.2), (ax + 9, ay + 5), (ax - 5, ay + 5)]
    return polygon(rotate(strip, ax, ay, angle))


def draw_leg(c, leg):
    (hx, hy), (kx, ky), (ax, ay), angle = leg
    trousers = capsule(hx, hy, kx, ky, 3.1) | capsule(kx, ky, ax, ay - 1.5, 2.8)
    c.part(trousers, TROUSERS, INK,
           shade=lambda x, y: TROUSERS_DARK if (x, y + 1) not in trousers or (x - 1, y) not in trousers
           else (TROUSERS_LIGHT if (x, y - 1) not in trousers and y < ky else None))
    boot = boot_shape(ax, ay, angle)
    sole = sole_shape(ax, ay, angle) & boot
    inner = c.interior(boot)
    c.part(boot, BOOT, INK,
           shade=lambda x, y: SOLE if (x, y) in sole else
           (BOOT_LIGHT if (x, y - 1) not in inner and (x, y) in inner else None))


def draw_arm(c, shoulder, hand, sleeve, sleeve_dark, skin, skin_shade):
    sx, sy = shoulder
    hx, hy = hand
    # the elbow bends a little, so a swinging arm reads as an arm, not a stick
    ex = (sx + hx) / 2 - 0.6
    ey = (sy + hy) / 2 + 0.6
    arm = capsule(sx, sy, ex, ey, 2.6) | capsule(ex, ey, hx, hy - 1.0, 2.3)
    c.part(arm, sleeve, INK, shade=lambda x, y: sleeve_dark if (x, y + 1) not in arm or (x - 1, y) not in arm
           else None)
    fist = circle(hx + 0.2, hy + 0.5, 2.5)
    c.part(fist, skin, INK, shade=lambda x, y: skin_shade if y >= hy + 1.5 else None)


def draw_torso(c, dy):
    body = polygon([(18.5, 40 + dy), (33.5, 40 + dy), (35.8, 43 + dy), (36.2, 51.2 + dy), (16.2, 51.2 + dy),
                    (16.6, 43 + dy)])
    c.part(body, JACKET, INK,
           shade=lambda x, y: JACKET_DARK if x <= 18 or y >= 50 + dy else (JACKET_LIGHT if x >= 33 else None))
    # the belt, with a little buckle at the front
    c.fill(rect(17, 47 + dy, 35, 48 + dy) & body, BELT)
    c.fill(rect(31, 47 + dy, 33, 48 + dy), BUCKLE)
    c.put(32, 47 + dy, BELT)
    # a pocket flap on the chest and the buttons down the front
    for x in range(28, 32):
        c.put(x, 44 + dy, JACKET_DARK)
    c.put(28, 45 + dy, JACKET_DARK)
    c.put(31, 45 + dy, JACKET_DARK)
    c.put(34, 45 + dy, JACKET_DARK)
    c.put(34, 50 + dy, JACKET_DARK)
    # the white collar round the neck, under the chin
    collar = polygon([(18, 38.5 + dy), (36, 38.5 + dy), (38.2, 42.6 + dy), (34.5, 43.4 + dy), (31.5, 41.8 + dy),
                      (26, 43.2 + dy), (19.5, 42.8 + dy), (17.2, 41.2 + dy)])
    c.part(collar, COLLAR, INK, shade=lambda x, y: COLLAR_SHADE if x < 24 else None)


def draw_head(c, dy):
    cy = 27.4 + dy
    head = ellipse(27.5, cy, 15.2, 14.0)
    rim1 = head - ellipse(27.5, cy - 1.6, 15.2, 14.0)
    rim2 = head - ellipse(27.5, cy - 3.6, 15.2, 14.0)

    def skin_shade(x, y):
        if (x, y) in rim1 and x >= 21:
            return CHIN
        if (x, y) in rim2 or x <= 16:
            return SKIN_SHADE
        return None

    c.part(head, SKIN, INK, shade=skin_shade)

    # chestnut hair over the back of the head, with tufts sticking out behind
    hair = (polygon([(10, 16 + dy), (28, 16 + dy), (27, 19.5 + dy), (25, 21.5 + dy), (25.2, 30 + dy),
                     (22.5, 35 + dy), (18, 37.2 + dy), (12, 34 + dy), (10, 26 + dy)]) & (head | rect(0, 0, 20, 63))) \
        | circle(12.4, 20.5 + dy, 3.4) | circle(11.0, 26.2 + dy, 3.4) | circle(12.6, 31.8 + dy, 3.2)
    strands = {(15, 21), (16, 22), (17, 23), (14, 26), (15, 27), (16, 28), (16, 32), (17, 33), (21, 19),
               (22, 20), (19, 30), (20, 31)}
    shine = {(17, 19), (18, 19), (19, 19), (20, 19), (14, 24), (15, 24), (16, 25)}
    c.part(hair, HAIR, INK,
           shade=lambda x, y: HAIR_DARK if (x, y - dy) in strands or y >= 34 + dy or x <= 10 else
           (HAIR_LIGHT if (x, y - dy) in shine else None))

    # the ear, in front of the hair
    ear = ellipse(23.6, 27.6 + dy, 3.4, 4.4)
    c.part(ear, SKIN, INK, shade=lambda x, y: SKIN_SHADE if y >= 30 + dy else None)
    for y in (26, 27, 28):
        c.put(23, y + dy, EAR_INNER)
    c.put(24, 25 + dy, EAR_INNER)
    c.put(24, 29 + dy, EAR_INNER)

    # the eye and its brow
    c.fill(rect(34, 22 + dy, 35, 24 + dy), EYE)
    c.put(35, 22 + dy, SHINE)
    for x, y in ((32, 20), (33, 19), (34, 19), (35, 19), (36, 20)):
        c.put(x, y + dy, HAIR_DARK)

    # a rosy cheek and a small smile
    c.fill({(30, 29 + dy), (31, 29 + dy), (32, 29 + dy), (30, 30 + dy), (31, 30 + dy), (32, 30 + dy)}, BLUSH)
    for x, y in ((32, 34), (33, 35), (34, 36), (35, 36), (36, 36), (37, 35)):
        c.put(x, y + dy, INK)

    # the big round nose, jutting out to the right
    nx, ny = 44.6, 28.6 + dy
    nose = circle(nx, ny, 7.1)
    c.part(nose, NOSE, INK,
           shade=lambda x, y: NOSE_DARK if (x + 0.5 - nx + 1.6) ** 2 + (y + 0.5 - ny + 1.6) ** 2 > 40 else
           (NOSE_LIGHT if (x + 0.5 - nx + 2.2) ** 2 + (y + 0.5 - ny + 2.6) ** 2 < 8 else None))
    c.fill({(41, 24 + dy), (42, 24 + dy), (41, 25 + dy)}, SHINE)

    draw_helmet(c, dy)


def draw_helmet(c, dy):
    dome = (ellipse(25.0, 14.6 + dy, 15.4, 13.8) & rect(0, dy, 51, 15 + dy)) | circle(25, 1.6 + dy, 2.1)

    def dome_shade(x, y):
        if y >= 12 + dy:
            return HELMET_BAND
        if (x + 0.5 - 19.5) ** 2 / 1.8 + (y + 0.5 - 6 - dy) ** 2 < 9:
            return HELMET_LIGHT
        if x >= 35 or x <= 13 and y >= 8 + dy:
            return HELMET_DARK
        return None

    c.part(dome, HELMET, INK, shade=dome_shade)
    # the wide brim, a thin disc seen edge-on, curving down towards the front and the back
    top = [(0, 16.6), (3, 15.0), (8, 13.8), (16, 13.0), (34, 13.0), (42, 13.8), (48, 15.0), (52, 16.6)]
    bottom = [(52, 20.2), (46, 19.2), (40, 18.6), (26, 18.4), (12, 18.6), (6, 19.2), (0, 20.4)]
    brim = polygon([(x, y + dy) for x, y in top + bottom])
    inner = c.interior(brim)
    c.part(brim, HELMET, INK, shade=lambda x, y: HELMET_LIGHT if (x, y - 1) not in inner else
           (HELMET_DARK if (x, y + 1) not in inner else None))
    # the headlamp on the front of the helmet: grey rim, white glass
    lamp = circle(39.4, 8.6 + dy, 5.0)
    c.part(lamp, RIM, INK, shade=lambda x, y: RIM_LIGHT if x + y < 44 + dy else None)
    glass = circle(39.7, 8.5 + dy, 2.9)
    c.part(glass, GLASS, RIM, shade=lambda x, y: GLASS_SHADE if x + y > 48 + dy else None)
    c.put(39, 7 + dy, GLASS)
    c.put(38, 8 + dy, GLASS)


def draw_frame(pose):
    c = Canvas(W, H)
    dy = pose['dy']
    # far arm, legs and body first, then the near arm and the big head over the collar
    draw_arm(c, (24, 43 + dy), pose['far_hand'], FAR_JACKET, JACKET_DARK, FAR_HAND, HAND_SHADE)
    draw_leg(c, pose['rear'])
    draw_leg(c, pose['front'])
    draw_torso(c, dy)
    draw_arm(c, (25.5, 42.5 + dy), pose['hand'], SLEEVE, JACKET, HAND, HAND_SHADE)
    draw_head(c, dy)
    fringe(c, FRINGE, top=dy, carrier=ON_DECK, gap=FIGURE_GAP)
    return c


def problems(c, index, pose):
    left, top, right, bottom = c.bounds()
    found = []
    if bottom != GROUND:
        found.append(f'frame {index}: the feet reach row {bottom}, not the bottom row {GROUND}')
    if top != pose['dy']:
        found.append(f'frame {index}: the figure starts at row {top}, not {pose["dy"]}')
    if (left, right) != (0, W - 1):
        found.append(f'frame {index}: the figure spans x {left}..{right}, not edge to edge')
    return found


def main():
    """Writes the frames; with --draft DIR it writes them to DIR even when a check fails."""
    frames = [draw_frame(pose) for pose in POSES]
    found = []
    for i, (c, pose) in enumerate(zip(frames, POSES)):
        found += problems(c, i, pose)
    write_frames('RxGIF1', frames, found, os.path.dirname(os.path.abspath(__file__)))


if __name__ == '__main__':
    main()

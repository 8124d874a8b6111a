#!/usr/bin/env python3
"""Draws Rx_robot: RxGIF1's explorer mirrored left to right, frame for frame, walking left.

It reads ../RxGIF1/frame0.svg .. frame4.svg and writes the mirrored frames next to itself, pixel
for pixel, so run ../RxGIF1/draw.py first whenever the explorer changes. The pale fringe that
lifts the figure off the red and orange grove at the end of its run comes with the frames: it is
drawn round the explorer there, so both walkers keep the same pixels, mirrored, and it stops
eight rows above the soles as RxGIF1's does in front of its boat.
"""

import os
import sys
from pathlib import Path

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, '..', 'RxGIF1')
sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.pixelart import read_svg_rows  # noqa: E402

FRAMES = 5


def main():
    for i in range(FRAMES):
        original = read_svg_rows(os.path.join(SOURCE, f'frame{i}.svg'))
        mirrored = original.mirrored()
        assert mirrored.mirrored().px == original.px
        assert mirrored.svg() != original.svg()
        mirrored.write_svg(os.path.join(HERE, f'frame{i}.svg'))
    print(f'Rx_robot: {FRAMES} frames mirrored from RxGIF1')


if __name__ == '__main__':
    main()

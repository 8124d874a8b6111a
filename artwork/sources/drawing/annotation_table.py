"""What the annotations of the three demonstrations are: the nine displacement arrows and the
three formula pictures, as annotations.py draws them.

Coordinates are the picture's own pixels, x to the right and y down; boxes are inclusive
(x0, y0, x1, y1). Everything here except the colours of the halos is what the scenes were laid
out for: the sizes, the line's rows or columns, the tip, the head, where the label stands and
the colour of the ink.

An arrow:
  line   ("h", top row, first x, tip x)      2 rows, top and top + 1, from first x to the tip
         ("v", left column, first y, tip y)  2 columns, pointing down
         ("d", x0, y0, x1, y1)               two rows in every column, from (x0, y0) to the tip
                                             (x1, y1), y1 the lower row there
  head   ("solid", base x, top row, bottom row)  a solid head from its base, as tall as the rows,
                                                  to the tip
         ("v",)                                  a narrow V of two barbs back from the tip
  label  (letter, subscript or None, ink box)  the label's letters, vector sign included, are
                                               fitted into the box
  clear  boxes that stay transparent: the rows along the line, so that the line reads as one
         clean stroke over its scene (past the tip nothing is drawn in any case)
  sum    present and true on the sum S of a scene, whose label is drawn heavier than those
         of S1 and S2, so that it reads as the result at a glance
  apart  the arrows of the same scene that meet this one, each with where it stands against
         this one (its picture's offset, in pixels): this arrow's halo keeps a pixel of room
         from their ink and halos, so that two heads that meet never run together
"""

TEAL = "#225a6a"
OLIVE_S1 = "#426242"
OLIVE = "#4e622a"

# The halos suit their scenes: white like the cloud bank over the sea, a warm white over the
# autumn sky and grove, a pale cyan over the river.
SEA_HALO = "#ffffff"
AUTUMN_HALO = "#fffdf4"
RIVER_HALO = "#e2f1f4"

ARROWS = {
    # One direction, over the sky and the cloud bank.
    "Img_v1s1": dict(size=(720, 45), ink=TEAL, halo=SEA_HALO,
                     line=("h", 7, 1, 718), head=("solid", 707, 2, 13),
                     label=("S", "1", (350, 13, 370, 40)),
                     clear=[(1, 0, 700, 6), (1, 9, 700, 12)],
                     apart=[("Img_v1s2", 721, 0)]),
    "Img_v1s2": dict(size=(306, 46), ink=TEAL, halo=SEA_HALO,
                     line=("h", 6, 1, 304), head=("solid", 293, 1, 12),
                     label=("S", "2", (152, 13, 172, 40)),
                     clear=[(1, 0, 290, 5), (1, 8, 290, 12)],
                     apart=[("Img_v1s1", -721, 0), ("Img_v1s", -721, -40)]),
    "Img_v1s": dict(size=(1028, 44), ink=TEAL, halo=SEA_HALO,
                    line=("h", 31, 5, 1026), head=("solid", 1015, 26, 37),
                    label=("S", None, (505, 4, 523, 25)),
                    sum=True,
                    clear=[(5, 26, 1000, 30), (5, 33, 1000, 43)],
                    apart=[("Img_v1s2", 721, 40)]),
    # Opposite directions, over the pale autumn sky (S2 moves down over the grove's crowns).
    "Img_2s1": dict(size=(680, 43), ink=OLIVE_S1, halo=AUTUMN_HALO,
                    line=("h", 35, 0, 678), head=("solid", 667, 29, 41),
                    label=("S", "1", (304, 2, 326, 30)),
                    clear=[(0, 31, 290, 34), (0, 37, 660, 42)]),
    "Img_2s2": dict(size=(235, 49), ink=OLIVE, halo=AUTUMN_HALO,
                    line=("h", 9, 230, 8), head=("solid", 19, 4, 15),
                    label=("S", "2", (90, 17, 112, 45)),
                    clear=[(20, 0, 230, 3), (20, 11, 230, 16)],
                    apart=[("Img_2s", -448, -5)]),
    "Img_2s": dict(size=(455, 49), ink=OLIVE, halo=AUTUMN_HALO,
                   line=("h", 14, 0, 454), head=("solid", 442, 9, 20),
                   label=("S", None, (216, 22, 235, 45)),
                   sum=True,
                   clear=[(0, 0, 440, 8), (0, 16, 440, 21)],
                   apart=[("Img_2s2", 448, 5)]),
    # At an angle, over the river.
    "Img_3s1": dict(size=(510, 44), ink=TEAL, halo=RIVER_HALO,
                    line=("h", 9, 0, 509), head=("v",),
                    label=("S", "1", (248, 13, 269, 41)),
                    clear=[(0, 0, 495, 3), (0, 11, 240, 12)],
                    apart=[("Img_3s2", 483, 12)]),
    "Img_3s2": dict(size=(35, 140), ink=TEAL, halo=RIVER_HALO,
                    line=("v", 27, 0, 139), head=("v",),
                    label=("S", "2", (1, 55, 23, 83)),
                    clear=[(30, 0, 34, 100), (24, 0, 26, 50)],
                    apart=[("Img_3s1", -483, -12), ("Img_s3", -485, -3)]),
    "Img_s3": dict(size=(516, 148), ink=TEAL, halo=RIVER_HALO,
                   line=("d", 2, 2, 512, 142), head=("v",),
                   label=("S", None, (209, 69, 228, 92)),
                   sum=True,
                   clear=[],
                   apart=[("Img_3s2", 485, 3)]),
}

# A formula line is a list of terms: ("letter", subscript, superscript, vector sign over it),
# an operator character, or ("root", terms) for a square root over the terms. Each picture has
# two lines, the displacements S and the velocities v: the vector relation, a gap, the relation
# of the magnitudes. "top" is the top row of the vector signs and of the radical's bar.


def _relation(letter, scalar_op):
    vec = [(letter, None, None, True), "=", (letter, "1", None, True), "+", (letter, "2", None, True)]
    if scalar_op == "root":
        scalar = [(letter, None, None, False), "=",
                  ("root", [(letter, "1", "2", False), "+", (letter, "2", "2", False)])]
    else:
        scalar = [(letter, None, None, False), "=", (letter, "1", None, False), scalar_op,
                  (letter, "2", None, False)]
    return vec, scalar


FORMULAS = {
    "Img_form1": dict(size=(304, 105), ink="#275b71", left=4, scalar_x=170,
                      lines=[("S", 9, _relation("S", "+")), ("v", 65, _relation("v", "+"))]),
    "Img_f2": dict(size=(308, 95), ink="#53622f", left=4, scalar_x=172,
                   lines=[("S", 4, _relation("S", "\u2212")), ("v", 61, _relation("v", "\u2212"))]),
    "Img_3f": dict(size=(351, 98), ink="#000000", left=4, scalar_x=158,
                   lines=[("S", 3, _relation("S", "root")), ("v", 62, _relation("v", "root"))]),
}

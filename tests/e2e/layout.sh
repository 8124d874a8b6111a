#!/usr/bin/env bash
# Where things are on the program's window, for the end-to-end tests to click and probe: the
# window and the screen it asks for, the scene panels and what stands in them, the row of
# buttons and the scene marker beside them. Sourced by lib.sh, so every test has these names.
# The names are the program's own (main/WindowLayout.h) where they mean the same thing.
#
# Points and rectangles are in the window's client coordinates unless said otherwise; a
# rectangle is one word list "Left Top Width Height", as QRect takes it, and e2e_click_middle
# clicks its middle. The places of pictures inside a scene panel are in panel coordinates, as
# the scenes set them; add PanelLeft and PanelTop for the window's.
# shellcheck disable=SC2034 # the names are for the tests that source this

# --- the window and the screen --------------------------------------------------------------

# Frame and title bar included.
readonly OuterSize=1600x500
# What the screen is switched to at start.
readonly ScreenMode=1600x900
# The client area the window is stored with; its creation replaces it by the outer size.
readonly StoredClientSize=1584x462
# The window's outer rectangle on the switched screen, centred, "X Y WxH" as
# e2e_outer_geometry prints it.
readonly OuterGeometryOnScreenMode="0 200 $OuterSize"
# How much of the client area the tests read, from its corner: the window's whole width, and
# down to the stored client height, which takes in the row of buttons.
readonly ReadWidth=${OuterSize%x*} ReadHeight=${StoredClientSize#*x}
# Where the pointer rests while keys are typed: below the row of buttons, over no control.
readonly KeyPointX=800 KeyPointY=450

# --- the scene panels -----------------------------------------------------------------------

# All four panels stand at one place; the shown one has ShownPanelWidth, the others width 0.
readonly PanelLeft=8 PanelTop=0 PanelHeight=400 ShownPanelWidth=1578
# Each panel's background picture (a file of the artwork) and its Left and Top in the panel:
# the three demonstrations and the stand, whose background is the city.
declare -grA PanelBackground=(
  [GB0]="Image6.jpg 8 40"
  [GB1]="Image9.gif 8 40"
  [GB2]="Image14.jpg 8 40"
  [GB3]="Image8.jpg 8 52"
)

# "старт" and "сброс", at the same place in every demonstration's panel (26, 353 and 120, 353
# in the panel).
readonly StartButton="$((PanelLeft + 26)) $((PanelTop + 353)) 75 25"
readonly ResetButton="$((PanelLeft + 120)) $((PanelTop + 353)) 75 25"

# Each demonstration's carrier in its panel: picture, Top, Left at home and where its motion
# ends.
readonly OneDirectionCarrier="Img_kor 267 30 753"
readonly OppositeDirectionsCarrier="Img_plat 268 20 700"
readonly AngleCarrier="Img_plot 100 206 722"
# The box of each demonstration's walker at home, in its panel.
readonly OneDirectionWalkerHome="54 218 52 64"
readonly OppositeDirectionsWalkerHome="420 205 52 64"
readonly AngleWalkerHome="198 55 52 64"
# The annotations each reveal shows, feature=picture@Left,Top in the panel, in the order of the
# reveal: the arrows S1, S2 and S, then the formula F. The opposite-directions arrow S2 shows at
# its stored place (S2a), is lowered (S2b), then slid left (S2c).
readonly OneDirectionAnnotations="S1=Img_v1s1@30,104 S2=Img_v1s2@751,104 S=Img_v1s@30,64 \
F=Img_form1@1216,36"
readonly OppositeDirectionsAnnotations="S1=Img_2s1@38,70 S2a=Img_2s2@839,95 \
S2b=Img_2s2@839,110 S2c=Img_2s2@486,110 S=Img_2s@38,105 F=Img_f2@1216,40"
readonly AngleAnnotations="S1=Img_3s1@200,98 S2=Img_3s2@683,110 S=Img_s3@198,107 \
F=Img_3f@1216,40"

# --- the row of buttons and the scene marker ------------------------------------------------

readonly ButtonTop=407
readonly ExitButton="1468 $ButtonTop 120 25"
readonly OneDirectionButton="34 $ButtonTop 320 25"
readonly OppositeDirectionsButton="404 $ButtonTop 320 25"
readonly AngleButton="774 $ButtonTop 320 25"
# The same buttons by their object names, as the tests' tables and messages call them.
declare -grA WindowButton=(
  [Btn_close]=$ExitButton
  [Btn_v_odnom]=$OneDirectionButton
  [Btn_protiv]=$OppositeDirectionsButton
  [Btn_exp]=$AngleButton
)

# The marker's Left beside each scene's button, at the buttons' top (ButtonTop); while the stand
# is shown it is off the window.
readonly MarkerOneDirection=8 MarkerOppositeDirections=378 MarkerAngle=748
readonly MarkerPlaces=("$MarkerOneDirection" "$MarkerOppositeDirections" "$MarkerAngle")

"""The explorer's colours: one character in the two walkers drawn pixel for pixel (RxGIF1 from
the side, Rx_plot from the front). Each picture adds its own helmet, jacket and belt colours."""

INK = '#1c1418'
RIM, RIM_LIGHT, GLASS, GLASS_SHADE = '#8a9297', '#c2c8cc', '#ffffff', '#d6e6ee'
HAIR, HAIR_DARK, HAIR_LIGHT = '#8e4a20', '#642f12', '#b0652e'
SKIN, SKIN_SHADE, CHIN = '#f6dcbc', '#e4c29e', '#b7ada3'
EAR_INNER = '#d99f84'
NOSE, NOSE_LIGHT, NOSE_DARK, SHINE = '#e94b57', '#ff8a90', '#b52d3c', '#ffffff'
BLUSH = '#f2a9a0'
EYE = '#1c1418'
COLLAR, COLLAR_SHADE = '#ffffff', '#d3dae0'
TROUSERS, TROUSERS_DARK, TROUSERS_LIGHT = '#9c3b26', '#712818', '#b9553a'
BOOT, BOOT_LIGHT, SOLE = '#4b4c54', '#717380', '#27272d'
HAND, HAND_SHADE = '#f1cfa4', '#d9b184'
# The pale fringe round each walker where it meets the scene's background.
FRINGE = '#fff8e4'

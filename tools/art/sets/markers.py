"""The level editor's icons for what is invisible in play: a badge with its family's name and a code."""

import studio
from lettering import write
from palette import INK, WHITE
from svg import path, pen, rect


def numbered(pattern, last):
    return {pattern.format(i): str(i) for i in range(1, last + 1)}


def prefixed(prefix, **codes):
    return {prefix + name: code for name, code in codes.items()}


#: The heading, the colour, and the code of each kind.
FAMILIES = (
    ("START", "#ffcf3f", prefixed(
        "O_INICIA_", O_BALL="BALL", UFO="UFO", MINI_BALL_GRAVITY="MG", MINI_ANTIBALL_GRAVITY="MAG",
        MINI_WAVE_="MW", ANTI_MINI_WAVE="MAW",
    ) | {"INICIO_TELEP": "TEL", "INICIO_TELEP_INVISIBLE": "INV", "O_EYES_INICIA": "EYE"}),
    ("FORM", "#f0a860", {
        "O_MUERTE": "DIE", "O_DESTRUYE_PERSONAJE": "OFF", "O_APARECE_PERSONAJE": "ON",
        "O_REINICIO_PRACTICA": "PRAC",
    }),
    ("SKY", "#6fb8ff", prefixed(
        "O_FONDO_", ROJO="1", MORADO="2", BLANCO="3", ROSA="4", ROSITA="5", AZUL="6", CIELO="7", VERDE="8",
        NEGRO="9", AMARILLO="10", AMARILLENTO="11", RAYAS="12",
    ) | {"O_V_23": "AUR", "O_V_24": "NOC"}),
    ("PIC", "#62f0c8", numbered("O_ANIMATED_{:02}", 3) | {"O_ANIMATED_CLOSE": "END"}),
    ("ANIM", "#7fe080", numbered("O_ANIMA_{:02}", 9) | {"O_AMIMA_10": "10"}),
    ("MAGIC", "#c9a0ff", numbered("O_MAGIC_{:02}", 3)),
    ("GLOW", "#f5f0a0", numbered("O_RESPLANDOR_{:02}", 10) | prefixed("O_RESPLADOR_", X2="X2", X3="X3")),
    ("MUSIC", "#ff9ad5", numbered("SOUND_{:02}", 21) | {"SOUND_PRACTICE": "PRAC"}),
    ("BOSS", "#ff8a80", prefixed("O_BOSS_", ENTRADA="IN", GIRO="TURN", FIN="END", SALIDA="OUT")),
    ("MENU", "#a8b0ff", {"object285": "GO", "O_MARCA_MENU": "MARK", "O_CARGANDO_VALORES": "INIT"}),
    ("LEVEL", "#c4ccd6", {
        "O_LIMITE": "EDGE", "O_ACELERADOR": "PUSH", "O_ELIMINA_BALAS": "SHOT", "O_PARTY_05": "EMIT",
        "O_CONTROL_ROTACION_CONTINUA": "SPIN",
    }),
    ("TINT", "#ff7070", {"object363": "RED"}),
    ("TINT", "#b583ff", {"object370": "PUR"}),
    ("TINT", "#6f90ff", {"object371": "BLU"}),
    ("TINT", "#3fe0f0", {"object372": "CYA"}),
    ("TINT", "#ffe94f", {"object373": "YEL"}),
    ("TINT", "#5fe070", {"object374": "GRN"}),
    ("TINT", "#777777", {"object977": "BLK"}),
    ("TINT", WHITE, {"object1094": "WHT"}),
    ("TINT", "#b0b0b0", {"object1109": "GRY"}),
)

#: The height of a code's letters, by how many they are.
CODE_HEIGHTS = {1: 22, 2: 18, 3: 14, 4: 11}


def badge(heading, colour, code):
    plate = rect(-28, -28, 56, 56, INK, rx=10, fill_opacity=0.85, **pen(colour, 2.5))
    band = path("M-28-9V-18Q-28-28-18-28H18Q28-28 28-18V-9Z", colour)
    return plate + band + write(heading, 9, INK, y=-18) + write(code, CODE_HEIGHTS[len(code)], WHITE, y=9)


for family, family_colour, kinds in FAMILIES:
    for kind, kind_code in kinds.items():
        studio.draw(kind, badge(family, family_colour, kind_code))

"""The game's colours. Each has one meaning, so that the eye can sort a screen at speed."""

INK = "#17122b"  # The outline of everything that takes part in play.
WHITE = "#ffffff"
PAPER = "#fff6e5"

# What kills wears these, and nothing else does; but red backdrops and themes share the hue, so what
# tells it apart everywhere is its rim of dark and light teeth.
DANGER = "#ff3b4e"
EMBER = "#ff9a3c"

# The player: a form, its anti form, its UMBRIK form.
GOLD = "#ffcf3f"
AQUA = "#3fe0f0"
VIOLET = "#b583ff"

# What helps.
MINT = "#62f0a8"

# Kinds that get tinted are drawn in these greys.
LIGHT = "#f2f2f2"
SHADE = "#c4c4c4"
DEEP = "#8e8e8e"

"""Picture recipes: maps a manifest recipe ("family:arg:arg") to the SVG text
that the build rasterises. Unique pictures live as hand-written SVG files in
assets/art/ (recipe "file:<name>"); families are drawn by the modules below."""

import os

import art_cards
import art_mini
import art_scenes
import art_ui

ART_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "art")

FAMILIES = {}
for mod in (art_ui, art_cards, art_scenes, art_mini):
    FAMILIES.update(mod.RECIPES)


def from_file(name, item):
    import svgkit

    with open(os.path.join(ART_DIR, name + ".svg"), encoding="utf-8") as f:
        text = f.read()
    # Hand-made files may pull in the shared gradients and filters.
    return text.replace("<!--common-defs-->", svgkit.COMMON_DEFS)


def make_svg(item):
    family, _, arg = item.recipe.partition(":")
    if family == "file":
        return from_file(arg, item)
    fn = FAMILIES.get(family)
    if fn is None:
        raise KeyError(f"no picture recipe '{family}' for {item.path}")
    return fn(arg, item.w, item.h)

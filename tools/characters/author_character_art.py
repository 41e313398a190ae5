#!/usr/bin/env python3
"""Writes the character art into content/characters/: the model's shapes
(character_model.json), the painted textures (textures.json), the material templates and
every team's prepared materials (materials.json) and the appearance lookup
(character_lookup.json). Teams come from tools/levels/author_career.py."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "content", "characters")
sys.path.insert(0, os.path.join(ROOT, "tools", "levels"))
from author_career import DEFENCE_ROWS, TEAM_ROWS, colour, kit_layout  # noqa: E402

# --- the model -------------------------------------------------------------------
# Shapes are placed standing, in the body's space (feet at 0, facing +Z), on the bone
# they follow. "uv" is the shape's rectangle of its part's texture: u runs round the
# shape with its back at the middle, v up it. The shirt spans v 0.2 to 1 (its back
# number at v 0.30 to 0.66, the name at 0.69 to 0.77), trousers and socks v 0 to 0.2.
KIT, BOOTS, GLOVES = 0, 1, 2


def place(name, bone, shape, position, scale, uv=(0, 0, 1, 1), slot=KIT, lods=(0, 1, 2), euler=None):
    p = {"name": name, "bone": bone, "shape": shape, "position": list(position), "scale": list(scale),
         "uv": list(uv), "slot": slot, "lods": list(lods)}
    if euler:
        p["euler"] = list(euler)
    return p


def both(name, bone, shape, x, y, z, scale, uv=(0, 0, 1, 1), slot=KIT, lods=(0, 1, 2)):
    return [place("L " + name, "Bip01 L " + bone, shape, (-x, y, z), scale, uv, slot, lods),
            place("R " + name, "Bip01 R " + bone, shape, (x, y, z), scale, uv, slot, lods)]


SHIRT = (0, 0.2, 1, 1)
SLEEVE = (0, 0.86, 1, 0.94)
TROUSERS = (0, 0, 1, 0.2)
SOCKS = (0, 0.02, 1, 0.1)

KIT_SHAPES = (
    [place("Shirt", "Bip01 Spine1", "Capsule", (0, 1.28, 0), (0.46, 0.30, 0.30), SHIRT),
     place("Pads", "Bip01 Spine1", "Sphere", (0, 1.5, -0.01), (0.64, 0.16, 0.36), (0, 0.985, 1, 1), lods=(0, 1)),
     place("Hips", "Bip01 Pelvis", "Capsule", (0, 0.93, 0), (0.42, 0.15, 0.27), TROUSERS)]
    + both("Sleeve", "UpperArm", "Capsule", 0.29, 1.33, 0, (0.13, 0.14, 0.13), SLEEVE)
    + both("Thigh", "Thigh", "Capsule", 0.11, 0.72, 0, (0.19, 0.24, 0.19), TROUSERS)
    + both("Sock", "Calf", "Capsule", 0.11, 0.24, 0, (0.12, 0.12, 0.12), SOCKS, lods=(0, 1))
    + both("Boot", "Foot", "Cube", 0.11, 0.06, 0.05, (0.12, 0.1, 0.27), slot=BOOTS)
    + both("Glove", "Hand", "Sphere", 0.29, 0.84, 0, (0.11, 0.13, 0.09), slot=GLOVES)
)
BODY_SHAPES = (
    [place("Head", "Bip01 Head", "Sphere", (0, 1.68, 0.02), (0.24, 0.27, 0.25), (0, 0.4, 1, 1)),
     place("Neck", "Bip01 Neck", "Capsule", (0, 1.54, 0), (0.11, 0.06, 0.11), (0, 0.3, 1, 0.4), lods=(0, 1))]
    + both("Forearm", "Forearm", "Capsule", 0.29, 1.02, 0, (0.1, 0.13, 0.1), (0, 0, 1, 0.15))
    + both("Calf", "Calf", "Capsule", 0.11, 0.45, 0, (0.13, 0.11, 0.13), (0, 0.15, 1, 0.3))
)
HELMET_SHAPES = [
    place("Shell", "Bip01 Head", "Sphere", (0, 1.71, 0), (0.3, 0.3, 0.32)),
    place("Facemask", "Bip01 Head", "Cube", (0, 1.62, 0.16), (0.24, 0.03, 0.03), (0.49, 0.0, 0.51, 0.03), lods=(0, 1)),
    place("Facemask bar", "Bip01 Head", "Cube", (0, 1.57, 0.15), (0.2, 0.03, 0.03), (0.49, 0.0, 0.51, 0.03), lods=(0,)),
]

MODEL = {
    "lods": 3,
    "lodDistances": [18, 45],
    # Round shapes are cut more coarsely further off: from 18 m a character stands about a
    # fifth of the view high, from 45 m a tenth, where 12 and 8 sides read as round.
    "lodDetail": [{"rings": 10, "segments": 16}, {"rings": 6, "segments": 12}, {"rings": 4, "segments": 8}],
    "builds": {"S": [1, 1, 1], "XL": [1.18, 1.0, 1.16]},
    "variants": [
        {"name": "Character_Generic", "build": "S", "parts": "kit", "slots": 3},
        {"name": "Character_Generic_XL", "build": "XL", "parts": "kit", "slots": 3},
        {"name": "Generic_Body_Caucasian", "build": "S", "parts": "body"},
        {"name": "Generic_Body_XL_Caucasian", "build": "XL", "parts": "body"},
        {"name": "Generic_Body_Black", "build": "S", "parts": "body"},
        {"name": "Generic_Body_XL_Black", "build": "XL", "parts": "body"},
        # Beside the bodies rather than under the head bone, so the bones stay the
        # skeleton's own (the replay records them); its shapes follow the head.
        {"name": "Generic_Helmet", "build": "S", "parts": "helmet"},
    ],
    "parts": {"kit": KIT_SHAPES, "body": BODY_SHAPES, "helmet": HELMET_SHAPES},
}

# --- textures --------------------------------------------------------------------
R, G, B, NONE = [1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1], [0, 0, 0, 1]


def tex(fill, paint=(), size=(64, 64), repeat=False):
    t = {"size": list(size), "fill": fill, "paint": list(paint)}
    if repeat:
        t["repeat"] = True
    return t


def rect(r, c):
    return {"rect": list(r), "colour": c}


def grain(amount, seed):
    return {"noise": amount, "seed": seed}


STRAPS = [rect((0.2, 0.7, 0.24, 1), [0.55, 0.55, 0.55, 1]), rect((0.76, 0.7, 0.8, 1), [0.55, 0.55, 0.55, 1])]
SEAMS = [rect((0.49, 0, 0.51, 1), [0.7, 0.5, 1, 1]), rect((0, 0.195, 1, 0.205), [0.5, 0.3, 1, 1])]
TAPE = [rect((0, 0, 1, 0.03), [0.3, 0.3, 0.3, 1])]

TEXTURES = {
    "clear": tex([0, 0, 0, 0], size=(1, 1)),
    "kit_base": tex([0.96, 0.96, 0.96, 1], [grain(0.05, 1)]),
    "kit_base_strapped": tex([0.96, 0.96, 0.96, 1], [grain(0.05, 2)] + STRAPS),
    "kit_normal": tex([0.5, 0.5, 1, 1], SEAMS),
    "gear_base": tex([0.95, 0.95, 0.95, 1], [grain(0.08, 3)]),
    "gear_base_strapped": tex([0.95, 0.95, 0.95, 1], [grain(0.08, 4), rect((0, 0.45, 1, 0.55), [0.5, 0.5, 0.5, 1])]),
    "gear_normal": tex([0.5, 0.5, 1, 1], [rect((0, 0.2, 1, 0.24), [0.5, 0.7, 1, 1])]),
    "body_base_white": tex([1, 1, 1, 1], [grain(0.03, 5)]),
    "body_base_white_strapped": tex([1, 1, 1, 1], [grain(0.03, 6)] + TAPE),
    "body_base_black": tex([1, 1, 1, 1], [grain(0.04, 7)]),
    "body_base_black_strapped": tex([1, 1, 1, 1], [grain(0.04, 8)] + TAPE),
    "body_normal": tex([0.5, 0.5, 1, 1]),
    # Body masks: green hair, blue lips (the head spans v 0.4 to 1, its front at u 0 and 1).
    "body_mask_0": tex(NONE, [rect((0, 0.94, 1, 1), G), rect((0, 0.57, 0.04, 0.6), B), rect((0.96, 0.57, 1, 0.6), B)]),
    "body_mask_1": tex(NONE, [rect((0, 0.9, 1, 1), G), rect((0, 0.5, 0.1, 0.56), G), rect((0.9, 0.5, 1, 0.56), G),
                              rect((0, 0.57, 0.04, 0.6), B), rect((0.96, 0.57, 1, 0.6), B)]),
    # Random kit masks, before a team's layout replaces them.
    "kit_mask_0": tex(NONE, [rect((0, 0.84, 1, 0.95), R), rect((0.2, 0.2, 0.27, 0.84), G),
                             rect((0.73, 0.2, 0.8, 0.84), G), rect((0.22, 0, 0.28, 0.2), B), rect((0.72, 0, 0.78, 0.2), B)]),
    "kit_mask_1": tex(NONE, [rect((0, 0.95, 1, 1), R), rect((0, 0.78, 1, 0.81), G), rect((0, 0.24, 1, 0.27), G),
                             rect((0, 0, 1, 0.2), B)]),
    # Teams' kit layouts: red takes colour A, green B, blue C, the rest the base colour.
    "kit_colour_id_0": tex(NONE, [rect((0, 0.86, 1, 0.9), R), rect((0, 0.91, 1, 0.94), R), rect((0, 0, 1, 0.2), G),
                                  rect((0.21, 0, 0.29, 0.2), B), rect((0.71, 0, 0.79, 0.2), B),
                                  rect((0, 0.97, 1, 1), B)]),
    "kit_colour_id_1": tex(NONE, [rect((0, 0.79, 1, 0.82), R), rect((0, 0.22, 1, 0.26), R), rect((0, 0, 1, 0.2), G),
                                  rect((0, 0.86, 1, 0.94), B)]),
    "kit_colour_id_2": tex(NONE, [rect((0.15, 0.2, 0.3, 0.86), R), rect((0.7, 0.2, 0.85, 0.86), R),
                                  rect((0, 0, 1, 0.2), G), rect((0.23, 0, 0.27, 0.2), B), rect((0.73, 0, 0.77, 0.2), B),
                                  rect((0, 0.86, 1, 0.94), B)]),
    "gloves_mask_0": tex(NONE, [rect((0, 0.75, 1, 1), R)]),
    "gloves_mask_1": tex(NONE, [rect((0, 0.75, 1, 1), G), rect((0.4, 0, 0.6, 0.75), R)]),
    "boots_mask_0": tex(NONE, [rect((0, 0, 1, 0.15), R), rect((0, 0.45, 1, 0.55), G)]),
    "boots_mask_1": tex(NONE, [rect((0, 0, 1, 0.2), R), rect((0.45, 0.2, 0.55, 1), B)]),
    # Helmets: red takes the base colour, green A, blue B, the rest C (see the shader).
    "helmet_mask_0": tex(R, [rect((0.46, 0.5, 0.54, 1), G), rect((0, 0.5, 0.04, 1), G), rect((0.96, 0.5, 1, 1), G),
                             rect((0, 0, 1, 0.06), B)]),
    "helmet_mask_1": tex(R, [rect((0, 0, 1, 0.06), G)]),
    "helmet_colour_id_0": tex(R, [rect((0.45, 0.5, 0.55, 1), G), rect((0, 0.5, 0.05, 1), G), rect((0.95, 0.5, 1, 1), G),
                                  rect((0, 0, 1, 0.06), B)]),
}
for internal, display, _price, base, a, _b, _c in TEAM_ROWS + DEFENCE_ROWS:
    TEXTURES["emblem_" + internal] = tex([0, 0, 0, 0], [
        {"circle": [0.5, 0.5, 0.47], "colour": colour(a)},
        {"circle": [0.5, 0.5, 0.4], "colour": colour(base)},
        {"text": display[0], "rect": [0.2, 0.18, 0.8, 0.82], "colour": colour(a)}])

# --- materials -------------------------------------------------------------------
# Added to the lit colour at full strength: strong enough to read, not to wash the kit out.
GLOW = [0.6, 0.48, 0.1, 1.0]
TEMPLATES = {
    "Character_Body": {"shader": "Character/Body", "colours": {"_SurgeMode_Colour": GLOW}},
    "Character_Kit": {"shader": "Character/Kit", "colours": {"_SurgeMode_Colour": GLOW},
                      "textures": {"_NumberMask": "clear", "_NameTex": "clear"}},
    "Character_Gloves": {"shader": "Character/Gear", "colours": {"_SurgeMode_Colour": GLOW}},
    "Character_Boots": {"shader": "Character/Gear", "colours": {"_SurgeMode_Colour": GLOW}},
    "Character_Helmet": {"shader": "Character/Helmet", "colours": {"_SurgeMode_Colour": GLOW},
                         "textures": {"_DecalRGBA": "clear"}},
}


def four(names, grp):
    return dict(zip(names, [colour(grp[0]), colour(grp[1]), colour(grp[2]), colour(grp[3])]))


GEAR = ["_BaseColour", "_Colour_1R", "_Colour_2G", "_Colour_3B"]
HELMET = ["_Colour_1R", "_Colour_2G", "_Colour_3B", "_BaseColour"]
MATERIALS = {}
for internal, _display, _price, base, a, b, c in TEAM_ROWS + DEFENCE_ROWS:
    layout = kit_layout(internal)
    kit = (base, a, b, c)
    dark = ((0.08, 0.08, 0.08), a, b, c)
    MATERIALS[internal + "_Kit"] = {
        "template": "Character_Kit",
        "textures": {"_BaseTexture": "kit_base", "_Normals": "kit_normal", "_ColourMasks": "kit_colour_id_%d" % layout},
        "colours": dict(four(GEAR, kit), _NumberColour_2G=colour(a), _NumberColour_1R=colour(base))}
    for part, mask in (("Gloves", "gloves_mask_0"), ("Boots", "boots_mask_0")):
        MATERIALS[internal + "_" + part] = {
            "template": "Character_" + part,
            "textures": {"_BaseTexture": "gear_base", "_Normals": "gear_normal", "_ColourMasks": mask},
            "colours": four(GEAR, dark)}
    MATERIALS[internal + "_Helmet"] = {
        "template": "Character_Helmet", "textures": {"_ColourMasks": "helmet_colour_id_0"},
        "colours": four(HELMET, kit)}

# --- the lookup ------------------------------------------------------------------


def pairs(base, strapped_base, normal):
    return [{"m_bStrapped": False, "m_BaseTexture": base, "m_NormalTexture": normal},
            {"m_bStrapped": True, "m_BaseTexture": strapped_base, "m_NormalTexture": normal}]


def skin(race, s, hair, lips):
    return {"m_Race": race, "m_SkinColour": colour(s), "m_HairColour": colour(hair), "m_LipsColour": colour(lips)}


WHITE, BLACK = 0, 1
LOOKUP = {
    "m_TestCharacter": "characters/character_model.json",
    "m_BodyMaterialTemplate": "Character_Body",
    "m_SlimWhiteBodyMesh": "Generic_Body_Caucasian", "m_SlimBlackBodyMesh": "Generic_Body_Black",
    "m_LargeWhiteBodyMesh": "Generic_Body_XL_Caucasian", "m_LargeBlackBodyMesh": "Generic_Body_XL_Black",
    # The sign-up screen offers these by index: light to dark.
    "m_SkinColours": [
        skin(WHITE, (0.96, 0.8, 0.69), (0.55, 0.4, 0.2), (0.8, 0.5, 0.5)),
        skin(WHITE, (0.87, 0.68, 0.52), (0.25, 0.15, 0.08), (0.75, 0.45, 0.42)),
        skin(WHITE, (0.76, 0.57, 0.42), (0.1, 0.07, 0.05), (0.65, 0.38, 0.35)),
        skin(BLACK, (0.55, 0.37, 0.25), (0.06, 0.05, 0.04), (0.45, 0.27, 0.24)),
        skin(BLACK, (0.4, 0.26, 0.17), (0.04, 0.03, 0.03), (0.35, 0.2, 0.18)),
        skin(BLACK, (0.26, 0.17, 0.11), (0.03, 0.02, 0.02), (0.25, 0.14, 0.12)),
    ],
    "m_BodyTexturePairs": [
        {"m_Race": WHITE, "m_bStrapped": False, "m_BaseTexture": "body_base_white", "m_NormalTexture": "body_normal"},
        {"m_Race": WHITE, "m_bStrapped": True, "m_BaseTexture": "body_base_white_strapped",
         "m_NormalTexture": "body_normal"},
        {"m_Race": BLACK, "m_bStrapped": False, "m_BaseTexture": "body_base_black", "m_NormalTexture": "body_normal"},
        {"m_Race": BLACK, "m_bStrapped": True, "m_BaseTexture": "body_base_black_strapped",
         "m_NormalTexture": "body_normal"},
    ],
    "m_BodyColourMaskTextures": ["body_mask_0", "body_mask_1"],
    "m_KitMaterialTemplate": "Character_Kit",
    "m_SlimKitMesh": "Character_Generic", "m_LargeKitMesh": "Character_Generic_XL",
    # The name's place on the shirt's back: u 0.39 to 0.61, v 0.69 to 0.77.
    "m_NameTexCoords": [4.545, 12.5, -1.773, -8.625],
    "m_KitTexturePairs": pairs("kit_base", "kit_base_strapped", "kit_normal"),
    "m_KitColourMaskTextures": ["kit_mask_0", "kit_mask_1"],
    "m_KitNumberTextues": [],
    "m_KitNameTextures": [],
    "m_GlovesMaterialTemplate": "Character_Gloves",
    "m_GlovesTexturePairs": pairs("gear_base", "gear_base_strapped", "gear_normal"),
    "m_GlovesColourMaskTextures": ["gloves_mask_0", "gloves_mask_1"],
    "m_BootsMaterialTemplate": "Character_Boots",
    "m_BootsTexturePairs": pairs("gear_base", "gear_base_strapped", "gear_normal"),
    "m_BootsColourMaskTextures": ["boots_mask_0", "boots_mask_1"],
    "m_HelmetMaterialTemplate": "Character_Helmet",
    "m_HelmetColourMaskTextures": ["helmet_mask_0", "helmet_mask_1"],
    "m_SurgeModeColour": [1.0, 1.0, 0.0, 1.0],
}


def write(name, value):
    with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="\n") as out:
        json.dump(value, out, indent=1)
        out.write("\n")


def main():
    write("character_model.json", MODEL)
    write("textures.json", TEXTURES)
    write("materials.json", {"templates": TEMPLATES, "materials": MATERIALS})
    write("character_lookup.json", LOOKUP)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Checks data/art: every file parses, uses only what the game's SVG reader understands,
matches its manifest entry, and the full set of picture names is present.

usage: check_art.py [--partial]   (--partial: missing names are listed but not an error)
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "data", "art"))
NS = "{http://www.w3.org/2000/svg}"
ALLOWED = {"svg", "g", "defs", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
           "linearGradient", "radialGradient", "stop"}
FORBIDDEN_ATTRS = {"class", "filter", "mask", "clip-path", "href", "{http://www.w3.org/1999/xlink}href"}
MAX_BYTES = 12 * 1024
MAX_BYTES_BACKGROUND = 16 * 1024  # a full-screen scene may be a little larger

ITEMS = ("BBreadFront BBreadBack BPatty Salad Cheese HBreadFront HBreadBack HPatty Sause Mustard Coffee Chicken "
         "Desserts Fries t2Steak t2SteakSalad t2SteakSause t2BBQ t2BBQSalad t2BBQSause t2Fish T2Juice t2IceCream "
         "t2steakPlate t2bbqPlate").split()
COOKING = ["%s_%s" % (m, st) for m in ("BPatty", "HPatty", "t2Steak", "t2BBQ") for st in ("raw", "cooked", "burnt")]
TRAYS = ["tray_" + t for t in ("BBread BPatty HBread HPatty Cheese Salad Sause Mustard t2Steak t2BBQ t2SteakSalad "
                               "t2SteakSause t2BBQSalad t2BBQSause").split()]
STATIONS = ("stove_burger stove_hotdog stove_steak stove_bbq steamer plate_burger plate_hotdog plate_steak plate_bbq "
            "fryer chicken_fryer fish_maker holder coffee_machine icecream_machine juice_machine dessert_tray "
            "dustbin").split()
DESSERTS = ["dessert_%d" % i for i in range(1, 8)]
SINGLES = ("cup_coffee_empty cup_juice_empty cone_empty ring_cook ring_burn ring_back doneness_back doneness_fill doneness_done doneness_warn doneness_burnt smoke counter seat bubble_1 bubble_2 "
           "bubble_3 tick patience_back patience_fill patience_fill_angry patience_fill_cb patience_fill_angry_cb patience_face_happy patience_face_neutral patience_face_upset coin coin_pickup gem xp_star hud_panel "
           "icon_coin icon_clock icon_customer icon_xp icon_target button_pause panel_target panel_pause "
           "panel_complete panel_failed panel_message star_on star_off star_bar button_green button_orange "
           "button_red button_grey button_round icon_play icon_replay icon_next icon_home icon_menu bg_foodtruck bg_table2 "
           "hand_pointer panel_tutorial").split()
# the screens around the kitchens: title, loading, world map, level select, settings and pop-ups
SCREENS = ("bg_menu bg_loading bg_world bg_levels_t1 bg_levels_t2 logo button_play_big loading_bar_back "
           "loading_bar_fill panel_tip world_t1 world_t2_closed world_t2_open world_lock_xp world_lock_buy "
           "tag_closed tag_open req_level_locked req_level_met panel_unlock level_button level_button_locked "
           "level_button_current level_stars_back level_stars_fill icon_lock board_coming_soon icon_upgrade "
           "currency_pill xp_bar_back xp_bar_fill panel_claim gift_box panel_announce icon_settings icon_close "
           "icon_privacy icon_rate icon_quit icon_map switch_music_on switch_music_off switch_sound_on "
           "switch_sound_off switch_plain_on switch_plain_off icon_comfort panel_comfort badge_relaxed panel_settings "
           "panel_confirm panel_quit panel_rate").split()
# the upgrade screen and the sample adverts
SHOP = ("panel_upgrades tab_clicked tab_unclicked upgrade_row upgrade_row_locked badge_max pip_on pip_off icon_quantity icon_speed "
        "icon_price panel_offer icon_video ad_interstitial ad_rewarded ad_banner ad_close").split()
# the achievements panel and the daily spin wheel
REWARDS = ("panel_achievements achievement_row achievement_row_ready achievement_row_claimed progress_back "
           "progress_fill icon_trophy icon_mission wheel_base wheel_pointer wheel_hub wheel_stand button_spin "
           "button_spin_disabled panel_prize icon_wheel").split()


def levels(names):
    return [n + sfx for n in names for sfx in ("", "_L1", "_L2")]


def contract():
    names = set(levels(ITEMS) + levels(COOKING) + levels(DESSERTS) + STATIONS + SINGLES + SCREENS + SHOP + REWARDS)
    names |= set(levels(TRAYS)) | {t + "_locked" for t in TRAYS}
    names |= {s + "_locked" for s in STATIONS}
    names |= {"customer_%d" % i for i in range(1, 7)} | {"customer_%d_angry" % i for i in range(1, 7)}
    names |= {"customer_t2_%d" % i for i in range(1, 7)} | {"customer_t2_%d_angry" % i for i in range(1, 7)}
    return names


def check_file(path, size):
    errors = []
    data = open(path, "rb").read()
    limit = MAX_BYTES_BACKGROUND if os.path.basename(path).startswith("bg_") else MAX_BYTES
    if len(data) > limit:
        errors.append("%d bytes, over %d" % (len(data), limit))
    try:
        root = ET.fromstring(data)
    except ET.ParseError as e:
        return ["does not parse: %s" % e]
    if root.tag != NS + "svg":
        errors.append("root is not <svg>")
    ids = set()
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag not in ALLOWED:
            errors.append("forbidden element <%s>" % tag)
        for a in el.attrib:
            if a in FORBIDDEN_ATTRS:
                errors.append("forbidden attribute %s on <%s>" % (a, tag))
        if "style" in el.attrib and re.search(r"filter|mask|clip", el.attrib["style"]):
            errors.append("forbidden style on <%s>" % tag)
        if "id" in el.attrib:
            ids.add(el.attrib["id"])
        if tag in ("linearGradient", "radialGradient") and el.attrib.get("gradientUnits") != "userSpaceOnUse":
            for a in ("x1", "y1", "x2", "y2", "cx", "cy", "r"):
                v = el.attrib.get(a)
                if v is not None and not v.endswith("%"):
                    errors.append("gradient %s=%s: bounding-box gradients need percentages" % (a, v))
    for m in re.finditer(rb"url\(#([^)]+)\)", data):
        if m.group(1).decode() not in ids:
            errors.append("url(#%s) has no target" % m.group(1).decode())
    vb = root.attrib.get("viewBox", "").split()
    if len(vb) != 4:
        errors.append("no viewBox")
    elif size:
        vw, vh = float(vb[2]), float(vb[3])
        if abs(vw / vh - size["w"] / size["h"]) > 0.01:
            errors.append("viewBox aspect %.3f differs from manifest %.3f" % (vw / vh, size["w"] / size["h"]))
    return errors


def main():
    partial = "--partial" in sys.argv
    manifest = json.load(open(os.path.join(ART, "manifest.json")))
    files = {fn[:-4] for fn in os.listdir(ART) if fn.endswith(".svg")}
    bad = 0
    for name in sorted(files):
        errs = check_file(os.path.join(ART, name + ".svg"), manifest.get(name))
        if name not in manifest:
            errs.append("not in manifest.json")
        for e in errs:
            print("%s: %s" % (name, e))
        bad += bool(errs)
    for name in sorted(set(manifest) - files):
        print("%s: in manifest.json but no file" % name)
        bad += 1
    for name, sz in manifest.items():
        if not (sz.get("w", 0) > 0 and sz.get("h", 0) > 0):
            print("%s: manifest size must be positive" % name)
            bad += 1
    missing = sorted(contract() - files)
    if missing:
        print("missing %d contract names: %s" % (len(missing), " ".join(missing)))
        if not partial:
            bad += 1
    extra = sorted(files - contract())
    print("%d pictures, %d beyond the contract list: %s" % (len(files), len(extra), " ".join(extra)))
    print("OK" if not bad else "%d problems" % bad)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())

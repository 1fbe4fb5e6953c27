#!/usr/bin/env python3
"""Writes every picture to data/art/<name>.svg and the size table data/art/manifest.json.

Run from anywhere: python3 tools/art/build.py
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the tools folder free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from registry import ART  # noqa: E402
import scenes  # noqa: E402
import people  # noqa: E402
import hud  # noqa: E402
import food  # noqa: E402
import kitchen  # noqa: E402
import ui  # noqa: E402
import screens  # noqa: E402
import menus  # noqa: E402
import shop  # noqa: E402
import rewards  # noqa: E402

MODULES = [scenes, people, hud, food, kitchen, ui, screens, menus, shop, rewards]


def main():
    out = os.path.normpath(os.path.join(HERE, "..", "..", "data", "art"))
    os.makedirs(out, exist_ok=True)
    for m in MODULES:
        m.build()
    manifest = {}
    for name in sorted(ART):
        w, h, text = ART[name]
        with open(os.path.join(out, name + ".svg"), "w") as fh:
            fh.write(text)
        manifest[name] = {"w": w, "h": h}
    # pictures that are no longer made must not linger
    for fn in os.listdir(out):
        if fn.endswith(".svg") and fn[:-4] not in ART:
            os.remove(os.path.join(out, fn))
    with open(os.path.join(out, "manifest.json"), "w") as fh:
        json.dump(manifest, fh, indent=1, sort_keys=True)
        fh.write("\n")
    print("%d pictures written to %s" % (len(ART), out))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Composes rendered pictures into a mock kitchen screenshot, to judge the art in context.

usage: mock_scene.py out.png layout.txt   (layout lines: name x y [scale]; world units, origin at
the view centre, y up; the first line is usually the background at 0 0)
Needs /tmp/svg_render (see sheet.sh)."""
import json
import os
import subprocess
import sys
import tempfile

PX = 80  # pixels per world unit: 1200 x 800 for the 15 x 10 view
HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "data", "art"))


def main(out, layout):
    man = json.load(open(os.path.join(ART, "manifest.json")))
    tmp = tempfile.mkdtemp()
    cmd = ["convert", "-size", "%dx%d" % (15 * PX, 10 * PX), "xc:#333333"]
    for i, line in enumerate(open(layout)):
        parts = line.split()
        if not parts or parts[0].startswith("#"):
            continue
        name, x, y = parts[0], float(parts[1]), float(parts[2])
        k = float(parts[3]) if len(parts) > 3 else 1.0
        w, h = man[name]["w"] * k * PX, man[name]["h"] * k * PX
        png = os.path.join(tmp, "%d.png" % i)
        subprocess.check_call(["/tmp/svg_render", os.path.join(ART, name + ".svg"), str(round(w)), str(round(h)),
                               png])
        left = (x + 7.5) * PX - w / 2
        top = (5 - y) * PX - h / 2
        cmd += [png, "-geometry", "+%d+%d" % (round(left), round(top)), "-composite"]
    subprocess.check_call(cmd + [out])


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

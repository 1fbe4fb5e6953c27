"""Backgrounds, the counter and the seat."""
import math
import random

from svgkit import (Svg, P, E, C, R, L, G, PL, OUT, OUT_SOFT, SW, SW_DETAIL, mix, dark, light, rrect_d,
                    smooth_path, f, STEEL, STEEL_DARK, STEEL_LIGHT, CREAM)
from registry import reg

# Bands of both backgrounds, in SVG units from the top (100 per world unit):
WINDOW_BOTTOM = 350   # customers are seen through / in front of this band
COUNTER_TOP = 320     # the counter picture (1.3 high) is meant to cover about 320..450
WALL_BOTTOM = 580     # back wall ends, worktop begins (stations stand on it)


def cloud(cx, cy, s, fill="#ffffff"):
    pts = [(-1.0, 0.25), (-0.75, -0.15), (-0.35, -0.3), (-0.05, -0.6), (0.4, -0.5), (0.6, -0.15),
           (0.95, -0.05), (1.05, 0.25)]
    d = "M%s %s" % (f(cx - s), f(cy + 0.25 * s))
    d = smooth_path([(cx + x * s, cy + y * s) for x, y in pts] + [(cx, cy + 0.32 * s)], True)
    return P(d, fill, None)


def tree(x, base, h, col):
    return "".join([
        R(x - 5, base - h * 0.45, 10, h * 0.45, 3, "#9a6a45", None),
        E(x, base - h * 0.62, h * 0.32, h * 0.38, col, None),
        E(x - h * 0.1, base - h * 0.72, h * 0.14, h * 0.14, light(col, 0.25), None),
    ])


def tiles(x0, y0, x1, y1, size, line_col, sw=2):
    d = []
    x = x0
    while x <= x1:
        d.append("M%s %sV%s" % (f(x), f(y0), f(y1)))
        x += size
    y = y0
    while y <= y1:
        d.append("M%s %sH%s" % (f(x0), f(y), f(x1)))
        y += size
    return P("".join(d), None, line_col, sw)


def bricks(x0, y0, x1, y1, bw, bh, line_col, sw=2):
    d = []
    y, row = y0, 0
    while y < y1:
        d.append("M%s %sH%s" % (f(x0), f(y), f(x1)))
        off = 0 if row % 2 == 0 else bw / 2
        x = x0 + off
        while x < x1:
            d.append("M%s %sV%s" % (f(x), f(y), f(min(y + bh, y1))))
            x += bw
        y += bh
        row += 1
    return P("".join(d), None, line_col, sw)


def planks(x0, y0, x1, y1, n, line_col, sw=2, seed=1):
    rnd = random.Random(seed)
    d = []
    h = (y1 - y0) / n
    for i in range(1, n):
        d.append("M%s %sH%s" % (f(x0), f(y0 + i * h), f(x1)))
    for i in range(n):
        x = x0 + rnd.uniform(80, 300)
        while x < x1 - 40:
            d.append("M%s %sV%s" % (f(x), f(y0 + i * h), f(y0 + (i + 1) * h)))
            x += rnd.uniform(320, 520)
    return P("".join(d), None, line_col, sw)


def bg_foodtruck():
    s = Svg(15, 10)
    W = 1500
    # outdoors, seen through the serving window
    sky = s.lin([(0, "#7fd3f7"), (0.7, "#c3ecfb"), (1, "#fff1c9")])
    s.add(R(0, 0, W, WINDOW_BOTTOM + 20, 0, sky, None))
    s.add(C(1230, 70, 120, s.rad([(0, "#fff6c8", 0.9), (1, "#fff6c8", 0)]), None))
    s.add(C(1230, 70, 38, "#fff3b0", None))
    s.add(cloud(260, 150, 60), cloud(700, 135, 50), cloud(1010, 160, 42, "#f4fbff"))
    # distant town and park
    s.add(P("M0 250 Q150 190 320 235 T640 225 T980 230 T1300 215 T1500 235 V350 H0Z", "#a6dc8a", None))
    town = [(90, 150, 70, "#f7c59f"), (175, 120, 55, "#ffd98e"), (520, 165, 80, "#f3a8a0"),
            (610, 135, 60, "#ffe3b3"), (890, 150, 75, "#b9d8f0"), (975, 125, 50, "#f7c59f"),
            (1330, 160, 85, "#ffd98e")]
    for x, top, w, col in town:
        s.add(R(x, top, w, 250 - top + 20, 6, col, None))
        s.add(R(x + w * 0.62, top, w * 0.38, 250 - top + 20, 0, dark(col, 0.12), None))
        for wy in range(int(top) + 18, 235, 34):
            s.add(R(x + 12, wy, 12, 16, 3, "#fff8e6", None), R(x + w - 26, wy, 12, 16, 3, "#fff8e6", None))
    for x, h, col in [(40, 120, "#6fc35a"), (300, 100, "#5fb84f"), (430, 130, "#6fc35a"), (760, 110, "#5fb84f"),
                      (1120, 125, "#6fc35a"), (1450, 105, "#5fb84f")]:
        s.add(tree(x, 275, h, col))
    s.add(R(0, 270, W, WINDOW_BOTTOM - 250, 0, "#e9d3b0", None))  # sidewalk
    s.add(L(0, 272, W, 272, "#d5bb92", 4))
    # truck wall around the window
    red = "#e8524a"
    wall = s.lin([(0, "#f06a58"), (1, "#d9473d")])
    s.add(P("M0 0H%sV%sH0Z M34 48 V%s H%s V48Z" % (W, WINDOW_BOTTOM + 30, WINDOW_BOTTOM + 30, W - 34),
            wall, None, extra='fill-rule="evenodd"'))
    s.add(R(0, 0, W, 48, 0, red, None), R(0, 38, W, 10, 0, dark(red, 0.25), None))
    # window frame (steel)
    s.add(P(rrect_d(34, 48, W - 68, WINDOW_BOTTOM - 18, 18), None, STEEL, 14))
    s.add(P(rrect_d(34, 48, W - 68, WINDOW_BOTTOM - 18, 18), None, OUT, 3))
    s.add(P(rrect_d(27, 41, W - 54, WINDOW_BOTTOM - 4, 24), None, OUT, 3))
    # striped awning hanging outside at the top of the window
    stripes = []
    n = 15
    sw_ = (W - 68) / n
    for i in range(n):
        x = 34 + i * sw_
        col = "#fff4dc" if i % 2 else "#ff8a5c"
        stripes.append(P("M%s 48H%sV92Q%s 116 %s 92Z" % (f(x), f(x + sw_), f(x + sw_ / 2), f(x)), col, None))
    s.add(stripes)
    scallop = "M34 48" + "".join("V92Q%s 116 %s 92" % (f(34 + i * sw_ + sw_ / 2), f(34 + (i + 1) * sw_))
                                 for i in range(n)) + "V48Z"
    s.add(P(scallop, None, OUT, 3))
    s.add(P("M34 92" + "".join("Q%s 116 %s 92" % (f(34 + i * sw_ + sw_ / 2), f(34 + (i + 1) * sw_))
                                for i in range(n)), None, dark("#ff8a5c", 0.3), 2, opacity=0.5))
    # kitchen back wall: cream tiles with a mint band
    s.add(R(0, WINDOW_BOTTOM + 30, W, WALL_BOTTOM - WINDOW_BOTTOM - 30, 0, "#fdf1d8", None))
    s.add(tiles(0, WINDOW_BOTTOM + 30, W, WALL_BOTTOM, 50, "#ecd9b8", 2.5))
    s.add(R(0, WALL_BOTTOM - 46, W, 22, 0, "#8fd6c6", None),
          tiles(0, WALL_BOTTOM - 46, W, WALL_BOTTOM - 24, 22, "#74c2b1", 2))
    # warm light falling from the window
    s.add(R(0, WINDOW_BOTTOM + 30, W, 120, 0, s.lin([(0, "#fff3b8", 0.55), (1, "#fff3b8", 0)]), None))
    # worktop: warm butcher block, calm
    top = s.lin([(0, "#e9b77c"), (0.08, "#dea86c"), (1, "#cf9258")])
    s.add(R(0, WALL_BOTTOM, W, 1000 - WALL_BOTTOM, 0, top, None))
    s.add(R(0, WALL_BOTTOM, W, 14, 0, "#f4cf9a", None), R(0, WALL_BOTTOM + 14, W, 8, 0, "#b87c46", None,
                                                             opacity=0.6))
    s.add(planks(0, WALL_BOTTOM + 22, W, 1000, 5, "#c48650", 2.5, seed=3))
    s.add(P("M0 %sH%s" % (WALL_BOTTOM, W), None, OUT, 3))
    s.add(R(0, 0, W, 1000, 0, s.rad([(0, "#fff1c8", 0), (0.75, "#fff1c8", 0), (1, "#7a3b18", 0.25)],
                                     0.5, 0.45, 0.75), None))
    reg("bg_foodtruck", s)


def pendant(x, cord, s):
    brass = "#d9a441"
    return "".join([
        L(x, 0, x, cord, "#3b2418", 3),
        C(x, cord + 70, 95, s.rad([(0, "#ffd98a", 0.55), (1, "#ffd98a", 0)]), None),
        P("M%s %sL%s %sQ%s %s %s %sZ" % (f(x - 12), cord, f(x + 12), cord, f(x + 48), cord + 40, f(x + 46),
                                          cord + 44), None, None),
        P("M%s %sH%sL%s %sH%sZ" % (f(x - 10), cord, f(x + 10), f(x + 44), cord + 42, f(x - 44)), brass, OUT, 3),
        P("M%s %sH%sL%s %sH%sZ" % (f(x + 2), cord, f(x + 10), f(x + 44), cord + 42, f(x + 14)),
          dark(brass, 0.2), None),
        E(x, cord + 46, 24, 8, "#fff2c0", OUT, 2.5),
    ])


def bg_table2():
    s = Svg(15, 10)
    W = 1500
    # steakhouse dining room: deep red wall with stripes, dark wood wainscot
    s.add(R(0, 0, W, WINDOW_BOTTOM + 30, 0, s.lin([(0, "#7c2a26"), (1, "#9c3a2f")]), None))
    d = "".join("M%s 0V%s" % (x, WINDOW_BOTTOM) for x in range(30, W, 60))
    s.add(P(d, None, "#8c332c", 16))
    # windows with an evening sky
    for wx in (330, 1020):
        s.add(R(wx, 40, 150, 170, 14, s.lin([(0, "#3d4d8a"), (0.6, "#c86a7a"), (1, "#f7b07a")]), None))
        s.add(C(wx + 110, 80, 14, "#fff1c9", None, opacity=0.9))
        s.add(P("M%s 210 L%s 160 L%s 175 L%s 140 L%s 170 L%s 150 L%s 210Z" % (
            wx, wx + 30, wx + 55, wx + 80, wx + 105, wx + 130, wx + 150), "#4a2f4a", None, opacity=0.8))
        s.add(R(wx, 40, 150, 170, 14, None, "#5b3a24", 12), R(wx, 40, 150, 170, 14, None, OUT, 3))
        s.add(L(wx + 75, 40, wx + 75, 210, "#5b3a24", 8), L(wx, 125, wx + 150, 125, "#5b3a24", 8))
    # framed pictures: a longhorn and a grill
    for fx, kind in ((110, 0), (690, 1), (1270, 0)):
        s.add(R(fx, 70, 130, 100, 8, "#f3dfb4", "#c08a3c", 10), R(fx - 5, 65, 140, 110, 10, None, OUT, 3))
        if kind == 0:  # desert with a mesa and a cactus
            s.add(R(fx, 70, 130, 100, 8, s.lin([(0, "#ffd58a"), (1, "#ffb36b")]), None),
                  C(fx + 95, 100, 13, "#fff1c9", None),
                  P("M%s 170 V135 H%s L%s 118 H%s L%s 140 H%s V170Z" % (
                      fx, fx + 20, fx + 30, fx + 62, fx + 72, fx + 130), "#c8643e", None),
                  P("M%s 170 V125 M%s 150 V138 H%s M%s 145 V132 H%s" % (
                      fx + 100, fx + 88, fx + 100, fx + 112, fx + 100), None, "#4f8a3a", 7),
                  R(fx, 70, 130, 100, 8, None, "#c08a3c", 10))
        else:
            s.add(E(fx + 65, 125, 40, 22, "#3b2a24", None), L(fx + 45, 147, fx + 35, 165, "#3b2a24", 5),
                  L(fx + 85, 147, fx + 95, 165, "#3b2a24", 5),
                  P("M%s 95 q8 -10 0 -20 M%s 95 q8 -10 0 -20 M%s 95 q8 -10 0 -20" % (
                      fx + 50, fx + 65, fx + 80), None, "#e8524a", 4))
    # pendant lamps
    for x in (230, 560, 870, 1190):
        s.add(pendant(x, 40, s))
    # wainscot (dark wood) behind the counter
    s.add(R(0, 230, W, WINDOW_BOTTOM - 200, 0, s.lin([(0, "#6b4329"), (1, "#5a3822")]), None))
    s.add(R(0, 230, W, 12, 0, "#8b5a36", None), L(0, 230, W, 230, OUT, 3))
    s.add(P("".join("M%s 255V%s" % (x, WINDOW_BOTTOM + 30) for x in range(0, W + 1, 125)), None, "#4e301d", 4))
    # kitchen back wall: terracotta bricks
    s.add(R(0, WINDOW_BOTTOM + 30, W, WALL_BOTTOM - WINDOW_BOTTOM - 30, 0, "#c9744f", None))
    s.add(bricks(0, WINDOW_BOTTOM + 30, W, WALL_BOTTOM, 90, 30, "#a95c3d", 3))
    s.add(R(0, WINDOW_BOTTOM + 30, W, WALL_BOTTOM - WINDOW_BOTTOM - 30, 0,
            s.lin([(0, "#3a1a10", 0.35), (0.4, "#3a1a10", 0), (1, "#ffd08a", 0.12)]), None))
    # brass rail at the wall's foot
    s.add(R(0, WALL_BOTTOM - 26, W, 12, 6, "#d9a441", OUT, 2.5), R(0, WALL_BOTTOM - 24, W, 3, 0, "#f5d58a", None))
    # worktop: dark walnut, calm
    s.add(R(0, WALL_BOTTOM, W, 1000 - WALL_BOTTOM, 0, s.lin([(0, "#9a6440"), (0.1, "#8a5634"), (1, "#70442a")]),
            None))
    s.add(R(0, WALL_BOTTOM, W, 14, 0, "#a86e44", None))
    s.add(planks(0, WALL_BOTTOM + 14, W, 1000, 5, "#66402a", 2.5, seed=7))
    s.add(P("M0 %sH%s" % (WALL_BOTTOM, W), None, OUT, 3))
    s.add(R(0, 0, W, 1000, 0, s.rad([(0, "#ffd08a", 0.1), (0.7, "#ffd08a", 0), (1, "#2a120a", 0.22)],
                                     0.5, 0.45, 0.75), None))
    reg("bg_table2", s)


def counter(name, top_col, top_edge, front, front_dark, trim, rail=False):
    s = Svg(15, 1.3)
    W = 1500
    s.add(R(0, 34, W, 96, 0, s.lin([(0, front), (1, front_dark)]), None))
    # panels on the front
    for x in range(20, W, 250):
        s.add(R(x, 54, 210, 54, 12, dark(front, 0.08), None), R(x, 54, 210, 8, 4, light(front, 0.2), None,
                                                               opacity=0.6))
    s.add(R(0, 116, W, 14, 0, dark(front_dark, 0.2), None))
    if rail:
        s.add(R(0, 82, W, 12, 6, trim, OUT, 3), R(0, 84, W, 3, 0, light(trim, 0.5), None))
    else:
        s.add(R(0, 86, W, 9, 0, trim, None))
    s.add(L(0, 128, W, 128, OUT, 4))
    # rounded top slab
    s.add(R(-10, 6, W + 20, 34, 16, top_col, OUT, SW))
    s.add(R(-10, 26, W + 20, 14, 8, top_edge, None))
    s.add(R(10, 12, W - 20, 6, 3, light(top_col, 0.6), None, opacity=0.8))
    s.add(R(-10, 6, W + 20, 34, 16, None, OUT, SW))
    reg(name, s)


def seat(name, cushion, metal):
    """A bar stool seen across the counter: its back rest and cushion top peek out."""
    s = Svg(1.4, 1.2)
    s.add(R(62, 60, 16, 60, 4, metal, OUT, 3))
    s.add(R(66, 62, 4, 56, 2, light(metal, 0.5), None))
    s.add(P(rrect_d(18, 10, 104, 62, 30), cushion, None))
    s.add(P("M18 46 Q70 86 122 46 V50 Q122 72 92 72 H48 Q18 72 18 50Z", dark(cushion, 0.2), None))
    s.add(R(34, 20, 40, 10, 5, light(cushion, 0.45), None))
    s.add(P(rrect_d(18, 10, 104, 62, 30), None, OUT, SW))
    s.add(L(70, 24, 70, 60, dark(cushion, 0.28), 3))
    s.add(E(70, 100, 46, 12, metal, OUT, 3), E(60, 97, 20, 4, light(metal, 0.5), None))
    reg(name, s)


def build():
    bg_foodtruck()
    bg_table2()
    counter("counter", "#f5f7f8", STEEL_DARK, "#ef6a5a", "#d44a3e", "#fff4dc")
    counter("counter_t2", "#a86e44", "#7a4a2c", "#6b4329", "#553420", "#d9a441", rail=True)
    seat("seat", "#e8524a", STEEL)

"""The screens around the kitchens: title, loading, world map and level-select backgrounds, the logo,
the restaurants on the map with their locks, tags and the unlock panel."""
import math

from svgkit import (Svg, P, E, C, R, L, G, PL, OUT, SW, mix, dark, light, rrect_d, crescent_d, star_d,
                    shaded_circle, f, embed, recolour, GOLD, GOLD_DARK, GOLD_LIGHT, STEEL,
                    CREAM, WHITE)
from registry import reg, padlock
import hud
import ui
import food
import scenes

TRUCK_RED = "#e8524a"
STEAK_WALL = "#8c332c"
DARK_WOOD = "#5a3822"
BRASS = "#d9a441"


# --- logo: letters as stroked skeletons ------------------------------------------
# Each letter is a centre line drawn with a fat round stroke, so the shapes come out chunky and soft.
# (a, b) is the top-left of the centre-line box, w x h its size.
def _letter(ch, a, b, w, h):
    r, bt = a + w, b + h
    cx, cy = a + w / 2, b + h / 2
    rx, ry = w / 2, h / 2
    if ch == "C":
        k = math.radians(42)
        x1, y1 = cx + rx * math.cos(k), cy - ry * math.sin(k)
        return "M%s %sA%s %s 0 1 0 %s %s" % (f(x1), f(y1), f(rx), f(ry), f(x1), f(2 * cy - y1))
    if ch == "O":
        return "M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ" % (f(a), f(cy), f(rx), f(ry), f(r), f(cy), f(rx),
                                                              f(ry), f(a), f(cy))
    if ch == "U":
        return "M%s %sV%sA%s %s 0 0 0 %s %sV%s" % (f(a), f(b), f(bt - rx), f(rx), f(rx), f(r), f(bt - rx), f(b))
    if ch == "N":
        return "M%s %sV%sL%s %sV%s" % (f(a), f(bt), f(b), f(r), f(bt), f(b))
    if ch == "T":
        return "M%s %sH%sM%s %sV%s" % (f(a - 4), f(b), f(r + 4), f(cx), f(b), f(bt))
    if ch == "E":
        return "M%s %sH%sV%sH%sM%s %sH%s" % (f(r), f(b), f(a), f(bt), f(r), f(a), f(cy), f(r - w * 0.18))
    if ch == "R":
        bx = a + w * 0.42
        return "M%s %sV%sH%sA%s %s 0 0 1 %s %sH%sM%s %sL%s %s" % (
            f(a), f(bt), f(b), f(bx), f(w * 0.58), f(h * 0.26), f(bx), f(b + h * 0.52), f(a), f(bx), f(b + h * 0.52),
            f(r), f(bt))
    if ch == "S":
        return "M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %s" % (
            f(r), f(b + h * 0.14), f(r - w * 0.2), f(b - h * 0.04), f(a), f(b - h * 0.02), f(a), f(b + h * 0.25),
            f(a), f(b + h * 0.5), f(r), f(b + h * 0.44), f(r), f(b + h * 0.73),
            f(r), f(bt + h * 0.03), f(a + w * 0.1), f(bt + h * 0.03), f(a), f(bt - h * 0.14))
    if ch == "H":
        return "M%s %sV%sM%s %sV%sM%s %sH%s" % (f(a), f(b), f(bt), f(r), f(b), f(bt), f(a), f(cy), f(r))
    raise ValueError(ch)


def word(text, x0, y0, w, h, gap, arc=0.0):
    """Centre lines of a row of letters; arc lifts the middle of the row (a friendly bulge)."""
    d = []
    n = len(text)
    for i, ch in enumerate(text):
        t = (i + 0.5) / n * 2 - 1
        lift = arc * (1 - t * t)
        ww = w * (1.12 if ch in "OCU" else 0.78 if ch == "T" else 1.0)
        d.append(_letter(ch, x0, y0 - lift, ww, h))
        x0 += ww + gap
    return "".join(d)


def letters(s, d, t, depth, cream=CREAM, low="#ffcf7a"):
    """Chunky cartoon letters: a brown block underneath for depth, the brown outline, a warm lower tone
    and the cream face shifted up and left (light from the top left)."""
    o = 6
    s.add(P(d, None, OUT, t + 2 * o, extra='transform="translate(0 %s)"' % f(depth)))
    s.add(P(d, None, OUT, t + 2 * o))
    s.add(P(d, None, low, t))
    s.add(P(d, None, cream, t - 8, extra='transform="translate(-1.5 -3)"'))


def small_burger(s, x, y, k):
    for pic in (food.bottom_bun(0), food.burger_patty(0), food.cheese(0), food.salad(0), food.top_bun(1)):
        embed(s, pic, x, y, k)


def logo():
    s = Svg(9.0, 3.4)
    W, H = s.W, s.H
    # orange sign behind COUNTER
    s.add(P(rrect_d(128, 26, 644, 150, 60), "#3a2418", None, opacity=0.25, extra='transform="translate(6 10)"'))
    s.add(P(rrect_d(128, 22, 644, 150, 60), "#ff9f1c", OUT, 7))
    s.add(P(rrect_d(134, 120, 632, 46, 30), "#e07800", None))
    s.add(P(rrect_d(170, 34, 420, 16, 8), "#ffc870", None))
    s.add(P(rrect_d(128, 22, 644, 150, 60), None, OUT, 7))
    # red ribbon banner behind RUSH, with folded tails
    by, bh = 178, 122
    for sgn, xe in ((-1, 212), (1, 688)):
        xt = xe + sgn * 112
        s.add(P("M%s %sH%sL%s %sL%s %sH%sZ" % (xe, by + 22, xt, xt - sgn * 32, by + 22 + bh / 2, xt, by + 22 + bh,
                                                xe), "#c23530", OUT, 6))
        s.add(P("M%s %sL%s %sL%s %sZ" % (xe, by + bh, xe + sgn * 34, by + bh + 22, xe, by + bh + 22), "#8e2622",
                OUT, 4))
    band = "M212 %s Q450 %s 688 %s V%s Q450 %s 212 %sZ" % (by, by - 26, by, by + bh, by + bh - 26, by + bh)
    s.add(P(band, "#e8524a", None))
    s.add(P("M212 %s Q450 %s 688 %s V%s Q450 %s 212 %sZ" % (by + bh - 24, by + bh - 50, by + bh - 24, by + bh,
                                                           by + bh - 26, by + bh), "#c23530", None))
    s.add(P("M232 %s Q450 %s 668 %s" % (by + 12, by - 10, by + 12), None, "#ff8f82", 6))
    s.add(P(band, None, OUT, 7))
    # the name: COUNTER on the sign, RUSH on the banner, bigger
    letters(s, word("COUNTER", 178, 50, 56, 84, 24, arc=8), 24, 9)
    letters(s, word("RUSH", 258, 190, 66, 84, 40, arc=10), 27, 10)
    # a burger on the left, a coffee on the right
    small_burger(s, 2, 176, 1.15)
    embed(s, food.coffee(1, True), 760, 172, 1.85)
    for x, y, r in ((112, 30, 12), (800, 150, 10), (70, 150, 8)):
        s.add(P(star_d(x, y, r, r * 0.3, 4, -90), GOLD_LIGHT, OUT, 2))
    return s


# --- title / loading bits ------------------------------------------------------------
def button_play_big():
    s = Svg(4.0, 1.4)
    W, H = s.W, s.H
    col = "#5cc93a"
    s.add(P(rrect_d(6, 20, W - 12, H - 24, 58), dark(col, 0.5), None))
    s.add(P(rrect_d(6, 6, W - 12, H - 26, 57), col, OUT, 6))
    s.add(P(rrect_d(16, H - 62, W - 32, 34, 17), dark(col, 0.16), None))
    s.add(P(rrect_d(34, 16, W - 68, 26, 13), light(col, 0.45), None))
    s.add(C(44, 29, 6, WHITE, None, opacity=0.85))
    s.add(P(rrect_d(6, 6, W - 12, H - 26, 57), None, OUT, 6))
    return s


def loading_bar(fill):
    s = Svg(8.0, 0.7)
    W, H = s.W, s.H
    if not fill:
        s.add(P(rrect_d(4, 6, W - 8, H - 8, 30), "#3a2418", None, opacity=0.35))
        s.add(P(rrect_d(4, 4, W - 8, H - 10, 28), "#6b4a35", OUT, 5))
        s.add(P(rrect_d(13, 13, W - 26, H - 28, 21), "#4a2f22", None))
        s.add(P(rrect_d(13, 13, W - 26, 10, 5), "#3a2418", None))
        return s
    g = s.lin([(0, "#fff08a"), (0.45, "#ffcc33"), (1, "#ff9f1c")], 0, 0, 0, 1)
    s.add(P(rrect_d(13, 13, W - 26, H - 28, 21), g, None))
    s.add(P(rrect_d(30, 17, W - 60, 8, 4), "#fffbe0", None, opacity=0.85))
    s.add(P(rrect_d(13, H - 26, W - 26, 11, 6), "#e07800", None, opacity=0.6))
    # diagonal candy stripes, drawn as a light band pattern
    d = "".join("M%s 13 l18 0 l-22 %s l-18 0Z" % (f(x), f(H - 28)) for x in range(50, int(W) - 30, 56))
    s.add(P(d, "#ffffff", None, opacity=0.18))
    return s


def panel_tip():
    s = Svg(10.0, 1.5)
    W, H = s.W, s.H
    body = ("M34 6 H%s Q%s 6 %s 34 V%s Q%s %s %s %s H120 L92 %s L98 %s H34 Q6 %s 6 %s V34 Q6 6 34 6Z" % (
        f(W - 34), f(W - 6), f(W - 6), f(H - 44), f(W - 6), f(H - 16), f(W - 34), f(H - 16), f(H - 2), f(H - 16),
        f(H - 16), f(H - 44)))
    s.add(P(body, "#3a2418", None, opacity=0.3, extra='transform="translate(5 5)"'))
    s.add(P(body, CREAM, None))
    s.add(P(rrect_d(6, H - 50, W - 12, 34, 16), "#f3dfbc", None))
    s.add(P(rrect_d(24, 14, W - 48, 12, 6), "#fffaf0", None))
    s.add(P(body, None, OUT, 6))
    # a lightbulb badge at the left: the tip text goes right of it
    s.add(C(70, 62, 40, "#ffcc33", OUT, 5))
    s.add(P(crescent_d(70, 62, 35, 35, -5, -7), GOLD_DARK, None))
    s.add(P("M70 38 C56 38 50 48 50 58 C50 68 60 72 60 80 H80 C80 72 90 68 90 58 C90 48 84 38 70 38Z",
            "#fffaf0", OUT, 3.5))
    s.add(R(61, 80, 18, 10, 3, STEEL, OUT, 3), P("M64 64 L70 56 L76 64", None, GOLD_DARK, 3))
    return s


# --- backgrounds --------------------------------------------------------------------
def bunting(s, y, amp, cols, n=14, x0=-10, x1=1510):
    d = "M%s %s" % (x0, y)
    step = (x1 - x0) / n
    out = []
    for i in range(n):
        xa, xb = x0 + i * step, x0 + (i + 1) * step
        d += " Q%s %s %s %s" % (f((xa + xb) / 2), f(y + amp), f(xb), y)
        for j in range(3):
            fx = xa + step * (0.2 + 0.3 * j)
            t = (fx - xa) / step
            fy = y + amp * 2 * t * (1 - t) * 1.0
            out.append(PL([(fx - 22, fy), (fx + 22, fy), (fx, fy + 50)], cols[(i * 3 + j) % len(cols)], OUT, 2.5))
    s.add(P(d, None, OUT, 2.5))
    s.add(out)


def sun_rays(s, cx, cy, n, r, col, op):
    d = ""
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        d += "M%s %sL%s %sL%s %sZ" % (f(cx), f(cy), f(cx + r * math.cos(a0)), f(cy + r * math.sin(a0)),
                                      f(cx + r * math.cos(a1)), f(cy + r * math.sin(a1)))
    s.add(P(d, col, None, opacity=op))


def truck_side(s, x, y, k=1.0, awning=True):
    """A side view of the food truck (x, y: left end of the wheel line)."""
    def T(v):
        return v * k
    g = []
    g += [E(T(150), T(6), T(160), T(12), "#3a2418", None, opacity=0.18)]
    g += [P("M0 -20 V-150 Q0 -170 20 -170 H220 Q236 -170 244 -150 L300 -90 V-20Z", TRUCK_RED, OUT, 4)]
    g += [P("M0 -58 H300 V-20 H0Z", "#c23530", None)]
    g += [P("M240 -150 L282 -100 H240Z", "#bfe8f7", OUT, 3)]
    g += [R(40, -140, 160, 66, 8, "#fff4dc", OUT, 3)]
    g += [R(50, -132, 140, 50, 6, "#ffe3b0", None)]
    if awning:
        for i in range(6):
            col = "#fff4dc" if i % 2 else "#ff8a5c"
            xx = 30 + i * 30
            g += [P("M%s -150 H%s V-128 Q%s -114 %s -128Z" % (xx, xx + 30, xx + 15, xx), col, OUT, 2.5)]
    g += [P("M0 -58 V-150 Q0 -170 20 -170 H220 Q236 -170 244 -150 L300 -90 V-20 H0Z", None, OUT, 4)]
    for wx in (62, 238):
        g += [C(wx, -20, 24, "#4a3a34", OUT, 4)]
        g += [C(wx, -20, 10, STEEL, None)]
    s.add(G(g, "translate(%s %s) scale(%s)" % (f(x), f(y), f(k))))


def steakhouse_small(s, x, y, k=1.0):
    """A far-away steakhouse front (x, y: bottom centre)."""
    g = [P("M-150 0 V-150 H150 V0Z", "#c9744f", OUT, 4),
         scenes.bricks(-148, -148, 148, -2, 40, 16, "#a95c3d", 2),
         P("M-170 -150 L0 -220 L170 -150Z", STEAK_WALL, OUT, 4),
         R(-80, -210, 160, 44, 10, DARK_WOOD, OUT, 3), R(-66, -200, 132, 24, 6, BRASS, None),
         R(-30, -96, 60, 96, 6, DARK_WOOD, OUT, 3), C(16, -48, 4, BRASS, None),
         R(-128, -110, 70, 54, 6, "#ffe08a", OUT, 3), R(58, -110, 70, 54, 6, "#ffe08a", OUT, 3),
         L(-93, -110, -93, -56, OUT, 3), L(93, -110, 93, -56, OUT, 3),
         P("M-136 -112 H-50 L-60 -132 H-126Z M50 -112 H136 L126 -132 H60Z", "#e8524a", OUT, 3)]
    s.add(G(g, "translate(%s %s) scale(%s)" % (f(x), f(y), f(k))))


def bg_menu():
    s = Svg(15, 10)
    W = 1500
    s.add(R(0, 0, W, 1000, 0, s.lin([(0, "#5cc6f2"), (0.55, "#bfeafb"), (0.75, "#fff1c9")]), None))
    sun_rays(s, 750, 420, 18, 1000, "#ffffff", 0.13)
    s.add(C(750, 420, 330, s.rad([(0, "#fff8d6", 0.8), (1, "#fff8d6", 0)]), None))
    for cx, cy, k in ((200, 150, 70), (1290, 120, 60), (1010, 250, 40), (420, 290, 36)):
        s.add(scenes.cloud(cx, cy, k))
    # far hills and town
    s.add(P("M0 600 Q200 520 420 570 T860 560 T1260 550 T1500 565 V700 H0Z", "#b6e39a", None))
    town = [(40, 470, 90, "#f7c59f"), (140, 430, 70, "#ffd98e"), (1200, 450, 80, "#f3a8a0"),
            (1290, 420, 70, "#b9d8f0"), (1370, 470, 100, "#ffe3b3")]
    for x, top, w, col in town:
        s.add(R(x, top, w, 650 - top, 8, col, None), R(x + w * 0.62, top, w * 0.38, 650 - top, 0, dark(col, 0.1),
                                                          None))
        for wy in range(top + 20, 630, 40):
            s.add(R(x + 14, wy, 14, 18, 3, "#fff8e6", None), R(x + w - 30, wy, 14, 18, 3, "#fff8e6", None))
    for x, h, col in ((300, 150, "#6fc35a"), (380, 110, "#5fb84f"), (1110, 140, "#6fc35a"), (1470, 120, "#5fb84f")):
        s.add(scenes.tree(x, 680, h, col))
    # street
    s.add(R(0, 680, W, 60, 0, "#e9d3b0", None), L(0, 682, W, 682, "#d5bb92", 4))
    s.add(R(0, 720, W, 130, 0, s.lin([(0, "#8a949e"), (1, "#737c86")]), None))
    s.add(R(0, 720, W, 8, 0, "#c9b08a", None))
    s.add(P("".join("M%s 786h64" % x for x in range(20, W, 140)), None, "#f2e6c8", 8))
    # the warm pavement in front, with a red and cream kerb
    s.add(R(0, 850, W, 150, 0, "#f3dfba", None), scenes.tiles(0, 866, W, 1000, 70, "#e2c89c", 2.5))
    s.add(P("".join("M%s 850h50v16h-50Z" % x for x in range(0, W, 100)), "#e8524a", None))
    s.add(P("".join("M%s 850h50v16h-50Z" % x for x in range(50, W, 100)), "#fff4dc", None))
    s.add(P("M0 850H1500M0 866H1500", None, OUT, 2.5))
    # the food truck (left) and the steakhouse (right) in the distance
    truck_side(s, 60, 760, 1.05)
    steakhouse_small(s, 1270, 712, 0.95)
    # string of bunting across the top
    bunting(s, 20, 60, ["#e8524a", "#ffcc33", "#39b6a8", "#ff9f1c", "#7b6cf0"], n=5)
    s.add(R(0, 0, W, 1000, 0, s.rad([(0, "#ffffff", 0), (0.75, "#ffffff", 0), (1, "#7a3b18", 0.22)],
                                     0.5, 0.45, 0.75), None))
    return s


def bg_loading():
    s = Svg(15, 10)
    W = 1500
    s.add(R(0, 0, W, 1000, 0, "#fdf1d8", None))
    # checker of warm tiles: every other tile a little darker
    d = ""
    for j in range(0, 10):
        for i in range(0, 15):
            if (i + j) % 2:
                d += "M%s %sh100v100h-100Z" % (i * 100, j * 100)
    s.add(P(d, "#f6e2bd", None))
    s.add(scenes.tiles(0, 0, W, 1000, 100, "#e6cfa6", 3))
    # a mint band as in the kitchen
    s.add(R(0, 920, W, 40, 0, "#8fd6c6", None), scenes.tiles(0, 920, W, 960, 40, "#74c2b1", 2))
    s.add(R(0, 0, W, 1000, 0, s.rad([(0, "#fff8e6", 0.85), (0.45, "#fff8e6", 0.35), (0.8, "#fff8e6", 0),
                                      (1, "#6b3418", 0.35)], 0.5, 0.5, 0.72), None))
    return s


def map_tree(x, y, r, col="#5fb84f"):
    return "".join([E(x + r * 0.1, y + r * 0.9, r * 0.8, r * 0.28, "#3a6a2a", None, opacity=0.25),
                    R(x - r * 0.14, y, r * 0.28, r * 0.8, 3, "#9a6a45", None),
                    C(x, y - r * 0.2, r, col, "#3f8a34", 2.5),
                    C(x - r * 0.3, y - r * 0.5, r * 0.38, light(col, 0.3), None)])


def bg_world():
    s = Svg(15, 10)
    W = 1500
    s.add(R(0, 0, W, 1000, 0, s.lin([(0, "#9fdc78"), (1, "#7cc65a")]), None))
    # meadow texture: soft darker patches
    for x, y, rx, ry in ((200, 120, 180, 60), (1280, 160, 200, 70), (760, 880, 260, 60), (120, 880, 150, 50)):
        s.add(E(x, y, rx, ry, "#8ace66", None))
    # the river, from top right to bottom middle
    river = "M1500 260 C1300 300 1180 220 1040 300 C900 380 980 520 860 600 C760 670 720 760 660 860 C620 930 600 960 590 1020"
    s.add(P(river, None, "#5a9fc8", 92), P(river, None, "#7fd3f7", 74))
    s.add(P(river, None, "#c6efff", 6, opacity=0.8, extra='transform="translate(-16 -6)"'))
    # roads: a ring between the lots and the edges of town
    road = "M-20 830 C300 800 420 760 400 700 M400 700 C420 780 600 800 750 790 C900 780 1080 800 1100 700 " \
           "M1100 700 C1120 780 1300 820 1520 820 M400 640 C380 300 300 160 -20 120 " \
           "M1100 640 C1120 300 1200 160 1520 110"
    s.add(P(road, None, "#c9b08a", 64), P(road, None, "#eedcb8", 52))
    s.add(P(road, None, "#fff8e6", 5))
    # bridge where the road crosses the river
    s.add(R(700, 760, 96, 62, 8, "#c77f45", OUT, 3), L(700, 770, 796, 770, "#8a5634", 3),
          L(700, 812, 796, 812, "#8a5634", 3))
    # park with a pond and trees (top middle)
    s.add(E(620, 170, 200, 110, "#6fc35a", "#5aa848", 3))
    s.add(E(600, 180, 70, 36, "#7fd3f7", "#5a9fc8", 3), E(585, 172, 28, 10, "#c6efff", None))
    s.add(E(600, 180, 108, 62, None, "#f2e2c0", 12))
    for x, y in ((520, 238), (688, 124)):  # benches on the path
        s.add(R(x - 16, y - 6, 32, 12, 3, "#c77f45", OUT, 2.5))
    # fields at the bottom corners
    for x0, y0, col in ((90, 880, "#e6cf6a"), (1150, 870, "#b7dd6a")):
        s.add(P(rrect_d(x0, y0, 230, 100, 14), col, "#9a8a4a", 3))
        s.add(P("".join("M%s %sV%s" % (x, y0 + 10, y0 + 90) for x in range(x0 + 20, x0 + 230, 24)), None,
                dark(col, 0.15), 5))
    # flower beds
    for x, y in ((160, 470), (1350, 480), (520, 560), (640, 330), (90, 400), (1240, 770), (880, 120)):
        for i, (dx, dy) in enumerate(((0, 0), (14, 6), (-12, 8), (4, 14), (20, -6))):
            s.add(C(x + dx, y + dy, 5, ("#ff8fb1", "#fff4dc", "#ffcc33")[i % 3], None))
    for x, y, r in ((480, 120, 26), (540, 100, 20), (700, 110, 24), (760, 180, 22), (660, 250, 18),
                    (200, 420, 28), (150, 600, 24), (1320, 420, 28), (1380, 600, 26), (980, 110, 20),
                    (90, 300, 22), (1440, 340, 20), (400, 880, 20), (1080, 860, 22)):
        s.add(map_tree(x, y, r, "#5fb84f" if (x + y) % 3 else "#6fc35a"))
    # little houses dotting the town
    for x, y, col in ((260, 250, "#f7c59f"), (1230, 260, "#b9d8f0"), (1000, 930, "#ffd98e"), (480, 930, "#f3a8a0"),
                      (60, 720, "#ffe3b3"), (1440, 720, "#f7c59f")):
        s.add(R(x - 34, y - 26, 68, 48, 5, col, OUT, 2.5), P("M%s %sL%s %sL%s %sZ" % (
            x - 42, y - 24, x, y - 58, x + 42, y - 24), "#e8524a", OUT, 2.5), R(x - 10, y - 4, 20, 26, 3,
                                                                                  "#8a5634", None))
    # the two lots where the restaurants stand
    for cx in (400, 1100):
        s.add(E(cx, 695, 250, 54, "#3a6a2a", None, opacity=0.2))
        s.add(P(rrect_d(cx - 240, 620, 480, 100, 40), "#e3d3b4", "#b89c72", 3))
        s.add(scenes.tiles(cx - 220, 630, cx + 220, 712, 40, "#d2bd98", 1.5))
        for x in (cx - 226, cx + 226):  # round hedges at the lot's ends
            s.add(C(x, 640, 26, "#4fa843", "#3f8a34", 2.5), C(x - 8, 632, 10, "#7fcf62", None))
    return s


def levels_bg(t2):
    s = Svg(15, 10)
    W = 1500
    if not t2:
        s.add(R(0, 0, W, 1000, 0, s.lin([(0, "#5cc6f2"), (0.5, "#c3ecfb"), (0.62, "#fff1c9")]), None))
        s.add(C(1250, 120, 150, s.rad([(0, "#fff6c8", 0.9), (1, "#fff6c8", 0)]), None), C(1250, 120, 46,
                                                                                          "#fff3b0", None))
        for cx, cy, k in ((220, 110, 60), (700, 80, 48), (1000, 190, 40)):
            s.add(scenes.cloud(cx, cy, k))
        s.add(P("M0 300 Q220 240 460 290 T940 280 T1500 285 V380 H0Z", "#b6e39a", None))
        for x, h, col in ((80, 130, "#6fc35a"), (420, 110, "#5fb84f"), (1080, 140, "#6fc35a"),
                          (1420, 110, "#5fb84f")):
            s.add(scenes.tree(x, 330, h, col))
        # food trucks parked around the park, with string lights
        truck_side(s, 140, 330, 0.8)
        truck_side(s, 1140, 330, 0.8, awning=False)
        d = "M0 200 Q375 270 750 200 Q1125 270 1500 200"
        s.add(P(d, None, OUT, 2.5))
        for i in range(1, 20):
            x = i * 75
            t = (x % 750) / 750
            y = 200 + 70 * 2 * t * (1 - t) * 1.0
            s.add(C(x, y + 6, 8, ("#ffcc33", "#ff8a5c", "#fff4dc")[i % 3], OUT, 2))
        # the calm band: a soft lawn where the level buttons sit
        s.add(R(0, 330, W, 340, 0, s.lin([(0, "#a8e07e"), (1, "#8fd46a")]), None))
        s.add(P("M0 330 H1500", None, "#6fb84f", 4))
        s.add(R(0, 670, W, 330, 0, s.lin([(0, "#f0d9ae"), (1, "#dfc08c")]), None))
        s.add(P("M0 670 H1500", None, "#c9a46c", 4))
        s.add(scenes.tiles(0, 690, W, 1000, 80, "#d8b984", 2))
        for x in range(60, W, 240):
            s.add(E(x, 350, 30, 10, "#9bd872", None), E(x + 120, 648, 26, 8, "#80c85c", None))
    else:
        s.add(R(0, 0, W, 1000, 0, s.lin([(0, "#7c2a26"), (1, STEAK_WALL)]), None))
        s.add(P("".join("M%s 0V330" % x for x in range(30, W, 60)), None, "#9a3b32", 16))
        for x in (250, 750, 1250):
            s.add(scenes.pendant(x, 30, s))
        for wx in (430, 960):
            s.add(R(wx, 80, 110, 150, 12, s.lin([(0, "#3d4d8a"), (0.6, "#c86a7a"), (1, "#f7b07a")]), None))
            s.add(R(wx, 80, 110, 150, 12, None, DARK_WOOD, 10), R(wx, 80, 110, 150, 12, None, OUT, 3),
                  L(wx + 55, 80, wx + 55, 230, DARK_WOOD, 6), L(wx, 155, wx + 110, 155, DARK_WOOD, 6))
        # brass rail, then the calm dark-wood band for the level buttons
        s.add(R(0, 318, W, 16, 8, BRASS, OUT, 2.5), R(0, 321, W, 4, 0, "#f5d58a", None))
        s.add(R(0, 334, W, 332, 0, s.lin([(0, "#6b4329"), (1, DARK_WOOD)]), None))
        s.add(P("".join("M%s 334V666" % x for x in range(0, W + 1, 250)), None, "#4e301d", 4))
        s.add(P("".join("M%s 360H%sV640H%sZ" % (x + 20, x + 230, x + 20) for x in range(0, W, 250)), None,
                "#7a4d30", 3))
        s.add(R(0, 666, W, 16, 8, BRASS, OUT, 2.5), R(0, 669, W, 4, 0, "#f5d58a", None))
        # floor: warm wooden boards
        s.add(R(0, 682, W, 318, 0, s.lin([(0, "#9a6440"), (1, "#70442a")]), None))
        s.add(scenes.planks(0, 682, W, 1000, 4, "#66402a", 2.5, seed=5))
    s.add(R(0, 0, W, 1000, 0, s.rad([(0, "#ffffff", 0), (0.72, "#ffffff", 0), (1, "#3a1a0a", 0.25)],
                                     0.5, 0.5, 0.75), None))
    return s


# --- the restaurants on the map -------------------------------------------------------------
def world_truck():
    s = Svg(4.2, 3.4)
    s.add(E(210, 318, 190, 18, "#3a2418", None, opacity=0.22))
    g = []
    body = "M30 296 V110 Q30 80 60 80 H300 Q324 80 336 104 L396 196 V296Z"
    g += [P(body, TRUCK_RED, None)]
    g += [P("M30 240 H396 V296 H30Z", "#c23530", None)]
    g += [P("M330 92 Q340 100 346 110 L396 190 V296 H360 V200Z", dark(TRUCK_RED, 0.12), None)]
    g += [R(50, 92, 230, 8, 4, light(TRUCK_RED, 0.45), None)]
    # cab window
    g += [P("M322 112 L378 192 H322Z", "#bfe8f7", OUT, 3.5), P("M330 130 L344 150", None, WHITE, 5)]
    # serving window with a cook's counter
    g += [R(60, 130, 230, 100, 10, "#fff4dc", OUT, 4)]
    g += [R(70, 140, 210, 64, 6, "#ffe3b0", None)]
    # the cook at the window, smiling under a puffy hat
    g += [R(104, 200, 52, 20, 8, WHITE, OUT, 3), C(130, 186, 18, "#ffd2ae", OUT, 3),
          C(123, 186, 2.6, OUT, None), C(137, 186, 2.6, OUT, None), P("M123 194 Q130 200 137 194", None, OUT, 2.5),
          C(119, 193, 3.5, "#ff9f8a", None), C(141, 193, 3.5, "#ff9f8a", None),
          P("M114 174 V166 Q102 162 106 152 Q110 144 119 148 Q122 138 130 138 Q138 138 141 148 Q150 144 154 152 "
            "Q158 162 146 166 V174Z", WHITE, OUT, 3), L(114, 168, 146, 168, "#dfe6ea", 3)]
    # a burger and a drink waiting on the serving shelf
    g += [P("M206 216 Q206 200 222 200 Q238 200 238 216Z", "#f2a950", OUT, 2.5), R(204, 214, 36, 6, 3, "#8a4a2b", None),
          P("M252 218 L256 192 H272 L276 218Z", "#ffa62b", OUT, 2.5), L(266, 192, 270, 180, OUT, 3)]
    g += [R(56, 218, 238, 18, 6, STEEL, OUT, 3)]
    # awning stripes
    for i in range(8):
        col = "#fff4dc" if i % 2 else "#ff8a5c"
        x = 44 + i * 32
        g += [P("M%s 110 H%s V138 Q%s 156 %s 138Z" % (x, x + 32, x + 16, x), col, OUT, 3)]
    g += [P(body, None, OUT, SW)]
    # a burger sign on the roof
    g += [R(120, 30, 120, 54, 14, "#ffcc33", OUT, 4), L(150, 84, 150, 80, OUT, 4)]
    g += [P("M142 62 Q142 40 180 40 Q218 40 218 62Z", "#f2a950", OUT, 3), R(140, 62, 80, 6, 3, "#8fd14f", None),
             R(140, 66, 80, 8, 3, "#8a4a2b", OUT, 2.5), R(142, 72, 76, 6, 3, "#f2a950", OUT, 2.5)]
    for wx in (100, 320):
        g += [C(wx, 296, 30, "#4a3a34", OUT, 4), C(wx, 296, 13, STEEL, OUT, 2.5)]
    s.add(g)
    return s


def steakhouse(open_):
    s = Svg(4.2, 3.4)
    s.add(E(210, 324, 196, 16, "#3a2418", None, opacity=0.22))
    wall_top = 110
    s.add(R(34, wall_top, 352, 212, 6, "#c9744f", None))
    s.add(scenes.bricks(36, wall_top + 4, 384, 320, 44, 20, "#a95c3d", 2))
    s.add(R(340, wall_top, 46, 212, 0, "#3a1a10", None, opacity=0.15))
    s.add(R(34, wall_top, 352, 212, 6, None, OUT, SW))
    # roof and the blank sign board
    s.add(P("M14 118 L60 58 H360 L406 118Z", STEAK_WALL, OUT, SW))
    s.add(P("M14 118 L22 108 H398 L406 118Z", dark(STEAK_WALL, 0.3), None))
    s.add(P(rrect_d(110, 22, 200, 58, 14), DARK_WOOD, OUT, SW), P(rrect_d(120, 32, 180, 38, 9), BRASS, None))
    s.add(P(star_d(210, 51, 14, 6, 5, -90), "#fff4dc", OUT, 2.5))
    glass = "#ffe08a" if open_ else "#6c7a86"
    for wx in (54, 276):
        s.add(R(wx, 150, 90, 76, 8, glass, OUT, 3.5))
        if open_:
            s.add(R(wx + 6, 156, 78, 20, 4, "#fff6c8", None), E(wx + 45, 222, 38, 6, "#ffb84a", None))
        s.add(L(wx + 45, 150, wx + 45, 226, OUT, 3), L(wx, 188, wx + 90, 188, OUT, 3))
        s.add(P("M%s 152 H%s L%s 128 H%sZ" % (wx - 8, wx + 98, wx + 88, wx + 2), "#e8524a", OUT, 3))
        s.add(P("".join("M%s 128 L%s 152" % (wx + 2 + i * 17, wx - 2 + i * 18) for i in range(1, 6)), None,
                "#fff4dc", 5))
    # door
    if open_:
        s.add(R(168, 184, 84, 138, 8, "#ffd36b", OUT, SW))
        s.add(R(176, 196, 68, 126, 4, "#ffe9a8", None))
        s.add(P("M168 188 L148 200 V322 H168Z", DARK_WOOD, OUT, 3.5))
        for x in (150, 270):  # lamps lit beside the door
            s.add(C(x, 200, 30, s.rad([(0, "#fff6c8", 0.9), (1, "#fff6c8", 0)]), None))
            s.add(R(x - 3, 204, 6, 12, 2, DARK_WOOD, OUT, 2), C(x, 198, 9, "#fff6c8", OUT, 2.5))
        s.add(P("M150 322 H270 L286 334 H134Z", "#e8524a", OUT, 3))  # welcome mat
    else:
        s.add(R(168, 184, 84, 138, 8, DARK_WOOD, OUT, SW))
        s.add(L(210, 190, 210, 320, "#3f2616", 3), C(230, 256, 5, BRASS, None))
        for y, a in ((214, -12), (262, 10), (300, -6)):  # boards nailed across
            s.add(R(150, y, 120, 20, 4, "#b48a5c", OUT, 3, extra='transform="rotate(%d 210 %d)"' % (a, y + 10)))
        for x in (54, 276):
            s.add(L(x + 4, 154, x + 86, 222, "#8a9aa6", 5))
    s.add(P("M30 322 H390", None, OUT, SW))
    if not open_:
        return drained(s)
    # sparkles that say: ready for guests
    for x, y, r in ((40, 40, 12), (384, 60, 10)):
        s.add(P(star_d(x, y, r, r * 0.3, 4, -90), GOLD_LIGHT, OUT, 2))
    return s


def drained(s):
    """The closed steakhouse: colours drained most of the way towards a cool dusty grey."""
    def fade(c):
        lum = sum(int(c[i:i + 2], 16) * w for i, w in ((1, 0.3), (3, 0.59), (5, 0.11)))
        grey = "#%02x%02x%02x" % (int(lum * 0.9 + 12), int(lum * 0.9 + 14), int(lum * 0.9 + 18))
        return mix(c, grey, 0.7) if c.lower() != OUT else c
    s.body = [recolour(b, fade) for b in s.body]
    s.defs = [recolour(d, fade) for d in s.defs]
    return s


def lock_badge(kind):
    s = Svg(1.2, 1.2)
    c = 60
    s.add(C(c, c + 4, 54, "#3a2418", None, opacity=0.3))
    s.add(C(c, c, 54, "#fff4dc", OUT, 5))
    s.add(C(c, c, 44, "#6b4a35" if kind == "xp" else "#5a3825", None))
    s.add(P(crescent_d(c, c, 44, 44, -6, -8), "#3f2a1e", None))
    s.add(padlock(c - 4, c - 6, 44))
    if kind == "xp":
        s.add(hud.xp_star_shape(88, 86, 24))
    else:
        s.add(hud.coin_shape(88, 86, 22, 3.5))
    return s


def tag(col):
    s = Svg(2.6, 0.7)
    W, H = s.W, s.H
    for x in (90, W - 90):
        s.add(L(x, 0, x, 22, OUT, 5), L(x, 0, x, 22, "#c9d3da", 2))
    s.add(P(rrect_d(6, 16, W - 12, H - 22, 20), dark(col, 0.45), None, extra='transform="translate(0 4)"'))
    s.add(P(rrect_d(6, 14, W - 12, H - 22, 20), col, OUT, SW))
    s.add(P(rrect_d(14, H - 30, W - 28, 14, 7), dark(col, 0.15), None))
    s.add(P(rrect_d(20, 20, W - 40, 8, 4), light(col, 0.45), None))
    s.add(P(rrect_d(6, 14, W - 12, H - 22, 20), None, OUT, SW))
    for x in (90, W - 90):
        s.add(C(x, 24, 5, GOLD, OUT, 2))
    return s


def req_medal(met):
    s = Svg(1.4, 1.4)
    c = 70
    col = "#5cc93a" if met else "#a9a39c"
    s.add(C(c, c + 5, 62, "#3a2418", None, opacity=0.3))
    s.add(P(star_d(c, c, 64, 56, 16, -90, 0.3), GOLD if met else "#d2cbc2", OUT, 4))
    s.add(shaded_circle(c, c, 48, col))
    s.add(C(c, c, 40, None, light(col, 0.4), 3))
    if met:
        s.add(P("M46 72 L62 88 L94 54", None, OUT, 18), P("M46 72 L62 88 L94 54", None, WHITE, 10))
    else:
        s.add(padlock(c, c - 4, 44))
    return s


def panel_unlock():
    s = ui.panel(8.0, 6.0, "#e8524a")
    # a little key emblem between the ribbon and the content box
    x, y = s.W / 2 - 5, 46 + 85
    s.add(C(x - 30, y, 20, GOLD, OUT, 4), C(x - 30, y, 8, "#ffe8c4", OUT, 3))
    s.add(P("M%s %sH%sV%sM%s %sV%s" % (x - 10, y, x + 40, y + 14, x + 26, y, y + 10), None, OUT, 12))
    s.add(P("M%s %sH%sV%sM%s %sV%s" % (x - 10, y, x + 40, y + 14, x + 26, y, y + 10), None, GOLD, 6))
    return s


def build():
    reg("logo", logo())
    reg("button_play_big", button_play_big())
    reg("loading_bar_back", loading_bar(False))
    reg("loading_bar_fill", loading_bar(True))
    reg("panel_tip", panel_tip())
    reg("bg_menu", bg_menu())
    reg("bg_loading", bg_loading())
    reg("bg_world", bg_world())
    reg("bg_levels_t1", levels_bg(False))
    reg("bg_levels_t2", levels_bg(True))
    reg("world_t1", world_truck())
    reg("world_t2_closed", steakhouse(False))
    reg("world_t2_open", steakhouse(True))
    reg("world_lock_xp", lock_badge("xp"))
    reg("world_lock_buy", lock_badge("buy"))
    reg("tag_closed", tag("#e8524a"))
    reg("tag_open", tag("#5cc93a"))
    reg("req_level_locked", req_medal(False))
    reg("req_level_met", req_medal(True))
    reg("panel_unlock", panel_unlock())

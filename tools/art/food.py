"""Menu item pictures (for plates and order bubbles) with their upgrade looks.

Pieces of one dish share one frame so they can simply be drawn on top of each other at the same place:
  burger (1.3 x 1.2): BBreadFront (bottom bun) 78-108, BPatty 62-88, Cheese 58-82, Salad 52-68,
                      BBreadBack (top bun) 8-62  (SVG units from the top of the frame)
  hot dog (1.4 x 0.8): HBreadBack 14-32 behind, HPatty 26-50, HBreadFront 42-72, Sause/Mustard on top
  steak  (1.6 x 1.0): t2steakPlate, t2SteakSalad (left), t2Steak (centre right), t2SteakSause (on the steak)
  bbq    (1.6 x 1.0): t2bbqPlate, t2BBQSalad (left), t2BBQ (centre right), t2BBQSause (on the ribs)
"""
import math

from svgkit import (Svg, P, E, C, R, L, G, PL, OUT, OUT_SOFT, SW, SW_DETAIL, mix, dark, light, rrect_d,
                    crescent_d, star_d, smooth_path, wavy_ellipse_pts, shaded_ellipse, shaded_circle, f,
                    GOLD, GOLD_DARK, GOLD_LIGHT, WHITE, CREAM, PAPER)
from registry import reg

BUN = "#f2a950"
BUN_L2 = "#e98e36"
CRUMB = "#ffe2a8"
MEAT = "#8a4a2b"
LETTUCE = "#8fd14f"
TOMATO = "#e8493a"
CHEESE = "#ffc93c"
KETCHUP = "#e23b2e"
MUSTARD = "#f5c21b"
SAUSAGE = "#d2603f"


def sparkle(x, y, r, col=GOLD_LIGHT):
    return [P(star_d(x, y, r, r * 0.28, 4, -90), col, OUT, 1.5)]


def seeds(points, col="#fff3d1"):
    out = []
    for i, (x, y) in enumerate(points):
        a = (-35, 20, -10, 30, -25, 10, 35, -15)[i % 8]
        out.append(E(x, y, 4, 2.2, col, OUT_SOFT, 1.2, extra='transform="rotate(%d %s %s)"' % (a, f(x), f(y))))
    return out


def rot(a, x, y):
    return 'transform="rotate(%s %s %s)"' % (f(a), f(x), f(y))


# --- burger ------------------------------------------------------------------
def top_bun(lv, spark=True):
    s = Svg(1.3, 1.2)
    base = BUN if lv < 2 else BUN_L2
    d = "M12 54 C12 22 40 8 65 8 C90 8 118 22 118 54 Q118 62 110 62 H20 Q12 62 12 54Z"
    s.add(P(d, base, None))
    s.add(P("M12 46 Q65 62 118 46 V54 Q118 62 110 62 H20 Q12 62 12 54Z", dark(base, 0.22), None))
    s.add(P("M96 16 C112 26 118 38 118 50 Q104 56 100 56 C104 40 102 28 96 16Z", dark(base, 0.14), None))
    s.add(E(42, 24, 17, 7, light(base, 0.55), None, extra=rot(-22, 42, 24)))
    if lv >= 1:
        s.add(seeds([(40, 38), (60, 26), (78, 36), (96, 30), (58, 46), (84, 48), (28, 50), (72, 16)][:6 + lv]))
    if lv == 2:
        s.add(E(42, 24, 17, 7, "#fff6d8", None, extra=rot(-22, 42, 24)))
        s.add(P("M20 44 Q30 34 38 36", None, "#fff6d8", 3, opacity=0.8))
        if spark:
            s.add(sparkle(108, 16, 9))
    s.add(P(d, None, OUT, SW))
    return s


def bottom_bun(lv):
    s = Svg(1.3, 1.2)
    base = BUN if lv < 2 else BUN_L2
    d = "M16 78 H114 Q120 78 120 84 V94 Q120 108 104 108 H26 Q10 108 10 94 V84 Q10 78 16 78Z"
    s.add(P(d, base, None))
    s.add(P("M10 84 Q10 78 16 78 H114 Q120 78 120 84 V86 H10Z", CRUMB if lv < 2 else "#ffd690", None))
    s.add(P("M10 98 Q65 106 120 98 Q118 108 104 108 H26 Q12 108 10 98Z", dark(base, 0.22), None))
    s.add(R(22, 90, 26, 5, 2.5, light(base, 0.5), None))
    if lv >= 1:
        s.add(L(14, 86, 116, 86, dark(base, 0.18), 2))
    s.add(P(d, None, OUT, SW))
    return s


def patty_band(s, lv, y0=62, y1=88, x0=6, x1=124, base=MEAT):
    top = [(x0 + 10, y0 + 1), (x0 + 30, y0 - 1), (x0 + 52, y0 + 1), (x0 + 74, y0 - 1), (x0 + 96, y0 + 1),
           (x1 - 8, y0 + 1)]
    d = "M%s %s" % (f(x0 + 10), f(y0 + 1))
    for i in range(1, len(top)):
        px, py = top[i - 1]
        qx, qy = top[i]
        d += " Q%s %s %s %s" % (f((px + qx) / 2), f(py - 3), f(qx), f(qy))
    d += " Q%s %s %s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s Q%s %s %s %sZ" % (
        f(x1), f(y0 + 1), f(x1), f(y0 + 9), f(y1 - 9), f(x1), f(y1), f(x1 - 10), f(y1), f(x0 + 10),
        f(x0), f(y1), f(x0), f(y1 - 9), f(y0 + 9), f(x0), f(y0 + 1), f(x0 + 10), f(y0 + 1))
    s.add(P(d, base, None))
    s.add(P("M%s %s Q%s %s %s %s V%s Q%s %s %s %s H%s Q%s %s %s %sZ" % (
        f(x0), f(y1 - 12), f((x0 + x1) / 2), f(y1 - 4), f(x1), f(y1 - 12), f(y1 - 9), f(x1), f(y1), f(x1 - 10),
        f(y1), f(x0 + 10), f(x0), f(y1), f(x0), f(y1 - 9)), dark(base, 0.25), None))
    for x, y in ((24, 72), (46, 76), (70, 71), (92, 77), (108, 70), (36, 80), (82, 81)):
        s.add(C(x0 + (x - 6) * (x1 - x0) / 118, y0 + (y - 62) * (y1 - y0) / 26, 2.2, dark(base, 0.3), None))
    s.add(R(x0 + 14, y0 + 5, 34, 4, 2, light(base, 0.35), None))
    if lv >= 1:
        s.add(R(x0 + 58, y0 + 5, 20, 3.5, 1.75, light(base, 0.35), None))
    if lv == 2:
        s.add(P("M%s %s Q%s %s %s %s" % (f(x0 + 10), f(y0 + 4), f(x0 + 40), f(y0 - 1), f(x0 + 70), f(y0 + 4)),
                None, "#d98a52", 3))
        for x in (30, 60, 96):
            s.add(C(x0 + x, y0 + 14, 1.6, "#2a1a12", None))
    s.add(P(d, None, OUT, SW))


def burger_patty(lv):
    s = Svg(1.3, 1.2)
    patty_band(s, lv, base=(MEAT, "#8e4a28", "#94502a")[lv])
    return s


def cheese(lv):
    s = Svg(1.3, 1.2)
    col = (CHEESE, "#ffbf2a", "#ffb21a")[lv]
    drips = [(18, 84), (48, 78), (96, 82), (114, 70)] if lv < 2 else [(18, 86), (36, 76), (56, 84), (80, 78),
                                                                       (100, 86), (114, 74)]
    d = "M6 58 H124 L122 66"
    xs = sorted(drips, key=lambda t: -t[0])
    for x, bottom in xs:
        d += " H%s Q%s %s %s %s Q%s %s %s 66" % (f(x + 7), f(x + 7), f(bottom), f(x), f(bottom), f(x - 7),
                                                f(bottom), f(x - 7))
    d += " H8Z"
    if lv == 1:
        s.add(P("M10 56 H120 L118 63 H12Z", "#fff1b0", OUT, 3))
    s.add(P(d, col, None))
    s.add(P("M8 63 H122 V66 H8Z", dark(col, 0.15), None))
    s.add(R(14, 59.5, 40, 3, 1.5, light(col, 0.6), None))
    if lv == 2:
        for x, b in drips[::2]:
            s.add(C(x - 2, b - 6, 2, light(col, 0.6), None))
    s.add(P(d, None, OUT, 3.5))
    return s


def lettuce(s, x0, x1, y0, y1, col=LETTUCE, n=9):
    top, bot = [], []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        top.append((x, y0 + (0 if i % 2 else 6)))
        bot.append((x, y1 - (0 if i % 2 == 0 else 6)))
    d = smooth_path(top + bot[::-1], True, 0.6)
    s.add(P(d, dark(col, 0.18), None))
    ymid = y0 + (y1 - y0) * 0.55
    upper = smooth_path(top, False, 0.6) + " L%s %s L%s %sZ" % (f(x1 - 2), f(ymid), f(x0 + 2), f(ymid))
    s.add(P(upper, col, None))
    for i in range(1, n, 2):
        x = x0 + (x1 - x0) * i / n
        s.add(L(x - 4, y0 + 5, x + 3, y1 - 6, light(col, 0.35), 2))
    s.add(P(d, None, OUT, 3.5))


def salad(lv):
    s = Svg(1.3, 1.2)
    if lv >= 1:
        for x in (34, 86):
            s.add(P("M%s 60 A16 9 0 0 1 %s 60Z" % (f(x - 16), f(x + 16)), TOMATO, OUT, 3))
            s.add(P("M%s 60 A10 5 0 0 1 %s 60" % (f(x - 10), f(x + 10)), None, "#ff9a7a", 2.5))
    if lv == 2:
        s.add(E(60, 56, 16, 5, "#ffffff", "#a3569a", 3), E(60, 56, 9, 2.5, None, "#c07ab8", 2))
    lettuce(s, 4, 126, 54, 70, (LETTUCE, "#86d044", "#7fd43a")[lv])
    return s


# --- hot dog -----------------------------------------------------------------
def hbread_back(lv):
    s = Svg(1.4, 0.8)
    base = BUN if lv < 2 else BUN_L2
    d = "M18 32 C14 20 28 14 44 14 H96 C112 14 126 20 122 32Z"
    s.add(P(d, base, None))
    s.add(P("M20 27 C44 23 96 23 120 27 C121 29 122 30 122 32 H18 C18 30 19 28 20 27Z", CRUMB, None))
    s.add(R(30, 17, 30, 4, 2, light(base, 0.5), None))
    if lv == 2:
        for x in range(32, 112, 10):
            s.add(C(x, 20 + (x % 3), 1.4, "#3a2418", None))
    s.add(P(d, None, OUT, SW))
    return s


def hbread_front(lv, spark=True):
    s = Svg(1.4, 0.8)
    base = BUN if lv < 2 else BUN_L2
    d = ("M14 48 C14 42 19 41 24 43 C46 52 94 52 116 43 C121 41 126 42 126 48 C126 64 112 72 98 72 H42 "
         "C28 72 14 64 14 48Z")
    s.add(P(d, base, None))
    s.add(P("M16 60 C26 65 44 67 70 67 C96 67 114 65 124 60 C122 67 112 72 98 72 H42 C28 72 18 67 16 60Z",
            dark(base, 0.22), None))
    s.add(P("M24 48 C44 56 96 56 116 48", None, light(base, 0.45), 3))
    if lv >= 1:
        for x in (40, 62, 84):
            s.add(L(x, 58, x + 12, 66, dark(base, 0.3), 3))
    if lv == 2:
        for x in range(28, 114, 9):
            s.add(C(x, 61 + (x % 4), 1.3, "#3a2418", None))
        if spark:
            s.add(sparkle(122, 58, 7))
    s.add(P(d, None, OUT, SW))
    return s


def sausage(s, x0, y0, x1, y1, base, lv, marks=True):
    h = y1 - y0
    d = rrect_d(x0, y0, x1 - x0, h, h / 2)
    s.add(P(d, base, None))
    s.add(P(rrect_d(x0 + 2, y0 + h * 0.55, x1 - x0 - 4, h * 0.45, h * 0.22), dark(base, 0.2), None))
    s.add(R(x0 + h * 0.6, y0 + h * 0.18, (x1 - x0) * 0.45, h * 0.16, h * 0.08, light(base, 0.45), None))
    if marks and lv >= 1:
        n = 4 if lv == 1 else 6
        for i in range(n):
            x = x0 + (x1 - x0) * (i + 1) / (n + 1)
            s.add(L(x - 4, y0 + h * 0.3, x + 4, y1 - h * 0.3, dark(base, 0.35), 3))
    s.add(P(d, None, OUT, SW))


def hpatty(lv):
    s = Svg(1.4, 0.8)
    sausage(s, 2, 26, 138, 50, (SAUSAGE, "#d85a38", "#cf5030")[lv], lv)
    return s


def sauce_line(s, pts, col, w, curvy):
    d = smooth_path(pts, False, 0.9) if curvy else "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
    s.add(P(d, None, OUT, w + 3.5))
    s.add(P(d, None, col, w))
    s.add(P(d, None, light(col, 0.5), max(1.5, w * 0.25), extra='transform="translate(-1 -1.5)"'))


def hotdog_sauce(col, curvy, lv):
    s = Svg(1.4, 0.8)
    w = (5, 7, 7)[lv]
    if curvy:
        pts = [(16 + i * 7, 38 + (5 if i % 2 else -5)) for i in range(16)]
    else:
        pts = [(16 + i * 12, 32 if i % 2 else 42) for i in range(10)]
    sauce_line(s, pts, col, w, curvy)
    if lv == 2:
        for x in (30, 56, 84, 110):
            s.add(R(x, 28 + (x % 7), 6, 5, 1.5, "#f7f0dc" if not curvy else "#7cc243", OUT, 1.5))
    return s


# --- second restaurant dishes ---------------------------------------------------
def steak_plate(lv):
    s = Svg(1.6, 1.0)
    s.add(E(80, 62, 76, 34, "#5a3825", None, opacity=0.2))
    rim = ("#fffaf0", "#fffaf0", "#fffaf0")[lv]
    s.add(E(80, 56, 76, 36, rim, OUT, SW))
    if lv == 1:
        s.add(E(80, 56, 70, 31, None, "#4aa3df", 4))
    if lv == 2:
        s.add(E(80, 56, 70, 31, None, GOLD, 5), E(80, 56, 70, 31, None, GOLD_DARK, 1.5))
    s.add(E(80, 55, 58, 25, "#efe5d6", OUT_SOFT, 2))
    s.add(P(crescent_d(80, 55, 58, 25, 0, 6), "#e0d2bd", None))
    s.add(P("M22 42 Q40 26 80 24", None, "#ffffff", 4, opacity=0.9))
    return s


def bbq_board(lv):
    s = Svg(1.6, 1.0)
    wood = ("#c98a55", "#c98a55", "#8b5a36")[lv]
    s.add(E(80, 86, 74, 8, "#5a3825", None, opacity=0.2))
    s.add(R(6, 30, 148, 56, 16, dark(wood, 0.25), OUT, SW))
    s.add(R(6, 24, 148, 54, 16, wood, OUT, SW))
    s.add(P("M24 40 Q60 34 100 42 T140 40 M20 56 Q70 50 110 58 T144 54 M30 68 Q80 62 130 68", None,
            dark(wood, 0.18), 2.5))
    s.add(R(18, 29, 40, 4, 2, light(wood, 0.4), None))
    if lv == 1:
        s.add(P("M30 32 L128 30 L134 70 L26 72Z", "#fff6e3", OUT, 2.5))
        s.add(P("M30 32 L128 30 L130 40 L28 42Z", "#ffffff", None, opacity=0.6))
    if lv == 2:
        s.add(R(6, 24, 148, 54, 16, None, GOLD, 4), R(2, 20, 156, 62, 20, None, OUT, 2))
        s.add(C(20, 38, 4, GOLD, OUT, 2), C(140, 38, 4, GOLD, OUT, 2))
    return s


def steak_shape(cx, cy, sx, sy):
    pts = [(-0.9, -0.2), (-0.6, -0.75), (0.1, -0.85), (0.75, -0.6), (0.95, 0.05), (0.7, 0.7), (-0.1, 0.85),
           (-0.75, 0.55)]
    return smooth_path([(cx + x * sx, cy + y * sy) for x, y in pts], True, 0.55)


def steak_body(s, cx, cy, sx, sy, state, lv):
    """A steak seen from above at 3/4: the shape, its fat rim, and the marks of its state and level."""
    base = {"raw": "#d9535a", "cooked": "#8a4020", "burnt": "#3b2a24"}[state]
    fat = {"raw": "#fbe3dc", "cooked": "#e8b27a", "burnt": "#5a4038"}[state]
    d = steak_shape(cx, cy, sx, sy)
    s.add(P(steak_shape(cx, cy + sy * 0.18, sx, sy), dark(base, 0.3), OUT, SW))
    s.add(P(d, fat, None))
    s.add(P(steak_shape(cx + sx * 0.06, cy + sy * 0.04, sx * 0.86, sy * 0.8), base, None))
    s.add(P(crescent_d(cx + sx * 0.06, cy + sy * 0.05, sx * 0.7, sy * 0.62, -sx * 0.12, -sy * 0.16),
            dark(base, 0.18), None))
    if state == "raw":
        for i, (x, y) in enumerate([(-0.3, -0.2), (0.2, 0.1), (0.4, -0.3), (-0.1, 0.35)][:2 + lv]):
            s.add(P("M%s %s q%s %s %s %s" % (f(cx + x * sx), f(cy + y * sy), f(sx * 0.12), f(-sy * 0.1),
                                             f(sx * 0.25), f(sy * 0.02)), None, "#fbe3dc", 2.5))
        if lv >= 1:
            for x, y in ((-0.4, 0.1), (0.0, -0.4), (0.3, 0.3), (0.5, -0.1), (-0.2, 0.4)):
                s.add(C(cx + x * sx, cy + y * sy, 1.6, "#3a2418", None))
    else:
        mark = "#4a2414" if state == "cooked" else "#1e1410"
        n = 3
        for i in range(n):
            x = cx + sx * (-0.45 + 0.4 * i)
            s.add(L(x - sx * 0.12, cy - sy * 0.45, x + sx * 0.18, cy + sy * 0.45, mark, 5))
        if lv >= 1:
            for i in range(2):
                y = cy + sy * (-0.2 + 0.4 * i)
                s.add(L(cx - sx * 0.55, y + sy * 0.2, cx + sx * 0.45, y - sy * 0.2, mark, 4, opacity=0.8))
        if state == "burnt":
            for x, y in ((-0.3, 0.1), (0.25, -0.2), (0.4, 0.3)):
                s.add(C(cx + x * sx, cy + y * sy, 2.5, "#ff7a2a", None))
    s.add(R(cx - sx * 0.5, cy - sy * 0.55, sx * 0.35, sy * 0.1, sy * 0.05, light(base, 0.4), None, opacity=0.8))
    s.add(P(d, None, OUT, SW))
    if lv == 2 and state != "raw":
        # herb sprig and garlic butter
        herb = "#5fae36" if state == "cooked" else "#3a3a2a"
        s.add(P("M%s %s Q%s %s %s %s" % (f(cx - sx * 0.2), f(cy + sy * 0.1), f(cx + sx * 0.1), f(cy - sy * 0.4),
                                         f(cx + sx * 0.45), f(cy - sy * 0.35)), None, herb, 3))
        for t in (0.2, 0.45, 0.7):
            x = cx - sx * 0.2 + sx * 0.65 * t
            y = cy + sy * 0.1 - sy * 0.45 * t
            s.add(E(x, y - 5, 3, 6, herb, OUT, 1.5, extra=rot(-30, x, y - 5)),
                  E(x + 4, y + 3, 3, 6, herb, OUT, 1.5, extra=rot(50, x + 4, y + 3)))
        if state == "cooked":
            s.add(R(cx - sx * 0.05, cy + sy * 0.05, 16, 11, 3, "#ffe27a", OUT, 2))


def ribs_body(s, cx, cy, sx, sy, state, lv, glaze=True):
    base = {"raw": "#e0737a", "cooked": "#a8452a", "burnt": "#3b2a24"}[state]
    bone = {"raw": "#fff0e6", "cooked": "#fff0d8", "burnt": "#8a7a70"}[state]
    x0, x1 = cx - sx, cx + sx
    y0, y1 = cy - sy * 0.55, cy + sy
    n = 4
    for i in range(n):
        bx = x0 + (x1 - x0) * (i + 0.5) / n
        s.add(R(bx - 5, y0 - sy * 0.5, 10, sy * 0.8, 5, bone, OUT, 3))
        s.add(L(bx + 1.5, y0 - sy * 0.5 + 4, bx + 1.5, y0 - sy * 0.1, dark(bone, 0.15), 2))
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %sZ" % (
        f(x0 + 6), f(y0), f(cx), f(y0 - sy * 0.2), f(x1 - 6), f(y0), f(x1 + 4), f((y0 + y1) / 2), f(x1 - 8), f(y1),
        f(cx), f(y1 + sy * 0.15), f(x0 + 8), f(y1), f(x0 - 4), f((y0 + y1) / 2), f(x0 + 6), f(y0))
    s.add(P(d, base, None))
    s.add(P("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %sZ" % (
        f(x0), f(cy + sy * 0.4), f(cx), f(cy + sy * 0.7), f(x1), f(cy + sy * 0.4), f(x1 - 2), f(y1 - 2), f(x1 - 8),
        f(y1), f(cx), f(y1 + sy * 0.15), f(x0 + 8), f(y1)), dark(base, 0.2), None))
    for i in range(1, n):
        bx = x0 + (x1 - x0) * i / n
        s.add(P("M%s %s Q%s %s %s %s" % (f(bx), f(y0 + 3), f(bx + 3), f(cy), f(bx), f(y1 - 3)), None,
                dark(base, 0.3), 2.5))
    if state != "raw" and glaze:
        s.add(P("M%s %s Q%s %s %s %s" % (f(x0 + 10), f(y0 + 6), f(cx), f(y0 + 1), f(x1 - 14), f(y0 + 6)), None,
                light(base, 0.45), 4))
        if lv >= 1:
            for i in range(n):
                bx = x0 + (x1 - x0) * (i + 0.5) / n
                s.add(L(bx - 8, cy + 2, bx + 6, cy - 6, "#4a1a0e" if state == "cooked" else "#1e1410", 3.5))
    if state == "raw" and lv >= 1:
        for x, y in ((-0.5, 0.1), (0.0, 0.4), (0.4, 0.0), (0.6, 0.5)):
            s.add(C(cx + x * sx, cy + y * sy, 1.6, "#3a2418", None))
        if lv == 2:  # paprika rub
            for x, y in ((-0.7, 0.3), (-0.3, -0.1), (0.2, 0.2), (0.5, -0.2), (0.75, 0.3), (-0.1, 0.6)):
                s.add(C(cx + x * sx, cy + y * sy, 2.2, "#c0341e", None))
    if state == "burnt":
        for x, y in ((-0.4, 0.3), (0.3, 0.0), (0.6, 0.5)):
            s.add(C(cx + x * sx, cy + y * sy, 2.5, "#ff7a2a", None))
    if lv == 2 and state != "raw":
        col = "#7cc243" if state == "cooked" else "#3a3a2a"
        for x, y in ((-0.6, 0.0), (-0.2, 0.3), (0.2, -0.1), (0.5, 0.35), (0.7, 0.0)):
            s.add(R(cx + x * sx, cy + y * sy, 6, 4, 1.5, col, OUT, 1.2))
        for x, y in ((-0.4, 0.5), (0.1, 0.55), (0.45, -0.2)):
            s.add(E(cx + x * sx, cy + y * sy, 2.5, 1.5, "#fff3d1", OUT_SOFT, 1))
    s.add(P(d, None, OUT, SW))


def t2_steak(lv):
    s = Svg(1.6, 1.0)
    steak_body(s, 96, 50, 46, 26, "cooked", lv)
    return s


def t2_bbq(lv):
    s = Svg(1.6, 1.0)
    ribs_body(s, 96, 50, 46, 22, "cooked", lv)
    return s


def side_salad(s, lv, x=32, y=46):
    leaves = [(x - 10, y - 4, -30), (x + 8, y - 8, 20), (x, y + 6, 0)]
    for lx, ly, a in leaves:
        s.add(E(lx, ly, 18, 11, LETTUCE, OUT, 3, extra=rot(a, lx, ly)))
        s.add(L(lx - 10, ly + 2, lx + 10, ly - 2, light(LETTUCE, 0.35), 2))
    s.add(shaded_circle(x + 14, y + 10, 8, TOMATO, sw=3))
    s.add(P("M%s %s l3 -3 l3 3" % (f(x + 11), f(y + 3)), None, "#3f8a2a", 2))
    if lv >= 1:
        s.add(C(x - 14, y + 12, 8, "#bfe39a", "#3f8a2a", 3), C(x - 14, y + 12, 4, "#e8f6d6", None))
    if lv == 2:
        s.add(shaded_circle(x - 2, y - 14, 6.5, TOMATO, sw=2.5), C(x + 22, y - 6, 5, "#3a2a3a", OUT, 2))


def t2_steak_salad(lv):
    s = Svg(1.6, 1.0)
    side_salad(s, lv)
    return s


def corn(s, x, y, lv):
    s.add(E(x, y, 22, 11, "#ffd23f", OUT, 3, extra=rot(-15, x, y)))
    for i in range(-2, 3):
        for j in (-1, 0, 1):
            cx_, cy_ = x + i * 7 + j * 2, y + j * 5 - i * 1.8
            s.add(C(cx_, cy_, 2.2, "#f5b820", None))
    s.add(P("M%s %s q-10 -8 -16 4 q8 -2 14 4" % (f(x - 18), f(y + 4)), "#8fd14f", OUT, 2.5))


def t2_bbq_salad(lv):
    s = Svg(1.6, 1.0)
    s.add(E(30, 52, 22, 13, LETTUCE, OUT, 3, extra=rot(-10, 30, 52)))
    corn(s, 34, 40, lv)
    if lv >= 1:
        s.add(E(24, 66, 16, 8, "#fff4dc", OUT, 2.5))
        for x in (16, 22, 28, 32):
            s.add(L(x, 64, x + 4, 68, "#f59a4a", 2), L(x + 2, 62, x + 5, 66, "#b6d67a", 2))
    if lv == 2:
        s.add(shaded_circle(52, 64, 7, TOMATO, sw=2.5), shaded_circle(12, 44, 6, TOMATO, sw=2.5))
    return s


def drizzle(s, pts, col, w):
    d = smooth_path(pts, False, 0.8)
    s.add(P(d, None, "#fff4dc", w + 6), P(d, None, OUT, w + 3), P(d, None, col, w),
          P(d, None, light(col, 0.55), w * 0.3, extra='transform="translate(-1 -1)"'))


def t2_steak_sauce(lv):
    s = Svg(1.6, 1.0)
    col = "#d9a05a"  # creamy pepper sauce, light so it reads on the dark steak
    pool = smooth_path([(76, 40), (92, 34), (112, 38), (120, 48), (108, 58), (90, 60), (76, 54)], True, 0.6)
    s.add(P(pool, col, OUT, 3))
    s.add(P("M84 42 Q94 38 104 40", None, light(col, 0.45), 3))
    for x, y in ((88, 48), (98, 52), (106, 45), (94, 44)):
        s.add(C(x, y, 2, "#2a1a12", None))
    if lv >= 1:
        drizzle(s, [(62, 56), (74, 62), (86, 58), (100, 64), (116, 58), (128, 62)], col, 4)
    if lv == 2:
        s.add(sparkle(130, 26, 8))
        s.add(C(112, 44, 2.5, GOLD_LIGHT, None))
    return s


def t2_bbq_sauce(lv):
    s = Svg(1.6, 1.0)
    col = "#4a140c"
    w = (5, 7, 7)[lv]
    drizzle(s, [(60, 40), (72, 50), (84, 38), (96, 52), (108, 38), (120, 52), (132, 40)], col, w)
    if lv >= 1:
        drizzle(s, [(66, 58), (82, 62), (98, 58), (114, 64), (126, 60)], col, 4)
    if lv == 2:
        s.add(E(140, 74, 14, 6, "#fffaf0", OUT, 2.5), E(140, 72, 10, 4, col, None))
        s.add(sparkle(138, 22, 8))
    return s


# --- cooking looks (on stoves) ------------------------------------------------------
def smoke(s, xs, y):
    for i, x in enumerate(xs):
        d = "M%s %s q-6 -6 0 -12 q6 -6 0 -12" % (f(x), f(y - i % 2 * 3))
        s.add(P(d, None, "#ffffff", 6, opacity=0.7), P(d, None, "#8a8a8a", 3))


def patty_top(state, lv):
    s = Svg(0.9, 0.6)
    base = {"raw": "#ec7f84", "cooked": "#8a4a2b", "burnt": "#3b2a24"}[state]
    cx, cy, rx, ry = 45, 30, 39, 17
    s.add(E(cx, cy + 10, rx, ry, dark(base, 0.3), OUT, SW))
    s.add(R(cx - rx, cy, rx * 2, 10, 0, dark(base, 0.3), None))
    s.add(L(cx - rx, cy, cx - rx, cy + 10, OUT, SW), L(cx + rx, cy, cx + rx, cy + 10, OUT, SW))
    s.add(E(cx, cy, rx, ry, base, None))
    s.add(P(crescent_d(cx, cy, rx, ry, -8, -6), dark(base, 0.15), None))
    if state == "raw":
        for x, y in ((30, 26), (50, 22), (60, 33), (38, 36), (68, 26), (24, 32)):
            s.add(E(x, y, 3, 1.8, "#fde3e0", None))
        if lv >= 1:
            for x, y in ((34, 30), (54, 28), (46, 38), (64, 36)):
                s.add(C(x, y, 1.4, "#3a2418", None))
        if lv == 2:
            s.add(P("M28 28 q8 -4 14 2 M52 34 q8 -6 16 -2", None, "#fde3e0", 2))
    else:
        mark = "#4a2414" if state == "cooked" else "#1a100c"
        for x in (28, 44, 60):
            s.add(L(x - 6, cy - 8, x + 6, cy + 8, mark, 4))
        if lv >= 1:
            for y in (cy - 4, cy + 5):
                s.add(L(cx - 22, y + 4, cx + 22, y - 4, mark, 3, opacity=0.7))
        if state == "burnt":
            for x, y in ((32, 32), (56, 26), (50, 36)):
                s.add(C(x, y, 2.2, "#ff7a2a", None))
            smoke(s, (30, 48, 66), 16)
    s.add(E(cx - 16, cy - 8, 10, 3.5, light(base, 0.45), None, extra=rot(-10, cx - 16, cy - 8)))
    if lv == 2 and state == "cooked":
        s.add(R(cx - 8, cy - 6, 16, 10, 3, "#ffd23f", OUT, 2))
    s.add(E(cx, cy, rx, ry, None, OUT, SW))
    return s


def sausage_look(state, lv):
    s = Svg(1.0, 0.5)
    base = {"raw": "#f2a0a0", "cooked": (SAUSAGE, "#d85a38", "#cf5030")[lv], "burnt": "#3b2a24"}[state]
    sausage(s, 6, 14, 94, 40, base, lv if state != "raw" else 0, marks=state != "raw")
    if state == "raw" and lv >= 1:
        for x in (24, 40, 56, 72):
            s.add(C(x, 26, 1.4, "#b0504a", None))
        if lv == 2:  # herbs in the meat
            for x in (32, 48, 64, 78):
                s.add(C(x, 31, 1.5, "#5fae36", None))
    if state == "burnt":
        for x in (26, 50, 72):
            s.add(C(x, 30, 2.2, "#ff7a2a", None))
        smoke(s, (30, 60), 12)
    return s


def steak_look(state, lv):
    s = Svg(1.1, 0.8)
    steak_body(s, 55, 40, 46, 27, state, lv)
    if state == "burnt":
        smoke(s, (36, 60, 82), 22)
    return s


def ribs_look(state, lv):
    s = Svg(1.2, 0.8)
    ribs_body(s, 60, 44, 48, 22, state, lv)
    if state == "burnt":
        smoke(s, (36, 84), 20)
    return s


# --- drinks, ice cream, ready items ---------------------------------------------
def coffee_cup(s, lv, full):
    # saucer
    if lv >= 1:
        s.add(E(42, 68, 32, 8, "#fffaf0" if lv == 1 else "#fff4dc", OUT, 3))
        if lv == 2:
            s.add(E(42, 68, 26, 5, None, GOLD, 3))
    cup = {0: "#ffffff", 1: "#4aa3df", 2: "#fffaf0"}[lv]
    body = "M14 26 H66 V46 Q66 68 44 68 H36 Q14 68 14 46Z"
    s.add(P("M64 34 Q80 34 78 46 Q76 56 62 56", None, OUT, 10), P("M64 34 Q80 34 78 46 Q76 56 62 56", None, cup, 5))
    s.add(P(body, cup, None))
    s.add(P("M52 28 H66 V46 Q66 68 44 68 H40 Q58 62 56 44Z", dark(cup, 0.12), None))
    s.add(R(20, 34, 6, 20, 3, "#ffffff", None, opacity=0.7))
    if lv == 2:
        s.add(R(14, 27, 52, 6, 0, GOLD, None), L(14, 33, 66, 33, GOLD_DARK, 2))
    s.add(P(body, None, OUT, SW))
    if full:
        s.add(E(40, 26, 26, 6, "#6b3e26", OUT, 3))
        s.add(E(40, 26, 20, 4, "#8a5434", None))
        if lv >= 1:
            s.add(P("M34 26 Q40 21 46 26 Q40 29 34 26Z", "#f3dcc0", None), C(40, 25, 2, "#f3dcc0", None))
        if lv == 2:
            s.add(P("M28 24 Q34 12 40 20 Q46 8 52 24Z", "#fffaf0", OUT, 2.5))
            s.add(R(46, 4, 5, 24, 2, "#a0522d", OUT, 2, extra=rot(20, 48, 16)))
        for x in (30, 50):
            d = "M%s 14 q-4 -5 0 -10" % x
            s.add(P(d, None, "#ffffff", 4, opacity=0.8))
    else:
        s.add(E(40, 26, 26, 6, "#e8dccb", OUT, 3), E(40, 28, 20, 3.5, "#d5c6b0", None))


def coffee(lv, full):
    s = Svg(0.7, 0.7)
    inner = Svg(0.8, 0.8)
    coffee_cup(inner, lv, full)
    s.defs = inner.defs
    s.add(G(inner.body, "scale(0.875) translate(-5 0)"))
    return s


def juice(lv, full):
    s = Svg(0.6, 1.0)
    glass = "M10 14 H50 L45 92 Q44 96 40 96 H20 Q16 96 15 92Z"
    s.add(P(glass, "#e3f3fa", None))
    if full:
        col = ("#ffa62b", "#ffa62b", "#ff8f2b")[lv]
        s.add(P("M12 28 H48 L44.6 92 Q44 95 40 95 H20 Q16 95 15.4 92Z", col, None))
        s.add(P("M36 28 H48 L44.6 92 Q44 95 40 95 H34Z", dark(col, 0.12), None))
        s.add(E(30, 28, 18, 3.5, light(col, 0.4), None))
        for x, y in ((22, 60), (34, 74), (26, 82)):
            s.add(C(x, y, 2.2, light(col, 0.5), None))
    s.add(R(15, 20, 5, 60, 2.5, "#ffffff", None, opacity=0.7))
    if lv == 2:
        s.add(R(9, 14, 42, 5, 2, GOLD, OUT, 1.5))
    s.add(P(glass, None, OUT, SW))
    # straw
    straw = "#e8524a" if lv < 2 else "#39b6a8"
    s.add(P("M34 90 L38 6 L50 2", None, OUT, 8), P("M34 90 L38 6 L50 2", None, straw, 4.5))
    if full and lv >= 1:
        s.add(P("M42 14 A14 14 0 0 1 56 28 L42 28Z", "#ffb33a", OUT, 2.5))
        s.add(P("M45 17 A10 10 0 0 1 53 25", None, "#fff1c9", 2))
    if full and lv == 2:
        s.add(L(12, 30, 6, 4, OUT, 2.5), P("M-2 8 Q6 -4 16 6Z", "#ff8fb1", OUT, 2))
    return s


def cone(s, lv):
    col = "#e0a257" if lv < 2 else "#d98a3a"
    d = "M10 46 H50 L32 96 Q30 99 28 96Z"
    s.add(P(d, col, None))
    s.add(P("M36 46 H50 L32 96 Q30 99 29 97Z", dark(col, 0.15), None))
    s.add(P("M16 56 L38 76 M26 50 L46 66 M22 66 L34 78 M44 56 L20 80 M34 52 L22 64 M38 68 L28 86", None,
            dark(col, 0.3), 2))
    if lv == 2:
        s.add(R(8, 44, 44, 6, 3, GOLD, OUT, 2))
    s.add(P(d, None, OUT, SW))


def scoop(s, x, y, r, col):
    d = smooth_path(wavy_ellipse_pts(x, y, r, r * 0.9, 7, 0.05), True, 0.5)
    s.add(P(d, col, None))
    s.add(P(crescent_d(x, y, r, r * 0.9, -r * 0.25, -r * 0.3), dark(col, 0.15), None))
    s.add(E(x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.18, light(col, 0.6), None, extra=rot(-30, x - r * 0.35,
                                                                                             y - r * 0.35)))
    s.add(P(d, None, OUT, 3.5))


def icecream(lv, full):
    s = Svg(0.6, 1.0)
    if full:
        if lv == 2:
            scoop(s, 30, 16, 13, "#a8ecd0")
        if lv >= 1:
            scoop(s, 30, 30, 15, "#fff0c8")
        scoop(s, 30, 42, 18, "#ff9fb5")
        if lv == 2:
            s.add(C(32, 2, 5, "#e8352e", OUT, 2))
            s.add(R(40, 4, 6, 22, 2, GOLD, OUT, 2, extra=rot(25, 43, 15)))
        for x, y in ((22, 38), (34, 34), (40, 44)):
            s.add(R(x, y, 5, 2.5, 1.2, "#fffaf0", None, extra=rot(30, x, y)))
    cone(s, lv)
    return s


def fries(lv):
    s = Svg(0.8, 1.0)
    fry = "#ffd23f"
    sticks = [(18, 30, -12), (28, 22, -5), (38, 18, 2), (48, 22, 8), (58, 28, 14), (33, 30, -2), (44, 32, 5)]
    if lv >= 1:
        sticks += [(24, 26, -8), (52, 24, 10)]
    for x, top, a in sticks:
        s.add(R(x - 4, top, 8, 44, 2, fry, OUT, 2.5, extra=rot(a, x, 60)))
        s.add(R(x - 2, top + 3, 2.5, 30, 1, light(fry, 0.5), None, extra=rot(a, x, 60)))
    box = ("#e8524a", "#e8524a", "#c23530")[lv]
    d = "M10 50 H70 L62 96 Q61 98 58 98 H22 Q19 98 18 96Z"
    s.add(P(d, box, None))
    s.add(P("M50 50 H70 L62 96 Q61 98 58 98 H52Z", dark(box, 0.18), None))
    s.add(P("M10 50 Q40 62 70 50", None, OUT, SW))
    s.add(P(d, None, OUT, SW))
    s.add(C(40, 74, 10, "#fff4dc" if lv < 2 else GOLD, OUT, 2.5))
    s.add(P(star_d(40, 74.5, 6, 2.8, 5, -90), box, None))
    if lv >= 1:
        s.add(E(68, 90, 11, 6, "#fffaf0", OUT, 2.5), E(68, 88, 8, 3.5, KETCHUP, None))
    if lv == 2:
        s.add(R(12, 50, 56, 5, 0, GOLD, None))
        s.add(sparkle(68, 18, 8))
    return s


def drumstick(s, x, y, a, col, bone="#fff0d8", k=1.0):
    g = [R(18, -4, 20, 8, 4, bone, OUT, 3), C(40, -5, 5, bone, OUT, 3), C(40, 5, 5, bone, OUT, 3),
         R(34, -4, 6, 8, 0, bone, None),
         P(smooth_path([(-22, 0), (-16, -14), (0, -16), (18, -8), (22, 0), (18, 8), (0, 16), (-16, 14)], True, 0.5),
           col, OUT, 3.5),
         P("M-18 6 Q0 18 18 6 Q10 14 0 15 Q-12 14 -18 6Z", dark(col, 0.2), None),
         C(-6, -6, 2.5, light(col, 0.4), None), C(4, -9, 2, light(col, 0.4), None), C(-12, 2, 2, light(col, 0.4),
                                                                                        None),
         C(6, 2, 2.5, dark(col, 0.15), None)]
    s.add(G(g, "translate(%s %s) rotate(%s) scale(%s)" % (f(x), f(y), f(a), f(k))))


def chicken(lv):
    s = Svg(1.1, 0.8)
    col = "#d9893a" if lv < 2 else "#c97a2a"
    if lv == 2:
        # a striped bucket, pieces peeking out with their bones up
        drumstick(s, 38, 30, -50, col, k=0.8)
        drumstick(s, 72, 30, -130, col, k=0.8)
        drumstick(s, 55, 32, -90, col, k=0.8)
        s.add(P("M22 36 H88 L81 78 H29Z", "#ffffff", OUT, SW))
        for x in (36, 54, 72):
            s.add(P("M%s 36 H%s L%s 78 H%sZ" % (x - 4, x + 6, x + 4, x - 2), "#e8524a", None))
        s.add(P("M22 36 H88 L81 78 H29Z", None, OUT, SW), R(18, 32, 74, 8, 4, GOLD, OUT, 3))
        s.add(sparkle(98, 14, 8))
        return s
    s.add(E(55, 64, 50, 12, "#fff4dc", OUT, 3))
    s.add(P("M10 62 L18 56 L26 62 L34 56 L42 62 L50 56 L58 62 L66 56 L74 62 L82 56 L90 62 L100 58", None,
            "#e8524a", 2.5))
    drumstick(s, 38, 48, -20, col)
    drumstick(s, 70, 46, 200, col)
    if lv >= 1:
        drumstick(s, 56, 34, -80, col)
        s.add(P("M86 60 A12 12 0 0 1 98 48 L98 60Z", "#ffe14a", OUT, 2.5))
    return s


def fish(lv):
    s = Svg(1.2, 0.8)
    col = "#e6a04a" if lv < 2 else "#d98f36"
    if lv == 2:
        s.add(R(6, 40, 108, 30, 8, "#8b5a36", OUT, 3), R(6, 40, 108, 30, 8, None, GOLD, 3))
    else:
        s.add(E(60, 58, 54, 14, "#fffaf0", OUT, 3))
        s.add(E(60, 58, 46, 10, None, "#4aa3df" if lv == 1 else "#e3cfb0", 2.5))
    body = smooth_path([(14, 40), (30, 26), (60, 22), (86, 28), (96, 38), (86, 50), (56, 56), (28, 52)], True, 0.55)
    s.add(P("M92 38 L112 24 Q108 38 112 54Z", col, OUT, 3.5))
    s.add(P(body, col, None))
    s.add(P("M18 46 Q56 58 92 42 L86 50 Q56 58 28 52Z", dark(col, 0.2), None))
    for x, y in ((32, 34), (46, 30), (60, 34), (74, 30), (40, 44), (66, 44), (54, 40)):
        s.add(C(x, y, 2.2, light(col, 0.35), None))
    s.add(P(body, None, OUT, SW))
    # lemon wedge
    s.add(P("M16 60 A16 16 0 0 1 40 46 L30 62Z", "#ffe14a", OUT, 2.5))
    if lv >= 1:
        s.add(E(92, 58, 10, 6, "#fffaf0", OUT, 2.5), C(90, 57, 1.3, "#5fae36", None), C(94, 59, 1.3, "#5fae36", None))
        s.add(P("M60 22 q-4 -8 2 -12 q2 8 -2 12", "#5fae36", OUT, 2))
    if lv == 2:
        s.add(sparkle(104, 14, 8))
    return s


# --- desserts ----------------------------------------------------------------
def cake_slice(s, lv, x=0, y=0):
    g = []
    sponge, cream = "#ffe3a6", "#fffaf0"
    front = "M10 44 L70 60 V78 L10 62Z"
    g.append(P("M10 44 L44 26 L70 40 L70 60Z", cream, OUT, SW))  # top
    g.append(P(front, sponge, OUT, SW))
    g.append(P("M10 52 L70 68 V72 L10 56Z", "#ff8fb1", None))
    g.append(P(front, None, OUT, SW))
    g.append(P("M10 44 L44 26 L70 40 L70 46 L44 32 L10 50Z", "#ffd2e0", None, opacity=0.6))
    g.append(C(40, 28, 7, "#e8352e", OUT, 2.5))
    g.append(C(38, 26, 2, "#ffffff", None))
    if lv >= 1:
        for cx in (20, 56):
            g.append(C(cx, 38 + (cx - 20) * 0.1, 5, "#fffaf0", OUT, 2))
    if lv == 2:
        g.append(P("M40 20 q2 -10 8 -12", None, "#3f8a2a", 2.5))
        g.append(P(star_d(62, 20, 7, 2.6, 4, -90), GOLD_LIGHT, OUT, 1.5))
        g.append(R(10, 60, 60, 4, 0, GOLD, None, extra='transform="skewY(15) translate(0 -3)"'))
    s.add(G(g, "translate(%s %s)" % (f(x), f(y)) if (x or y) else None))


def desserts_generic(lv):
    s = Svg(0.8, 0.8)
    s.add(E(40, 72, 34, 6, "#5a3825", None, opacity=0.18))
    cake_slice(s, lv)
    return s


def dessert(i, lv):
    s = Svg(0.8, 0.8)
    s.add(E(40, 72, 30, 6, "#5a3825", None, opacity=0.18))
    gold = lv == 2
    if i == 1:  # cupcake
        s.add(P("M18 44 H62 L56 72 H24Z", "#ff8fb1", OUT, SW))
        for x in (28, 36, 44, 52):
            s.add(L(x, 46, x - 1 + (x - 40) * 0.1, 70, dark("#ff8fb1", 0.2), 2.5))
        frost = smooth_path([(14, 44), (20, 30), (30, 26), (36, 16), (46, 18), (54, 26), (62, 32), (66, 44)], True,
                            0.5)
        s.add(P(frost, "#fff0c8" if lv == 0 else "#ffd2e0", OUT, SW))
        s.add(P("M22 36 Q30 30 38 32", None, "#ffffff", 3))
        s.add(C(42, 12, 6, "#e8352e", OUT, 2.5))
        if lv >= 1:
            for x, y, c in ((26, 38, "#39b6a8"), (50, 32, "#ffd23f"), (40, 28, "#9b6ade"), (56, 40, "#39b6a8")):
                s.add(R(x, y, 5, 2.5, 1.2, c, None, extra=rot(35, x, y)))
    elif i == 2:  # donut
        s.add(E(40, 48, 30, 20, "#e0a257", OUT, SW))
        glaze = smooth_path(wavy_ellipse_pts(40, 45, 26, 16, 8, 0.06), True, 0.5)
        s.add(P(glaze, "#ff8fb1" if lv == 0 else "#8a4a2b", OUT, 3))
        s.add(E(40, 46, 9, 5, "#e0a257", OUT, 3), E(40, 47, 7, 3, "#5a3825", None, opacity=0.3))
        s.add(P("M20 40 Q28 32 40 31", None, "#ffffff", 3, opacity=0.8))
        cols = ["#ffffff", "#ffd23f", "#39b6a8", "#9b6ade"]
        for k, (x, y) in enumerate(((26, 44), (34, 36), (50, 36), (56, 46), (46, 54), (30, 52))):
            s.add(R(x, y, 5, 2.2, 1.1, cols[k % 4] if lv >= 1 else "#ffffff", None, extra=rot(20 * k, x, y)))
    elif i == 3:  # cake slice
        cake_slice(s, lv)
    elif i == 4:  # caramel pudding
        s.add(P("M18 66 L24 34 Q40 28 56 34 L62 66Z", "#ffd98a", OUT, SW))
        s.add(P("M44 34 L56 34 L62 66 L50 66Z", dark("#ffd98a", 0.12), None))
        s.add(P("M22 44 L24 34 Q40 28 56 34 L58 44 Q50 40 48 48 Q44 40 38 46 Q32 40 28 48 Q24 42 22 44Z",
                "#a8521e", OUT, 3))
        s.add(E(40, 70, 30, 5, "#fffaf0", OUT, 3))
        s.add(C(40, 26, 5, "#e8352e", OUT, 2.5) if lv >= 1 else "")
        if lv >= 1:
            s.add(P("M34 28 Q40 20 46 28", "#fffaf0", OUT, 2))
    elif i == 5:  # macarons
        for k, (y, c) in enumerate(((58, "#ff9fb5"), (42, "#a8ecd0"), (26, "#ffe27a"))):
            if k == 2 and lv == 0:
                break
            s.add(E(40, y + 4, 24, 8, c, OUT, 3), R(18, y - 2, 44, 6, 3, "#fffaf0", OUT, 2),
                  E(40, y - 4, 24, 8, c, OUT, 3), E(34, y - 7, 8, 2.5, light(c, 0.5), None))
    elif i == 6:  # pie slice
        s.add(P("M10 56 L66 30 Q72 40 70 52 L16 70Z", "#f5b860", OUT, SW))
        s.add(P("M10 56 L66 30 Q70 36 68 44 L14 64Z", "#c0463c", None))
        s.add(P("M10 56 L66 30 Q72 40 70 52 L16 70Z", None, OUT, SW))
        for t in (0.25, 0.5, 0.75):
            x, y = 10 + 56 * t, 56 - 26 * t
            s.add(L(x - 4, y - 3, x + 6, y + 10, "#f5b860", 4), L(x - 4, y - 3, x + 6, y + 10, OUT, 1.2))
        s.add(P("M10 56 L66 30", None, "#f5b860", 7), P("M10 56 L66 30", None, OUT, 2))
        if lv >= 1:
            s.add(C(54, 26, 8, "#fffaf0", OUT, 2.5), C(50, 22, 6, "#fffaf0", OUT, 2.5))
    elif i == 7:  # eclair
        s.add(R(10, 40, 60, 22, 11, "#e0a257", OUT, SW))
        s.add(P("M12 46 Q12 36 24 36 H56 Q68 36 68 46 Q60 44 56 48 Q50 42 44 48 Q38 42 32 48 Q24 42 20 48 "
                "Q14 44 12 46Z", "#6b3e26", OUT, 3))
        s.add(P("M20 40 H50", None, light("#6b3e26", 0.4), 3))
        if lv >= 1:
            for x in (24, 36, 48, 58):
                s.add(L(x, 42, x + 6, 42, "#fffaf0", 2.5))
    if gold:
        s.add(sparkle(66, 16, 8), sparkle(14, 22, 5))
    return s


# --- cooking rings -------------------------------------------------------------------
def ring(kind):
    s = Svg(0.7, 0.7)
    c, ro, ri = 35, 31, 19
    d = ("M%s %s A%s %s 0 1 1 %s %s A%s %s 0 1 1 %s %sZ M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %sZ" % (
        c, c - ro, ro, ro, c, c + ro, ro, ro, c, c - ro, c, c - ri, ri, ri, c, c + ri, ri, ri, c, c - ri))
    if kind == "back":
        s.add(C(c, c, ro + 2, "#5a3825", None, opacity=0.35))
        s.add(P(d, "#d9d2c8", None, extra='fill-rule="evenodd"'))
        s.add(C(c, c, ri - 1, "#fffaf0", None, opacity=0.9))
        s.add(C(c, c, ro, None, OUT, 3), C(c, c, ri, None, OUT, 2.5))
        return s
    inner, outer = ("#b6f28a", "#3fae2c") if kind == "cook" else ("#ffb36b", "#e8352e")
    g = s.rad([(0, inner), (0.6, inner), (1, outer)], 0.5, 0.5, 0.5)
    s.add(P(d, g, None, extra='fill-rule="evenodd"'))
    s.add(C(c, c, ro, None, dark(outer, 0.3), 2.5), C(c, c, ri, None, dark(outer, 0.3), 2))
    return s



# --- doneness badge: the cooking state as a shape, read without colour ---------------
BADGE = 0.56


def doneness(kind):
    s = Svg(BADGE, BADGE)
    c, r = 28, 24
    if kind == "back":
        s.add(C(c, c + 1.5, r + 1, "#5a3825", None, opacity=0.3))
        s.add(C(c, c, r, "#fffaf0", OUT, SW))
        s.add(C(c, c, r - 7, None, "#d9c6ae", 2))
        return s
    if kind == "fill":
        # swept by the engine's radial fill as the item cooks
        s.add(C(c, c, r - 2.5, "#c8702a", None))
        s.add(P(crescent_d(c, c, r - 2.5, r - 2.5, 3, 3), "#a4541c", None))
        return s
    if kind == "done":
        s.add(shaded_circle(c, c, r, "#3fae2c"))
        tick_d = "M15 29 L24 38 L41 18"
        s.add(P(tick_d, None, OUT, 11), P(tick_d, None, WHITE, 6))
        return s
    if kind == "warn":
        tri = "M28 4 Q31 4 33 8 L52 44 Q54 50 48 50 L8 50 Q2 50 4 44 L23 8 Q25 4 28 4Z"
        s.add(P(tri, GOLD, None))
        s.add(P("M8 50 L48 50 Q54 50 52 44 L46 33 Q40 44 10 45Z", GOLD_DARK, None))
        s.add(P(tri, None, OUT, SW))
        s.add(P("M28 17 L28 34", None, OUT, 7), C(28, 42.5, 3.8, OUT, None))
        return s
    # burnt: a dark disc crossed out
    s.add(C(c, c, r, "#3b2a24", OUT, SW))
    s.add(P(crescent_d(c, c, r - 2, r - 2, 3, 3), "#2a1d18", None))
    cross = "M18 18 L38 38 M38 18 L18 38"
    s.add(P(cross, None, "#1e1410", 10), P(cross, None, WHITE, 6))
    return s


def smoke_cloud():
    """Grey puffs over a burnt item, big enough to read from across the kitchen."""
    s = Svg(0.8, 0.9)
    # bottom to top: the cloud thins as it rises
    puffs = [(30, 72, 15, 1.0), (50, 70, 14, 1.0), (40, 58, 15, 1.0), (30, 42, 12, 0.9),
             (48, 36, 12, 0.85), (38, 22, 10, 0.75), (50, 11, 7, 0.6)]
    for x, y, r, o in puffs:
        s.add(C(x, y, r + 3, "#6f6a66", None, opacity=0.5 * o))
    for x, y, r, o in puffs:
        s.add(C(x, y, r, "#aaa49f", None, opacity=o))
    for x, y, r, o in puffs:
        s.add(C(x - r * 0.25, y - r * 0.3, r * 0.7, "#d4cfca", None, opacity=o))
    return s

def build():
    for lv in range(3):
        sfx = ("", "_L1", "_L2")[lv]
        reg("BBreadBack" + sfx, top_bun(lv))
        reg("BBreadFront" + sfx, bottom_bun(lv))
        reg("BPatty" + sfx, burger_patty(lv))
        reg("Cheese" + sfx, cheese(lv))
        reg("Salad" + sfx, salad(lv))
        reg("HBreadBack" + sfx, hbread_back(lv))
        reg("HBreadFront" + sfx, hbread_front(lv))
        reg("HPatty" + sfx, hpatty(lv))
        reg("Sause" + sfx, hotdog_sauce(KETCHUP, False, lv))
        reg("Mustard" + sfx, hotdog_sauce(MUSTARD, True, lv))
        reg("t2steakPlate" + sfx, steak_plate(lv))
        reg("t2bbqPlate" + sfx, bbq_board(lv))
        reg("t2Steak" + sfx, t2_steak(lv))
        reg("t2BBQ" + sfx, t2_bbq(lv))
        reg("t2SteakSalad" + sfx, t2_steak_salad(lv))
        reg("t2BBQSalad" + sfx, t2_bbq_salad(lv))
        reg("t2SteakSause" + sfx, t2_steak_sauce(lv))
        reg("t2BBQSause" + sfx, t2_bbq_sauce(lv))
        for st in ("raw", "cooked", "burnt"):
            reg("BPatty_%s%s" % (st, sfx), patty_top(st, lv))
            reg("HPatty_%s%s" % (st, sfx), sausage_look(st, lv))
            reg("t2Steak_%s%s" % (st, sfx), steak_look(st, lv))
            reg("t2BBQ_%s%s" % (st, sfx), ribs_look(st, lv))
        reg("Coffee" + sfx, coffee(lv, True))
        reg("cup_coffee_empty" + sfx, coffee(lv, False))
        reg("T2Juice" + sfx, juice(lv, True))
        reg("cup_juice_empty" + sfx, juice(lv, False))
        reg("t2IceCream" + sfx, icecream(lv, True))
        reg("cone_empty" + sfx, icecream(lv, False))
        reg("Fries" + sfx, fries(lv))
        reg("Chicken" + sfx, chicken(lv))
        reg("t2Fish" + sfx, fish(lv))
        reg("Desserts" + sfx, desserts_generic(lv))
        for i in range(1, 8):
            reg("dessert_%d%s" % (i, sfx), dessert(i, lv))
    for k in ("cook", "burn", "back"):
        reg("ring_" + k, ring(k))
    for k in ("back", "fill", "done", "warn", "burnt"):
        reg("doneness_" + k, doneness(k))
    reg("smoke", smoke_cloud())

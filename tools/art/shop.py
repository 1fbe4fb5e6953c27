"""The upgrade screen (board, tabs, rows, badges, small stat icons, the offer panel) and the pictures of
the simulated adverts. The adverts show a made-up cartoon juice and say AD on a badge, so nobody can take
them for a real brand's advert."""
import math

from svgkit import (Svg, P, E, C, R, L, G, PL, OUT, OUT_SOFT, SW, dark, light, mix, rrect_d, crescent_d,
                    star_d, shaded_circle, f, recolour, lock_grey, GOLD, GOLD_DARK, GOLD_LIGHT, STEEL,
                    STEEL_DARK, CREAM, PAPER, WHITE)
from registry import reg, padlock
import hud
import ui
import screens

WOOD = ui.WOOD
PANEL_SW = ui.PANEL_SW
TEAL = "#39b6a8"
ORANGE = "#ff9f1c"
AD_STRIPE = ("#3fc6e0", "#2aa6c4")  # the sample advert's own cyan, far from the kitchens' colours
JUICE = "#ff9a1f"


# --- boards ----------------------------------------------------------------------------------
def board(w, h, top, list_box):
    """A big wooden board with a cream face and a recessed list area (x0, y0, x1, y1 in SVG units)."""
    s = Svg(w, h)
    W, H = s.W, s.H
    s.add(P(rrect_d(12, top + 10, W - 20, H - top - 12, 40), "#3a2418", None, opacity=0.3))
    frame = rrect_d(4, top, W - 14, H - top - 14, 40)
    s.add(P(frame, WOOD, None))
    s.add(P(rrect_d(4, H - 70, W - 14, 56, 26), dark(WOOD, 0.2), None))
    s.add(P("M40 %s H%s M60 %s H%s" % (f(top + 9), f(W * 0.45), f(H - 24), f(W * 0.7)), None, light(WOOD, 0.3),
            3, opacity=0.8))
    s.add(P(frame, None, OUT, PANEL_SW))
    s.add(P(rrect_d(22, top + 18, W - 50, H - top - 50, 28), CREAM, OUT, 4))
    s.add(P(rrect_d(34, top + 26, W - 74, 20, 10), PAPER, None))
    x0, y0, x1, y1 = list_box
    # the list sits a little below the face, lit from the top: a darker lip along its top edge
    s.add(P(rrect_d(x0, y0, x1 - x0, y1 - y0, 24), "#ffe8c4", None))
    s.add(P(rrect_d(x0, y0, x1 - x0, 22, 11), "#f3d6a8", None))
    s.add(P(rrect_d(x0, y0, x1 - x0, y1 - y0, 24), None, OUT_SOFT, 3))
    return s


# The header band of panel_upgrades: the two tabs sit on it, centred 0.9 below the board's top.
UPG_BAND = (40, 140)
UPG_LIST = (56, 172, 1344, 852)


def header_band(s, y0, y1, col):
    """A ribbon across the whole board, its ends folded back behind the frame."""
    W = s.W
    dcol = dark(col, 0.3)
    for sgn in (-1, 1):
        xe = 60 if sgn < 0 else W - 66
        xt = 2 if sgn < 0 else W - 2
        s.add(P("M%s %s H%s L%s %s L%s %s H%sZ" % (f(xe), f(y0 + 14), f(xt), f(xt - sgn * 18), f((y0 + y1) / 2 + 14),
                                                  f(xt), f(y1 + 14), f(xe)), dark(col, 0.12), OUT, PANEL_SW - 1))
        s.add(P("M%s %s L%s %s L%s %sZ" % (f(xe), f(y1), f(xe - sgn * 24), f(y1 + 14), f(xe), f(y1 + 14)),
                dcol, OUT, 3))
    band = "M60 %s H%s V%s H60Z" % (f(y0), f(W - 66), f(y1))
    s.add(P(band, col, None))
    s.add(P("M60 %s H%s V%s H60Z" % (f(y1 - 20), f(W - 66), f(y1)), dark(col, 0.15), None))
    s.add(P("M76 %s H%s" % (f(y0 + 11), f(W - 82)), None, light(col, 0.45), 5))
    # stitching along both edges
    s.add(P("".join("M%s %sh10M%s %sh10" % (x, f(y0 + 22), x, f(y1 - 8)) for x in range(72, int(W) - 84, 18)),
            None, light(col, 0.3), 2))
    s.add(P(band, None, OUT, PANEL_SW))
    for x in (100, W - 106):
        s.add(P(star_d(x, (y0 + y1) / 2, 14, 5, 4, -90), GOLD_LIGHT, OUT, 2.5))


def panel_upgrades():
    s = board(14.0, 9.0, 64, UPG_LIST)
    header_band(s, UPG_BAND[0], UPG_BAND[1], TEAL)
    return s


def tab(selected):
    s = Svg(3.4, 0.9)
    W, H = s.W, s.H
    col = ORANGE if selected else "#dcc29c"
    body = rrect_d(4, 4, W - 8, H - 14, 36)
    s.add(P(rrect_d(4, 10, W - 8, H - 12, 36), dark(col, 0.45 if selected else 0.3), None))
    s.add(P(body, col, None))
    if selected:
        s.add(P(rrect_d(12, 9, W - 24, 28, 14), GOLD, None))
        s.add(P(rrect_d(14, H - 36, W - 28, 18, 9), dark(col, 0.14), None))
        s.add(P(rrect_d(26, 11, W - 52, 12, 6), GOLD_LIGHT, None))
        s.add(C(34, 17, 4, WHITE, None, opacity=0.85))
    else:
        s.add(P(rrect_d(14, H - 34, W - 28, 16, 8), dark(col, 0.1), None))
        s.add(P(rrect_d(26, 12, W - 52, 9, 4.5), light(col, 0.4), None))
    s.add(P(body, None, OUT, SW))
    return s


def card(s, x, y, w, h, col, r=24):
    """A raised cream tile: a thickness under it, a highlight streak along its top."""
    s.add(P(rrect_d(x, y + 8, w, h, r), dark(col, 0.32), None))
    s.add(P(rrect_d(x, y, w, h, r), col, None))
    s.add(P(rrect_d(x + 10, y + h - 22, w - 20, 14, 7), dark(col, 0.07), None))
    s.add(P(rrect_d(x + 24, y + 7, w * 0.5, 8, 4), light(col, 0.6), None))
    s.add(P(rrect_d(x, y, w, h, r), None, OUT, SW))


def well(s, x, y, w, h, col="#ffe3b0", r=20):
    s.add(P(rrect_d(x, y, w, h, r), col, None))
    s.add(P(rrect_d(x, y, w, 16, 8), dark(col, 0.1), None))
    s.add(E(x + w / 2, y + h - 18, w * 0.34, 8, dark(col, 0.08), None))
    s.add(P(rrect_d(x, y, w, h, r), None, OUT_SOFT, 2.5))


def divider(s, x, y0, y1):
    s.add(L(x, y0, x, y1, "#e6cda4", 3), L(x + 3, y0, x + 3, y1, WHITE, 2, opacity=0.9))


# The picture well of upgrade_row: its centre, in SVG units from the row's top-left.
ROW_WELL = (82, 76)


def upgrade_row(locked):
    s = Svg(12.4, 1.6)
    W, H = s.W, s.H
    card(s, 4, 4, W - 8, H - 16, "#fff6e3")
    s.add(P(rrect_d(12, 11, W - 24, H - 32, 18), None, "#f1dcb6", 2))
    well(s, 20, 16, 124, 120)
    divider(s, 162, 26, H - 36)
    if not locked:
        return s
    s.body = [recolour(b, lock_grey) for b in s.body]
    s.add(padlock(W / 6, 72, 64))
    return s


def badge_max():
    s = Svg(2.2, 0.8)
    W, H = s.W, s.H
    for sgn, xe in ((-1, 36), (1, W - 36)):
        xt = xe + sgn * 32
        s.add(P("M%s 26 H%s L%s 46 L%s 74 H%sZ" % (f(xe), f(xt), f(xt - sgn * 12), f(xt), f(xe)), GOLD_DARK, OUT, 3.5))
        s.add(P("M%s 62 L%s 74 H%sZ" % (f(xe), f(xe - sgn * 16), f(xe)), dark(GOLD_DARK, 0.3), OUT, 2.5))
    band = "M36 10 Q110 2 %s 10 V62 Q110 54 36 62Z" % f(W - 36)
    s.add(P(band, GOLD, None))
    s.add(P("M36 46 Q110 38 %s 46 V62 Q110 54 36 62Z" % f(W - 36), GOLD_DARK, None, opacity=0.7))
    s.add(P("M46 18 Q110 11 %s 18" % f(W - 46), None, GOLD_LIGHT, 4))
    s.add(P(band, None, OUT, SW))
    for x in (22, W - 22):
        s.add(P(star_d(x, 8, 9, 3, 4, -90), WHITE, OUT, 2))
    return s


# --- stat icons (0.45): read at a glance beside the figures ---------------------------------------
def stat_icon(kind):
    s = Svg(0.45, 0.45)
    if kind == "quantity":
        # three boxes stacked: how many the station makes or holds
        for x, y in ((4, 22), (23, 22), (13.5, 4)):
            s.add(P(rrect_d(x, y, 18, 18, 4), ORANGE, OUT, 3))
            s.add(R(x + 2, y + 11, 14, 5, 2, dark(ORANGE, 0.18), None), R(x + 4, y + 3, 7, 3, 1.5, "#ffd08a", None))
    elif kind == "speed":
        s.add(shaded_circle(22.5, 24, 18, "#4aa3df", sw=3))
        s.add(C(22.5, 24, 12.5, WHITE, OUT, 2))
        s.add(R(19, 1.5, 7, 5, 2, "#e8524a", OUT, 2))
        bolt = "M25 11 L15 26 H22 L19 37 L31 21 H24Z"
        s.add(P(bolt, GOLD, OUT, 2.5))
    elif kind == "price":
        tag = "M6 10 Q6 5 11 5 H24 L40 21 Q43 24 40 27 L27 40 Q24 43 21 40 L5 24 Q4 23 4 20Z"
        s.add(P(tag, "#5cc93a", OUT, 3))
        s.add(P("M26 40 L40 26 Q43 24 41 21 L37 17 Q38 24 24 38Z", dark("#5cc93a", 0.2), None))
        s.add(P(tag, None, OUT, 3))
        s.add(C(13, 13, 3.5, CREAM, OUT, 2))
        s.add(G(hud.coin_shape(0, 0, 8, 2), "translate(23 24)"))
    return s


# --- upgrade steps (0.3): one pip per upgrade, filled once bought --------------------------------
def pip(bought):
    s = Svg(0.3, 0.3)
    c = s.W / 2
    if bought:
        s.add(shaded_circle(c, c, c - 3, ORANGE, sw=3))
        s.add(C(c - 4, c - 4, 3, WHITE, None, opacity=0.8))
    else:
        s.add(C(c, c, c - 3, "#e8dccb", OUT, 3))
        s.add(C(c, c + 1.5, c - 8, dark("#e8dccb", 0.12), None))
    return s


# --- the offer: "need more coins?" ------------------------------------------------------------
def play_screen(s, x, y, w, h):
    """A little video screen with a big play button: watch something, get something."""
    s.add(P(rrect_d(x + 6, y + 8, w, h, 20), "#3a2418", None, opacity=0.25))
    s.add(P(rrect_d(x, y, w, h, 20), "#6b4a35", OUT, SW))
    g = s.lin([(0, "#7fd3f7"), (1, "#39a8d8")])
    s.add(P(rrect_d(x + 12, y + 12, w - 24, h - 24, 12), g, OUT, 2.5))
    s.add(P("M%s %s L%s %s L%s %s L%s %sZ" % (f(x + 24), f(y + 14), f(x + w * 0.42), f(y + 14), f(x + w * 0.26),
                                              f(y + h - 14), f(x + 14), f(y + h - 14)), WHITE, None, opacity=0.18))
    cx, cy = x + w / 2, y + h / 2
    s.add(C(cx, cy + 3, 34, dark("#e8524a", 0.4), None))
    s.add(C(cx, cy, 34, "#e8524a", OUT, SW))
    s.add(P(crescent_d(cx, cy, 29, 29, -4, -6), dark("#e8524a", 0.15), None))
    s.add(P("M%s %s L%s %s L%s %sZ" % (f(cx - 10), f(cy - 17), f(cx + 18), f(cy), f(cx - 10), f(cy + 17)), WHITE,
            OUT, 3))
    s.add(R(cx - w * 0.2, y + h + 2, w * 0.4, 12, 4, "#8a5a3a", OUT, 3))


def coin_pile(s, x, y, k=1.0):
    """A heap of coins standing on (x, y): stacks of coins seen from the front and a few loose ones."""
    dst, s = s, Svg(0, 0)
    s.add(E(x, y + 4, 86, 12, "#3a2418", None, opacity=0.2))
    for cx, n in ((x - 44, 3), (x + 2, 5), (x + 46, 2)):
        for i in range(n):
            s.add(hud.coin_side(cx, y - 12 - i * 13, 24, 9))
    s.add(G(hud.coin_shape(0, 0, 22, 3.5), "translate(%s %s) rotate(-14)" % (f(x + 62), f(y - 62))))
    s.add(G(hud.coin_shape(0, 0, 18, 3), "translate(%s %s) rotate(18)" % (f(x - 70), f(y - 66))))
    for sx, sy, r in ((x + 10, y - 110, 12), (x - 40, y - 94, 8), (x + 92, y - 30, 9)):
        s.add(P(star_d(sx, sy, r, r * 0.3, 4, -90), GOLD_LIGHT, OUT, 2))
    dst.add(G(s.body, "translate(%s %s) scale(%s) translate(%s %s)" % (f(x), f(y), f(k), f(-x), f(-y))))


def panel_offer():
    s = ui.panel(8.0, 6.0, ORANGE)
    cx = s.W / 2 - 5
    play_screen(s, cx - 262, 176, 236, 150)
    arrow = "M%s 250 h40 m-14 -14 l16 14 l-16 14" % f(cx - 14)
    s.add(P(arrow, None, OUT, 13), P(arrow, None, "#5cc93a", 6))
    coin_pile(s, cx + 150, 334, 1.3)
    return s


def icon_video():
    s = Svg(0.7, 0.7)
    # a movie camera: two reels on a white body, the lens to the right; the red dot says: recording
    for x, r in ((22, 11), (42, 9)):
        s.add(C(x, 17, r, WHITE, OUT, 3.5), C(x, 17, r * 0.3, OUT, None))
    s.add(P("M46 38 L62 30 V56 L46 48Z", WHITE, OUT, 3.5))
    s.add(P(rrect_d(8, 28, 40, 30, 7), WHITE, OUT, 3.5))
    s.add(P(rrect_d(10, 46, 36, 10, 5), "#e3eaef", None))
    s.add(P(rrect_d(8, 28, 40, 30, 7), None, OUT, 3.5))
    s.add(C(19, 38, 4.5, "#e8524a", OUT, 2))
    return s


# --- the sample advert -------------------------------------------------------------------------
def clip_box(poly, x0, y0, x1, y1):
    """Sutherland-Hodgman: a convex polygon cut to a box."""
    def cut(pts, inside, cross):
        out = []
        for i, p in enumerate(pts):
            q = pts[i - 1]
            if inside(p):
                if not inside(q):
                    out.append(cross(q, p))
                out.append(p)
            elif inside(q):
                out.append(cross(q, p))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)
    pts = poly
    for inside, cross in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                          (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        if pts:
            pts = cut(pts, inside, cross)
    return pts


def stripes(s, x0, y0, x1, y1, width, cols, slant=0.6, r=0):
    """Bold diagonal stripes filling a box: the second colour as slanted bands over the first."""
    s.add(P(rrect_d(x0, y0, x1 - x0, y1 - y0, r), cols[0], None) if r else R(x0, y0, x1 - x0, y1 - y0, 0, cols[0],
                                                                                None))
    h = y1 - y0
    d = ""
    x = x0 - h * slant
    while x < x1:
        band = clip_box([(x, y1), (x + width, y1), (x + width + h * slant, y0), (x + h * slant, y0)],
                        x0, y0, x1, y1)
        if len(band) > 2:
            d += "M" + "L".join("%s %s" % (f(px), f(py)) for px, py in band) + "Z"
        x += width * 2
    s.add(P(d, cols[1], None))


def _ad_letters(a, b, w, h, gap):
    """Centre lines of the letters A and D, for screens.letters."""
    ax = a + w / 2
    la = "M%s %sL%s %sL%s %sM%s %sH%s" % (f(a), f(b + h), f(ax), f(b), f(a + w), f(b + h), f(a + w * 0.24),
                                         f(b + h * 0.64), f(a + w * 0.76))
    d0 = a + w + gap
    ld = "M%s %sV%sH%sA%s %s 0 0 0 %s %sH%sZ" % (f(d0), f(b), f(b + h), f(d0 + w * 0.36), f(w * 0.64), f(h / 2),
                                               f(d0 + w * 0.36), f(b), f(d0))
    return la + ld


def ad_badge(s, x, y, w, h, tilt=-6):
    """The red AD badge: every picture of the sample advert carries one."""
    g = Svg(w / 100, h / 100)
    g.add(P(rrect_d(4, 8, w - 8, h - 8, 18), "#3a2418", None, opacity=0.3))
    g.add(P(rrect_d(4, 4, w - 8, h - 10, 18), "#e8524a", OUT, SW + 1))
    g.add(P(rrect_d(10, h * 0.58, w - 20, h * 0.3, 12), "#c23530", None))
    g.add(P(rrect_d(18, 11, w * 0.5, 7, 3.5), "#ff8f82", None))
    g.add(P(rrect_d(4, 4, w - 8, h - 10, 18), None, OUT, SW + 1))
    lh = h * 0.5
    lw = lh * 0.86
    t = lh * 0.24
    total = 2 * lw + lh * 0.3
    screens.letters(g, _ad_letters((w - total) / 2 - 1, h * 0.22, lw, lh, lh * 0.3), t, max(3, lh * 0.08))
    s.add(G(g.body, "translate(%s %s) rotate(%s %s %s)" % (f(x), f(y), f(tilt), f(w / 2), f(h / 2))))


def juice_bottle(s, x, y, k):
    """A made-up cartoon orange juice: a round bottle with a leafy cap and an orange on its label.
    (x, y) is the bottle's bottom centre; the drawing is 200 wide and 400 high before scaling by k."""
    g = []
    body = ("M-56 -250 Q-56 -276 -34 -288 V-318 H34 V-288 Q56 -276 56 -250 L84 -196 Q96 -172 96 -140 V-28 "
            "Q96 0 68 0 H-68 Q-96 0 -96 -28 V-140 Q-96 -172 -84 -196Z")
    g.append(E(0, 6, 110, 16, "#1c5f70", None, opacity=0.35))
    g.append(P(body, JUICE, None))
    g.append(P("M44 -236 Q84 -180 88 -140 V-28 Q88 -4 64 -4 H40Z", dark(JUICE, 0.15), None))
    g.append(R(-34, -318, 68, 34, 0, "#fff3d6", None))
    g.append(E(0, -284, 34, 7, "#ffc24d", None))
    g.append(P("M-70 -236 Q-82 -200 -82 -160 V-60", None, "#ffd08a", 12, opacity=0.9))
    g.append(P("M-24 -300 V-290", None, WHITE, 8, opacity=0.8))
    g.append(P(body, None, OUT, 6))
    # cap with a leaf
    g.append(P(rrect_d(-42, -346, 84, 40, 12), "#5cc93a", OUT, 5))
    g.append(R(-36, -322, 72, 10, 4, dark("#5cc93a", 0.2), None))
    g.append(P("M6 -346 Q20 -392 64 -384 Q52 -344 6 -346Z", "#8ee85a", OUT, 4))
    g.append(P("M12 -350 Q32 -368 54 -378", None, "#3fae2c", 3))
    # the label: an orange with a smile
    g.append(P(rrect_d(-80, -136, 160, 108, 24), "#fffaf0", OUT, 5))
    g.append(C(0, -82, 38, "#ff8a00", OUT, 4))
    g.append(P(crescent_d(0, -82, 32, 32, -5, -7), "#e07000", None))
    g.append(E(-12, -96, 10, 6, "#ffc870", None))
    g.append(P("M-12 -118 Q4 -138 24 -130 Q12 -114 -12 -118Z", "#5cc93a", OUT, 3))
    g.append(C(-12, -84, 4, OUT, None))
    g.append(C(12, -84, 4, OUT, None))
    g.append(P("M-12 -70 Q0 -60 12 -70", None, OUT, 3.5))
    g.append(C(-22, -72, 5, "#ff6a5a", None, opacity=0.7))
    g.append(C(22, -72, 5, "#ff6a5a", None, opacity=0.7))
    s.add(G(g, "translate(%s %s) scale(%s)" % (f(x), f(y), f(k))))


def orange_slice(s, x, y, r, a=0):
    g = [C(0, 0, r, "#ff8a00", OUT, 4), C(0, 0, r * 0.8, "#ffd27a", None)]
    d = ""
    for i in range(8):
        a0, a1 = math.radians(i * 45 + 6), math.radians(i * 45 + 39)
        ri = r * 0.72
        d += "M0 0L%s %sA%s %s 0 0 1 %s %sZ" % (f(ri * math.cos(a0)), f(ri * math.sin(a0)), f(ri), f(ri),
                                               f(ri * math.cos(a1)), f(ri * math.sin(a1)))
    g.append(P(d, "#ffb733", None))
    g.append(C(0, 0, r * 0.12, "#fff4dc", None))
    s.add(G(g, "translate(%s %s) rotate(%s)" % (f(x), f(y), f(a))))


def droplets(s, pts, col=JUICE):
    for x, y, r in pts:
        s.add(P("M%s %s Q%s %s %s %s A%s %s 0 1 1 %s %s Q%s %s %s %sZ" % (
            f(x), f(y - r * 2), f(x + r * 0.4), f(y - r * 1.2), f(x + r), f(y - r * 0.2), f(r), f(r), f(x - r),
            f(y - r * 0.2), f(x - r * 0.4), f(y - r * 1.2), f(x), f(y - r * 2)), col, OUT, 3))
        s.add(C(x - r * 0.35, y - r * 0.5, r * 0.25, WHITE, None, opacity=0.8))


def ad_interstitial():
    s = Svg(15.0, 10.0)
    W, H = s.W, s.H
    stripes(s, 0, 0, W, H, 90, AD_STRIPE)
    s.add(R(0, 0, W, H, 0, s.rad([(0, "#ffffff", 0.35), (0.6, "#ffffff", 0.08), (1, "#0d4a5c", 0.3)],
                                 0.5, 0.5, 0.75), None))
    # a burst of sunshine behind the product
    s.add(C(1200, 560, 330, s.rad([(0, "#fff4a0", 0.95), (0.6, "#ffe45a", 0.6), (1, "#ffe45a", 0)]), None))
    screens.sun_rays(s, 1200, 560, 16, 380, "#fff4a0", 0.35)
    # the text panel in the middle
    s.add(P(rrect_d(158, 278, 800, 460, 40), "#0d4a5c", None, opacity=0.25))
    s.add(P(rrect_d(150, 268, 800, 460, 40), PAPER, OUT, 6))
    s.add(P(rrect_d(174, 284, 500, 16, 8), WHITE, None))
    juice_bottle(s, 1210, 905, 1.7)
    orange_slice(s, 1020, 820, 64, 20)
    orange_slice(s, 1400, 870, 52, -30)
    droplets(s, ((1060, 240, 16), (1330, 190, 12), (1400, 330, 10), (1100, 380, 9)))
    for x, y, r in ((1000, 160, 20), (1420, 470, 16), (1090, 560, 12)):
        s.add(P(star_d(x, y, r, r * 0.3, 4, -90), WHITE, OUT, 2.5))
    # the bottom band and the AD badge, big, top left
    s.add(R(0, H - 56, W, 56, 0, "#1c7f96", None), L(0, H - 56, W, H - 56, OUT, 4))
    s.add(P("".join("M%s %s h36 v16 h-36Z" % (x, H - 36) for x in range(30, int(W), 90)), "#3fc6e0", None))
    ad_badge(s, 40, 40, 250, 150)
    return s


def film_border(s, x0, y0, x1, y1, band):
    """A film strip all round: a dark frame with sprocket holes top and bottom."""
    s.add(P(rrect_d(x0, y0, x1 - x0, y1 - y0, 30), "#3b2a26", OUT, SW + 1))
    n = int((x1 - x0 - 60) // 70)
    step = (x1 - x0 - 60) / n
    holes = ""
    for i in range(n):
        x = x0 + 30 + step * (i + 0.5) - 14
        for y in (y0 + band / 2 - 12, y1 - band / 2 - 12):
            holes += rrect_d(x, y, 28, 24, 6)
    s.add(P(holes, "#fff4dc", None))
    m = int((y1 - y0 - 2 * band - 20) // 70)
    side = ""
    stp = (y1 - y0 - 2 * band) / m
    for j in range(m):
        y = y0 + band + stp * (j + 0.5) - 10
        for x in (x0 + 10, x1 - 24):
            side += rrect_d(x, y, 14, 20, 4)
    s.add(P(side, "#d8c6a8", None))


def ad_rewarded():
    s = Svg(10.0, 7.0)
    W, H = s.W, s.H
    band = 62
    film_border(s, 4, 4, W - 4, H - 4, band)
    x0, y0, x1, y1 = 34, 4 + band, W - 34, H - 4 - band
    stripes(s, x0, y0, x1, y1, 70, AD_STRIPE)
    # a soft light in the middle where the countdown ring goes
    s.add(C(W / 2, H / 2, 200, s.rad([(0, "#ffffff", 0.75), (0.6, "#ffffff", 0.3), (1, "#ffffff", 0)]), None))
    juice_bottle(s, 830, y1 - 10, 0.82)
    orange_slice(s, 730, y1 - 40, 36, 20)
    droplets(s, ((760, 150, 9), (900, 120, 7)))
    for x, y, r in ((200, 440, 14), (290, 520, 10), (680, 170, 11)):
        s.add(P(star_d(x, y, r, r * 0.3, 4, -90), WHITE, OUT, 2))
    s.add(R(x0, y0, x1 - x0, y1 - y0, 0, None, OUT, 4))
    ad_badge(s, x0 + 20, y0 + 18, 150, 90)
    return s


def ad_banner():
    s = Svg(8.0, 1.0)
    W, H = s.W, s.H
    body = rrect_d(3, 3, W - 6, H - 8, 20)
    s.add(P(rrect_d(3, 7, W - 6, H - 8, 20), "#1c5f70", None))
    s.add(P(body, AD_STRIPE[0], None))
    d = ""
    for x in range(150, int(W) - 110, 60):
        d += "M%s %sL%s %sL%s 5L%s 5Z" % (x, H - 7, x + 28, H - 7, x + 28 + 50, x + 50)
    s.add(P(d, AD_STRIPE[1], None))
    s.add(P(rrect_d(3, 3, W - 6, 14, 7), WHITE, None, opacity=0.3))
    s.add(P(rrect_d(150, 14, 560, H - 30, 28), PAPER, OUT_SOFT, 2.5, opacity=0.94))
    s.add(P(body, None, OUT, SW))
    juice_bottle(s, W - 44, H - 9, 0.19)
    ad_badge(s, 12, 10, 124, 76, tilt=0)
    return s


def ad_close():
    s = Svg(0.7, 0.7)
    s.add(C(35, 37, 31, "#1a0f0a", None, opacity=0.35))
    s.add(C(35, 35, 31, "#3a2418", OUT, 3))
    s.add(C(35, 35, 26, None, WHITE, 4))
    s.add(P("M25 25 L45 45 M45 25 L25 45", None, WHITE, 7))
    return s


def build():
    reg("panel_upgrades", panel_upgrades())
    reg("tab_clicked", tab(True))
    reg("tab_unclicked", tab(False))
    reg("upgrade_row", upgrade_row(False))
    reg("upgrade_row_locked", upgrade_row(True))
    reg("badge_max", badge_max())
    reg("pip_on", pip(True))
    reg("pip_off", pip(False))
    for k in ("quantity", "speed", "price"):
        reg("icon_" + k, stat_icon(k))
    reg("panel_offer", panel_offer())
    reg("icon_video", icon_video())
    reg("ad_interstitial", ad_interstitial())
    reg("ad_rewarded", ad_rewarded())
    reg("ad_banner", ad_banner())
    reg("ad_close", ad_close())

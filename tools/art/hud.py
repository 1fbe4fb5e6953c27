"""Order bubbles, tick, patience bar, coins, gem, experience star and the in-level HUD."""
from svgkit import (Svg, P, E, C, R, L, G, PL, OUT, OUT_SOFT, SW, SW_DETAIL, mix, dark, light, rrect_d,
                    crescent_d, star_d, shaded_circle, f, GOLD, GOLD_DARK, GOLD_LIGHT, CREAM, PAPER, WHITE)
from registry import reg

# Order bubble geometry (world units): slots are 1.0 x 1.0, stacked from the top.
BUBBLE_W = 1.2
BUBBLE_TAIL = 0.18  # the tail takes the left 0.18 and points left, towards the customer's face
SLOT = 0.8
BUBBLE_PAD = 0.1


def bubble(n):
    h = n * SLOT + 2 * BUBBLE_PAD
    s = Svg(BUBBLE_W, round(h, 2))
    W, H = s.W, s.H
    x0 = BUBBLE_TAIL * 100
    bw = W - x0 - 3
    r = 26
    y0, y1, x1 = 3, H - 3, x0 + bw
    ty = 52  # tail beside the first slot, where the face is
    body = ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%s"
            "Q%s %s 4 %s Q%s %s %s %sV%sA%s %s 0 0 1 %s %sZ") % (
        f(x0 + r), y0, f(x1 - r), r, r, f(x1), y0 + r, f(y1 - r), r, r, f(x1 - r), f(y1), f(x0 + r), r, r,
        f(x0), f(y1 - r), ty + 16, f(x0 - 2), ty + 16, ty + 18, f(x0 - 4), ty - 2, f(x0), ty - 14, y0 + r, r, r,
        f(x0 + r), y0)
    s.add(P(body, WHITE, None))
    s.add(P(rrect_d(x0 + 8, H - 20, bw - 16, 12, 6), "#e8eef2", None))
    for i in range(n):
        cy = BUBBLE_PAD * 100 + (i + 0.5) * SLOT * 100
        cx = x0 + bw / 2
        s.add(P(rrect_d(cx - 36, cy - 36, 72, 72, 20), "#fff6e3", None))
        s.add(E(cx, cy + 22, 28, 8, "#f6e4c6", None))
        if i:
            yy = BUBBLE_PAD * 100 + i * SLOT * 100
            s.add(L(x0 + 18, yy, x0 + bw - 18, yy, "#e3cfb0", 3))
    s.add(P(body, None, OUT, SW))
    s.add(P("M%s %s Q%s %s %s %s" % (x0 + 12, 34, x0 + 12, 12, x0 + 34, 12), None, "#ffffff", 6))
    return s


def tick():
    s = Svg(0.6, 0.6)
    s.add(shaded_circle(30, 30, 26, "#5cc93a"))
    s.add(P("M17 31 L26 40 L44 20", None, OUT, 11), P("M17 31 L26 40 L44 20", None, WHITE, 6))
    return s


def patience(kind):
    s = Svg(0.32, 1.8)
    W, H = s.W, s.H
    if kind == "back":
        s.add(P(rrect_d(2, 2, W - 4, H - 4, 14), "#6b4a35", OUT, SW))
        s.add(P(rrect_d(7, 7, W - 14, H - 14, 10), "#4a2f22", None))
        return s
    top, bot = {"fill": ("#8ee85a", "#3fae2c"), "angry": ("#ffa24a", "#e8352e"),
                # the colour-blind palette: blue then amber, apart in every kind of colour sight
                "fill_cb": ("#7fb8ff", "#2f6fd0"), "angry_cb": ("#ffe27a", "#f0a020")}[kind]
    g = s.lin([(0, top), (1, bot)], 0, 0, 1, 0)
    s.add(P(rrect_d(7, 7, W - 14, H - 14, 10), g, None))
    s.add(P(rrect_d(10, 12, 6, H - 30, 3), light(top, 0.6), None, opacity=0.85))
    s.add(P(rrect_d(7, 7, W - 14, H - 14, 10), None, dark(bot, 0.3), 2))
    return s


def patience_face(mood):
    """The guest's mood by thirds of patience left, drawn over the bar: read by its mouth."""
    s = Svg(0.44, 0.44)
    c, r = 22, 19
    s.add(shaded_circle(c, c, r, "#ffd45a"))
    s.add(C(15, 19, 2.8, OUT, None), C(29, 19, 2.8, OUT, None))
    mouth = {"happy": "M13 26 Q22 35 31 26", "neutral": "M14 29 L30 29", "upset": "M13 32 Q22 23 31 32"}[mood]
    s.add(P(mouth, None, OUT, 3.5, extra='stroke-linecap="round"'))
    if mood == "upset":
        s.add(P("M10 12 L19 15 M34 12 L25 15", None, OUT, 3, extra='stroke-linecap="round"'))
    return s


def coin_shape(cx, cy, r, sw=SW):
    return [C(cx, cy, r, GOLD_DARK, OUT, sw),
            C(cx - r * 0.06, cy - r * 0.06, r * 0.86, GOLD, None),
            P(crescent_d(cx, cy, r * 0.72, r * 0.72, -r * 0.12, -r * 0.12), GOLD_DARK, None),
            C(cx, cy, r * 0.72, None, "#f0b020", max(1.5, r * 0.06)),
            P(star_d(cx, cy + r * 0.03, r * 0.42, r * 0.19, 5, -90, 0.2), GOLD_LIGHT, "#e9a21c", max(1.5, r * 0.06)),
            E(cx - r * 0.42, cy - r * 0.46, r * 0.2, r * 0.1, "#fffbe0", None,
              extra='transform="rotate(-40 %s %s)"' % (f(cx - r * 0.42), f(cy - r * 0.46)))]


def coin():
    s = Svg(0.5, 0.5)
    s.add(coin_shape(25, 25, 22, 3.5))
    return s


def coin_side(cx, cy, rx, ry):
    """A coin lying flat, seen from the front: ellipse top over a thin rim."""
    return [R(cx - rx, cy, rx * 2, ry * 0.9, 0, GOLD_DARK, None),
            E(cx, cy + ry * 0.9, rx, ry, GOLD_DARK, None),
            P("M%s %sV%s M%s %sV%s" % (f(cx - rx), f(cy), f(cy + ry * 0.9), f(cx + rx), f(cy), f(cy + ry * 0.9)),
              None, OUT, 3.5),
            P("M%s %s A%s %s 0 0 0 %s %s" % (f(cx - rx), f(cy + ry * 0.9), f(rx), f(ry), f(cx + rx),
                                             f(cy + ry * 0.9)), None, OUT, 3.5),
            E(cx, cy, rx, ry, GOLD, OUT, 3.5),
            E(cx, cy, rx * 0.62, ry * 0.55, None, "#f0b020", 2.5),
            E(cx - rx * 0.3, cy - ry * 0.3, rx * 0.25, ry * 0.2, GOLD_LIGHT, None)]


def coin_pickup():
    s = Svg(0.9, 0.6)
    s.add(E(45, 52, 40, 7, "#5a3825", None, opacity=0.25))
    for cy in (42, 33, 24):
        s.add(coin_side(32, cy, 22, 8))
    for cy in (42, 33):
        s.add(coin_side(64, cy, 20, 7.5))
    s.add(G(coin_shape(0, 0, 16, 3), "translate(70 22) rotate(15)"))
    s.add(P(star_d(18, 12, 7, 2.5, 4, -90), "#ffffff", None))
    return s


def gem_shape(cx, cy, r, col="#3fc6e0"):
    top = cy - r * 0.55
    mid = cy - r * 0.1
    bot = cy + r * 0.9
    w1, w2 = r * 0.55, r * 1.0
    outline = [(cx - w1, top), (cx + w1, top), (cx + w2, mid), (cx, bot), (cx - w2, mid)]
    return [PL(outline, col, None),
            PL([(cx - w1, top), (cx + w1, top), (cx + w1 * 0.5, mid), (cx - w1 * 0.5, mid)], light(col, 0.45), None),
            PL([(cx - w2, mid), (cx - w1 * 0.5, mid), (cx, bot)], light(col, 0.2), None),
            PL([(cx + w2, mid), (cx + w1 * 0.5, mid), (cx, bot)], dark(col, 0.2), None),
            PL([(cx + w1, top), (cx + w2, mid), (cx + w1 * 0.5, mid)], dark(col, 0.1), None),
            P("M%s %sH%s M%s %sL%s %s M%s %sL%s %s" % (f(cx - w2), f(mid), f(cx + w2), f(cx - w1 * 0.5), f(mid),
                                                     f(cx), f(bot), f(cx + w1 * 0.5), f(mid), f(cx), f(bot)),
              None, dark(col, 0.35), 1.5),
            PL(outline, None, OUT, SW * 0.9),
            PL([(cx - w1 * 0.7, top + r * 0.12), (cx - w1 * 0.2, top + r * 0.12), (cx - w1 * 0.55, mid - r * 0.08)],
               "#ffffff", None, opacity=0.8)]


def gem():
    s = Svg(0.5, 0.5)
    s.add(gem_shape(25, 25, 22))
    return s


def xp_star_shape(cx, cy, r):
    d = star_d(cx, cy + r * 0.06, r, r * 0.5, 5, -90, 0.12)
    return [P(d, "#7b6cf0", None),
            P(star_d(cx - r * 0.04, cy, r * 0.78, r * 0.38, 5, -90, 0.12), "#9d92ff", None),
            P(star_d(cx - r * 0.08, cy - r * 0.05, r * 0.4, r * 0.2, 5, -90, 0.12), "#cfc9ff", None),
            P(d, None, OUT, SW * 0.9)]


def xp_star():
    s = Svg(0.5, 0.5)
    s.add(xp_star_shape(25, 25, 23))
    return s


def hud_panel():
    s = Svg(2.6, 0.7)
    W, H = s.W, s.H
    s.add(P(rrect_d(3, 5, W - 6, H - 8, 31), "#5a3825", None))
    s.add(P(rrect_d(3, 3, W - 6, H - 10, 29), "#fff4dc", OUT, SW))
    s.add(P(rrect_d(12, 10, W - 24, H - 26, 22), "#ffe3b0", None))
    s.add(P(rrect_d(12, 10, W - 24, 14, 7), "#fffaf0", None, opacity=0.9))
    return s


def icon(name):
    s = Svg(0.7, 0.7)
    c = 35
    if name == "coin":
        s.add(coin_shape(c, c, 30, 4))
    elif name == "clock":
        s.add(L(14, 18, 22, 10, OUT, 9), L(56, 18, 48, 10, OUT, 9),
              C(16, 14, 9, "#e8524a", OUT, 3.5), C(54, 14, 9, "#e8524a", OUT, 3.5),
              L(20, 58, 14, 66, OUT, 5), L(50, 58, 56, 66, OUT, 5))
        s.add(shaded_circle(c, 37, 27, "#4aa3df"))
        s.add(C(c, 37, 20, "#ffffff", OUT, 2.5))
        s.add(L(c, 37, c, 23, OUT, 4), L(c, 37, 46, 42, OUT, 4), C(c, 37, 3.5, "#e8524a", None))
    elif name == "customer":
        s.add(P("M10 66 C10 44 22 38 35 38 C48 38 60 44 60 66Z", "#39b6a8", OUT, SW))
        s.add(P("M46 42 C56 48 60 56 60 66 H48 C50 56 50 48 46 42Z", dark("#39b6a8", 0.2), None))
        s.add(P("M10 66 C10 44 22 38 35 38 C48 38 60 44 60 66Z", None, OUT, SW))
        s.add(shaded_circle(c, 24, 15, "#ffd2ae"))
        s.add(P("M20 22 C20 8 50 8 50 22 C44 16 30 14 20 22Z", "#6b4330", OUT, 3))
    elif name == "xp":
        s.add(xp_star_shape(c, c, 31))
    elif name == "target":
        for r, col in ((29, "#e8524a"), (21, "#ffffff"), (13, "#e8524a"), (5, "#ffffff")):
            s.add(C(c, c + 1, r, col, OUT if r == 29 else None, SW))
        s.add(P(crescent_d(c, c + 1, 29, 29, -6, -6), "#000000", None, opacity=0.12))
        s.add(L(c, c + 1, 60, 10, OUT, 7), L(c, c + 1, 60, 10, "#f5c542", 3.5))
        s.add(PL([(54, 6), (66, 4), (64, 16), (58, 16), (54, 12)], "#4aa3df", OUT, 2.5))
    return s


def round_button_base(s, col, r=None):
    W = s.W
    c = W / 2
    r = r or c - 4
    s.add(C(c, c + 4, r, dark(col, 0.45), None))
    s.add(C(c, c, r, col, OUT, SW))
    s.add(P(crescent_d(c, c, r - 6, r - 6, -5, -9), dark(col, 0.18), None))
    s.add(E(c - r * 0.3, c - r * 0.5, r * 0.38, r * 0.18, "#ffffff", None, opacity=0.45,
            extra='transform="rotate(-25 %s %s)"' % (f(c - r * 0.3), f(c - r * 0.5))))
    return c


def button_pause():
    s = Svg(0.9, 0.9)
    c = round_button_base(s, "#ff9f1c")
    for x in (c - 12, c + 12):
        s.add(R(x - 7, c - 17, 14, 34, 5, "#ffffff", OUT, 3.5))
    return s


def build():
    for n in (1, 2, 3):
        reg("bubble_%d" % n, bubble(n))
    reg("tick", tick())
    reg("patience_back", patience("back"))
    reg("patience_fill", patience("fill"))
    reg("patience_fill_angry", patience("angry"))
    reg("patience_fill_cb", patience("fill_cb"))
    reg("patience_fill_angry_cb", patience("angry_cb"))
    for mood in ("happy", "neutral", "upset"):
        reg("patience_face_" + mood, patience_face(mood))
    reg("coin", coin())
    reg("coin_pickup", coin_pickup())
    reg("gem", gem())
    reg("xp_star", xp_star())
    reg("hud_panel", hud_panel())
    for n in ("coin", "clock", "customer", "xp", "target"):
        reg("icon_" + n, icon(n))
    reg("button_pause", button_pause())

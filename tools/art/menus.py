"""Level select tiles and stars, the currency bar and experience bar, the reward and announcement
panels, the settings switches and icons, and the pop-up panels."""
import math

from svgkit import (Svg, P, E, C, R, L, G, PL, OUT, SW, dark, light, rrect_d, star_d,
                    shaded_circle, f, recolour, lock_grey, GOLD, GOLD_DARK, GOLD_LIGHT, STEEL, STEEL_DARK,
                    WHITE)
from registry import reg, padlock
import ui

GREEN = "#5cc93a"
OFF_GREY = "#a9a39c"

# Star slots of level_stars_*: the fill is cut at 0.3 and 0.65 of the width, so the three stars sit in
# the thirds between those cuts with room on both sides.
STAR_CUTS = (0.3, 0.65)
STAR_R = 17


def star_centres(w):
    a, b = STAR_CUTS[0] * w, STAR_CUTS[1] * w
    return (a / 2, (a + b) / 2, (b + w) / 2)


# --- level select ----------------------------------------------------------------------
def tile(s, x, y, w, h, col, face, r=30):
    s.add(P(rrect_d(x, y + 8, w, h, r), dark(col, 0.5), None))
    s.add(P(rrect_d(x, y, w, h, r), col, OUT, SW + 1))
    s.add(P(rrect_d(x + 10, y + 8, w - 20, h - 26, r - 8), face, None))
    s.add(P(rrect_d(x + 18, y + 14, w - 60, 12, 6), light(face, 0.55), None))
    s.add(C(x + 22, y + 20, 4, WHITE, None, opacity=0.8))
    s.add(P(rrect_d(x, y, w, h, r), None, OUT, SW + 1))


def level_button(kind):
    s = Svg(1.5, 1.5)
    if kind == "current":
        s.add(C(75, 75, 75, s.rad([(0, "#fff6a0", 0.9), (0.7, "#ffdf5a", 0.55), (1, "#ffdf5a", 0)]), None))
        s.add(P(rrect_d(10, 8, 130, 130, 34), GOLD, OUT, 5))
        s.add(P(rrect_d(14, 12, 122, 20, 10), GOLD_LIGHT, None))
        tile(s, 20, 18, 110, 104, GREEN, "#8ee85a", 24)
        for x, y, r in ((14, 14, 11), (136, 126, 9), (138, 18, 7)):
            s.add(P(star_d(x, y, r, r * 0.3, 4, -90), WHITE, OUT, 2))
        return s
    tile(s, 8, 8, 134, 126, "#ff9f1c", GOLD)
    if kind == "locked":
        s.body = [recolour(b, lock_grey) for b in s.body]
    return s


def stars_row(fill):
    s = Svg(1.3, 0.45)
    W, H = s.W, s.H
    cy = H / 2 + 1
    if not fill:
        s.add(P(rrect_d(1, 5, W - 2, H - 10, 17), "#3a2418", None, opacity=0.35))
    for cx in star_centres(W):
        if fill:
            s.add(ui.star_shape(cx, cy, STAR_R, True))
        else:
            d = star_d(cx, cy + 1, STAR_R, STAR_R * 0.52, 5, -90, 0.22)
            s.add(P(d, "#8a6a52", OUT, 3.5), P(star_d(cx, cy + 2, STAR_R * 0.62, STAR_R * 0.32, 5, -90, 0.22),
                                                 "#6b4a35", None))
    return s


def icon_lock():
    s = Svg(0.6, 0.6)
    s.add(padlock(30, 27, 38))
    return s


def board_coming_soon():
    s = Svg(3.2, 2.2)
    W, H = s.W, s.H
    wood, post = "#d9955a", "#a8693a"
    s.add(E(160, 212, 130, 8, "#3a2418", None, opacity=0.25))
    for x in (70, 250):
        s.add(R(x - 11, 120, 22, 92, 5, post, OUT, SW), R(x - 6, 126, 5, 80, 2, light(post, 0.4), None))
    s.add(P("M40 214 q10 -20 16 0 q8 -22 16 0 M232 214 q10 -22 16 0 q8 -18 14 0", "#6fc35a", OUT, 2.5))
    board = rrect_d(12, 14, W - 24, 146, 22)
    s.add(P(rrect_d(12, 20, W - 24, 146, 22), "#3a2418", None, opacity=0.3))
    s.add(P(board, wood, None))
    s.add(P(rrect_d(12, 110, W - 24, 50, 20), dark(wood, 0.15), None))
    s.add(P("M14 62 H%s M14 110 H%s" % (W - 14, W - 14), None, dark(wood, 0.28), 3))
    s.add(P("M70 24 q30 -4 60 0 M190 72 q40 -4 80 0 M40 120 q30 4 50 0", None, dark(wood, 0.2), 2.5))
    s.add(R(28, 22, 140, 8, 4, light(wood, 0.45), None))
    s.add(P(board, None, OUT, SW + 1))
    for x, y in ((30, 32), (W - 30, 32), (30, 142), (W - 30, 142)):
        s.add(C(x, y, 5, STEEL, OUT, 2))
    # a striped builder's tape across the lower corner: not finished yet
    tape = "M%s 118 L%s 96 L%s 124 L%s 146Z" % (W - 150, W - 20, W - 6, W - 136)
    s.add(P(tape, GOLD, OUT, 3))
    s.add(P("".join("M%s %sl10 -2 l9 27 l-10 2Z" % (f(W - 140 + i * 26), f(116 - i * 4.4)) for i in range(5)),
            "#5a3825", None))
    s.add(P(tape, None, OUT, 3))
    return s


def icon_upgrade():
    s = Svg(0.9, 0.9)
    # a wrench behind the arrow
    s.add(P("M20 74 L62 32", None, OUT, 16), P("M20 74 L62 32", None, STEEL, 9))
    jaw = "M60 16 A15 15 0 1 0 78 34"
    s.add(P(jaw, None, OUT, 15), P(jaw, None, STEEL, 8), C(20, 74, 3.5, STEEL_DARK, None))
    arrow = "M45 8 L78 44 H59 V80 Q59 84 55 84 H35 Q31 84 31 80 V44 H12Z"
    s.add(P(arrow, GREEN, None))
    s.add(P("M49 12 L78 44 H59 V80 Q59 84 55 84 H49Z", dark(GREEN, 0.18), None))
    s.add(P("M22 40 L44 16", None, "#c8f5a8", 6))
    s.add(P(arrow, None, OUT, SW + 0.5))
    s.add(P(star_d(76, 70, 12, 3.5, 4, -90), GOLD_LIGHT, OUT, 2.5))
    return s


# --- currency bar, experience bar ---------------------------------------------------------
def currency_pill():
    s = Svg(2.6, 0.7)
    W, H = s.W, s.H
    s.add(P(rrect_d(3, 5, W - 6, H - 8, 30), "#2a170e", None, opacity=0.35))
    s.add(P(rrect_d(4, 4, W - 8, H - 10, 29), "#3a2418", None, opacity=0.62))
    s.add(P(rrect_d(14, 9, W - 28, 10, 5), "#ffffff", None, opacity=0.14))
    s.add(P(rrect_d(4, 4, W - 8, H - 10, 29), None, OUT, SW))
    s.add(P(rrect_d(8, 8, W - 16, H - 18, 25), None, "#a0704e", 1.5, opacity=0.6))
    return s


def xp_bar(fill):
    s = Svg(1.6, 0.26)
    W, H = s.W, s.H
    if not fill:
        s.add(P(rrect_d(2, 2, W - 4, H - 4, 11), "#4a2f22", OUT, 3))
        s.add(P(rrect_d(6, 5, W - 12, 5, 2.5), "#3a2418", None))
        return s
    g = s.lin([(0, "#b8aeff"), (0.5, "#9d92ff"), (1, "#7b6cf0")], 0, 0, 0, 1)
    s.add(P(rrect_d(5, 5, W - 10, H - 10, 8), g, None))
    s.add(P(rrect_d(12, 7, W - 24, 4, 2), "#e4e0ff", None, opacity=0.9))
    s.add(P(rrect_d(5, 5, W - 10, H - 10, 8), None, "#5648c0", 1.5))
    return s


# --- reward and announcement ---------------------------------------------------------------
def sunburst(s, cx, cy, r, n=16):
    d = ""
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        d += "M%s %sL%s %sL%s %sZ" % (f(cx), f(cy), f(cx + r * math.cos(a0)), f(cy + r * math.sin(a0)),
                                      f(cx + r * math.cos(a1)), f(cy + r * math.sin(a1)))
    s.add(C(cx, cy, r, s.rad([(0, "#fff1a0", 0.9), (1, "#fff1a0", 0)]), None))
    s.add(P(d, "#ffd45a", None, opacity=0.45))
    s.add(C(cx, cy, r * 0.45, s.rad([(0, "#ffffff", 0.9), (1, "#fff6c8", 0)]), None))


def panel_claim():
    s = ui.panel(8.0, 6.0, "#ff9f1c", confetti=True)
    sunburst(s, s.W / 2 - 5, s.H / 2, 170)
    return s


def gift_box():
    s = Svg(2.0, 2.0)
    red, ribbon = "#e8524a", GOLD
    s.add(E(100, 186, 78, 10, "#3a2418", None, opacity=0.25))
    # box
    s.add(P(rrect_d(28, 92, 144, 92, 12), red, OUT, SW + 1))
    s.add(P(rrect_d(130, 92, 42, 92, 12), dark(red, 0.15), None))
    s.add(P(rrect_d(28, 92, 144, 92, 12), None, OUT, SW + 1))
    s.add(R(86, 92, 28, 92, 0, ribbon, OUT, 3.5))
    # lid
    s.add(P(rrect_d(16, 64, 168, 36, 12), red, OUT, SW + 1))
    s.add(P(rrect_d(20, 86, 160, 12, 6), dark(red, 0.2), None))
    s.add(P(rrect_d(26, 70, 60, 8, 4), light(red, 0.45), None))
    s.add(P(rrect_d(16, 64, 168, 36, 12), None, OUT, SW + 1))
    s.add(R(84, 64, 32, 36, 0, ribbon, OUT, 3.5), R(88, 68, 6, 28, 3, GOLD_LIGHT, None))
    # bow
    for sgn in (-1, 1):
        d = "M100 62 C%s 24 %s 20 %s 44 C%s 62 %s 66 100 62Z" % (
            f(100 + sgn * 20), f(100 + sgn * 64), f(100 + sgn * 58), f(100 + sgn * 54), f(100 + sgn * 30))
        s.add(P(d, ribbon, OUT, SW))
        s.add(P("M100 60 C%s 40 %s 38 %s 48" % (f(100 + sgn * 20), f(100 + sgn * 40), f(100 + sgn * 46)), None,
                GOLD_DARK, 3))
    s.add(P("M92 62 L80 86 L90 84 L94 92Z M108 62 L120 86 L110 84 L106 92Z", GOLD_DARK, OUT, 3))
    s.add(E(100, 60, 14, 11, ribbon, OUT, SW), E(96, 57, 5, 3, GOLD_LIGHT, None))
    for x, y, r in ((22, 40, 12), (178, 30, 10), (182, 120, 8)):
        s.add(P(star_d(x, y, r, r * 0.3, 4, -90), GOLD_LIGHT, OUT, 2))
    return s


def steakhouse_silhouette(s, x, y, k, col, op):
    d = ("M-150 0 V-140 H-170 L0 -210 L170 -140 H150 V0Z M-30 0 V-90 H30 V0Z M-120 -60 V-110 H-60 V-60Z "
         "M60 -60 V-110 H120 V-60Z")
    s.add(P(d, col, None, opacity=op, extra='fill-rule="evenodd" transform="translate(%s %s) scale(%s)"' % (
        f(x), f(y), f(k))))
    s.add(P("M-80 -206 H80 V-168 H-80Z", col, None, opacity=op, extra='transform="translate(%s %s) scale(%s)"' % (
        f(x), f(y), f(k))))


def panel_announce():
    s = ui.panel(7.0, 4.4, "#8c332c")
    steakhouse_silhouette(s, s.W / 2 - 5, s.H - 94, 0.85, "#c9744f", 0.28)
    for x, y, r in ((70, 120, 10), (s.W - 86, 118, 12)):
        s.add(P(star_d(x, y, r, r * 0.3, 4, -90), GOLD_LIGHT, OUT, 2))
    return s


# --- settings icons (white with the brown outline, like the other button icons) -------------------
def icon(kind):
    s = Svg(0.6, 0.6)

    def line(d, w=6):
        s.add(P(d, None, OUT, w + 5), P(d, None, WHITE, w))

    if kind == "settings":
        pts = []
        for i in range(32):
            a = 2 * math.pi * i / 32
            r = 25 if (i // 2) % 2 == 0 else 18
            pts.append((30 + r * math.cos(a + math.pi / 32), 30 + r * math.sin(a + math.pi / 32)))
        d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + "Z"
        s.add(P(d + " M38 30 A8 8 0 1 0 22 30 A8 8 0 1 0 38 30Z", WHITE, OUT, 3.5,
                extra='fill-rule="evenodd"'))
    elif kind == "close":
        line("M17 17 L43 43 M43 17 L17 43", 8)
    elif kind == "privacy":
        d = "M30 6 L50 13 V28 Q50 46 30 55 Q10 46 10 28 V13Z"
        s.add(P(d, WHITE, OUT, 4))
        s.add(P("M30 11 V50 Q14 43 14 28 V16Z", "#e3eaef", None))
        s.add(P(d, None, OUT, 4))
        s.add(P("M21 29 L28 36 L40 22", None, "#3fae2c", 5))
    elif kind == "rate":
        d = "M30 52 C14 40 6 32 6 21 C6 12 13 7 20 7 C25 7 28 10 30 14 C32 10 35 7 40 7 C47 7 54 12 54 21 " \
            "C54 32 46 40 30 52Z"
        s.add(P(d, WHITE, OUT, 4))
        s.add(P(star_d(30, 26, 12, 5.5, 5, -90, 0.2), GOLD, OUT, 2.5))
    elif kind == "quit":
        s.add(P(rrect_d(12, 8, 30, 46, 4), "#e3eaef", OUT, 4))
        s.add(P("M12 10 L32 16 V56 L12 52Z", WHITE, OUT, 3.5), C(27, 34, 2.5, OUT, None))
        line("M36 31 H50", 5)
        s.add(P("M44 24 L52 31 L44 38", None, OUT, 9), P("M44 24 L52 31 L44 38", None, WHITE, 4))
    elif kind == "comfort":
        # A figure with open arms: the usual mark of settings that make a game easier to play.
        s.add(C(30, 12, 6.5, WHITE, OUT, 3.5))
        line("M10 22 Q30 28 50 22", 5)
        line("M30 25 V38 M30 38 L21 53 M30 38 L39 53", 5)
    elif kind == "map":
        d = "M6 14 L21 8 L39 14 L54 8 V46 L39 52 L21 46 L6 52Z"
        s.add(P(d, WHITE, OUT, 4))
        s.add(P("M21 8 L39 14 V52 L21 46Z", "#e3eaef", None))
        s.add(P("M12 38 Q22 30 30 36 T48 26", None, "#39b6a8", 3))
        s.add(P(d, None, OUT, 4), P("M21 8 V46 M39 14 V52", None, OUT, 2.5))
        s.add(P("M44 30 C38 22 38 14 44 14 C50 14 50 22 44 30Z", "#e8524a", OUT, 2.5), C(44, 19, 2, WHITE, None))
    return s


# --- sound switches --------------------------------------------------------------------------
def note(s, x, y, col):
    d = "M%s %sV%sL%s %sV%s" % (f(x - 8), f(y + 10), f(y - 16), f(x + 14), f(y - 20), f(y + 6))
    s.add(P(d, None, OUT, 9), P(d, None, col, 4))
    for nx, ny in ((x - 13, y + 11), (x + 9, y + 7)):
        s.add(E(nx, ny, 7.5, 6, col, OUT, 3, extra='transform="rotate(-20 %s %s)"' % (f(nx), f(ny))))
    s.add(P("M%s %sL%s %s" % (f(x - 8), f(y - 12), f(x + 14), f(y - 16)), None, OUT, 4))


def speaker(s, x, y, col, waves):
    s.add(P("M%s %sH%sL%s %sV%sL%s %sH%sZ" % (f(x - 18), f(y - 7), f(x - 9), f(x + 3), f(y - 17), f(y + 17),
                                              f(x - 9), f(y + 7), f(x - 18)), col, OUT, 3.5))
    if waves:
        for r in (9, 17):
            d = "M%s %sA%s %s 0 0 1 %s %s" % (f(x + 6 + r * 0.6), f(y - r * 0.8), r, r, f(x + 6 + r * 0.6),
                                             f(y + r * 0.8))
            s.add(P(d, None, OUT, 8), P(d, None, col, 3.5))


def switch(kind, on):
    s = Svg(2.0, 0.9)
    W, H = s.W, s.H
    col = GREEN if on else OFF_GREY
    track = rrect_d(4, 6, W - 8, H - 14, 38)
    s.add(P(rrect_d(4, 12, W - 8, H - 14, 38), dark(col, 0.45), None))
    s.add(P(track, dark(col, 0.22), None))
    s.add(P(rrect_d(10, 22, W - 20, H - 34, 28), col, None))
    s.add(P(rrect_d(30, 12, W - 60, 8, 4), light(col, 0.35), None, opacity=0.8))
    s.add(P(track, None, OUT, SW + 1))
    kx = W - 46 if on else 46
    ix = 62 if on else W - 62
    s.add(C(kx, 44 + 4, 30, dark(col, 0.4), None))
    s.add(shaded_circle(kx, 44, 30, "#ffffff", shadow="#dfe6ea"))
    if kind == "plain":
        # A tick or a cross where the others show what they switch.
        mark = "M%s 46 L%s 58 L%s 30" % (f(ix - 16), f(ix - 5), f(ix + 16)) if on else \
            "M%s 28 L%s 64 M%s 28 L%s 64" % (f(ix - 16), f(ix + 16), f(ix + 16), f(ix - 16))
        s.add(P(mark, None, OUT, 12), P(mark, None, WHITE if on else "#ece6df", 6))
    elif kind == "music":
        note(s, ix, 46, WHITE if on else "#ece6df")
    else:
        speaker(s, ix - 4, 44, WHITE if on else "#ece6df", on)
    if kind == "plain":
        pass
    elif not on:
        s.add(L(ix - 20, 24, ix + 20, 66, OUT, 11), L(ix - 20, 24, ix + 20, 66, "#e8524a", 6))
    else:
        s.add(C(kx, 44, 8, "#8ee85a", OUT, 2.5))
    return s


# --- pop-up panels ---------------------------------------------------------------------------
def emblem_gear(s, x, y):
    g = icon("settings")
    s.add(C(x, y, 36, "#39b6a8", OUT, 4))
    s.add(G(g.body, "translate(%s %s) scale(0.95)" % (f(x - 28.5), f(y - 28.5))))


def emblem_comfort(s, x, y):
    g = icon("comfort")
    s.add(C(x, y, 36, "#39b6a8", OUT, 4))
    s.add(G(g.body, "translate(%s %s) scale(0.95)" % (f(x - 28.5), f(y - 28.5))))


def badge_relaxed():
    """A leaf on a mint disc: beside the stars of a level won in relaxed mode."""
    s = Svg(0.5, 0.5)
    s.add(C(25, 25, 21, "#7fd6b5", OUT, 3.5))
    leaf = "M14 36 Q12 16 36 12 Q38 34 14 36Z"
    s.add(P(leaf, WHITE, OUT, 3), P("M16 34 Q24 24 32 17", None, OUT, 2.5))
    return s


def emblem_warning(s, x, y):
    tri = [(x, y - 36), (x + 38, y + 30), (x - 38, y + 30)]
    s.add(PL(tri, OUT, OUT, 12), PL(tri, GOLD, GOLD, 4))
    s.add(P("M%s %sH%s" % (f(x - 26), f(y + 24), f(x + 26)), None, GOLD_DARK, 6))
    s.add(R(x - 5, y - 16, 10, 26, 5, OUT, None), C(x, y + 18, 5.5, OUT, None))


def emblem_sad_door(s, x, y):
    y -= 4
    s.add(P(rrect_d(x - 36, y - 42, 72, 84, 10), "#5a3822", OUT, 4))  # the frame
    s.add(P(rrect_d(x - 28, y - 38, 56, 74, 8), "#8a5634", OUT, 4))
    s.add(P(rrect_d(x - 20, y - 30, 40, 62, 5), "#b07a4a", None))
    s.add(C(x + 12, y + 4, 4, GOLD, OUT, 2))
    # a droopy little face on the door
    s.add(C(x - 8, y - 8, 3.5, OUT, None), C(x + 8, y - 8, 3.5, OUT, None))
    s.add(P("M%s %s Q%s %s %s %s" % (f(x - 9), f(y + 14), f(x), f(y + 6), f(x + 9), f(y + 14)), None, OUT, 3))
    s.add(P("M%s %s q-4 6 0 9 q4 -3 0 -9Z" % (f(x - 9), f(y - 2)), "#7fd3f7", OUT, 1.5))


def panel_rate():
    s = ui.panel(7.0, 4.4, "#ff9f1c")
    cx = s.W / 2 - 5
    for i, dx in enumerate((-120, -60, 0, 60, 120)):
        r = 30 if i == 2 else 25 if i in (1, 3) else 21
        s.add(ui.star_shape(cx + dx, 130 - (6 if i == 2 else 2 if i in (1, 3) else 0), r, True))
    return s


def build():
    reg("level_button", level_button("open"))
    reg("level_button_locked", level_button("locked"))
    reg("level_button_current", level_button("current"))
    reg("level_stars_back", stars_row(False))
    reg("level_stars_fill", stars_row(True))
    reg("icon_lock", icon_lock())
    reg("board_coming_soon", board_coming_soon())
    reg("icon_upgrade", icon_upgrade())
    reg("currency_pill", currency_pill())
    reg("xp_bar_back", xp_bar(False))
    reg("xp_bar_fill", xp_bar(True))
    reg("panel_claim", panel_claim())
    reg("gift_box", gift_box())
    reg("panel_announce", panel_announce())
    for k in ("settings", "close", "privacy", "rate", "quit", "map", "comfort"):
        reg("icon_" + k, icon(k))
    for kind in ("music", "sound", "plain"):
        reg("switch_%s_on" % kind, switch(kind, True))
        reg("switch_%s_off" % kind, switch(kind, False))
    reg("panel_settings", ui.panel(7.0, 6.0, "#39b6a8", emblem_gear))
    reg("panel_comfort", ui.panel(8.0, 6.4, "#39b6a8", emblem_comfort))
    reg("badge_relaxed", badge_relaxed())
    reg("panel_confirm", ui.panel(7.0, 4.4, "#ff9f1c", emblem_warning))
    reg("panel_quit", ui.panel(7.0, 4.4, "#e8524a", emblem_sad_door))
    reg("panel_rate", panel_rate())

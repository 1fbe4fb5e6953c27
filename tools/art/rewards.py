"""The achievements and missions panel (board, rows, progress bar, trophy and mission icons) and the
daily spin wheel of the world map (wheel, pointer, hub, stand, spin buttons, prize panel, map icon)."""
import math

from svgkit import (Svg, P, E, C, R, L, G, PL, OUT, OUT_SOFT, SW, dark, light, mix, rrect_d, crescent_d,
                    star_d, shaded_circle, f, recolour, lock_grey, GOLD, GOLD_DARK, GOLD_LIGHT, STEEL,
                    STEEL_DARK, CREAM, PAPER, WHITE)
from registry import reg
import hud
import ui
import menus
import shop

GREEN = "#5cc93a"
VIOLET = "#7b6cf0"
# Segment i of the wheel is centred at 45 * i degrees clockwise from 12 o'clock.
WHEEL_COLOURS = ("#e8524a", "#ffcc33", "#39b6a8", "#ff9f1c", "#7b6cf0", "#5cc93a", "#ff7eb6", "#3f8fe0")
SEGMENT = 360 / len(WHEEL_COLOURS)


# --- achievements board -------------------------------------------------------------------------
# Where the two tabs go (centre line, SVG units from the top) and the scrolling list box.
ACH_TABS_Y = 150
ACH_LIST = (38, 214, 1262, 808)


def panel_achievements():
    top = 46
    s = shop.board(13.0, 8.6, top, ACH_LIST)
    W = s.W
    # two recessed slots for the tabs, just under the title ribbon
    for cx in (W / 2 - 5 - 182, W / 2 - 5 + 182):
        s.add(P(rrect_d(cx - 178, ACH_TABS_Y - 42, 356, 88, 44), "#f0d6ac", None))
        s.add(P(rrect_d(cx - 178, ACH_TABS_Y - 42, 356, 16, 8), "#e2c392", None))
        s.add(P(rrect_d(cx - 178, ACH_TABS_Y - 42, 356, 88, 44), None, OUT_SOFT, 2.5))
    ui.ribbon(s, W / 2 - 5, 6, 580, VIOLET)
    for x, y, r in ((W / 2 - 370, 40, 12), (W / 2 + 360, 36, 10)):
        s.add(P(star_d(x, y, r, r * 0.3, 4, -90), GOLD_LIGHT, OUT, 2))
    return s


# Every achievement row shares one frame: the card inset 10 from each edge leaves room for the glow.
ROW_CARD = (10, 10)


def achievement_row(kind):
    s = Svg(12.0, 1.5)
    W, H = s.W, s.H
    x, y = ROW_CARD
    w, h = W - 2 * x, H - 2 * y - 6
    col = "#fff6e3"
    if kind == "ready":
        for i, op in enumerate((0.3, 0.45, 0.7)):
            g = 10 - i * 3.5
            s.add(P(rrect_d(x - g, y - g, w + 2 * g, h + 8 + 2 * g, 24 + g), "#ffd23a", None, opacity=op))
        col = "#ffefb8"
    shop.card(s, x, y, w, h, col)
    s.add(P(rrect_d(x + 8, y + 7, w - 16, h - 16, 18), None, "#f1dcb6", 2))
    # a round medal well for the achievement's picture
    cx, cy = x + 66, y + h / 2
    s.add(C(cx, cy, 48, "#ffe3b0", None), P(crescent_d(cx, cy, 48, 48, 6, 8), "#f3cf92", None))
    s.add(C(cx, cy, 48, None, OUT_SOFT, 2.5))
    shop.divider(s, x + 134, y + 16, y + h - 20)
    if kind == "ready":
        s.add(P(rrect_d(x + 3, y + 3, w - 6, h - 6, 21), None, GOLD, 5))
        s.add(P(rrect_d(x - 2, y - 2, w + 4, h + 4, 26), None, OUT, SW))
        for sx, sy, r in ((x + 20, y + 6, 12), (x + w - 24, y + h - 2, 11), (x + w - 60, y + 4, 8)):
            s.add(P(star_d(sx, sy, r, r * 0.3, 4, -90), GOLD_LIGHT, OUT, 2))
    if kind == "claimed":
        def fade(c):
            return mix(c, lock_grey(c), 0.75) if c.lower() != OUT else c
        s.body = [recolour(b, fade) for b in s.body]
        stamp(s, x + w - 92, cy, 44)
    return s


def stamp(s, cx, cy, r):
    """A green rubber stamp with a tick, pressed on a little crooked."""
    g = [C(0, 0, r, "#eaf7e0", None, opacity=0.9),
         C(0, 0, r, None, "#3fae2c", 6),
         C(0, 0, r - 10, None, "#3fae2c", 2.5),
         P("M-18 2 L-5 15 L20 -14", None, "#3fae2c", 11)]
    for i in range(12):
        a = math.radians(i * 30 + 15)
        g.append(C((r - 5) * math.cos(a), (r - 5) * math.sin(a), 1.8, "#3fae2c", None))
    s.add(G(g, "translate(%s %s) rotate(-14)" % (f(cx), f(cy))))


def progress(fill):
    s = Svg(3.2, 0.36)
    W, H = s.W, s.H
    if not fill:
        s.add(P(rrect_d(2, 2, W - 4, H - 4, 16), "#6b4a35", OUT, 3))
        s.add(P(rrect_d(6, 6, W - 12, H - 12, 12), "#4a2f22", None))
        s.add(P(rrect_d(8, 6, W - 16, 6, 3), "#3a2418", None))
        return s
    g = s.lin([(0, "#a8f07a"), (0.5, "#6fd444"), (1, "#3fae2c")], 0, 0, 0, 1)
    s.add(P(rrect_d(6, 6, W - 12, H - 12, 12), g, None))
    s.add(P(rrect_d(16, 9, W - 32, 5, 2.5), "#e4ffd0", None, opacity=0.9))
    s.add(P(rrect_d(6, 6, W - 12, H - 12, 12), None, "#2f8a22", 1.5))
    return s


def icon_trophy():
    s = Svg(0.9, 0.9)
    s.add(E(45, 84, 28, 4, "#3a2418", None, opacity=0.25))
    # handles behind the cup
    for sgn in (-1, 1):
        d = "M%s 22 C%s 20 %s 48 %s 50" % (f(45 + sgn * 20), f(45 + sgn * 42), f(45 + sgn * 36), f(45 + sgn * 14))
        s.add(P(d, None, OUT, 11), P(d, None, GOLD, 5))
    cup = "M18 12 H72 V24 C72 46 60 56 45 56 C30 56 18 46 18 24Z"
    s.add(P(cup, GOLD, None))
    s.add(P("M52 12 H72 V24 C72 46 60 56 45 56 C56 50 58 34 52 12Z", GOLD_DARK, None))
    s.add(P("M26 18 V28 C26 38 30 44 34 47", None, GOLD_LIGHT, 5))
    s.add(P(cup, None, OUT, SW))
    s.add(E(45, 12, 27, 5, "#ffe27a", OUT, 3))
    s.add(P(star_d(45, 33, 10, 4.4, 5, -90, 0.2), GOLD_LIGHT, "#e9a21c", 2))
    # stem and base
    s.add(P("M40 55 H50 L52 66 H38Z", GOLD_DARK, OUT, 3))
    s.add(P(rrect_d(28, 64, 34, 8, 3), GOLD, OUT, 3))
    s.add(P(rrect_d(22, 71, 46, 13, 4), "#8a5634", OUT, 3.5), R(26, 74, 20, 3, 1.5, "#b07a4a", None))
    for x, y, r in ((14, 8, 7), (80, 40, 6)):
        s.add(P(star_d(x, y, r, r * 0.3, 4, -90), WHITE, OUT, 2))
    return s


def icon_mission():
    s = Svg(0.6, 0.6)
    s.add(P(rrect_d(8, 8, 44, 50, 6), "#c77f45", OUT, 3.5))
    s.add(P(rrect_d(13, 14, 34, 40, 3), WHITE, OUT, 2))
    s.add(L(19, 36, 41, 36, "#c9d3da", 3), L(19, 45, 35, 45, "#c9d3da", 3))
    s.add(P(rrect_d(20, 3, 20, 12, 4), STEEL, OUT, 3), C(30, 7, 2.5, OUT, None))
    s.add(P("M19 24 L26 31 L41 17", None, OUT, 9), P("M19 24 L26 31 L41 17", None, GREEN, 5))
    return s


# --- the spin wheel -------------------------------------------------------------------------------
def wedge(cx, cy, r0, r1, a0, a1):
    """Annular sector between radii r0 and r1, angles in degrees clockwise from 12 o'clock."""
    def pt(r, a):
        t = math.radians(a - 90)
        return f(cx + r * math.cos(t)), f(cy + r * math.sin(t))
    big = 1 if a1 - a0 > 180 else 0
    x1, y1 = pt(r1, a0)
    x2, y2 = pt(r1, a1)
    if r0 <= 0:
        return "M%s %sL%s %sA%s %s 0 %d 1 %s %sZ" % (f(cx), f(cy), x1, y1, f(r1), f(r1), big, x2, y2)
    x3, y3 = pt(r0, a1)
    x4, y4 = pt(r0, a0)
    return "M%s %sA%s %s 0 %d 1 %s %sL%s %sA%s %s 0 %d 0 %s %sZ" % (x1, y1, f(r1), f(r1), big, x2, y2, x3, y3,
                                                                  f(r0), f(r0), big, x4, y4)


def wheel(s, cx, cy, r, bulbs=True, k=1.0):
    """The wheel face: rim radius r; segments, gold dividers and bulbs scale with k. Nothing on it is
    lit from one side (no drop shadow either): it turns, so every angle must look right."""
    rim = r * 0.115
    rs = r - rim
    s.add(C(cx, cy, r, GOLD_DARK, OUT, 6 * k))
    s.add(C(cx, cy, r - 5 * k, GOLD, None))
    s.add(C(cx, cy, rs + 4 * k, GOLD_DARK, None))
    for i, col in enumerate(WHEEL_COLOURS):
        a0, a1 = i * SEGMENT - SEGMENT / 2, i * SEGMENT + SEGMENT / 2
        s.add(P(wedge(cx, cy, 0, rs, a0, a1), col, None))
        # the same soft bevel on every segment, so the wheel looks right at any angle
        s.add(P(wedge(cx, cy, rs * 0.8, rs * 0.94, a0 + 2, a1 - 2), light(col, 0.35), None))
        s.add(P(wedge(cx, cy, rs * 0.2, rs, a1 - 5, a1), dark(col, 0.18), None))
    s.add(C(cx, cy, rs, s.rad([(0, "#3a1a0a", 0.18), (0.35, "#3a1a0a", 0), (0.85, "#ffffff", 0),
                               (1, "#3a1a0a", 0.2)]), None))
    div = ""
    for i in range(len(WHEEL_COLOURS)):
        t = math.radians(i * SEGMENT + SEGMENT / 2 - 90)
        div += "M%s %sL%s %s" % (f(cx + rs * 0.16 * math.cos(t)), f(cy + rs * 0.16 * math.sin(t)),
                                 f(cx + rs * math.cos(t)), f(cy + rs * math.sin(t)))
    s.add(P(div, None, OUT, 10 * k), P(div, None, GOLD, 4.5 * k))
    s.add(C(cx, cy, rs, None, OUT, 4 * k))
    s.add(C(cx, cy, rs * 0.2, GOLD, OUT, 4 * k))
    if bulbs:
        for i in range(16):
            t = math.radians(i * SEGMENT / 2 + SEGMENT / 2 - 90)
            bx, by = cx + (r - rim / 2 - 1) * math.cos(t), cy + (r - rim / 2 - 1) * math.sin(t)
            on = i % 2 == 0
            if on:
                s.add(C(bx, by, rim * 0.62, "#fff6c8", None, opacity=0.55))
            s.add(C(bx, by, rim * 0.36, "#fffbe8" if on else "#ffe27a", OUT, 2.5 * k))
            s.add(C(bx - rim * 0.1, by - rim * 0.1, rim * 0.12, WHITE, None))
    else:
        for i in range(8):
            t = math.radians(i * SEGMENT + SEGMENT / 2 - 90)
            s.add(C(cx + (r - rim / 2) * math.cos(t), cy + (r - rim / 2) * math.sin(t), rim * 0.3, "#fffbe8",
                    None))


def wheel_base():
    s = Svg(6.0, 6.0)
    wheel(s, 300, 300, 296)
    return s


def wheel_pointer():
    s = Svg(0.9, 1.2)
    red = "#e8524a"
    # a rounded arrowhead hanging from a gold bolt; its tip (0.06 above the bottom) marks the prize
    body = "M45 114 L9 36 Q4 18 24 16 H66 Q86 18 81 36Z"
    s.add(P("M49 118 L13 40 Q8 22 28 20 H70 Q90 22 85 40Z", "#3a2418", None, opacity=0.25))
    s.add(P(body, red, None))
    s.add(P("M45 114 L81 36 Q84 24 76 19 Q70 60 45 114Z", dark(red, 0.22), None))
    s.add(P("M20 30 L40 84", None, "#ff9f96", 6))
    s.add(P(body, None, OUT, SW + 1))
    s.add(P("M45 98 L30 60 H60Z", dark(red, 0.12), None))
    s.add(C(45, 24, 17, GOLD, OUT, 4), P(crescent_d(45, 24, 14, 14, -3, -4), GOLD_DARK, None),
          C(41, 20, 5, GOLD_LIGHT, None))
    return s


def wheel_hub():
    s = Svg(1.4, 1.4)
    c = 70
    s.add(C(c, c + 5, 64, "#3a2418", None, opacity=0.3))
    s.add(P(star_d(c, c, 66, 58, 16, -90, 0.3), GOLD_DARK, OUT, 4))
    s.add(shaded_circle(c, c, 54, GOLD, shadow=GOLD_DARK, hi=GOLD_LIGHT))
    s.add(C(c, c, 42, "#e8524a", OUT, 3.5))
    s.add(P(crescent_d(c, c, 38, 38, -5, -7), "#c23530", None))
    s.add(ui.star_shape(c, c, 30, True))
    return s


def wheel_stand():
    s = Svg(4.0, 2.4)
    W, H = s.W, s.H
    red, wood = "#c23530", "#8a5634"
    s.add(E(W / 2, H - 10, 190, 10, "#3a2418", None, opacity=0.25))
    # two legs spreading from the axle behind the wheel to the plinth
    for sgn in (-1, 1):
        leg = "M%s 0 L%s 0 L%s %s L%s %sZ" % (f(W / 2 + sgn * 14), f(W / 2 + sgn * 52), f(W / 2 + sgn * 150), f(H - 66),
                                             f(W / 2 + sgn * 100), f(H - 66))
        s.add(P(leg, red, OUT, SW))
        s.add(P("M%s 12 L%s %s" % (f(W / 2 + sgn * 40), f(W / 2 + sgn * 128), f(H - 76)), None, "#e8524a", 7))
    # the plinth: a wooden step with a gold band and a star plate in front
    s.add(P(rrect_d(14, H - 74, W - 28, 60, 18), wood, OUT, SW))
    s.add(P(rrect_d(18, H - 40, W - 36, 24, 12), dark(wood, 0.2), None))
    s.add(P(rrect_d(28, H - 68, W - 120, 8, 4), light(wood, 0.35), None))
    s.add(P(rrect_d(14, H - 74, W - 28, 60, 18), None, OUT, SW))
    s.add(R(14, H - 58, W - 28, 12, 0, GOLD, OUT, 3))
    s.add(P(rrect_d(W / 2 - 48, H - 80, 96, 54, 12), "#e8524a", OUT, 3.5))
    s.add(P(star_d(W / 2, H - 52, 18, 8, 5, -90, 0.2), GOLD, OUT, 2.5))
    for x in (44, W - 44):
        s.add(C(x, H - 36, 6, GOLD_LIGHT, OUT, 2))
    return s


def button_spin(enabled):
    s = Svg(3.0, 1.1)
    W, H = s.W, s.H
    col = "#e8524a"
    s.add(P(rrect_d(4, 16, W - 8, H - 20, 46), dark(col, 0.5), None))
    s.add(P(rrect_d(4, 4, W - 8, H - 20, 46), GOLD, OUT, SW + 1))
    s.add(P(rrect_d(14, 12, W - 28, H - 36, 38), col, None))
    s.add(P(rrect_d(20, H - 54, W - 40, 26, 13), dark(col, 0.15), None))
    s.add(P(rrect_d(34, 18, W - 68, 16, 8), light(col, 0.45), None))
    s.add(C(40, 26, 4.5, WHITE, None, opacity=0.85))
    s.add(P(rrect_d(14, 12, W - 28, H - 36, 38), None, OUT, 2.5))
    s.add(P(rrect_d(4, 4, W - 8, H - 20, 46), None, OUT, SW + 1))
    if enabled:
        for x, y, r in ((16, 14, 11), (W - 18, H - 28, 9)):
            s.add(P(star_d(x, y, r, r * 0.3, 4, -90), GOLD_LIGHT, OUT, 2))
        return s
    s.body = [recolour(b, lock_grey) for b in s.body]
    return s


def panel_prize():
    s = ui.panel(7.0, 5.0, "#e8524a", confetti=True)
    menus.sunburst(s, s.W / 2 - 5, PRIZE_AT, 150)
    return s


# The centre of the prize panel's sunburst, SVG units from the top: the prize picture goes there.
PRIZE_AT = 270


def icon_wheel():
    s = Svg(1.0, 1.0)
    s.add(P("M34 96 L44 60 H56 L66 96Z", "#c23530", OUT, 3.5))
    s.add(P(rrect_d(22, 86, 56, 12, 5), "#8a5634", OUT, 3))
    wheel(s, 50, 48, 42, bulbs=False, k=0.32)
    s.add(C(50, 48, 8, GOLD, OUT, 2.5), C(48, 46, 2.5, GOLD_LIGHT, None))
    s.add(P("M50 16 L41 2 H59Z", "#e8524a", OUT, 3))
    return s


def build():
    reg("panel_achievements", panel_achievements())
    reg("achievement_row", achievement_row("plain"))
    reg("achievement_row_ready", achievement_row("ready"))
    reg("achievement_row_claimed", achievement_row("claimed"))
    reg("progress_back", progress(False))
    reg("progress_fill", progress(True))
    reg("icon_trophy", icon_trophy())
    reg("icon_mission", icon_mission())
    reg("wheel_base", wheel_base())
    reg("wheel_pointer", wheel_pointer())
    reg("wheel_hub", wheel_hub())
    reg("wheel_stand", wheel_stand())
    reg("button_spin", button_spin(True))
    reg("button_spin_disabled", button_spin(False))
    reg("panel_prize", panel_prize())
    reg("icon_wheel", icon_wheel())

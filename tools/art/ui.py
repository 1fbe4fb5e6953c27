"""Panels, stars, buttons, button icons, the tutorial hand and the tutorial text panel.
Panels carry no text: the game writes titles and figures over them (see README for the text areas)."""
import math

from svgkit import (Svg, P, E, C, R, L, G, PL, OUT, OUT_SOFT, SW, mix, dark, light, rrect_d, crescent_d, star_d,
                    smooth_path, shaded_circle, f, GOLD, GOLD_DARK, GOLD_LIGHT, CREAM, PAPER, WHITE)
from registry import reg
import hud

WOOD = "#c77f45"
PANEL_SW = 6


def ribbon(s, cx, y, w, col):
    """A banner across the top edge of a panel, with folded tails; the title goes on it."""
    h = 70
    x0, x1 = cx - w / 2, cx + w / 2
    tail = 46
    dcol = dark(col, 0.3)
    for sgn, xe in ((-1, x0), (1, x1)):
        xt = xe + sgn * tail
        s.add(P("M%s %s H%s L%s %s L%s %s H%sZ" % (f(xe), f(y + 14), f(xt), f(xt - sgn * 16), f(y + h / 2 + 14),
                                                  f(xt), f(y + h + 14), f(xe)), dark(col, 0.12), OUT, PANEL_SW - 1))
        s.add(P("M%s %s L%s %s L%s %sZ" % (f(xe), f(y + h), f(xe + sgn * 22), f(y + h + 14), f(xe), f(y + h + 14)),
                dcol, OUT, 3))
    d = "M%s %s Q%s %s %s %s V%s Q%s %s %s %sZ" % (f(x0), f(y), f(cx), f(y - 16), f(x1), f(y), f(y + h), f(cx),
                                                  f(y + h - 16), f(x0), f(y + h))
    s.add(P(d, col, None))
    s.add(P("M%s %s Q%s %s %s %s V%s Q%s %s %s %sZ" % (f(x0), f(y + h - 16), f(cx), f(y + h - 32), f(x1),
                                                      f(y + h - 16), f(y + h), f(cx), f(y + h - 16), f(x0), f(y + h)),
            dark(col, 0.15), None))
    s.add(P("M%s %s Q%s %s %s %s" % (f(x0 + 16), f(y + 12), f(cx), f(y - 2), f(x1 - 16), f(y + 12)), None,
            light(col, 0.45), 5))
    s.add(P(d, None, OUT, PANEL_SW))


def panel(w, h, col, emblem=None, inset=True, confetti=False):
    s = Svg(w, h)
    W, H = s.W, s.H
    top = 46  # room for the ribbon above the frame
    s.add(P(rrect_d(10, top + 10, W - 16, H - top - 12, 40), "#3a2418", None, opacity=0.3))
    s.add(P(rrect_d(4, top, W - 14, H - top - 14, 40), WOOD, OUT, PANEL_SW))
    s.add(P(rrect_d(4, H - 60 - 14, W - 14, 46, 24), dark(WOOD, 0.2), None))
    s.add(P(rrect_d(4, top, W - 14, H - top - 14, 40), None, OUT, PANEL_SW))
    s.add(P(rrect_d(24, top + 20, W - 54, H - top - 54, 28), CREAM, OUT, 4))
    s.add(P(rrect_d(32, top + 26, W - 70, 24, 12), "#fffaf0", None))
    if inset:
        s.add(P(rrect_d(60, top + 110, W - 126, H - top - 200, 22), "#ffe8c4", OUT_SOFT, 3))
    if confetti:
        for i, (x, y) in enumerate(((40, 110), (W - 60, 120), (60, H - 90), (W - 80, H - 96), (W / 2 - 240, 96),
                                    (W / 2 + 250, 100))):
            c = ("#e8524a", "#39b6a8", "#ffcc33", "#9b6ade")[i % 4]
            s.add(R(x, y, 14, 8, 3, c, None, extra='transform="rotate(%d %s %s)"' % (30 * i - 40, f(x), f(y))))
    ribbon(s, W / 2 - 5, 6, min(W * 0.62, 460), col)
    if emblem:
        emblem(s, W / 2 - 5, top + 85)
    return s


def emblem_target(s, x, y):
    for r, col in ((34, "#e8524a"), (24, "#ffffff"), (14, "#e8524a"), (5, "#ffffff")):
        s.add(C(x, y, r, col, OUT if r == 34 else None, 4))


def emblem_coin(s, x, y):
    s.add(hud.coin_shape(x, y, 30, 4))


def star_shape(cx, cy, r, on=True):
    d = star_d(cx, cy + r * 0.05, r, r * 0.52, 5, -90, 0.22)
    if not on:
        return [P(d, "#b59b84", OUT, SW * 1.2), P(star_d(cx, cy + r * 0.1, r * 0.72, r * 0.37, 5, -90, 0.22),
                                                  "#9a7f68", None)]
    return [P(d, GOLD_DARK, None),
            P(star_d(cx - r * 0.04, cy - r * 0.02, r * 0.86, r * 0.44, 5, -90, 0.22), GOLD, None),
            P(star_d(cx - r * 0.1, cy - r * 0.12, r * 0.42, r * 0.2, 5, -90, 0.22), GOLD_LIGHT, None),
            P(d, None, OUT, SW * 1.2)]


def star(on):
    s = Svg(1.2, 1.2)
    s.add(star_shape(60, 62, 54, on))
    return s


def star_bar():
    s = Svg(5.0, 0.6)
    W, H = s.W, s.H
    s.add(P(rrect_d(6, 10, W - 12, H - 20, 20), "#6b4a35", OUT, SW))
    s.add(P(rrect_d(12, 16, W - 24, H - 32, 14), "#4a2f22", None))
    for t in (0.3, 0.65):
        x = 12 + (W - 24) * t
        s.add(L(x, 4, x, H - 4, OUT, 7), L(x, 6, x, H - 6, "#fff4dc", 3))
    return s


def star_bar_fill():
    s = Svg(5.0, 0.6)
    W, H = s.W, s.H
    g = s.lin([(0, "#fff08a"), (0.5, "#ffcc33"), (1, "#f5a623")], 0, 0, 0, 1)
    s.add(P(rrect_d(12, 16, W - 24, H - 32, 14), g, None))
    s.add(P(rrect_d(24, 19, W - 48, 6, 3), "#fffbe0", None, opacity=0.8))
    return s


def pill_button(col):
    s = Svg(2.6, 0.9)
    W, H = s.W, s.H
    s.add(P(rrect_d(4, 12, W - 8, H - 14, 36), dark(col, 0.45), None))
    s.add(P(rrect_d(4, 4, W - 8, H - 16, 34), col, OUT, SW))
    s.add(P(rrect_d(12, H - 40, W - 24, 22, 11), dark(col, 0.15), None))
    s.add(P(rrect_d(22, 12, W - 44, 16, 8), light(col, 0.45), None))
    s.add(C(30, 20, 4, "#ffffff", None, opacity=0.8))
    s.add(P(rrect_d(4, 4, W - 8, H - 16, 34), None, OUT, SW))
    return s


def button_round():
    s = Svg(1.0, 1.0)
    hud.round_button_base(s, "#ffb31c")
    return s


def icon(kind):
    s = Svg(0.6, 0.6)
    c = 30
    ow, iw = 9, 5  # outline pass, white pass

    def line(d):
        s.add(P(d, None, OUT, ow + iw - 4), P(d, None, WHITE, iw))

    if kind == "play":
        d = "M22 14 L46 30 L22 46Z"
        s.add(P(d, WHITE, OUT, 4.5))
    elif kind == "replay":
        line("M44 22 A16 16 0 1 0 46 36")
        s.add(P("M38 12 L50 22 L36 28Z", WHITE, OUT, 3.5))
    elif kind == "next":
        s.add(P("M14 16 L30 30 L14 44Z", WHITE, OUT, 4), P("M30 16 L46 30 L30 44Z", WHITE, OUT, 4))
    elif kind == "home":
        s.add(P("M10 30 L30 12 L50 30 H44 V48 H34 V36 H26 V48 H16 V30Z", WHITE, OUT, 4.5))
    elif kind == "menu":
        for y in (18, 30, 42):
            s.add(R(12, y - 4, 36, 8, 4, WHITE, OUT, 3.5))
    return s


HAND_TILT = -12  # degrees; the whole hand leans a little, as a pointing hand does


def hand_pointer():
    s = Svg(1.0, 1.2)
    glove, shade = "#ffffff", "#e3eaef"
    g = []
    g.append(P(rrect_d(34, 98, 56, 18, 7), "#39b6a8", OUT, SW))  # cuff
    # the three curled fingers: short knuckles, well below the pointing finger's tip
    for x, y in ((52, 40), (66, 45), (80, 51)):
        g.append(P(rrect_d(x, y, 17, 30, 8.5), glove, OUT, SW))
    g.append(P("M30 66 Q30 58 40 58 H92 Q97 58 97 70 V84 Q97 104 78 104 H46 Q30 104 30 88Z", glove, OUT, SW))
    g.append(P("M70 72 H97 V84 Q97 104 78 104 H58 Q80 96 70 72Z", shade, None))
    # the pointing finger
    g.append(P(rrect_d(34, 4, 21, 70, 10.5), glove, OUT, SW))
    g.append(R(39, 12, 5, 34, 2.5, shade, None))
    # the thumb folded across the front
    g.append(P("M24 74 Q22 64 32 64 Q44 66 62 78 Q70 84 64 90 Q58 94 50 90 L30 82 Q24 80 24 74Z", glove, OUT, SW))
    g.append(P("M36 80 Q48 84 58 88", None, shade, 3))
    s.add(G(g, "translate(-9 2) rotate(%d 60 60)" % HAND_TILT))
    return s


def panel_tutorial():
    s = Svg(6.0, 1.6)
    W, H = s.W, s.H
    s.add(P(rrect_d(8, 10, W - 12, H - 14, 30), "#3a2418", None, opacity=0.3))
    s.add(P(rrect_d(4, 4, W - 12, H - 14, 30), CREAM, OUT, PANEL_SW))
    s.add(P(rrect_d(16, 14, W - 36, 14, 7), "#fffaf0", None))
    s.add(P(rrect_d(4, H - 40, W - 12, 30, 14), "#f3dfbc", None))
    s.add(P(rrect_d(4, 4, W - 12, H - 14, 30), None, OUT, PANEL_SW))
    # a little chef badge on the left: the text area is the rest
    s.add(C(78, H / 2 - 4, 52, "#ff9f1c", OUT, 5))
    s.add(P(crescent_d(78, H / 2 - 4, 46, 46, -6, -8), dark("#ff9f1c", 0.18), None))
    hat = "M52 86 V70 Q36 66 40 50 Q44 36 60 40 Q64 26 78 26 Q92 26 96 40 Q112 36 116 50 Q120 66 104 70 V86Z"
    s.add(P(hat, WHITE, OUT, 4), R(52, 80, 52, 12, 4, "#e8eef2", OUT, 4))
    return s


def build():
    reg("panel_target", panel(6.0, 4.0, "#ff9f1c", emblem_target))
    reg("panel_pause", panel(7.0, 6.0, "#39b6a8", emblem_coin))
    reg("panel_complete", panel(8.0, 6.0, "#5cc93a", confetti=True))
    reg("panel_failed", panel(8.0, 6.0, "#e8524a"))
    reg("panel_message", panel(7.0, 4.0, "#ff9f1c"))
    reg("star_on", star(True))
    reg("star_off", star(False))
    reg("star_bar", star_bar())
    reg("star_bar_fill", star_bar_fill())
    reg("button_green", pill_button("#5cc93a"))
    reg("button_orange", pill_button("#ff9f1c"))
    reg("button_red", pill_button("#f0524a"))
    # what cannot be done yet: a greyed button still answers, saying what is missing
    reg("button_grey", pill_button("#aaa49e"))
    reg("button_round", button_round())
    for k in ("play", "replay", "next", "home", "menu"):
        reg("icon_" + k, icon(k))
    reg("hand_pointer", hand_pointer())
    reg("panel_tutorial", panel_tutorial())

"""Dispenser trays and kitchen stations, with their locked looks."""
from svgkit import (Svg, P, E, C, R, L, G, PL, OUT, OUT_SOFT, SW, SW_DETAIL, mix, dark, light, rrect_d,
                    crescent_d, star_d, smooth_path, shaded_ellipse, shaded_circle, f, embed, GOLD, GOLD_DARK,
                    GOLD_LIGHT, STEEL, STEEL_DARK, STEEL_LIGHT, WHITE, CREAM, PAPER, RED)
from registry import reg, locked, ART
import food

LEVELS = ("", "_L1", "_L2")


# --- trays ---------------------------------------------------------------------
def tray_back(s, lv):
    """Back half of a dispenser tray (drawn before the contents)."""
    col = ("#f3e2c4", STEEL, STEEL)[lv]
    s.add(E(70, 92, 64, 7, "#5a3825", None, opacity=0.22))
    s.add(P(rrect_d(6, 38, 128, 30, 14), dark(col, 0.25), OUT, SW))


def tray_front(s, lv):
    col = ("#f3e2c4", STEEL, STEEL)[lv]
    d = "M4 58 H136 L128 90 Q127 94 122 94 H18 Q13 94 12 90Z"
    s.add(P(d, col, None))
    s.add(P("M100 58 H136 L128 90 Q127 94 122 94 H96 Q104 76 100 58Z", dark(col, 0.12), None))
    s.add(R(16, 64, 40, 5, 2.5, light(col, 0.6), None))
    if lv == 1:
        s.add(L(14, 80, 126, 80, STEEL_DARK, 2))
    if lv == 2:
        s.add(P("M4 58 H136 L135 63 H5Z", GOLD, None))
        s.add(L(12, 86, 128, 86, GOLD, 3))
        s.add(P(star_d(122, 30, 9, 2.6, 4, -90), GOLD_LIGHT, OUT, 1.5))
    s.add(P(d, None, OUT, SW))


def tray(kind, lv):
    s = Svg(1.4, 1.0)
    if kind in ("Sause", "Mustard", "t2SteakSause", "t2BBQSause"):
        sauce_stand(s, kind, lv)
        return s
    tray_back(s, lv)
    sfx = LEVELS[lv]
    if kind == "BBread":
        for x, y in ((8, -2), (46, -6), (84, -2)):
            embed(s, food.top_bun(lv, False), x, y + 10, 0.38)
        for x, y in ((24, 6), (64, 4)):
            embed(s, food.top_bun(lv, False), x, y + 14, 0.4)
    elif kind == "HBread":
        for x, y in ((10, 26), (56, 22), (30, 32)):
            embed(s, food.hbread_back(lv), x, y - 4, 0.55)
            embed(s, food.hbread_front(lv, False), x, y - 4, 0.55)
    elif kind in ("BPatty", "HPatty", "t2Steak", "t2BBQ"):
        look = {"BPatty": food.patty_top, "HPatty": food.sausage_look, "t2Steak": food.steak_look,
                "t2BBQ": food.ribs_look}[kind]
        spots = {"BPatty": [(8, 22, 0.6), (54, 18, 0.6), (30, 30, 0.6), (76, 30, 0.6)],
                 "HPatty": [(14, 26, 0.6), (64, 26, 0.6), (22, 36, 0.6), (60, 38, 0.6)],
                 "t2Steak": [(8, 14, 0.62), (64, 14, 0.62), (34, 26, 0.62)],
                 "t2BBQ": [(6, 16, 0.58), (66, 16, 0.58), (36, 30, 0.58)]}[kind]
        for x, y, k in spots:
            embed(s, look("raw", lv), x, y, k)
    elif kind == "Cheese":
        col = ("#ffc93c", "#ffbf2a", "#ffb21a")[lv]
        for i in range(4):
            y = 46 - i * 6
            s.add(P("M24 %s L92 %s L118 %s L50 %sZ" % (y, y - 10, y + 4, y + 14), col, OUT, 3))
            s.add(P("M24 %s L50 %s V%s L24 %sZ" % (y, y + 14, y + 17, y + 3), dark(col, 0.15), OUT, 2))
        for x, y in ((60, 24), (84, 26), (72, 32)):
            s.add(E(x, y, 4, 2, dark(col, 0.15), None))
    elif kind == "Salad":
        for x, y, a in ((30, 42, -20), (56, 36, 10), (84, 40, -10), (104, 44, 25), (44, 48, 5), (76, 48, -5)):
            s.add(E(x, y, 20, 12, food.LETTUCE if (x // 10) % 2 else "#7cc243", OUT, 3,
                    extra='transform="rotate(%s %s %s)"' % (a, x, y)))
            s.add(L(x - 12, y + 2, x + 12, y - 2, light(food.LETTUCE, 0.4), 2))
        if lv >= 1:
            s.add(shaded_circle(66, 50, 8, food.TOMATO, sw=2.5), shaded_circle(96, 52, 7, food.TOMATO, sw=2.5))
        if lv == 2:
            s.add(E(36, 54, 10, 4, "#ffffff", "#a3569a", 2.5))
    elif kind in ("t2SteakSalad", "t2BBQSalad"):
        bowl = ("#fffaf0", "#4aa3df", "#fffaf0")[lv]
        for x, y, a in ((40, 40, -20), (62, 34, 10), (86, 38, -10), (100, 44, 20)):
            s.add(E(x, y, 18, 11, food.LETTUCE, OUT, 3, extra='transform="rotate(%s %s %s)"' % (a, x, y)))
        if kind == "t2SteakSalad":
            s.add(shaded_circle(56, 44, 8, food.TOMATO, sw=2.5), shaded_circle(80, 46, 7, food.TOMATO, sw=2.5))
            if lv >= 1:
                s.add(C(96, 48, 7, "#bfe39a", "#3f8a2a", 2.5), C(40, 48, 7, "#bfe39a", "#3f8a2a", 2.5))
        else:
            food.corn(s, 60, 40, lv)
            if lv >= 1:
                food.corn(s, 92, 46, lv)
        s.add(P("M14 52 H126 Q122 88 70 90 Q18 88 14 52Z", bowl, OUT, SW))
        s.add(P("M100 54 H126 Q122 84 86 89 Q104 74 100 54Z", dark(bowl, 0.12), None))
        if lv == 2:
            s.add(P("M14 52 H126 L125 58 H15Z", GOLD, OUT, 2), P(star_d(122, 30, 9, 2.6, 4, -90), GOLD_LIGHT,
                                                              OUT, 1.5))
        s.add(R(24, 58, 30, 5, 2.5, "#ffffff", None, opacity=0.7))
        return s
    elif kind == "Chicken":
        for x, y, a in ((40, 36, -20), (76, 32, 200), (56, 44, -70), (92, 46, 160)):
            food.drumstick(s, x, y, a, "#f0c890" if lv < 2 else "#f5c07a", k=0.9)
    elif kind == "t2Fish":
        s.add(P(rrect_d(14, 40, 112, 22, 10), "#e3f3fa", None))
        for x, y in ((18, 34), (64, 30), (40, 40)):
            g = [P(smooth_path([(0, 10), (14, 2), (40, 0), (58, 8), (40, 18), (14, 18)], True, 0.5), "#f7d2c0",
                   OUT, 3),
                 P("M8 12 Q30 18 52 10", None, "#f0b8a0", 2.5)]
            s.add(G(g, "translate(%s %s)" % (x, y)))
        if lv >= 1:
            s.add(P("M100 40 A12 12 0 0 1 112 28 L112 40Z", "#ffe14a", OUT, 2.5))
    tray_front(s, lv)
    return s


def sauce_stand(s, kind, lv):
    """Squeeze bottles (hot-dog sauces) or a sauce pot (second restaurant) on a small stand."""
    s.add(E(70, 92, 50, 6, "#5a3825", None, opacity=0.22))
    col = {"Sause": food.KETCHUP, "Mustard": food.MUSTARD, "t2SteakSause": "#d9a05a", "t2BBQSause": "#6a1f14"}[kind]
    stand = ("#f3e2c4", STEEL, STEEL)[lv]
    if kind in ("Sause", "Mustard"):
        bottles = [(44, 1.0), (84, 1.0)] if lv < 1 else [(34, 1.0), (70, 1.0), (106, 1.0)]
        for x, k in bottles:
            s.add(P("M%s 26 L%s 8 H%s L%s 26Z" % (x - 6, x - 2, x + 2, x + 6), col, OUT, 3))
            d = "M%s 28 Q%s 24 %s 24 Q%s 24 %s 28 V80 Q%s 86 %s 86 Q%s 86 %s 80Z" % (
                x - 16, x - 16, x, x + 16, x + 16, x + 16, x, x - 16, x - 16)
            s.add(P(d, col, None))
            s.add(P("M%s 30 Q%s 50 %s 82 Q%s 86 %s 86 Q%s 86 %s 80 V30Z" % (x + 6, x + 10, x + 4, x + 6, x,
                                                                         x + 16, x + 16), dark(col, 0.18), None))
            s.add(R(x - 11, 34, 5, 34, 2.5, light(col, 0.5), None))
            s.add(R(x - 10, 46, 20, 14, 4, "#fffaf0", OUT, 2))
            s.add(P(star_d(x, 53, 5, 2.2, 5, -90), col, None))
            s.add(P(d, None, OUT, SW))
    else:
        # pot with a ladle / brush
        s.add(P("M26 40 H114 V76 Q114 88 100 88 H40 Q26 88 26 76Z", "#fffaf0" if lv < 2 else "#fff4dc", OUT, SW))
        s.add(P("M94 42 H114 V76 Q114 88 100 88 H90 Q98 70 94 42Z", "#e8dccb", None))
        s.add(E(70, 40, 44, 10, col, OUT, SW), E(62, 38, 20, 4, light(col, 0.4), None))
        s.add(R(50, 52, 40, 18, 6, col, OUT, 2.5))
        if kind == "t2BBQSause":
            s.add(L(84, 38, 108, 6, "#c98a55", 7), L(84, 38, 108, 6, OUT, 2), R(102, 0, 12, 10, 3, "#8b5a36", OUT, 2))
        else:
            s.add(P("M80 38 Q92 10 112 8", None, OUT, 8), P("M80 38 Q92 10 112 8", None, STEEL_LIGHT, 4))
        if lv == 2:
            s.add(R(26, 44, 88, 5, 0, GOLD, None))
    base = "M14 84 H126 Q128 84 128 88 V92 Q128 96 124 96 H16 Q12 96 12 92 V88 Q12 84 14 84Z"
    s.add(P(base, stand, OUT, 3))
    if lv == 2:
        s.add(L(16, 90, 124, 90, GOLD, 3), P(star_d(124, 22, 9, 2.6, 4, -90), GOLD_LIGHT, OUT, 1.5))


# --- station parts --------------------------------------------------------------------
def steel_box(s, x, y, w, h, r=10, col=STEEL):
    s.add(P(rrect_d(x, y, w, h, r), col, None))
    s.add(P(rrect_d(x + w * 0.72, y, w * 0.28, h, r), dark(col, 0.14), None))
    s.add(R(x + 8, y + 6, w * 0.3, 5, 2.5, light(col, 0.7), None))
    s.add(P(rrect_d(x, y, w, h, r), None, OUT, SW))


def knob(s, x, y, col="#e8524a", r=7):
    s.add(C(x, y, r, col, OUT, 3), R(x - 1.5, y - r + 2, 3, r, 1.5, "#ffffff", None))


def feet(s, xs, y):
    for x in xs:
        s.add(R(x - 6, y, 12, 8, 3, "#6b4a35", OUT, 2.5))


def stove_burger():
    s = Svg(1.6, 1.2)
    s.add(E(80, 114, 74, 6, "#5a3825", None, opacity=0.2))
    feet(s, (22, 138), 104)
    steel_box(s, 6, 56, 148, 50, 10)
    for x in (30, 62, 98, 130):
        knob(s, x, 82)
    s.add(R(44, 94, 72, 6, 3, STEEL_DARK, None))
    # griddle plate
    s.add(P("M10 30 Q10 22 18 22 H142 Q150 22 150 30 V58 H10Z", "#4a4a52", OUT, SW))
    s.add(P("M16 28 H144 V52 H16Z", "#3a3a42", None))
    s.add(P("M20 32 Q60 28 90 30", None, "#6a6a76", 3))
    s.add(R(6, 52, 148, 8, 4, STEEL_DARK, OUT, 3))
    return s


def stove_hotdog():
    s = Svg(1.6, 1.0)
    s.add(E(80, 94, 74, 6, "#5a3825", None, opacity=0.2))
    feet(s, (22, 138), 84)
    steel_box(s, 6, 36, 148, 50, 10)
    s.add(P(rrect_d(14, 20, 132, 34, 10), "#4a4a52", OUT, SW))
    for i in range(6):
        y = 24 + i * 4.8
        s.add(R(18, y, 124, 4.2, 2.1, mix(STEEL_LIGHT, STEEL_DARK, (i % 3) / 3.0), None))
    s.add(R(18, 24, 124, 28, 3, None, "#3a3a42", 1.5))
    knob(s, 30, 68, "#ffd23f"), knob(s, 130, 68, "#ffd23f")
    s.add(R(50, 62, 60, 12, 4, "#3a3a42", OUT, 2.5), R(54, 65, 20, 6, 3, "#ff7a2a", None))
    return s


def stove_steak():
    """Grill pan on a burner; the pan's centre is at the station's centre (steaks land 0.05 below it)."""
    s = Svg(1.8, 1.2)
    s.add(E(90, 116, 82, 5, "#5a3825", None, opacity=0.2))
    feet(s, (24, 156), 106)
    steel_box(s, 8, 70, 164, 40, 10, "#3f3f48")
    for x in (34, 146):
        knob(s, x, 94, "#ff9f1c")
    s.add(E(90, 74, 62, 9, "#ff7a2a", None, opacity=0.7))  # burner glow under the pan
    s.add(R(150, 52, 30, 12, 6, "#2e2e34", OUT, 3))
    s.add(P(rrect_d(20, 30, 136, 56, 18), "#2e2e34", OUT, SW))
    s.add(P(rrect_d(28, 36, 120, 44, 12), "#3c3c44", None))
    for x in range(38, 144, 14):
        s.add(L(x, 39, x, 77, "#24242a", 4))
    s.add(P("M30 40 Q60 34 96 38", None, "#6a6a76", 3))
    return s


def stove_bbq():
    """Kettle grill; the grate's centre is 0.06 above the station's centre, where the ribs land."""
    s = Svg(1.8, 1.2)
    s.add(E(90, 116, 82, 5, "#5a3825", None, opacity=0.2))
    for x in (30, 150):
        s.add(L(x, 90, x - 6 if x < 90 else x + 6, 114, "#3a3a42", 6))
    s.add(P("M10 54 H170 Q168 98 126 104 H54 Q12 98 10 54Z", "#c23530", OUT, SW))
    s.add(P("M120 56 H170 Q168 98 126 104 H110 Q130 84 120 56Z", dark("#c23530", 0.2), None))
    s.add(P("M22 66 Q40 88 70 94", None, light("#c23530", 0.35), 4))
    s.add(E(90, 54, 78, 16, "#3a2418", OUT, 3))  # coals under the grate
    for x, col in ((36, "#ff7a2a"), (58, "#ffb34a"), (84, "#ff7a2a"), (108, "#ffb34a"), (132, "#ff7a2a"),
                   (150, "#ffb34a")):
        s.add(E(x, 56, 10, 5, col, None))
    s.add(P("".join("M%s 40 V68" % x for x in range(22, 162, 12)), None, "#2e2e34", 3.5))
    s.add(E(90, 54, 78, 16, None, "#2e2e34", 4))
    s.add(R(82, 104, 16, 8, 3, "#ffd23f", OUT, 2.5))
    return s


def steamer():
    s = Svg(1.6, 1.0)
    s.add(E(80, 94, 74, 6, "#5a3825", None, opacity=0.2))
    feet(s, (22, 138), 84)
    steel_box(s, 6, 46, 148, 40, 10)
    s.add(P(rrect_d(14, 26, 132, 30, 12), STEEL_DARK, OUT, SW))
    s.add(P(rrect_d(20, 30, 120, 20, 8), "#7d8d98", None))
    for x in range(30, 134, 14):
        s.add(C(x, 40, 2.5, "#5a6a74", None))
    for x in (40, 80, 120):
        d = "M%s 22 q-6 -6 0 -11 q6 -5 0 -10" % x
        s.add(P(d, None, "#ffffff", 5, opacity=0.85), P(d, None, "#b9c3cb", 2))
    s.add(R(56, 62, 48, 12, 5, "#fffaf0", OUT, 2.5), C(66, 68, 3, "#39b6a8", None), C(94, 68, 3, "#e8524a", None))
    return s


def plate_burger():
    s = Svg(1.6, 0.8)
    s.add(E(80, 48, 76, 26, "#5a3825", None, opacity=0.2))
    s.add(E(80, 42, 76, 28, "#fffaf0", OUT, SW))
    s.add(E(80, 41, 56, 18, "#efe5d6", OUT_SOFT, 2))
    s.add(P(crescent_d(80, 41, 56, 18, 0, 5), "#e0d2bd", None))
    s.add(P("M22 32 Q40 18 78 16", None, "#ffffff", 4))
    return s


def plate_hotdog():
    s = Svg(1.6, 0.8)
    s.add(E(80, 66, 72, 8, "#5a3825", None, opacity=0.2))
    d = "M8 28 H152 L140 64 Q138 70 132 70 H28 Q22 70 20 64Z"
    s.add(P(d, "#ffffff", None))
    for i in range(7):
        x = 14 + i * 20
        s.add(P("M%s 28 H%s L%s 70 H%sZ" % (x, x + 10, x + 8 + (x - 80) * -0.05, x - 2 + (x - 80) * -0.05),
                "#e8524a", None, opacity=0.9))
    s.add(P("M8 28 H152 L150 34 H10Z", "#000000", None, opacity=0.08))
    s.add(P(d, None, OUT, SW))
    s.add(P("M8 28 Q80 40 152 28", None, OUT, 2.5))
    return s


def fryer_like(kind, lv):
    """The fries fryer, the chicken fryer and the fish fryer: one family, told apart by colour and emblem."""
    s = Svg(1.6, 1.6)
    accent = {"fries": "#ff9f1c", "chicken": "#e8524a", "fish": "#39b6a8"}[kind]
    s.add(E(80, 152, 72, 7, "#5a3825", None, opacity=0.22))
    feet(s, (24, 136), 142)
    body = STEEL if lv < 2 else "#dfe6ea"
    steel_box(s, 8, 56, 144, 90, 12, body)
    s.add(R(8, 56, 144, 12, 0, accent, None), R(8, 56, 144, 12, 0, None, OUT, 3))
    # oil well and basket
    s.add(P(rrect_d(18, 30, 124, 34, 10), "#4a4a52", OUT, SW))
    s.add(P(rrect_d(24, 36, 112, 22, 8), "#f5b820", None))
    s.add(P("M30 42 Q60 38 90 42", None, "#ffe27a", 3))
    for x in (40, 62, 84, 106, 124):
        s.add(C(x, 50, 2.5, "#ffe27a", None))
    s.add(P("M36 40 H124 V56 H36Z", None, "#2e2e34", 2.5))
    s.add(P("M36 48 H124 M58 40 V56 M80 40 V56 M102 40 V56", None, "#2e2e34", 1.5))
    s.add(L(124, 40, 148, 16, "#2e2e34", 6), R(140, 8, 16, 12, 4, accent, OUT, 2.5))
    if lv >= 1:  # one basket handle per portion a batch makes
        s.add(L(36, 40, 12, 16, "#2e2e34", 6), R(4, 8, 16, 12, 4, accent, OUT, 2.5))
    if lv == 2:
        s.add(L(80, 38, 80, 10, "#2e2e34", 6), R(72, 2, 16, 12, 4, accent, OUT, 2.5))
    # emblem plate and controls
    s.add(C(80, 100, 24, "#fffaf0", OUT, 3))
    if kind == "fries":
        for x, a in ((72, -10), (80, 0), (88, 10)):
            s.add(R(x - 3, 84, 6, 18, 2, "#ffd23f", OUT, 1.5, extra='transform="rotate(%s %s 100)"' % (a, x)))
        s.add(P("M66 96 H94 L90 114 H70Z", "#e8524a", OUT, 2))
    elif kind == "chicken":
        food.drumstick(s, 78, 102, -30, "#d9893a", k=0.6)
    else:
        s.add(P(smooth_path([(62, 100), (72, 92), (86, 92), (94, 100), (86, 108), (72, 108)], True, 0.5), "#e6a04a",
                OUT, 2.5))
        s.add(P("M92 100 L102 92 V108Z", "#e6a04a", OUT, 2.5), C(70, 98, 2, OUT, None))
    knob(s, 30, 126, accent), knob(s, 130, 126, accent)
    s.add(R(54, 124, 52, 10, 4, "#3a3a42", OUT, 2.5), R(58, 127, 18, 4, 2, "#5cc93a", None))
    if lv >= 1:
        s.add(R(14, 136, 132, 4, 2, STEEL_LIGHT, None))
    if lv == 2:
        s.add(C(80, 100, 24, None, GOLD, 4), R(8, 56, 144, 4, 0, GOLD, None))
        s.add(P(star_d(140, 76, 9, 2.6, 4, -90), GOLD_LIGHT, OUT, 1.5))
    return s


def holder():
    s = Svg(1.2, 0.6)
    s.add(E(60, 52, 56, 6, "#5a3825", None, opacity=0.2))
    s.add(P("M6 22 H114 L106 48 Q105 52 100 52 H20 Q15 52 14 48Z", STEEL, OUT, SW))
    s.add(P("M86 22 H114 L106 48 Q105 52 100 52 H84 Q92 38 86 22Z", STEEL_DARK, None))
    s.add(P("M14 22 L22 14 H98 L106 22Z", "#fff4dc", OUT, 2.5))
    s.add(P("M26 18 H94", None, "#e8524a", 2.5))
    s.add(P("M6 22 H114 L106 48 Q105 52 100 52 H20 Q15 52 14 48Z", None, OUT, SW))
    return s


def coffee_machine():
    s = Svg(1.2, 1.6)
    red = "#e8524a"
    s.add(E(60, 154, 56, 6, "#5a3825", None, opacity=0.22))
    # body
    s.add(P(rrect_d(10, 14, 100, 86, 18), red, None))
    s.add(P(rrect_d(78, 14, 32, 86, 18), dark(red, 0.2), None))
    s.add(R(20, 22, 30, 6, 3, light(red, 0.5), None))
    s.add(P(rrect_d(10, 14, 100, 86, 18), None, OUT, SW))
    s.add(P(rrect_d(24, 30, 72, 28, 10), "#fffaf0", OUT, 3))
    s.add(C(44, 44, 8, "#fff4dc", OUT, 2.5), L(44, 44, 48, 39, OUT, 2))
    s.add(C(74, 40, 5, "#5cc93a", OUT, 2), C(86, 40, 5, "#ffd23f", OUT, 2), R(66, 49, 26, 4, 2, STEEL_DARK, None))
    # group head and spout over the cup place
    s.add(R(40, 96, 40, 14, 4, STEEL, OUT, 3), R(54, 108, 12, 10, 3, STEEL_DARK, OUT, 2.5))
    s.add(L(14, 110, 14, 140, STEEL_DARK, 8), L(106, 110, 106, 140, STEEL_DARK, 8))
    s.add(L(14, 110, 14, 140, OUT, 2), L(106, 110, 106, 140, OUT, 2))
    # drip tray where the cup stands
    s.add(P(rrect_d(6, 138, 108, 12, 6), STEEL, OUT, SW))
    s.add(P("M16 142 H104", None, STEEL_DARK, 2))
    s.add(P(rrect_d(10, 4, 100, 14, 7), "#3a3a42", OUT, 3))
    for x in (30, 50, 70, 90):
        s.add(C(x, 11, 3, "#fffaf0", None))
    return s


def icecream_machine():
    s = Svg(1.2, 1.8)
    pink = "#ff9fb5"
    s.add(E(60, 174, 56, 6, "#5a3825", None, opacity=0.22))
    s.add(P(rrect_d(8, 10, 104, 104, 20), "#fffaf0", None))
    s.add(P(rrect_d(80, 10, 32, 104, 20), "#efe5d6", None))
    s.add(P(rrect_d(8, 10, 104, 104, 20), None, OUT, SW))
    s.add(P(rrect_d(8, 10, 104, 30, 20), pink, OUT, SW))
    s.add(R(18, 16, 36, 6, 3, light(pink, 0.5), None))
    # a swirl emblem
    s.add(P("M44 86 L60 104 L76 86Z", "#e0a257", OUT, 2.5))
    s.add(P("M42 86 Q40 72 52 70 Q50 60 60 58 Q70 60 68 70 Q80 72 78 86Z", "#fff0c8", OUT, 2.5))
    s.add(C(96, 52, 6, "#5cc93a", OUT, 2.5), C(96, 70, 6, "#ffd23f", OUT, 2.5))
    # nozzle and lever
    s.add(R(46, 112, 28, 16, 5, STEEL, OUT, 3), P("M54 128 H66 L62 136 H58Z", STEEL_DARK, OUT, 2.5))
    s.add(L(74, 116, 96, 100, OUT, 7), L(74, 116, 96, 100, "#e8524a", 3.5), C(96, 100, 6, "#e8524a", OUT, 2.5))
    # cone stand
    s.add(L(14, 114, 14, 164, STEEL_DARK, 8), L(106, 114, 106, 164, STEEL_DARK, 8))
    s.add(L(14, 114, 14, 164, OUT, 2), L(106, 114, 106, 164, OUT, 2))
    s.add(P(rrect_d(6, 160, 108, 12, 6), STEEL, OUT, SW))
    return s


def juice_machine():
    s = Svg(1.2, 1.8)
    s.add(E(60, 174, 56, 6, "#5a3825", None, opacity=0.22))
    # clear tank full of orange juice with slices
    s.add(P(rrect_d(16, 8, 88, 84, 16), "#e3f3fa", OUT, SW))
    s.add(P("M20 30 H100 V76 Q100 88 88 88 H32 Q20 88 20 76Z", "#ffa62b", None))
    s.add(P("M78 30 H100 V76 Q100 88 88 88 H80Z", "#f08a1c", None))
    s.add(E(60, 30, 40, 4, "#ffc46a", None))
    for x, y in ((40, 56), (70, 66), (56, 46)):
        s.add(C(x, y, 9, "#ffd27a", "#f08a1c", 2.5), L(x - 9, y, x + 9, y, "#f08a1c", 1.5),
              L(x, y - 9, x, y + 9, "#f08a1c", 1.5))
    s.add(R(24, 14, 8, 60, 4, "#ffffff", None, opacity=0.7))
    s.add(P(rrect_d(16, 8, 88, 84, 16), None, OUT, SW))
    s.add(P(rrect_d(10, 2, 100, 14, 7), "#ff9f1c", OUT, 3))
    # base with tap
    s.add(P(rrect_d(10, 90, 100, 34, 10), "#ff9f1c", None))
    s.add(P(rrect_d(80, 90, 30, 34, 10), dark("#ff9f1c", 0.2), None))
    s.add(P(rrect_d(10, 90, 100, 34, 10), None, OUT, SW))
    s.add(R(50, 120, 20, 10, 3, STEEL, OUT, 2.5), R(56, 128, 8, 8, 2, STEEL_DARK, OUT, 2))
    s.add(R(64, 104, 24, 8, 4, "#e8524a", OUT, 2.5))
    s.add(L(14, 124, 14, 164, STEEL_DARK, 8), L(106, 124, 106, 164, STEEL_DARK, 8))
    s.add(L(14, 124, 14, 164, OUT, 2), L(106, 124, 106, 164, OUT, 2))
    s.add(P(rrect_d(6, 160, 108, 12, 6), STEEL, OUT, SW))
    return s


# Dessert spots on the tray (centre, SVG units from the top left of the 3.2 x 1.6 tray)
DESSERT_SPOTS = [(50, 58), (123, 58), (197, 58), (270, 58), (86, 118), (160, 118), (234, 118)]


def dessert_tray():
    s = Svg(3.2, 1.6)
    wood = "#c98a55"
    s.add(E(160, 152, 150, 7, "#5a3825", None, opacity=0.22))
    # back riser (higher row) and front step
    s.add(P(rrect_d(8, 40, 304, 50, 12), dark(wood, 0.1), OUT, SW))
    s.add(R(14, 46, 90, 5, 2.5, light(wood, 0.4), None))
    s.add(P(rrect_d(8, 84, 304, 14, 6), dark(wood, 0.3), OUT, 3))
    s.add(P(rrect_d(4, 100, 312, 48, 12), wood, OUT, SW))
    s.add(R(12, 106, 120, 5, 2.5, light(wood, 0.4), None))
    s.add(P(rrect_d(4, 136, 312, 14, 7), dark(wood, 0.25), OUT, 3))
    for x, y in DESSERT_SPOTS:
        s.add(E(x, y + 22, 32, 7, "#fffaf0", OUT_SOFT, 2))
        s.add(E(x, y + 22, 24, 4.5, None, "#f0d8b0", 1.5))
    return s


def dustbin():
    s = Svg(1.0, 1.3)
    green = "#5cc93a"
    s.add(E(50, 124, 44, 6, "#5a3825", None, opacity=0.22))
    d = "M14 34 H86 L78 118 Q77 124 70 124 H30 Q23 124 22 118Z"
    s.add(P(d, green, None))
    s.add(P("M64 34 H86 L78 118 Q77 124 70 124 H60 Q68 80 64 34Z", dark(green, 0.2), None))
    for x in (34, 50, 66):
        s.add(L(x, 46, x + (x - 50) * 0.08, 112, dark(green, 0.25), 4))
    s.add(R(24, 42, 6, 60, 3, light(green, 0.45), None))
    s.add(P(d, None, OUT, SW))
    # lid and handle
    s.add(P(rrect_d(6, 22, 88, 16, 8), "#4cb030", OUT, SW))
    s.add(R(14, 25, 30, 4, 2, light(green, 0.5), None))
    s.add(P("M38 22 V14 Q38 10 42 10 H58 Q62 10 62 14 V22", None, OUT, 8))
    s.add(P("M38 22 V14 Q38 10 42 10 H58 Q62 10 62 14 V22", None, STEEL, 4))
    return s


TRAYS = ("BBread BPatty HBread HPatty Cheese Salad Sause Mustard t2Steak t2BBQ t2SteakSalad t2SteakSause "
         "t2BBQSalad t2BBQSause Chicken t2Fish").split()


def build():
    for kind in TRAYS:
        for lv in range(3):
            reg("tray_%s%s" % (kind, LEVELS[lv]), tray(kind, lv))
        locked("tray_%s_locked" % kind, "tray_" + kind, lock_at=(70, 52), lock_size=36)
    stations = {
        "stove_burger": stove_burger(), "stove_hotdog": stove_hotdog(), "stove_steak": stove_steak(),
        "stove_bbq": stove_bbq(), "steamer": steamer(), "plate_burger": plate_burger(),
        "plate_hotdog": plate_hotdog(), "holder": holder(), "coffee_machine": coffee_machine(),
        "icecream_machine": icecream_machine(), "juice_machine": juice_machine(), "dessert_tray": dessert_tray(),
        "dustbin": dustbin(),
    }
    for name, pic in stations.items():
        reg(name, pic)
    ART["plate_steak"] = ART["t2steakPlate"]
    ART["plate_bbq"] = ART["t2bbqPlate"]
    for kind, name in (("fries", "fryer"), ("chicken", "chicken_fryer"), ("fish", "fish_maker")):
        for lv in range(3):
            reg(name + LEVELS[lv], fryer_like(kind, lv))
    for name in list(stations) + ["plate_steak", "plate_bbq", "fryer", "chicken_fryer", "fish_maker"]:
        locked(name + "_locked", name)

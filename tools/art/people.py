"""The customers, calm and angry: six at the food truck and six of the steakhouse's own, in
western dress (hats, bandanas, vests, checked shirts). Upper body and face; the counter hides
them below ~y 200."""
from svgkit import (Svg, P, E, C, R, L, G, OUT, OUT_SOFT, SW, SW_DETAIL, mix, dark, light, crescent_d,
                    smooth_path, f, GOLD, GOLD_DARK, luminance)
from registry import reg

HX, HY, HRX, HRY = 110, 100, 50, 54  # head
EYE_Y, EYE_DX = 106, 20
EYE_DARK = "#3a2418"
BLUSH = "#ff8f8f"


def torso(s, shirt, collar=None):
    d = "M26 268 C24 214 52 184 110 182 C168 184 196 214 194 268Z"
    out = [P(d, shirt, None),
           P("M150 190 C178 200 194 222 194 268 H150 C160 240 160 212 150 190Z", dark(shirt, 0.18), None),
           P("M46 214 C52 200 66 192 80 188 C70 200 62 212 60 230Z", light(shirt, 0.3), None),
           P(d, None, OUT, SW)]
    return out


def neck(skin):
    return [R(92, 140, 36, 50, 12, skin, OUT, SW),
            P("M96 150 Q110 164 124 150 V160 Q110 172 96 160Z", dark(skin, 0.2), None)]


def head(skin):
    return [C(HX - HRX + 2, 110, 12, skin, OUT, SW), C(HX + HRX - 2, 110, 12, skin, OUT, SW),
            C(HX - HRX + 3, 111, 5, dark(skin, 0.15), None), C(HX + HRX - 3, 111, 5, dark(skin, 0.15), None),
            E(HX, HY, HRX, HRY, skin, None),
            P(crescent_d(HX, HY, HRX, HRY, -14, -10), dark(skin, 0.14), None),
            E(HX - 24, HY - 30, 12, 7, light(skin, 0.35), None, extra='transform="rotate(-25 86 70)"'),
            E(HX, HY, HRX, HRY, None, OUT, SW)]


def anger_mark():
    return G([P("M-9 -3 Q-3 -3 -3 -9 M3 -9 Q3 -3 9 -3 M9 3 Q3 3 3 9 M-3 9 Q-3 3 -9 3", None, "#ffffff", 9),
              P("M-9 -3 Q-3 -3 -3 -9 M3 -9 Q3 -3 9 -3 M9 3 Q3 3 3 9 M-3 9 Q-3 3 -9 3", None, "#e8352e", 4.5)],
             "translate(168 44)")


def face(skin, angry, lashes=False, freckles=False):
    out = []
    # brows and lines must stay readable on every skin tone
    brow = OUT if luminance(skin) > 120 else "#24140c"
    ex1, ex2 = HX - EYE_DX, HX + EYE_DX
    if angry:
        # narrowed eyes under hard brows, a frown and hot red cheeks
        out += [E(ex1 - 14, 124, 14, 9, "#ff4a3a", None, opacity=0.6),
                E(ex2 + 14, 124, 14, 9, "#ff4a3a", None, opacity=0.6)]
        for ex, sgn in ((ex1, 1), (ex2, -1)):
            out.append(E(ex, EYE_Y + 2, 6.5, 6, EYE_DARK, None))
            out.append(C(ex - 2, EYE_Y, 2, "#ffffff", None))
            out.append(P("M%s %sL%s %s" % (f(ex - 11 * sgn), EYE_Y - 16, f(ex + 9 * sgn), EYE_Y - 7), None,
                         brow, 6))
        out.append(P("M96 140 Q110 128 124 140", None, brow, 4.5))
    else:
        out += [E(ex1 - 12, 124, 9, 5.5, BLUSH, None, opacity=0.55),
                E(ex2 + 12, 124, 9, 5.5, BLUSH, None, opacity=0.55)]
        for ex, sgn in ((ex1, 1), (ex2, -1)):
            out.append(E(ex, EYE_Y, 6.5, 8.5, EYE_DARK, None))
            out.append(C(ex - 2, EYE_Y - 3, 2.4, "#ffffff", None))
            out.append(P("M%s %sQ%s %s %s %s" % (f(ex - 8), EYE_Y - 15, f(ex), EYE_Y - 20, f(ex + 8), EYE_Y - 16),
                         None, brow, 4))
            if lashes:
                out.append(P("M%s %sL%s %s" % (f(ex + 6 * -sgn), EYE_Y - 6, f(ex + 11 * -sgn), EYE_Y - 10),
                             None, EYE_DARK, 2.5))
        out.append(P("M97 130 Q110 146 123 130 Q110 138 97 130Z", "#d9574a", brow, 3.5))
    out.append(P("M108 112 Q104 122 111 123", None, dark(skin, 0.35), 3))
    if freckles:
        for x, y in ((78, 118), (84, 122), (74, 124), (136, 118), (142, 122), (146, 117)):
            out.append(C(x, y, 1.6, dark(skin, 0.35), None))
    return out


# --- hair styles: (behind the head, over the head) ---------------------------
def hair_ponytail(c):
    back = [P("M152 70 C196 78 204 140 186 186 C180 160 170 130 150 112Z", c, OUT, SW),
            P("M164 96 C182 118 186 150 184 176 C178 150 172 130 160 112Z", dark(c, 0.18), None),
            R(146, 66, 16, 22, 6, "#6cc24a", OUT, 3, extra='transform="rotate(30 154 77)"')]
    front = [P("M58 104 C52 60 80 40 112 42 C144 42 166 62 162 104 C156 84 146 74 132 70 "
               "C118 84 92 90 70 86 C64 92 60 98 58 104Z", c, OUT, SW),
             P("M84 52 C98 46 118 46 130 50", None, light(c, 0.4), 4)]
    return back, front


def hair_short(c):
    front = [P("M60 100 C56 58 82 42 110 42 C140 42 164 58 160 100 C156 86 150 76 142 72 "
               "C124 78 96 78 78 72 C70 78 64 88 60 100Z", c, OUT, SW),
             P("M80 56 Q110 44 138 56", None, light(c, 0.3), 3.5)]
    return [], front


def hair_grandpa(c):
    front = [P("M58 112 C52 92 56 74 66 66 C70 80 72 92 74 106Z", c, OUT, 3.5),
             P("M162 112 C168 92 164 74 154 66 C150 80 148 92 146 106Z", c, OUT, 3.5),
             P("M96 48 Q104 40 110 48 Q116 40 124 48", None, c, 5),
             P("M96 48 Q104 40 110 48 Q116 40 124 48", None, OUT, 1.5)]
    return [], front


def hair_afro(c):
    back = [C(110, 78, 74, c, OUT, SW),
            C(64, 64, 26, c, None), C(156, 64, 26, c, None),
            P(crescent_d(110, 78, 74, 74, -16, -14), dark(c, 0.25), None),
            P("M58 50 Q76 20 108 14", None, light(c, 0.2), 6), P("M122 14 Q136 16 146 22", None, light(c, 0.2), 6)]
    front = [P("M66 72 C74 54 92 48 110 48 C128 48 146 54 154 72 C140 62 126 60 110 60 C94 60 80 62 66 72Z",
               c, None)]
    return back, front


def hair_cap(c, cap):
    front = [P("M58 100 C56 90 58 84 62 80 L66 100Z", c, OUT, 3),
             P("M162 100 C164 90 162 84 158 80 L154 100Z", c, OUT, 3),
             P("M56 84 C56 50 82 36 110 36 C138 36 164 50 164 84Z", cap, OUT, SW),
             P("M130 40 C152 48 164 62 164 84 H142 C144 66 140 52 130 40Z", dark(cap, 0.2), None),
             P("M56 84 C56 50 82 36 110 36 C138 36 164 50 164 84Z", None, OUT, SW),
             P("M50 86 C80 74 150 74 178 90 C184 94 180 100 172 98 C140 88 84 86 54 96 C46 98 44 90 50 86Z",
               dark(cap, 0.08), OUT, SW),
             C(110, 37, 5, light(cap, 0.3), OUT, 2.5),
             R(88, 50, 44, 20, 9, "#fff4dc", OUT, 3),
             P("M97 60 L106 66 L122 54", None, cap, 4)]
    return [], front


def hair_bob(c):
    back = [P("M52 108 C44 56 76 36 110 36 C144 36 176 56 168 108 C168 130 166 146 160 156 "
              "C150 150 146 140 146 130 H74 C74 140 70 150 60 156 C54 146 52 130 52 108Z", c, OUT, SW),
            P("M150 60 C166 76 170 100 166 140 C164 148 162 152 160 156 C152 148 150 140 150 128Z",
              dark(c, 0.25), None)]
    front = [P("M58 96 C56 60 80 42 110 42 C140 42 164 60 162 96 C150 90 148 78 146 74 C140 86 132 90 118 90 "
               "C122 84 122 78 120 74 C112 86 94 92 76 90 C72 90 64 92 58 96Z", c, OUT, SW),
             P("M80 54 Q100 46 120 48", None, light(c, 0.35), 4)]
    return back, front


def beard(c, skin):
    return [P("M64 116 C66 148 88 160 110 160 C132 160 154 148 156 116 C150 134 142 146 130 148 "
              "C126 142 94 142 90 148 C78 146 70 134 64 116Z", c, OUT, 3.5),
            P("M94 128 Q110 120 126 128 Q110 126 94 128Z", c, OUT, 2.5)]


def moustache(c):
    return [P("M108 126 C98 120 86 124 84 134 C92 130 100 132 110 130 C120 132 128 130 136 134 "
              "C134 124 122 120 112 126Z", c, OUT, 2.5)]


def glasses(col="#5a3825"):
    return [C(HX - EYE_DX, EYE_Y, 15, "#ffffff", col, 4, opacity=None, extra='fill-opacity="0.25"'),
            C(HX + EYE_DX, EYE_Y, 15, "#ffffff", col, 4, extra='fill-opacity="0.25"'),
            P("M105 104 Q110 100 115 104", None, col, 4),
            L(HX - EYE_DX - 15, EYE_Y - 2, 60, 102, col, 3.5), L(HX + EYE_DX + 15, EYE_Y - 2, 160, 102, col, 3.5)]


def bowtie(c):
    return [P("M110 192 L88 180 L88 204Z", c, OUT, 3), P("M110 192 L132 180 L132 204Z", c, OUT, 3),
            R(103, 185, 14, 14, 4, dark(c, 0.15), OUT, 3)]


def collar_shirt(c):
    return [P("M92 184 L110 206 L96 214 L80 190Z", "#ffffff", OUT, 3),
            P("M128 184 L110 206 L124 214 L140 190Z", "#ffffff", OUT, 3)]


def hoodie_bits(c):
    return [P("M70 190 C80 210 140 210 150 190 C140 200 80 200 70 190Z", dark(c, 0.22), OUT, 3),
            L(98, 204, 96, 236, "#fff4dc", 4), L(122, 204, 124, 236, "#fff4dc", 4),
            C(96, 238, 3.5, "#fff4dc", OUT, 2), C(124, 238, 3.5, "#fff4dc", OUT, 2)]


def headphones(c):
    return [P("M62 104 C58 50 162 50 158 104", None, OUT, 12), P("M62 104 C58 50 162 50 158 104", None, c, 6),
            R(48, 94, 18, 32, 8, c, OUT, 3.5), R(154, 94, 18, 32, 8, c, OUT, 3.5)]


def hoops():
    return [C(58, 132, 10, None, GOLD_DARK, 5), C(58, 132, 10, None, GOLD, 2.5),
            C(162, 132, 10, None, GOLD_DARK, 5), C(162, 132, 10, None, GOLD, 2.5)]


def pearls():
    out = []
    for i in range(9):
        x = 84 + i * 6.5
        y = 190 + 10 * (1 - ((i - 4) / 4.0) ** 2)
        out.append(C(x, y, 4, "#fffaf0", OUT, 1.5))
    return out


def flower(x, y, c):
    out = [C(x + dx, y + dy, 7, c, OUT, 2.5) for dx, dy in ((0, -8), (8, -2), (5, 7), (-5, 7), (-8, -2))]
    return out + [C(x, y, 5, "#ffd23f", OUT, 2.5)]


def neckline(shirt):
    return [P("M90 184 Q110 204 130 184", dark(shirt, 0.3), OUT, 3)]


def cardigan(shirt):
    return [P("M92 184 L110 230 L128 184", "#fffaf0", OUT, 3),
            L(110, 230, 110, 268, OUT, 3),
            C(104, 246, 3, "#ffffff", OUT, 1.5), C(104, 262, 3, "#ffffff", OUT, 1.5)]


def hair_cowboy(c, hat):
    """Hair showing at the sides under a wide-brimmed hat with a dented crown and a band."""
    front = [P("M60 104 C56 90 58 82 64 78 L70 104Z", c, OUT, 3),
             P("M160 104 C164 90 162 82 156 78 L150 104Z", c, OUT, 3),
             P("M74 74 C70 44 80 22 96 20 C104 26 116 26 124 20 C140 22 150 44 146 74Z", hat, OUT, SW),
             P("M128 24 C142 32 148 50 146 74 H130 C134 56 134 40 128 24Z", dark(hat, 0.2), None),
             P("M84 34 C88 28 94 26 100 28", None, light(hat, 0.4), 4),
             R(74, 58, 72, 12, 4, dark(hat, 0.45), OUT, 2.5),
             P("M30 80 C60 64 160 64 190 80 C198 86 192 94 182 90 C150 78 70 78 38 90 C28 94 22 86 30 80Z",
               hat, OUT, SW),
             P("M60 80 C90 72 130 72 160 80", None, dark(hat, 0.2), 3)]
    return [], front


def bandana(c):
    return [P("M82 184 Q110 200 138 184 L124 214 Q110 226 96 214Z", c, OUT, 3),
            C(100, 198, 2.5, "#fffaf0", None), C(118, 202, 2.5, "#fffaf0", None), C(110, 212, 2.5, "#fffaf0", None)]


def vest(shirt, c):
    return [P("M40 226 C46 204 62 192 86 186 L104 268 H30 C30 254 34 238 40 226Z", c, OUT, 3),
            P("M180 226 C174 204 158 192 134 186 L116 268 H190 C190 254 186 238 180 226Z", c, OUT, 3),
            P("M150 200 C168 212 178 230 182 268 H160 C160 240 156 218 150 200Z", dark(c, 0.2), None),
            C(64, 246, 4, GOLD, OUT, 2), P("M56 236 L60 228 L64 236 L72 236 L66 242 L68 250 L60 245 L52 250 "
                                           "L54 242 L48 236Z", GOLD, OUT, 1.5)]


def checks(shirt):
    """A checked shirt: a few darker stripes across the chest and sleeves."""
    out = []
    for y in (206, 232, 258):
        out.append(P("M32 %d H188" % y, None, dark(shirt, 0.25), 5))
    for x in (70, 110, 150):
        out.append(P("M%d 186 V268" % x, None, dark(shirt, 0.25), 5))
    return out


def braids(c):
    return [P("M62 100 C48 130 52 170 58 196", None, OUT, 16), P("M62 100 C48 130 52 170 58 196", None, c, 10),
            P("M158 100 C172 130 168 170 162 196", None, OUT, 16),
            P("M158 100 C172 130 168 170 162 196", None, c, 10),
            C(58, 198, 6, "#e8524a", OUT, 2.5), C(162, 198, 6, "#e8524a", OUT, 2.5)]


CUSTOMERS = {
    1: dict(skin="#ffdcbf", hair=("ponytail", "#e0703a"), shirt="#6cc24a", extras=["neckline"], lashes=True),
    2: dict(skin="#8d5a3b", hair=("short", "#2b1d16"), shirt="#ff9f43", extras=["hoodie", "beard", "headphones"]),
    3: dict(skin="#e9b48c", hair=("grandpa", "#e4e0dc"), shirt="#4aa3df",
            extras=["collar", "bowtie", "moustache", "glasses"]),
    4: dict(skin="#6b4330", hair=("afro", "#241813"), shirt="#ffd23f", extras=["neckline", "hoops"], lashes=True),
    5: dict(skin="#ffe3c8", hair=("cap", "#f4c542"), shirt="#9b6ade", extras=["neckline"], freckles=True),
    6: dict(skin="#f5cfa8", hair=("bob", "#2a2230"), shirt="#ff8fb1", extras=["cardigan", "pearls", "flower"],
            lashes=True),
}


# The steakhouse's own guests, in the style and palette of the food truck's.
STEAKHOUSE = {
    1: dict(skin="#f2c9a0", hair=("cowboy", "#7a4a2a"), hat="#a0643a", shirt="#e8524a",
            extras=["checks", "bandana_teal"]),
    2: dict(skin="#7a4b33", hair=("short", "#1f1612"), shirt="#fff4dc", extras=["vest", "moustache"]),
    3: dict(skin="#ffdcbf", hair=("braids", "#c0662e"), shirt="#39b6a8", extras=["checks", "neckline"],
            lashes=True, freckles=True),
    4: dict(skin="#b07a52", hair=("cowboy", "#2b1d16"), hat="#3b2a24", shirt="#4aa3df",
            extras=["collar", "bandana_red", "beard"]),
    5: dict(skin="#e9b48c", hair=("grandpa", "#e4e0dc"), shirt="#8fd14f", extras=["vest", "glasses"]),
    6: dict(skin="#5a3825", hair=("cowboy", "#1a1210"), hat="#fff4dc", shirt="#9b6ade",
            extras=["neckline", "hoops"], lashes=True),
}


def customer(n, angry, specs=None):
    spec = (specs or CUSTOMERS)[n]
    s = Svg(2.2, 2.6)
    skin = spec["skin"]
    if angry:
        skin = mix(skin, "#ff6a50", 0.12)
    style, hc = spec["hair"]
    if style == "cap":
        back, front = hair_cap(hc, "#e8524a")
    elif style == "cowboy":
        back, front = hair_cowboy(hc, spec["hat"])
    elif style == "braids":
        back, front = braids(hc), hair_short(hc)[1]
    else:
        back, front = {"ponytail": hair_ponytail, "short": hair_short, "grandpa": hair_grandpa,
                       "afro": hair_afro, "bob": hair_bob}[style](hc)
    ex = spec["extras"]
    s.add(back)
    s.add(torso(s, spec["shirt"]))
    if "hoodie" in ex:
        s.add(hoodie_bits(spec["shirt"]))
    if "checks" in ex:
        s.add(checks(spec["shirt"]))
    if "vest" in ex:
        s.add(vest(spec["shirt"], "#8a5634"))
    s.add(neck(skin))
    if "neckline" in ex:
        s.add(neckline(spec["shirt"]))
    if "collar" in ex:
        s.add(collar_shirt(spec["shirt"]))
    if "bowtie" in ex:
        s.add(bowtie("#e8524a"))
    if "cardigan" in ex:
        s.add(cardigan(spec["shirt"]))
    if "pearls" in ex:
        s.add(pearls())
    if "bandana_teal" in ex:
        s.add(bandana("#39b6a8"))
    if "bandana_red" in ex:
        s.add(bandana("#c23530"))
    s.add(head(skin))
    if "beard" in ex:
        s.add(beard(spec["hair"][1], skin))
    s.add(face(skin, angry, spec.get("lashes", False), spec.get("freckles", False)))
    if "moustache" in ex:
        s.add(moustache(hc))
    s.add(front)
    if "glasses" in ex:
        s.add(glasses())
    if "headphones" in ex:
        s.add(headphones("#39b6a8"))
    if "hoops" in ex:
        s.add(hoops())
    if "flower" in ex:
        s.add(flower(146, 62, "#ffffff"))
    if angry:
        s.add(anger_mark())
    return s


def build():
    for n in CUSTOMERS:
        reg("customer_%d" % n, customer(n, False))
        reg("customer_%d_angry" % n, customer(n, True))
    for n in STEAKHOUSE:
        reg("customer_t2_%d" % n, customer(n, False, STEAKHOUSE))
        reg("customer_t2_%d_angry" % n, customer(n, True, STEAKHOUSE))

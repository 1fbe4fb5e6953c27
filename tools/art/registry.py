"""Every picture the game loads, by name. Modules register finished pictures here."""
from svgkit import Svg, recolour, lock_grey, P, E, R, C, G, OUT, SW, rrect_d, GOLD, GOLD_DARK, GOLD_LIGHT

ART = {}  # name -> (w, h, svg text)


def reg(name, pic):
    if name in ART:
        raise ValueError("picture registered twice: " + name)
    if isinstance(pic, Svg):
        ART[name] = (pic.w, pic.h, pic.render())
    else:
        ART[name] = pic


def padlock(cx, cy, s):
    """Golden padlock, s = body width in SVG units. Drawn in full colour over greyed art."""
    bw, bh = s, s * 0.8
    x, y = cx - bw / 2, cy - bh / 2 + s * 0.18
    sh_r = s * 0.3
    out = [
        # shackle
        P("M%s %sV%sA%s %s 0 0 1 %s %sV%s" % (x + bw * 0.2, y + 2, cy - s * 0.3, sh_r, sh_r,
                                             x + bw * 0.8, cy - s * 0.3, y + 2),
          None, OUT, s * 0.24),
        P("M%s %sV%sA%s %s 0 0 1 %s %sV%s" % (x + bw * 0.2, y + 2, cy - s * 0.3, sh_r, sh_r,
                                             x + bw * 0.8, cy - s * 0.3, y + 2),
          None, "#d5dde3", s * 0.12),
        R(x, y, bw, bh, s * 0.16, GOLD, None),
        R(x, y + bh * 0.55, bw, bh * 0.45, s * 0.16, GOLD_DARK, None),
        R(x, y + bh * 0.5, bw, bh * 0.2, 0, GOLD_DARK, None),
        R(x + bw * 0.1, y + bh * 0.1, bw * 0.35, bh * 0.16, bh * 0.08, GOLD_LIGHT, None),
        R(x, y, bw, bh, s * 0.16, None, OUT, max(3.0, s * 0.07)),
        C(cx, y + bh * 0.42, s * 0.1, OUT, None),
        P("M%s %sL%s %sL%s %sZ" % (cx - s * 0.06, y + bh * 0.45, cx + s * 0.06, y + bh * 0.45, cx, y + bh * 0.78),
          OUT, None),
    ]
    return G(out)


def locked(name, base_name, lock_at=None, lock_size=None):
    """Register name as the greyed copy of base_name with a padlock on it."""
    w, h, text = ART[base_name]
    grey = recolour(text, lock_grey)
    W, H = w * 100, h * 100
    s = lock_size or min(W, H) * 0.42
    cx, cy = lock_at or (W / 2, H / 2)
    grey = grey.replace("</g></svg>", padlock(cx, cy, s) + "</g></svg>")
    ART[name] = (w, h, grey)

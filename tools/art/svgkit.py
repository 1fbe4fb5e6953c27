"""Small helpers for writing the game's SVG art by hand in Python.

Every picture is drawn in a box of 100 units per world unit, so a 1.6 x 0.8 plate
has viewBox 0 0 160 80 and outline widths mean the same everywhere.
Only shapes, groups with transforms, fills, strokes and gradients are emitted:
the game's SVG reader (nanosvg) understands nothing more.
"""
import math
import re

UNIT = 100  # SVG units per world unit

# --- palette ---------------------------------------------------------------
OUT = "#5a3825"      # the one outline colour: soft dark brown
OUT_SOFT = "#8a5a3a"  # inner detail lines
SW = 4.0             # outline width of objects (0.04 world units)
SW_DETAIL = 2.5      # inner detail lines
WHITE = "#ffffff"
CREAM = "#fff4dc"
PAPER = "#fffaf0"
GOLD = "#ffcc33"
GOLD_DARK = "#e0961a"
GOLD_LIGHT = "#fff08a"
STEEL = "#c9d3da"
STEEL_DARK = "#95a5b0"
STEEL_LIGHT = "#eef4f7"
RED = "#e8524a"
GREEN = "#5cc93a"


def f(v):
    """Compact number formatting."""
    if isinstance(v, str):
        return v
    r = round(v, 2)
    if r == int(r):
        return str(int(r))
    return ("%.2f" % r).rstrip("0").rstrip(".")


def pc(v):
    return f(v * 100) + "%"


# --- colour ------------------------------------------------------------------
def hex2rgb(c):
    c = c.lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb2hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    """Blend colour a towards b by t (0..1)."""
    ra, rb = hex2rgb(a), hex2rgb(b)
    return rgb2hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def dark(c, t=0.2):
    """Shadow tone: darker and a little warmer, never towards plain black."""
    return mix(c, "#4a2414", t * 1.15)


def light(c, t=0.3):
    """Highlight tone."""
    return mix(c, "#fffbe8", t)


def luminance(c):
    r, g, b = hex2rgb(c)
    return 0.3 * r + 0.59 * g + 0.11 * b


def lock_grey(c):
    """The locked look: desaturated, lighter, slightly warm grey."""
    lum = luminance(c)
    # outlines and other dark lines stay dark so the shape still reads
    g = 62 + lum * 0.4 if lum < 90 else 95 + lum * 0.55
    return rgb2hex((g + 6, g + 3, g))


def recolour(svg_text, fn):
    """Apply fn to every #rrggbb / #rgb colour of a finished picture."""
    return re.sub(r"#[0-9a-fA-F]{6}\b|#[0-9a-fA-F]{3}\b", lambda m: fn(m.group(0)), svg_text)


# --- attribute helpers ---------------------------------------------------------
def _paint(fill, stroke, sw, opacity, extra):
    a = ' fill="%s"' % (fill if fill else "none")
    if stroke:
        a += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    if opacity is not None and opacity < 1:
        a += ' opacity="%s"' % f(opacity)
    if extra:
        a += " " + extra
    return a


def P(d, fill=None, stroke=OUT, sw=SW, opacity=None, extra=""):
    return '<path d="%s"%s/>' % (d, _paint(fill, stroke, sw, opacity, extra))


def E(cx, cy, rx, ry, fill=None, stroke=OUT, sw=SW, opacity=None, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
        f(cx), f(cy), f(rx), f(ry), _paint(fill, stroke, sw, opacity, extra))


def C(cx, cy, r, fill=None, stroke=OUT, sw=SW, opacity=None, extra=""):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), _paint(fill, stroke, sw, opacity, extra))


def R(x, y, w, h, rx=0, fill=None, stroke=OUT, sw=SW, opacity=None, extra=""):
    r = ' rx="%s"' % f(rx) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
        f(x), f(y), f(w), f(h), r, _paint(fill, stroke, sw, opacity, extra))


def L(x1, y1, x2, y2, stroke=OUT, sw=SW, opacity=None):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"%s/>' % (
        f(x1), f(y1), f(x2), f(y2), stroke, f(sw), (' opacity="%s"' % f(opacity)) if opacity else "")


def PL(points, fill=None, stroke=OUT, sw=SW, opacity=None, closed=True, extra=""):
    tag = "polygon" if closed else "polyline"
    pts = " ".join("%s,%s" % (f(x), f(y)) for x, y in points)
    return '<%s points="%s"%s/>' % (tag, pts, _paint(fill, stroke, sw, opacity, extra))


def G(items, transform=None, opacity=None):
    t = ' transform="%s"' % transform if transform else ""
    o = ' opacity="%s"' % f(opacity) if opacity is not None else ""
    return "<g%s%s>%s</g>" % (t, o, "".join(items))


# --- path builders -----------------------------------------------------------
def pts_path(points, closed=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + ("Z" if closed else "")


def smooth_path(points, closed=True, tension=0.5):
    """Catmull-Rom through the points as cubic Beziers: soft, rounded outlines."""
    n = len(points)
    if n < 3:
        return pts_path(points, closed)
    d = "M%s %s" % (f(points[0][0]), f(points[0][1]))
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else p2
        k = tension / 3.0 * 2
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 2, p1[1] + (p2[1] - p0[1]) * k / 2)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 2, p2[1] - (p3[1] - p1[1]) * k / 2)
        d += " C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + ("Z" if closed else "")


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ" % (
        f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r), f(x + w - r),
        f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r), f(x + r), f(y)))


def crescent_d(cx, cy, rx, ry, ox, oy):
    """The part of ellipse (cx,cy,rx,ry) NOT covered by the same ellipse moved by (ox,oy).
    With (ox,oy) pointing up-left this is the bottom-right shadow of a round shape."""
    # Work on the unit circle, then scale back.
    dx, dy = ox / rx, oy / ry
    d = math.hypot(dx, dy)
    if d <= 1e-6 or d >= 2:
        return ""
    mx, my = dx / 2, dy / 2
    h = math.sqrt(max(0.0, 1 - (d / 2) ** 2))
    px, py = -dy / d * h, dx / d * h
    p1 = (mx + px, my + py)
    p2 = (mx - px, my - py)

    def S(p):
        return (cx + p[0] * rx, cy + p[1] * ry)
    a, b = S(p1), S(p2)
    # outer arc on the original ellipse away from the offset, inner arc on the moved one
    return "M%s %sA%s %s 0 1 1 %s %sA%s %s 0 0 0 %s %sZ" % (
        f(a[0]), f(a[1]), f(rx), f(ry), f(b[0]), f(b[1]), f(rx), f(ry), f(a[0]), f(a[1]))


def star_d(cx, cy, r_out, r_in, n=5, rot=-90, round_=0.0):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    if round_:
        return smooth_path(pts, True, round_)
    return pts_path(pts)


def wavy_ellipse_pts(cx, cy, rx, ry, n, amp, phase=0.0):
    pts = []
    for i in range(n * 2):
        a = 2 * math.pi * i / (n * 2) + phase
        k = 1 + (amp if i % 2 == 0 else -amp)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return pts


# --- shading helpers ---------------------------------------------------------
def shaded_ellipse(cx, cy, rx, ry, base, shadow=None, hi=None, sw=SW, so=0.22, ho=0.4, stroke=OUT):
    """Base ellipse with a bottom-right shadow crescent, a top-left highlight and the outline."""
    shadow = shadow or dark(base)
    out = [E(cx, cy, rx, ry, base, None)]
    cres = crescent_d(cx, cy, rx, ry, -rx * so, -ry * so * 1.4)
    if cres:
        out.append(P(cres, shadow, None))
    if hi is not False:
        out.append(E(cx - rx * 0.35, cy - ry * 0.42, rx * 0.32, ry * 0.18, hi or light(base, 0.55), None,
                     opacity=None if hi else 0.9, extra='transform="rotate(-20 %s %s)"' % (
                         f(cx - rx * 0.35), f(cy - ry * 0.42))))
    if stroke:
        out.append(E(cx, cy, rx, ry, None, stroke, sw))
    return "".join(out)


def shaded_circle(cx, cy, r, base, **kw):
    return shaded_ellipse(cx, cy, r, r, base, **kw)


class Svg:
    """One picture: size in world units, drawn at 100 SVG units per world unit."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.W, self.H = w * UNIT, h * UNIT
        self.defs = []
        self.body = []
        self._n = 0

    def _id(self):
        self._n += 1
        return "g%d" % self._n

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        """Linear gradient; stops = [(offset, colour[, opacity])]. Returns the url()."""
        gid = self._id()
        units = ""
        if user:
            x1, y1, x2, y2 = (f(v) for v in user)
            units = ' gradientUnits="userSpaceOnUse"'
        else:
            # nanosvg reads bounding-box gradient coordinates only as percentages
            x1, y1, x2, y2 = (pc(v) for v in (x1, y1, x2, y2))
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(st[0]), st[1], (' stop-opacity="%s"' % f(st[2])) if len(st) > 2 else "") for st in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
            gid, x1, y1, x2, y2, units, s))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(st[0]), st[1], (' stop-opacity="%s"' % f(st[2])) if len(st) > 2 else "") for st in stops)
        fxy = ""
        conv = f if user else pc
        if fx is not None:
            fxy = ' fx="%s" fy="%s"' % (conv(fx), conv(fy))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>' % (
            gid, conv(cx), conv(cy), conv(r), fxy, units, s))
        return "url(#%s)" % gid

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.body.append(it)
        return self

    def render(self):
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s'
                '<g stroke-linejoin="round" stroke-linecap="round">%s</g></svg>\n') % (
            f(self.W), f(self.H), f(self.W), f(self.H), defs, "".join(self.body))


_embed_count = [0]


def embed(dst, src, x, y, k=1.0, extra_transform=""):
    """Draws picture src inside dst with its top-left corner at (x, y), scaled by k.
    Gradient ids are renamed so several embedded copies never clash."""
    _embed_count[0] += 1
    pre = "e%d" % _embed_count[0]
    body = "".join(src.body)
    defs = "".join(src.defs)
    for gid in re.findall(r'id="(g\d+)"', defs):
        defs = defs.replace('id="%s"' % gid, 'id="%s%s"' % (pre, gid))
        body = body.replace("url(#%s)" % gid, "url(#%s%s)" % (pre, gid))
    if defs:
        dst.defs.append(defs)
    t = "translate(%s %s)" % (f(x), f(y))
    if k != 1.0:
        t += " scale(%s)" % f(k)
    if extra_transform:
        t += " " + extra_transform
    dst.add(G([body], t))

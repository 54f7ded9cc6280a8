"""Plane geometry of the drawing check: text boxes from the font's own metrics, turned boxes and
their overlap, bubbles' outlines against fields. Units are whatever the file gives (model
millimetres in a DXF file, sheet millimetres in an SVG file); tolerances come with the calls."""
import math
import subprocess
from dataclasses import dataclass, field

from fontTools.ttLib import TTFont


class Font:
    """Advance widths and ink bounds of the drawing's font (DejaVu Sans, found by fontconfig).
    A character the font lacks is taken as one em wide and from its descender to its ascender,
    wider than any of its glyphs, so that a missing glyph never hides an overlap."""

    def __init__(self, family="DejaVu Sans"):
        path = subprocess.run(["fc-match", "--format=%{file}", family], check=True, capture_output=True,
                              text=True).stdout
        font = TTFont(path)
        self.em = font["head"].unitsPerEm
        self.cmap = font.getBestCmap()
        self.advance = font["hmtx"].metrics
        self.glyphs = font["glyf"]
        self.ascent, self.descent = font["hhea"].ascent, font["hhea"].descent
        self.cap = self.glyphs["H"].yMax / self.em

    def box(self, text):
        """The ink's box of text set at one em from the left of its baseline: left, bottom, right,
        top in ems (left from 0, the advances' sum as right)."""
        width, bottom, top = 0.0, 0.0, self.cap
        for char in text:
            name = self.cmap.get(ord(char))
            if name is None:
                width += 1.0
                bottom, top = min(bottom, self.descent / self.em), max(top, self.ascent / self.em)
                continue
            width += self.advance[name][0] / self.em
            glyph = self.glyphs[name]
            if getattr(glyph, "numberOfContours", 0):
                bottom, top = min(bottom, glyph.yMin / self.em), max(top, glyph.yMax / self.em)
        return 0.0, bottom, width, top


@dataclass
class Text:
    text: str
    owner: str       # the grid set; "" for the sheet's own texts
    corners: list    # the ink's box as four points, turned with the text
    centre: tuple    # where the text is centred (middle of its capitals)
    bubble: bool = False


def text_box(font, text, centre, em, angle, owner, bubble):
    """A text centred on centre, middle of its capitals and centre of its advance, em high, turned
    by angle degrees counter-clockwise (y up)."""
    left, bottom, right, top = font.box(text)
    shift_x, shift_y = (right - left) / 2, font.cap / 2
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    corners = []
    for x, y in ((left, bottom), (right, bottom), (right, top), (left, top)):
        x, y = (x - shift_x) * em, (y - shift_y) * em
        corners.append((centre[0] + x * cos - y * sin, centre[1] + x * sin + y * cos))
    return Text(text, owner, corners, centre, bubble)


def overlap(a, b, tolerance):
    """Whether two convex polygons overlap by more than tolerance along every axis of their
    edges (the separating axis test)."""
    for polygon in (a, b):
        for k in range(len(polygon)):
            (x1, y1), (x2, y2) = polygon[k], polygon[(k + 1) % len(polygon)]
            nx, ny = y1 - y2, x2 - x1
            length = math.hypot(nx, ny)
            if length == 0.0:
                continue
            nx, ny = nx / length, ny / length
            pa = [x * nx + y * ny for x, y in a]
            pb = [x * nx + y * ny for x, y in b]
            if min(max(pa), max(pb)) - max(min(pa), min(pb)) <= tolerance:
                return False
    return True


def overlapping_texts(texts, tolerance):
    """Pairs of texts whose boxes overlap, found among neighbours of a sorted sweep."""
    boxes = []
    for text in texts:
        xs = [x for x, _ in text.corners]
        ys = [y for _, y in text.corners]
        boxes.append((min(xs), max(xs), min(ys), max(ys), text))
    boxes.sort(key=lambda box: box[0])
    pairs = []
    for k, (left, right, bottom, top, text) in enumerate(boxes):
        for other in boxes[k + 1:]:
            if other[0] >= right - tolerance:
                break
            if other[2] < top - tolerance and bottom < other[3] - tolerance and overlap(text.corners, other[4].corners,
                                                                                       tolerance):
                pairs.append((text, other[4]))
    return pairs


@dataclass
class Bubble:
    owner: str
    centre: tuple
    radius: float
    straight: float = 0.0       # half the straight side of a slot
    direction: tuple = (1.0, 0.0)
    texts: list = field(default_factory=list)

    def core(self):
        """The segment between its half circles' centres (a point for a circle)."""
        (cx, cy), (dx, dy), s = self.centre, self.direction, self.straight
        return (cx - dx * s, cy - dy * s), (cx + dx * s, cy + dy * s)


def hull(points):
    """The convex hull, counter-clockwise (monotone chain)."""
    points = sorted(set(points))
    if len(points) <= 2:
        return points

    def half(sequence):
        chain = []
        for p in sequence:
            while len(chain) >= 2 and _cross(chain[-2], chain[-1], p) <= 0:
                chain.pop()
            chain.append(p)
        return chain[:-1]

    return half(points) + half(reversed(points))


def _cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def inside(polygon, point):
    """Strictly inside a counter-clockwise convex polygon."""
    return len(polygon) >= 3 and all(_cross(polygon[k], polygon[(k + 1) % len(polygon)], point) > 0
                                     for k in range(len(polygon)))


def point_segment(p, a, b):
    ax, ay = b[0] - a[0], b[1] - a[1]
    length = ax * ax + ay * ay
    t = 0.0 if length == 0.0 else max(0.0, min(1.0, ((p[0] - a[0]) * ax + (p[1] - a[1]) * ay) / length))
    return math.hypot(p[0] - a[0] - t * ax, p[1] - a[1] - t * ay)


def segments_cross(a, b, c, d):
    d1, d2, d3, d4 = _cross(c, d, a), _cross(c, d, b), _cross(a, b, c), _cross(a, b, d)
    return d1 * d2 < 0 and d3 * d4 < 0


def segment_polygon(a, b, polygon):
    """How far a segment stays from a convex polygon: 0 when it touches or enters it."""
    if inside(polygon, a) or inside(polygon, b):
        return 0.0
    edges = [(polygon[k], polygon[(k + 1) % len(polygon)]) for k in range(len(polygon))]
    if any(segments_cross(a, b, p, q) for p, q in edges):
        return 0.0
    return min([point_segment(a, p, q) for p, q in edges] + [point_segment(b, p, q) for p, q in edges]
               + [point_segment(p, a, b) for p in polygon])

"""The drawings as a user's tools read them, each into the same plain form: per grid set its
lines, its bubbles with their texts, and every text's box, in model millimetres and the view's
plane (x to the right, y up)."""
import math
import re
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass, field

import json

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode

from geometry import Bubble, Text, text_box


@dataclass
class SetDrawing:
    lines: list = field(default_factory=list)    # (from, to)
    bubbles: list = field(default_factory=list)  # Bubble, each with its texts
    faces: list = None                           # each line's face, where the reader names them


@dataclass
class Drawing:
    sets: dict = field(default_factory=dict)     # grid set name: SetDrawing
    texts: list = field(default_factory=list)    # geometry.Text, every one
    problems: list = field(default_factory=list)  # what the reader itself found wrong


def layer_base(name):
    """What a grid set's layers are named after, as the drawing's users are told."""
    base = "".join(c.upper() if c.isascii() and c.isalnum() else "_" for c in name)[:20]
    return base or "_"


class Near:
    """Points found by position, within a distance, through a grid of cells."""

    def __init__(self, cell):
        self.cell, self.cells = cell, {}

    def add(self, point, item):
        key = (math.floor(point[0] / self.cell), math.floor(point[1] / self.cell))
        self.cells.setdefault(key, []).append((point, item))

    def around(self, point, distance):
        reach = int(math.ceil(distance / self.cell))
        cx, cy = math.floor(point[0] / self.cell), math.floor(point[1] / self.cell)
        for i in range(cx - reach, cx + reach + 1):
            for j in range(cy - reach, cy + reach + 1):
                for p, item in self.cells.get((i, j), ()):
                    if math.dist(p, point) <= distance:
                        yield p, item


def read_dxf(path, set_names, font):
    document = ezdxf.readfile(path)
    drawing = Drawing()
    auditor = document.audit()
    drawing.problems += [f"audit: {error.message}" for error in auditor.errors]
    if document.header.get("$INSUNITS") != 4:
        drawing.problems.append(f"$INSUNITS is {document.header.get('$INSUNITS')}, not 4 (millimetres)")
    layers = {layer.dxf.name for layer in document.layers}
    modelspace = document.modelspace()
    bases = {layer_base(name): name for name in set_names}
    for base, name in bases.items():
        missing = [f"{base}-{kind}" for kind in ("LINES", "BUBBLES", "DIMENSIONS") if f"{base}-{kind}" not in layers]
        if missing:
            drawing.problems.append(f"{name}: no layer {', '.join(missing)}")
        drawing.sets[name] = SetDrawing()

    def owner(entity):
        base, _, kind = entity.dxf.layer.rpartition("-")
        return bases.get(base), kind

    outlines = {}
    for entity in modelspace:
        name, kind = owner(entity)
        if name is None:
            drawing.problems.append(f"{entity.dxftype()} on layer {entity.dxf.layer}, of no grid set")
            continue
        outlines.setdefault(name, {"circles": [], "arcs": [], "sides": [], "texts": []})
        if kind == "LINES" and entity.dxftype() == "LINE":
            drawing.sets[name].lines.append((tuple(entity.dxf.start)[:2], tuple(entity.dxf.end)[:2]))
        elif kind == "BUBBLES" and entity.dxftype() in ("CIRCLE", "ARC"):
            outlines[name]["circles" if entity.dxftype() == "CIRCLE" else "arcs"].append(entity)
        elif kind == "BUBBLES" and entity.dxftype() == "LINE":
            outlines[name]["sides"].append((tuple(entity.dxf.start)[:2], tuple(entity.dxf.end)[:2]))
        elif entity.dxftype() == "TEXT":
            if (entity.dxf.halign, entity.dxf.valign) != (1, 2):
                drawing.problems.append(f"{entity.dxf.text!r} is not aligned middle-centre")
            em = entity.dxf.height / font.cap
            text = text_box(font, decode_dxf_unicode(entity.dxf.text), tuple(entity.dxf.align_point)[:2], em, entity.dxf.rotation, name,
                            kind == "BUBBLES")
            drawing.texts.append(text)
            if kind == "BUBBLES":
                outlines[name]["texts"].append(text)
    for name, parts in outlines.items():
        drawing.sets[name].bubbles = _dxf_bubbles(name, parts, drawing.problems)
    return drawing


def _dxf_bubbles(name, parts, problems):
    """A bubble for each bubble text: the circle round it, or the two arcs of a slot on either side."""
    radius = max([e.dxf.radius for e in parts["circles"] + parts["arcs"]], default=1.0)
    circles, arcs, sides = Near(4 * radius), Near(4 * radius), Near(4 * radius)
    for circle in parts["circles"]:
        circles.add(tuple(circle.dxf.center)[:2], circle)
    for arc in parts["arcs"]:
        arcs.add(tuple(arc.dxf.center)[:2], arc)
    for a, b in parts["sides"]:
        sides.add(((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), (a, b))
    bubbles = []
    for text in parts["texts"]:
        tolerance = 1e-3 * radius
        found = [c for _, c in circles.around(text.centre, tolerance)]
        if found:
            bubbles.append(Bubble(name, text.centre, found[0].dxf.radius, texts=[text]))
            continue
        bubble = _slot(name, text, [a for _, a in arcs.around(text.centre, 40 * radius)], tolerance)
        if bubble is None:
            problems.append(f"{name}: bubble text {text.text!r} has no circle or slot round it")
            continue
        problems += [f"{name}: the slot of {text.text!r} {fault}" for fault in _slot_faults(bubble, sides, tolerance)]
        bubbles.append(bubble)
    return bubbles


def _slot_faults(bubble, sides, tolerance):
    """What is wrong with a slot's outline: each half circle turned away from the other, the
    straight sides joining their ends on either side."""
    faults = []
    (dx, dy), s, r = bubble.direction, bubble.straight, bubble.radius
    for sign, arc in ((1, bubble.arcs[1]), (-1, bubble.arcs[0])):
        start, end = arc.dxf.start_angle % 360, arc.dxf.end_angle % 360
        span = (end - start) % 360
        middle = math.radians(start + span / 2)
        if abs(span - 180) > 1e-3 or math.cos(middle) * dx * sign + math.sin(middle) * dy * sign < 1 - 1e-6:
            faults.append(f"has a half circle from {start:.1f} to {end:.1f} degrees, not turned outwards")
    cx, cy = bubble.centre
    for side in (1, -1):
        middle = (cx - dy * r * side, cy + dx * r * side)
        found = [line for _, line in sides.around(middle, tolerance) if abs(math.dist(*line) - 2 * s) < tolerance]
        if not found:
            faults.append(f"lacks its straight side through {middle[0]:.0f}, {middle[1]:.0f}")
    return faults


def _slot(name, text, arcs, tolerance):
    """The closest two arcs on either side of the text (the arcs of the bubbles on either side
    of it have their middle there too)."""
    best = None
    arcs = sorted(arcs, key=lambda arc: tuple(arc.dxf.center))
    for k, a in enumerate(arcs):
        for b in arcs[k + 1:]:
            pa, pb = tuple(a.dxf.center)[:2], tuple(b.dxf.center)[:2]
            middle = ((pa[0] + pb[0]) / 2, (pa[1] + pb[1]) / 2)
            half = math.dist(pa, pb) / 2
            if (math.dist(middle, text.centre) < tolerance and abs(a.dxf.radius - b.dxf.radius) < tolerance
                    and half > 0 and (best is None or half < best[0])):
                best = (half, pa, pb, a, b)
    if best is None:
        return None
    half, pa, pb, a, b = best
    direction = ((pb[0] - pa[0]) / (2 * half), (pb[1] - pa[1]) / (2 * half))
    bubble = Bubble(name, text.centre, a.dxf.radius, half, direction, [text])
    bubble.arcs = (a, b)  # at the slot's back and front along direction
    return bubble


NUMBER = r"-?\d+(?:\.\d+)?"


def read_svg(path, set_names, font, scale, shift):
    """Sheet millimetres (y down) back to the model: times the scale, shifted as given
    (shift maps a sheet point to the model: model = ((x - sx) * scale, (sy - y) * scale))."""
    root = ElementTree.parse(path).getroot()
    ns = "{http://www.w3.org/2000/svg}"
    drawing = Drawing()
    sx, sy = shift

    def model(x, y):
        return ((float(x) - sx) * scale, (sy - float(y)) * scale)

    def add_text(element, owner):
        size = float(element.get("font-size")) * scale
        x, y = float(element.get("x")), float(element.get("y"))
        angle = 0.0
        turn = re.match(rf"rotate\(({NUMBER}) ", element.get("transform", ""))
        if turn:
            angle = -float(turn.group(1))
        if element.get("text-anchor") == "middle":
            # Its baseline lies half a capital's height below its centre, which it turns about.
            centre = model(x, y - font.cap / 2 * size / scale)
        else:
            left, _, right, _ = font.box(element.text or "")
            centre = model(x + (right - left) / 2 * size / scale, y - font.cap / 2 * size / scale)
        text = text_box(font, element.text or "", centre, size, angle, owner, False)
        drawing.texts.append(text)
        return text

    for element in root.iter(f"{ns}text"):
        if element.get("x") is None:
            drawing.problems.append("a text without a position")
    for group in root.iter(f"{ns}g"):
        name = group.get("data-grid-set")
        if name not in set_names:
            drawing.problems.append(f"a group of no grid set: {name!r}")
            continue
        own = drawing.sets.setdefault(name, SetDrawing())
        pending = None
        for element in group:
            tag = element.tag[len(ns):]
            if tag == "line" and element.get("class") in ("grid", "origin"):
                own.lines.append((model(element.get("x1"), element.get("y1")), model(element.get("x2"), element.get("y2"))))
            elif tag == "circle":
                pending = Bubble(name, model(element.get("cx"), element.get("cy")), float(element.get("r")) * scale)
            elif tag == "path" and element.get("class") == "bubble":
                pending = _svg_slot(name, element, model, scale)
            elif tag == "text":
                text = add_text(element, name)
                if pending is not None:
                    # The text painted right after a bubble is its name.
                    text.bubble = True
                    pending.texts.append(text)
                    own.bubbles.append(pending)
                    pending = None
    grouped = {id(element) for group in root.iter(f"{ns}g") for element in group}
    for element in root.iter(f"{ns}text"):
        if id(element) not in grouped:
            add_text(element, "")
    return drawing


def _svg_slot(name, element, model, scale):
    """A slot painted level ("M x-s y-r H x+s A r r ...") and turned about its centre."""
    numbers = [float(n) for n in re.findall(NUMBER, element.get("d"))]
    left, top, right, radius = numbers[0], numbers[1], numbers[2], numbers[3]
    centre = ((left + right) / 2, top + radius)
    angle = 0.0
    turn = re.match(rf"rotate\(({NUMBER}) ", element.get("transform", ""))
    if turn:
        angle = -float(turn.group(1))
    direction = (math.cos(math.radians(angle)), math.sin(math.radians(angle)))
    return Bubble(name, model(*centre), radius * scale, (right - left) / 2 * scale, direction)


def read_dump(path, set_names):
    """What the workbench's view drew (--dump-view), in its pixels (y down): each line named by its
    face, each text by the box it takes; a bubble is the circle or level or upright slot its
    text's box is."""
    dump = json.load(open(path, encoding="utf-8"))
    drawing = Drawing()
    for name in set_names:
        drawing.sets[name] = SetDrawing(faces=[])
    for line in dump["lines"]:
        own = drawing.sets.get(line["owner"])
        if own is None:
            drawing.problems.append(f"a line of no grid set: {line['owner']!r}")
            continue
        own.lines.append((tuple(line["from"]), tuple(line["to"])))
        own.faces.append(line["face"])
    for entry in dump["texts"]:
        left, top, width, height = entry["rect"]
        corners = [(left, top), (left + width, top), (left + width, top + height), (left, top + height)]
        centre = (left + width / 2, top + height / 2)
        text = Text(entry["text"], entry["owner"], corners, centre, entry["kind"] == "bubble")
        drawing.texts.append(text)
        if text.bubble and entry["owner"] in drawing.sets:
            radius = min(width, height) / 2
            direction = (1.0, 0.0) if width >= height else (0.0, 1.0)
            drawing.sets[entry["owner"]].bubbles.append(
                Bubble(entry["owner"], centre, radius, abs(width - height) / 2, direction, [text]))
    return drawing

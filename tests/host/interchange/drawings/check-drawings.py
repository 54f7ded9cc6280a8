#!/usr/bin/python3
"""The grid drawings checked as their users' tools read them.

    check-drawings.py GRIDSET [--workbench GRIDSET-WORKBENCH] [DOCUMENT...]

Makes each document of documents.py with `gridset run` in a temporary folder of its own, draws it
with the macro line `drawing` as DXF, SVG and PDF (the first document also by `gridset drawing`),
and checks the files independently of the program that wrote them:

- DXF read by ezdxf: its audit finds no error; each grid set has its layers; every grid line lies
  on one of its set's faces; every bubble text has its circle or slot round it, standing on its
  own face's line just past one of its ends (the line stops at the outline); every face of a set
  of up to 50 faces has its two bubbles, one at each end; no bubble of a set reaches into the
  field (the hull of the lines) of a set that crosses it, nor does another set's line run into
  it; no two texts overlap, each text's box taken from the font's own metrics (fontTools on
  DejaVu Sans, the drawing's font); every dimension reads as a distance between two faces.
- SVG read with Python's XML parser, brought back to the model by the scale of its title block:
  the same checks; rsvg-convert renders it.
- PDF read by pdftotext -bbox-layout: every bubble's name found as written, twice for a set of
  up to 50 faces; no two words' boxes overlap.
- LibreCAD prints every DXF file (dxf2pdf, offscreen) into a PDF that holds a page.
- With --workbench, what the workbench's view draws of each document in the same view
  (--dump-view: lines named by their faces, texts by their boxes): the same checks as the DXF's.

Prints each fault with its document and file; exit status 1 when any is found, unless it is one of
EXPECTED (a fault of the layout known and reported, which the check then requires to be there still).
"""
import bisect
import math
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from documents import DOCUMENTS  # noqa: E402
from geometry import (Font, hull, overlap, overlapping_texts, point_segment, segment_polygon,  # noqa: E402
                      segments_cross)
from readers import read_dump, read_dxf, read_svg  # noqa: E402

# Faults of the layout, known and reported: (document, file's extension, the fault's first words).
EXPECTED = set()
# A set parallel to another whose lines run on beyond that one's ends (Marks: faces 8 m apart
# from x = 0, its origin 40 m up) runs its lines down into the other's bubbles where their faces
# meet (x = 0 and 24 m) and loses every bubble at its start end.
EXPECTED |= {("parallel", extension, words) for extension in ("dxf", "svg", "view")
             for words in ("Marks & <ends>: face", "a line of Marks & <ends> runs")}
EXPECTED |= {("parallel", "pdf", "'M&")}

MANY = 50  # a set of up to this many faces shows every face
# Where a middle-centred text's baseline lies below its centre, in ems: half a capital's height
# in the drawing's font (the SVG writes the baseline).
CAPITAL_MIDDLE = Font().cap / 2


def run(words, **options):
    result = subprocess.run(words, capture_output=True, text=True, **options)
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(words)}: exit {result.returncode}\n{result.stdout}{result.stderr}")
    return result.stdout


class Faces:
    """A document's faces as `gridset print` gives them: per grid set its faces' names and their
    planes' offsets along the set's unit direction (model millimetres)."""

    def __init__(self, printed, document):
        self.names, self.offsets = {}, {}
        specs = {grid_set.name: grid_set for grid_set in document.sets}
        current = None
        for line in printed.splitlines():
            if not line.startswith("  "):
                name = line.split(" origin=")[0]
                current = specs.get(name)
                if current is not None:
                    sign = -1.0 if " orientation=- " in line else 1.0
                    unit = current.unit()
                    base = sum(o * u for o, u in zip(current.origin, unit))
                    self.names[name], self.offsets[name] = [], []
                continue
            if current is None:
                continue
            face, position = line.strip().rsplit(" ", 1)
            self.names[current.name].append(face)
            self.offsets[current.name].append(base + sign * float(position))


# Each standard view's directions to the right and up on the page, in the model.
VIEWS = {"top": ((1, 0, 0), (0, 1, 0)), "bottom": ((1, 0, 0), (0, -1, 0)), "front": ((1, 0, 0), (0, 0, 1)),
         "back": ((-1, 0, 0), (0, 0, 1)), "left": ((0, -1, 0), (0, 0, 1)), "right": ((0, 1, 0), (0, 0, 1))}


def lift(point, view):
    """A point of the view's plane back in the model (on the plane through the origin)."""
    right, up = VIEWS[view]
    return tuple(point[0] * r + point[1] * u for r, u in zip(right, up))


def dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def check_sets(document, faces, drawing, tolerance):
    faults = list(drawing.problems)
    hulls, units = {}, {}
    for grid_set in document.sets:
        own = drawing.sets.get(grid_set.name)
        if own is None or not own.lines:
            faults.append(f"{grid_set.name}: not drawn")
            continue
        faults += check_lines_and_bubbles(grid_set, faces, own, document.view, tolerance)
        hulls[grid_set.name] = hull([p for line in own.lines for p in line])
        (x1, y1), (x2, y2) = own.lines[0]
        length = math.hypot(x2 - x1, y2 - y1)
        units[grid_set.name] = ((x2 - x1) / length, (y2 - y1) / length)
    for name, field in hulls.items():
        for other, other_field in hulls.items():
            crossing = abs(units[name][0] * units[other][1] - units[name][1] * units[other][0]) > 1e-6
            if other == name or not crossing or not overlap(field, other_field, 0.0):
                continue
            for bubble in drawing.sets[name].bubbles:
                depth = bubble.radius - segment_polygon(*bubble.core(), other_field)
                if depth > tolerance:
                    faults.append(f"bubble inside a crossing field: {name} {bubble.texts[0].text!r} reaches "
                                  f"{depth:.1f} mm into the field of {other}")
    faults += lines_through_bubbles(drawing, tolerance)
    for a, b in overlapping_texts(drawing.texts, tolerance):
        faults.append(f"texts overlap: {a.owner}:{a.text!r} at {point(a.centre)} and {b.owner}:{b.text!r} "
                      f"at {point(b.centre)}")
    return faults


UNITS = {"mm": 1.0, "cm": 10.0, "m": 1000.0, "in": 25.4, "ft": 304.8}
LENGTH = r"(\d+(?:\.\d+)?)"


def check_dimensions(document, faces, drawing):
    """Every dimension reads, in the document's unit and in any locale, as a distance between two
    faces of its set: a length ("19.685"), perhaps with the unit's symbol ("78.74 ft"), or a
    summary ("300 × 10 = 3000"); a chain in another unit than mm shows its symbol."""
    unit = document.unit or "mm"
    faults, symbols = [], {}
    for text in drawing.texts:
        if text.bubble or not text.owner:
            continue
        offsets = sorted(faces.offsets[text.owner])
        tolerance = UNITS[unit] * 0.6e-3 + 1e-6  # the drawing's three decimals
        single = re.fullmatch(LENGTH + r"(?: (\w+))?", text.text)
        summary = re.fullmatch(r"(\d+) × " + LENGTH + " = " + LENGTH + r"(?: (\w+))?", text.text)
        if single:
            lengths, symbol = [float(single.group(1))], single.group(2)
        elif summary:
            count, step, total = (float(summary.group(k)) for k in range(1, 4))
            lengths, symbol = [step, total], summary.group(4)
            if abs(count * step - total) > count * tolerance / UNITS[unit]:
                faults.append(f"{text.owner}: the summary {text.text!r} does not add up")
        else:
            faults.append(f"{text.owner}: the dimension {text.text!r} reads as no length")
            continue
        if symbol is not None:
            symbols.setdefault(text.owner, set()).add(symbol)
        for length in lengths:
            if not any(is_offset(offsets, o + length * UNITS[unit], tolerance) for o in offsets):
                faults.append(f"{text.owner}: the dimension {text.text!r} is no distance between two of its faces")
    for grid_set in document.sets:
        wanted = set() if unit == "mm" else {unit}
        if symbols.get(grid_set.name, set()) != wanted:
            faults.append(f"{grid_set.name}: its chain names the units {sorted(symbols.get(grid_set.name, set()))}, "
                          f"not {sorted(wanted)}")
    return faults


def is_offset(offsets, value, tolerance):
    at = bisect.bisect_left(offsets, value - tolerance)
    return at < len(offsets) and offsets[at] <= value + tolerance


def lines_through_bubbles(drawing, tolerance):
    """A grid line of one set that runs into a bubble of another (parallel sets too)."""
    faults = []
    for name, own in drawing.sets.items():
        for other, theirs in drawing.sets.items():
            if other == name or not own.bubbles:
                continue
            reach = max(b.radius + b.straight for b in own.bubbles)
            index = {}
            for bubble in own.bubbles:
                index.setdefault(round(bubble.centre[0] / (4 * reach)), []).append(bubble)
            for line in theirs.lines:
                low, high = sorted((line[0][0], line[1][0]))
                for key in range(round(low / (4 * reach)) - 1, round(high / (4 * reach)) + 2):
                    for bubble in index.get(key, ()):
                        depth = bubble.radius - segment_distance(*bubble.core(), *line)
                        if depth > tolerance:
                            faults.append(f"a line of {other} runs {depth:.1f} into the bubble {bubble.texts[0].text!r} "
                                          f"of {name} at {point(bubble.centre)}")
                            break
    return faults


def segment_distance(a, b, c, d):
    if segments_cross(a, b, c, d):
        return 0.0
    return min(point_segment(a, c, d), point_segment(b, c, d), point_segment(c, a, b), point_segment(d, a, b))


def point(p):
    return f"({p[0]:.0f}, {p[1]:.0f})"


def check_lines_and_bubbles(grid_set, faces, own, view, tolerance):
    faults = []
    unit = grid_set.unit()
    offsets = dict(zip(faces.names[grid_set.name], faces.offsets[grid_set.name]))
    by_offset = sorted((offset, name) for name, offset in offsets.items())
    line_of = {}
    if own.faces is not None:
        for face, line in zip(own.faces, own.lines):
            if face not in offsets:
                faults.append(f"{grid_set.name}: a line of {face!r}, no face of its set")
            elif face in line_of:
                faults.append(f"{grid_set.name}: face {face!r} drawn twice")
            line_of[face] = line
    for line in own.lines if own.faces is None else ():
        start, end = (dot(lift(p, view), unit) for p in line)
        face = nearest(by_offset, start, tolerance)
        if face is None or abs(end - start) > tolerance:
            faults.append(f"{grid_set.name}: a line from {point(line[0])} to {point(line[1])} lies on none of its faces")
        elif face in line_of:
            faults.append(f"{grid_set.name}: face {face!r} drawn twice")
        else:
            line_of[face] = line
    lost = [name for name in offsets if name not in line_of]
    # The files draw every line; the view may leave out lines closer than its pixels.
    if lost and (own.faces is None or len(offsets) <= MANY):
        faults.append(f"{grid_set.name}: {len(lost)} faces have no line, first {lost[:3]}")
    ends = {}
    for bubble in own.bubbles:
        name = bubble.texts[0].text
        line = line_of.get(name)
        if line is None:
            faults.append(f"{grid_set.name}: bubble {name!r} names no drawn face of its set")
            continue
        fault, end = bubble_at_end(bubble, line, tolerance)
        if fault:
            faults.append(f"bubble off its line's end: {grid_set.name} {name!r} {fault}")
        ends.setdefault(name, []).append(end)
    wanted = {"both": ["finish", "start"], "start": ["start"], "end": ["finish"], "none": []}[grid_set.bubbles]
    if len(offsets) <= MANY or grid_set.bubbles == "none":
        for name in offsets:
            if sorted(ends.get(name, [])) != wanted:
                faults.append(f"{grid_set.name}: face {name!r} has bubbles at {sorted(ends.get(name, []))}, "
                              f"not at {wanted}")
    return faults


def nearest(by_offset, offset, tolerance):
    at = bisect.bisect_left(by_offset, (offset - tolerance, ""))
    if at < len(by_offset) and abs(by_offset[at][0] - offset) <= tolerance:
        return by_offset[at][1]
    return None


def bubble_at_end(bubble, line, tolerance):
    """Whether the bubble stands on the line's extension with its outline where the line stops:
    a fault's words (or None) and which end it is at."""
    (x1, y1), (x2, y2) = line
    length = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / length, (y2 - y1) / length
    cx, cy = bubble.centre[0] - x1, bubble.centre[1] - y1
    along, across = cx * ux + cy * uy, cx * uy - cy * ux
    end, gap = ("start", -along) if along < length / 2 else ("finish", along - length)
    if abs(across) > tolerance:
        return f"stands {across:.1f} mm beside its line", end
    reach = outline_along(bubble, (ux, uy))
    if abs(gap - reach) > tolerance:
        return f"is {gap - reach:+.1f} mm past the line's {end} (its outline {reach:.1f} mm from its centre)", end
    return None, end


def outline_along(bubble, way):
    """How far from its centre the bubble's outline lies the given way (a unit vector): on a
    straight side, or on a half circle, of a slot that may lie along its line or level across an
    oblique one."""
    (dx, dy), s, r = bubble.direction, bubble.straight, bubble.radius
    cos = abs(way[0] * dx + way[1] * dy)
    sin = abs(way[0] * dy - way[1] * dx)
    if s * sin >= r * cos:
        return r / sin
    return s * cos + math.sqrt(r * r - s * s * sin * sin)


def pdf_words(path):
    """The words pdftotext finds, in its order, each with its box (points)."""
    text = run(["pdftotext", "-bbox-layout", path, "-"])
    pattern = r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>'
    unescape = {"&amp;": "&", "&lt;": "<", "&gt;": ">", "&quot;": '"', "&apos;": "'"}
    words = []
    for match in re.finditer(pattern, text):
        word = re.sub("&[a-z]+;", lambda m: unescape.get(m.group(0), m.group(0)), match.group(5))
        words.append((word, tuple(float(match.group(k)) for k in range(1, 5))))
    return words


def check_pdf(path, document, faces, dxf, tolerance):
    faults = []
    words = pdf_words(path)
    stream = [word for word, _ in words]
    others = {t.text for t in dxf.texts if not t.bubble}

    def found(name):
        parts = name.split()
        return sum(stream[k:k + len(parts)] == parts for k in range(len(stream) - len(parts) + 1))

    # Two sets may name faces alike: a name is wanted as often as all the sets draw it.
    wanted = {}
    ends = {grid_set.name: {"both": 2, "start": 1, "end": 1, "none": 0}[grid_set.bubbles] for grid_set in document.sets}
    for name, own in dxf.sets.items():
        if len(faces.names[name]) <= MANY:
            for face in faces.names[name]:
                wanted[face] = wanted.get(face, 0) + ends[name]
        else:
            for bubble in own.bubbles:
                wanted[bubble.texts[0].text] = wanted.get(bubble.texts[0].text, 0) + 1
    for face, count in wanted.items():
        seen = found(face)
        if seen < count or (seen > count and face not in others):
            faults.append(f"{face!r} found {seen} times, not {count}")
    boxes = sorted(words, key=lambda w: w[1][0])
    for k, (word, (left, top, right, bottom)) in enumerate(boxes):
        for other, (l2, t2, r2, b2) in boxes[k + 1:]:
            if l2 >= right - tolerance:
                break
            if t2 < bottom - tolerance and top < b2 - tolerance:
                faults.append(f"words overlap: {word!r} at ({left:.1f}, {top:.1f}) and {other!r} at ({l2:.1f}, {t2:.1f})")
    return faults


def check_pdf_against_svg(pdf_path, svg_path):
    """Every level or upright word of the PDF that is a whole text of the SVG stands where the SVG
    centres that text, along the way it reads (within a tenth of a millimetre): both pages are
    written from one sheet."""
    source = open(svg_path, encoding="utf-8").read()
    pattern = (r'<text x="([-\d.]+)" y="([-\d.]+)" font-size="([\d.]+)" text-anchor="middle"'
               r'(?: transform="rotate\(([-\d.]+) [^"]*")?>([^<]*)</text>')
    centres = {}
    for match in re.finditer(pattern, source):
        x, y, size = (float(match.group(k)) for k in range(1, 4))
        centres.setdefault(match.group(5), []).append((x, y - CAPITAL_MIDDLE * size, float(match.group(4) or 0)))
    # A word of a text of several words ("2999 × 10 = 29990") is no text's centre.
    parts = {word for text in centres if len(text.split()) > 1 for word in text.split()}
    faults = []
    points = 72 / 25.4
    for word, (left, top, right, bottom) in pdf_words(pdf_path):
        if word in parts:
            continue
        x, y = (left + right) / 2 / points, (top + bottom) / 2 / points
        candidates = [(math.dist((x, y), (cx, cy)), cx, cy, angle) for cx, cy, angle in centres.get(word, ())
                      if angle % 90 == 0]
        if not candidates:
            continue
        _, cx, cy, angle = min(candidates)
        off = abs(x - cx) if angle % 180 == 0 else abs(y - cy)
        if off > 0.1:
            faults.append(f"{word!r} stands {off:.2f} mm from where the SVG centres it ({cx:.1f}, {cy:.1f})")
    return faults


def scale_and_shift(svg_path, dxf):
    """The sheet's scale from its title block, and the shift that lays the SVG's lines over the
    DXF file's (the same lines, in sheet millimetres, y down)."""
    source = open(svg_path, encoding="utf-8").read()
    scale = float(re.search(r">scale 1:(\d+) on ", source).group(1))
    xs, ys = [], []
    for match in re.finditer(r'<line class="(?:grid|origin)" x1="([-\d.]+)" y1="([-\d.]+)" x2="([-\d.]+)" y2="([-\d.]+)"',
                             source):
        x1, y1, x2, y2 = (float(g) for g in match.groups())
        xs += [x1, x2]
        ys += [y1, y2]
    model = [p for own in dxf.sets.values() for line in own.lines for p in line]
    left, top = min(p[0] for p in model), max(p[1] for p in model)
    return scale, (min(xs) - left / scale, min(ys) + top / scale)


def check_document(document, gridset, workbench, folder, font):
    """Every fault of one document's drawings, as (extension, words)."""
    here = os.path.join(folder, document.name)
    os.makedirs(here)
    macro = os.path.join(here, "make.macro")
    with open(macro, "w", encoding="utf-8") as out:
        out.write(document.macro())
    saved = os.path.join(here, "doc.json")
    common = ["--defaults", os.path.join(here, "defaults.json")] + (["--unit", document.unit] if document.unit else [])
    environment = dict(os.environ, LC_ALL=document.locale) if document.locale else None
    faces = Faces(run([gridset, "run", macro, "--save", saved] + common, env=environment), document)
    paths = {extension: os.path.join(here, f"plan.{extension}") for extension in ("dxf", "svg", "pdf")}
    names = [grid_set.name for grid_set in document.sets]
    faults = []
    dxf = read_dxf(paths["dxf"], names, font)
    scale, shift = scale_and_shift(paths["svg"], dxf)
    model_tolerance = max(0.5, 0.002 * scale)
    faults += [("dxf", fault) for fault in check_sets(document, faces, dxf, model_tolerance)]
    faults += [("dxf", fault) for fault in check_dimensions(document, faces, dxf)]
    svg = read_svg(paths["svg"], names, font, scale, shift)
    faults += [("svg", fault) for fault in check_sets(document, faces, svg, model_tolerance)]
    faults += [("pdf", fault) for fault in check_pdf(paths["pdf"], document, faces, dxf, 0.05)]
    faults += [("pdf", fault) for fault in check_pdf_against_svg(paths["pdf"], paths["svg"])]
    run(["rsvg-convert", "-o", os.path.join(here, "svg.png"), paths["svg"]])
    with open(os.path.join(here, "svg.png"), "rb") as png:
        if png.read(4) != b"\x89PNG":
            faults.append(("svg", "rsvg-convert wrote no PNG"))
    if document is DOCUMENTS[0]:
        # The command line draws what the macro line does, but for the document's name: unsaved
        # in the macro, "doc" once saved.
        drawn = os.path.join(here, "by-command.svg")
        run([gridset, "drawing", saved, drawn, "--view", document.view] + common)
        with open(paths["svg"], encoding="utf-8") as a, open(drawn, encoding="utf-8") as b:
            if a.read() != b.read().replace(">doc</", ">Untitled</"):
                faults.append(("svg", "gridset drawing drew another SVG than the macro line"))
    if workbench:
        faults += [("view", fault) for fault in check_view(document, faces, workbench, saved, common, environment)]
    return faults, paths["dxf"]


def check_view(document, faces, workbench, saved, common, environment):
    """The same checks on what the workbench's view draws of the document, in the same view."""
    dumped = os.path.join(os.path.dirname(saved), "view.json")
    environment = dict(environment or os.environ, QT_QPA_PLATFORM="offscreen")
    run([workbench, "--view", document.view, "--dump-view", dumped, "--quit", saved] + common, env=environment)
    view = read_dump(dumped, [grid_set.name for grid_set in document.sets])
    # Pixels: a line and its bubble meet within a pixel and a half.
    return check_sets(document, faces, view, 1.5)


def print_with_librecad(dxf_paths, folder):
    """Faults of LibreCAD's prints of the DXF files: one run for them all."""
    printed = os.path.join(folder, "printed")
    os.makedirs(printed)
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    run(["librecad", "dxf2pdf", "-a", "-t", printed] + list(dxf_paths.values()), env=environment)
    faults = []
    for name, path in dxf_paths.items():
        pdf = os.path.join(printed, os.path.splitext(os.path.basename(path))[0] + ".pdf")
        if not os.path.exists(pdf):
            faults.append((name, "dxf", "LibreCAD printed no PDF"))
            continue
        pages = run(["pdfinfo", pdf])
        if not re.search(r"^Pages:\s+1$", pages, re.M):
            faults.append((name, "dxf", "LibreCAD's print has no page"))
    return faults


def main():
    words = sys.argv[1:]
    gridset = words.pop(0)
    workbench = None
    if words[:1] == ["--workbench"]:
        workbench = words[1]
        words = words[2:]
    chosen = [d for d in DOCUMENTS if not words or d.name in words]
    with tempfile.TemporaryDirectory(prefix="drawings.") as folder:
        return check(gridset, workbench, chosen, folder)


def check(gridset, workbench, chosen, folder):
    font = Font()
    faults, dxf_paths = [], {}
    with ThreadPoolExecutor(max_workers=4) as pool:
        results = {d.name: pool.submit(check_document, d, gridset, workbench, folder, font) for d in chosen}
        for name, result in results.items():
            found, dxf_paths[name] = result.result()
            faults += [(name, extension, fault) for extension, fault in found]
    # LibreCAD writes its prints after the files' own names: give each its document's name.
    named = {}
    for name, path in dxf_paths.items():
        named[name] = os.path.join(folder, name + ".dxf")
        os.link(path, named[name])
    faults += print_with_librecad(named, folder)

    unexpected, seen = [], set()
    for name, extension, fault in faults:
        known = next((e for e in EXPECTED if e[:2] == (name, extension) and fault.startswith(e[2])), None)
        print(f"{'known' if known else 'FAULT'}: {name}.{extension}: {fault}")
        if known:
            seen.add(known)
        else:
            unexpected.append(fault)
    for known in EXPECTED - seen:
        if known[0] in {d.name for d in chosen}:
            print(f"FAULT: {known[0]}.{known[1]}: the known fault {known[2]!r} is gone: take it off EXPECTED")
            unexpected.append(known)
    print(f"{len(chosen)} documents, {len(faults)} faults, {len(unexpected)} unexpected")
    return 1 if unexpected else 0


if __name__ == "__main__":
    sys.exit(main())

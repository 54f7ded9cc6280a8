"""The documents the drawing check draws, as macros: what a grid user hands on as a plan. Each
grid set is made by the command (regular mode, the direction by coordinates, the origin a point
of its own) and may be relabelled; the check knows each set's origin and direction from here."""
import math
from dataclasses import dataclass


@dataclass
class GridSet:
    name: str
    origin: tuple
    direction: tuple
    spacing: float
    after: int
    before: int = 0
    prefix: str = "Grid"
    reverse: bool = False
    secondary: tuple = None  # (every, prefix)
    labels: str = None       # the rest of a labels line
    bubbles: str = "both"    # the ends that show bubbles: both, start, end or none

    def unit(self):
        length = math.sqrt(sum(c * c for c in self.direction))
        return tuple(c / length for c in self.direction)

    def macro(self, number):
        ox, oy, oz = self.origin
        dx, dy, dz = self.direction
        lines = [f"point Origin{number} {ox} {oy} {oz}", "create", f"coords {dx} {dy} {dz}",
                 f"pick Origin{number}", "mode 1"]
        if self.reverse:
            lines.append("click FrmCommon/PshRevDir")
        lines += [f"set _FrmCartRegPriSub/SpnSpacing {self.spacing}",
                  f"set _FrmCartRegNbFaces/SpnNbFacesBfrOrg {self.before}",
                  f"set _FrmCartRegNbFaces/SpnNbFacesAftOrg {self.after}",
                  f"type _FrmCartRegPriSub/EdtPrimNaming {quoted(self.prefix)}"]
        if self.secondary:
            every, prefix = self.secondary
            lines += ["check _FrmCartRegSecSub/ChkEnable on", f"set _FrmCartRegSecSub/SpnStep {every}",
                      f"type _FrmCartRegSecSub/EdtPrefix {quoted(prefix)}"]
        lines += ["ok", f"rename {quoted(self.name)}"]
        if self.labels:
            lines.append(f"labels {quoted(self.name)} {self.labels}")
        if self.bubbles != "both":
            lines.append(f"bubbles {quoted(self.name)} {self.bubbles}")
        return lines


@dataclass
class Document:
    name: str
    sets: list
    view: str = "top"
    paper: str = None  # the default, A3, unless given
    unit: str = None   # of the lengths: mm unless given
    locale: str = None  # the one gridset runs in, if not the test's

    def macro(self):
        """Makes the grid sets, prints them, and draws them in each format."""
        lines = []
        for number, grid_set in enumerate(self.sets, 1):
            lines += grid_set.macro(number)
        lines += [f"print {quoted(grid_set.name)}" for grid_set in self.sets]
        options = f" view {self.view}" + (f" paper {self.paper}" if self.paper else "")
        lines += [f"drawing plan.{extension}{options}" for extension in ("dxf", "svg", "pdf")]
        return "\n".join(lines) + "\n"


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def oblique(angle):
    return (round(math.cos(math.radians(angle)), 12), round(math.sin(math.radians(angle)), 12), 0)


def three_crossing(angle):
    return Document(f"three-{angle}", [
        GridSet("Axes", (0, 0, 0), (1, 0, 0), 6000, 5),
        GridSet("Rows", (0, 0, 0), (0, 1, 0), 5000, 4),
        GridSet("Skew", (15000, 10000, 0), oblique(angle), 4000, 2, before=2, prefix="Sk"),
    ])


def reversed_sets():
    return [
        GridSet("Column lines", (2000, 0, 0), (1, 0, 0), 7500, 7, reverse=True, labels='letters prefix "Column line."'),
        GridSet("Frames", (0, -3000, 0), (0, 1, 0), 4000, 5, before=1, prefix="Fr", reverse=True),
    ]


DOCUMENTS = [
    # Short names: columns A-H, rows 1-6.
    Document("short", [
        GridSet("Columns", (0, 0, 0), (1, 0, 0), 6000, 7, labels="letters"),
        GridSet("Rows", (0, 0, 0), (0, 1, 0), 5000, 5, labels="numbers"),
    ]),
    # Long names: 50 bulkheads across 25 row lines, on a sheet large enough for every bubble (on
    # A3, at 1:1000, the bubbles of every second face are left out).
    Document("long", [
        GridSet("Bulkheads", (0, 0, 0), (1, 0, 0), 2500, 25, before=24, prefix="Bulkhead"),
        GridSet("Row lines", (0, 0, 0), (0, 1, 0), 3000, 24, prefix="Row line"),
    ], paper="A2"),
    # A reversed set of lettered long names across numbered frames.
    Document("reversed", reversed_sets()),
    three_crossing(30),
    three_crossing(45),
    three_crossing(60),
    # Levels seen from the front, beside the columns they cross.
    Document("levels", [
        GridSet("Columns", (0, 0, 0), (1, 0, 0), 6000, 4, prefix="C"),
        GridSet("Levels", (0, 0, -3200), (0, 0, 1), 3200, 4,
                labels='given names Basement Ground "Level 1" "Level 2" Roof'),
    ], view="front"),
    # The same seen from below, and levels across rows seen from the left, each with bubbles at
    # one end only.
    Document("bottom", reversed_sets(), view="bottom"),
    Document("levels-left", [
        GridSet("Rows", (0, 0, 0), (0, 1, 0), 5000, 3, prefix="R", bubbles="end"),
        GridSet("Levels", (0, 0, 0), (0, 0, 1), 3000, 3, before=1, prefix="Deck", bubbles="start"),
    ], view="left"),
    # Lengths in feet, drawn in a locale that writes numbers with a decimal comma.
    Document("feet", [
        GridSet("Columns", (0, 0, 0), (1, 0, 0), 6000, 4, labels="letters"),
        GridSet("Rows", (0, 0, 0), (0, 1, 0), 4500, 3, labels="numbers from 10"),
    ], unit="ft", locale="de_DE.UTF-8"),
    # Names beyond ASCII.
    Document("unicode", [
        GridSet("Achsen", (0, 0, 0), (1, 0, 0), 6000, 5, prefix="Achse \u00c4"),
        GridSet("Jiku", (0, 0, 0), (0, 1, 0), 5000, 3, prefix="\u8ef8"),
    ]),
    # A set parallel to another, interleaved with it beyond its ends, named with the characters
    # markup gives meanings to.
    Document("parallel", [
        GridSet("Axes", (0, 0, 0), (1, 0, 0), 6000, 5, prefix="A"),
        GridSet("Rows", (0, 0, 0), (0, 1, 0), 5000, 3, prefix="R"),
        GridSet("Marks & <ends>", (0, 40000, 0), (1, 0, 0), 8000, 3, prefix='M&"<x>"'),
    ]),
    # 3,000 faces 10 mm apart beside a site of 5 x 7.
    Document("dense", [
        GridSet("Site", (0, 0, 0), (1, 0, 0), 6000, 4, prefix="S"),
        GridSet("Site rows", (0, 0, 0), (0, 1, 0), 5000, 6, prefix="R"),
        GridSet("Dense", (40000, 0, 0), (1, 0, 0), 10, 2999, prefix="T", secondary=(10, "TT")),
    ]),
]

"""Grid text: spacing texts, and where grid references and points lead."""

from . import _gridset


class Location:
    """Where a grid reference leads (Document.locate).

    Attributes: grid_set and face (names), face_position (the face's position, mm from the
    grid set's origin), offset (mm from the face), position (face_position plus offset), point
    (x, y, z) and normal (the face's unit normal) in the model, both None when the grid set has
    no usable origin or direction."""

    def __init__(self, record):
        self.grid_set = record["grid_set"]
        self.face = record["face"]
        self.face_position = record["face_position"]
        self.offset = record["offset"]
        self.position = record["position"]
        self.point = record["point"]
        self.normal = record["normal"]

    def __repr__(self):
        return (f"<gridset.Location {self.grid_set}:{self.face} {self.offset:+g} mm, "
                f"position {self.position:g} mm>")


class Nearest:
    """A grid set's nearest face to a point (Document.where).

    Attributes: grid_set (its name), face (the nearest face's name), face_position (mm from the
    origin), position (the point's, mm along the grid set) and offset (signed, mm from the
    face); all but grid_set are None for a grid set without faces or without a usable axis."""

    def __init__(self, record):
        self.grid_set = record["grid_set"]
        self.face = record["face"]
        self.face_position = record["face_position"]
        self.position = record["position"]
        self.offset = record["offset"]

    def __repr__(self):
        if self.face is None:
            return f"<gridset.Nearest {self.grid_set}: none>"
        return f"<gridset.Nearest {self.grid_set}: {self.face} {self.offset:+g} mm>"


def spacing(text):
    """Reads a spacing text ("2*600 | 8*700 4*750 650"): answers the planes' positions (mm,
    ascending, 0 included) and the interval rows (start, end, spacing in mm)."""
    positions, rows = _gridset._spacing(str(text))
    return positions, [tuple(r) for r in rows]


def spacing_text(rows):
    """The shortest spacing text that reads back to these rows (start, end, spacing)."""
    return _gridset._spacing_text([(int(a), int(b), float(c)) for a, b, c in rows])

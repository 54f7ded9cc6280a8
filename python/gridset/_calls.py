"""Grid sets in one call: each runs the grid set command underneath as a user would, so that
the faces, names, messages and remembered defaults are the panel's."""

import math as _math
import numbers as _numbers
import os as _os
import tempfile as _tempfile

from . import _command
from ._arguments import _UNSET, _text, _whole
from ._errors import RefusedError
from ._feature import Feature

_SPACING = "_FrmCartRegPriSub/SpnSpacing"
_PRIMARY = "_FrmCartRegPriSub/EdtPrimNaming"
_AFTER = "_FrmCartRegNbFaces/SpnNbFacesAftOrg"
_BEFORE = "_FrmCartRegNbFaces/SpnNbFacesBfrOrg"
_SECONDARY = "_FrmCartRegSecSub/ChkEnable"
_STEP = "_FrmCartRegSecSub/SpnStep"
_SECONDARY_PREFIX = "_FrmCartRegSecSub/EdtPrefix"
_SEMI_PREFIX = "_FrmCartSemiReg/EdtPrefix"
_LIST = "_FrmCartSemiReg/MultiList"
_DELETE = "_FrmCartSemiReg/FrmBtn/BtnDel"
_BROWSE = "_FrmCartIrreg/PshFileBrowse"

# The creation modes by their line in the panel's combo.
_REGULAR_SYMMETRIC, _REGULAR, _SEMI_REGULAR, _IRREGULAR_SYMMETRIC, _IRREGULAR = range(5)


def _coordinates(value):
    return (isinstance(value, (tuple, list)) and len(value) == 3
            and all(isinstance(v, _numbers.Real) and not isinstance(v, bool) for v in value))


def _give_direction(cmd, direction):
    if _coordinates(direction):
        cmd.coords(*direction)
    elif isinstance(direction, (Feature, str)):
        cmd.pick(direction)
    else:
        raise TypeError("a direction is a line or a plane (a feature or its name) or a vector (dx, dy, dz), "
                        f"not {type(direction).__name__}")


def _origin_feature(doc, origin):
    """The origin as a pick takes it; coordinates make a point for the call (answered second)."""
    if _coordinates(origin):
        return doc.point(None, *origin), True
    if isinstance(origin, (Feature, str)):
        return origin, False
    raise TypeError(f"an origin is a point (a feature or its name) or coordinates (x, y, z), not {type(origin).__name__}")


def _answering(answer):
    if callable(answer):
        return answer
    if answer not in ("go-on", "stop"):
        raise ValueError(f'answer must be "go-on", "stop" or a callable, not {answer!r}')
    return lambda box: answer


class _Run:
    """One use of the command: what it made for the call is taken back when it fails."""

    def __init__(self, doc):
        self.doc = doc
        self.cmd = None
        self.made_point = False

    def __enter__(self):
        return self

    def __exit__(self, kind, error, trace):
        if kind is None:
            return False
        if self.cmd is not None and self.cmd.running:
            self.cmd.cancel()
        if self.made_point:
            self.doc.undo()
        return False

    def start(self, direction, origin):
        origin, self.made_point = _origin_feature(self.doc, origin)
        self.cmd = self.doc.create_grid_set()
        _give_direction(self.cmd, direction)
        self.cmd.pick(origin)
        return self.cmd

    def finish(self):
        if not self.cmd.ok_enabled:
            raise RefusedError(self.cmd.why_not_ok or "OK is off")
        return self.cmd.ok()


def _secondary(cmd, secondary):
    if secondary is _UNSET:
        return
    if secondary is None:
        if cmd.visible(_SECONDARY) and cmd.checked(_SECONDARY):
            cmd.check(_SECONDARY, False)
        return
    if not isinstance(secondary, (tuple, list)) or len(secondary) != 2:
        raise TypeError("secondary is (step, prefix): every step-th face in a subset of that prefix")
    step, prefix = secondary
    cmd.check(_SECONDARY, True)
    cmd.set(_STEP, _whole(step, "the secondary step"))
    cmd.type(_SECONDARY_PREFIX, _text(prefix, "the secondary prefix"))


def _regular(cmd, spacing, before, after, symmetric, prefix, secondary):
    if symmetric and before not in (None, 0):
        raise ValueError("a symmetric grid set takes no before: after counts the faces on both sides")
    cmd.mode(_REGULAR_SYMMETRIC if symmetric else _REGULAR)
    if spacing is not None:
        cmd.set(_SPACING, spacing)
    if after is not None:
        cmd.set(_AFTER, _whole(after, "after"))
    if not symmetric and before is not None:
        cmd.set(_BEFORE, _whole(before, "before"))
    if prefix is not None:
        cmd.type(_PRIMARY, _text(prefix, "a prefix"))
    _secondary(cmd, secondary)


def _semi_regular(cmd, intervals, prefix, secondary):
    cmd.mode(_SEMI_REGULAR)
    if intervals is not None:
        while cmd.rows(_LIST):
            cmd.row(_LIST, len(cmd.rows(_LIST)) - 1)
            cmd.click(_DELETE)
        cmd.intervals(_text(intervals, "a spacing text"))
    if prefix is not None:
        cmd.type(_SEMI_PREFIX, _text(prefix, "a prefix"))
    _secondary(cmd, secondary)


def _value_file(values):
    """A value file of the (position, name) pairs, in a temporary folder; its path."""
    lines = []
    for item in values:
        if not isinstance(item, (tuple, list)) or len(item) != 2:
            raise TypeError("values are (position, name) pairs")
        position, name = item
        if isinstance(position, bool) or not isinstance(position, _numbers.Real):
            raise TypeError(f"a position must be a number, not {type(position).__name__}")
        # The value file would carry "nan" or "inf" as a record the import skips: the face would
        # be dropped without a word.
        try:
            position = float(position)
        except OverflowError:
            position = _math.inf
        if not _math.isfinite(position):
            raise ValueError(f"a position is a finite number of mm, not {str(item[0])[:40]}")
        name = _text(name, "a face's name")
        if any(c in name for c in "\t\r\n\0"):
            raise ValueError(f"a face's name holds no tab, line break or NUL: {name!r}")
        lines.append(f"{position!r}\t{name}\n")
    handle, path = _tempfile.mkstemp(prefix="gridset-values-", suffix=".tsv")
    with _os.fdopen(handle, "w", encoding="utf-8") as out:
        out.write("".join(lines))
    return path


def _irregular(cmd, values, path, symmetric, answer):
    if (values is None) == (path is None):
        raise TypeError("give the faces as values=[(position, name), ...] or as path=FILE, one of the two")
    handler = _answering(answer)
    cmd.mode(_IRREGULAR_SYMMETRIC if symmetric else _IRREGULAR)
    written = _value_file(values) if values is not None else None
    earlier = _command._handler()
    _command._set_handler(handler)
    try:
        cmd.click(_BROWSE)
        cmd.choose(written if written is not None else path)
    finally:
        _command._set_handler(earlier)
        if written is not None:
            _os.remove(written)


def regular(self, direction, origin, spacing, before=0, after=3, symmetric=False, prefix="Grid", secondary=None):
    """Makes a regular grid set in one call and answers it: faces spacing apart (mm, or a text
    with a unit), before of them before the origin and after after it; symmetric=True counts
    after on both sides (before is then not given). prefix names the faces ("Grid.-1", "Grid.0",
    ...); secondary=(step, prefix) puts every step-th face in a secondary subset.

    direction: a line or a plane (a feature or its name), or a vector (dx, dy, dz); origin: a
    point, or coordinates (x, y, z) of a point made for the call. The command runs underneath:
    the faces, names and remembered defaults are the panel's. A value the panel refuses raises
    ValueError naming its widget; nothing is made then."""
    with _Run(self) as run:
        cmd = run.start(direction, origin)
        _regular(cmd, spacing, before, after, symmetric, prefix, secondary)
        return run.finish()


def semi_regular(self, direction, origin, intervals, prefix="Grid", secondary=None):
    """Makes a semi-regular grid set in one call from a spacing text and answers it:
    intervals="2*600 | 8*700 4*750" (the intervals before the origin, "|", those after it;
    "N*S" is N intervals of S mm). direction, origin, prefix and secondary as for regular.
    A text the panel's list does not take raises ValueError naming the interval and column."""
    with _Run(self) as run:
        cmd = run.start(direction, origin)
        _semi_regular(cmd, intervals, prefix, secondary)
        return run.finish()


def irregular(self, direction, origin, values=None, path=None, symmetric=False, answer="go-on"):
    """Makes an irregular grid set in one call from its faces and answers it: values=[(position,
    name), ...] (mm from the origin, the name of the face's subset) or path=a value file;
    symmetric=True mirrors them about the origin. answer answers the import's questions about
    records it cannot read: "go-on" (skip them), "stop" (import nothing more), or a callable
    answering each box (a dict: kind, title, text, buttons). RefusedError when the values give
    no face."""
    with _Run(self) as run:
        cmd = run.start(direction, origin)
        _irregular(cmd, values, path, symmetric, answer)
        return run.finish()


def edit(grid_set, direction=None, origin=None, spacing=None, before=None, after=None, symmetric=None,
         prefix=None, secondary=_UNSET, intervals=None, values=None, path=None, answer="go-on"):
    """See GridSet.edit."""
    doc = grid_set._document
    cmd = doc.edit(grid_set)
    try:
        if direction is not None:
            cmd.direction_field()
            _give_direction(cmd, direction)
        if origin is not None:
            if not isinstance(origin, (Feature, str)):
                raise TypeError("an edition takes its origin as a point of the document (a feature or its name)")
            cmd.origin_field()
            cmd.pick(origin)
        _edit_faces(cmd, spacing, before, after, symmetric, prefix, secondary, intervals, values, path, answer)
        if not cmd.ok_enabled:
            raise RefusedError(cmd.why_not_ok or "OK is off")
        return cmd.ok()
    except BaseException:
        if cmd.running:
            cmd.cancel()
        raise


def _edit_faces(cmd, spacing, before, after, symmetric, prefix, secondary, intervals, values, path, answer):
    if values is not None or path is not None:
        raise ValueError(f"an edition offers the modes {', '.join(cmd.modes)}: faces from values are given "
                         "when the grid set is made")
    if intervals is not None:
        if spacing is not None or before is not None or after is not None or symmetric is not None:
            raise ValueError("intervals make the grid set semi-regular: give no spacing, before, after or symmetric")
        _semi_regular(cmd, intervals, prefix, secondary)
        return
    if symmetric is None:
        symmetric = cmd.text(_command._MODE) == cmd.modes[_REGULAR_SYMMETRIC]
    _regular(cmd, spacing, before, after, symmetric, prefix, secondary)

"""Documents: made, opened, saved; their features, the tree's actions and the command."""

import os as _os

from . import _gridset
from ._arguments import _counted, _number, _path
from . import _calls, _command
from ._command import Command, MessageBox
from ._errors import Error, RefusedError, UsageError, WrongValueError
from ._feature import Feature, GridSet, _wrap
from ._gridtext import Location, Nearest


class Document:
    """A document: a new empty one, or (through gridset.open) one read from a file.

    The document made or opened last is the host's current one; a call on another document
    makes it current again, which is refused while a command runs on the current one."""

    def __init__(self, _held=None):
        self._held = _held if _held is not None else _gridset._new_document()
        self._path = None

    def _activate(self):
        if not _gridset._use_document(self._held):
            raise Error("a command runs on another document: end it first")

    def _run(self, *words):
        self._activate()
        return _gridset._run(*words)

    # Features.

    def _made(self, kind, name):
        feature = self.feature(name, missing=None)
        if feature is None:
            raise Error(f"the {kind} {name} was not made")
        return feature

    def _name(self, kind, name):
        if name is None or name == "":
            self._activate()
            return _gridset._next_name(kind)
        if not isinstance(name, str):
            raise TypeError("a feature's name must be a text")
        return name

    def point(self, name, x, y, z):
        """Makes a point at (x, y, z) mm; name None takes the next free name."""
        name = self._name("point", name)
        self._run("point", name, _number(x, "x"), _number(y, "y"), _number(z, "z"))
        return self._made("point", name)

    def line(self, name, x, y, z, dx, dy, dz):
        """Makes a line through (x, y, z) along (dx, dy, dz)."""
        name = self._name("line", name)
        self._run("line", name, *(_number(v, "a coordinate") for v in (x, y, z, dx, dy, dz)))
        return self._made("line", name)

    def plane(self, name, x, y, z, nx, ny, nz, origin=True):
        """Makes a plane through (x, y, z) with normal (nx, ny, nz); origin False makes a plane
        feature without an origin point of its own."""
        name = self._name("plane", name)
        words = ["plane", name, *(_number(v, "a coordinate") for v in (x, y, z, nx, ny, nz))]
        if not origin:
            words.append("no-origin")
        self._run(*words)
        return self._made("plane", name)

    def axes(self, name, x, y, z):
        """Makes an axis system at (x, y, z), its axes parallel to the model's."""
        name = self._name("axes", name)
        self._run("axes", name, _number(x, "x"), _number(y, "y"), _number(z, "z"))
        return self._made("axis system", name)

    def point_at(self, name, *references):
        """Makes a point on the grid where two or three grid references meet
        (doc.point_at("C1", "Col.2+350", "Row.3")); name None takes the next free name. Two
        faces that are not parallel meet in a line: the point is the point of that line nearest
        the first grid set's origin. It follows its grid sets (editions, moves, labels) and is
        broken, left where it was, while a reference does not resolve. References that do not
        meet are refused with the reason; so is a point while a command runs."""
        if not all(isinstance(reference, str) for reference in references):
            raise TypeError("grid references must be texts")
        name = self._name("point", name)
        self._document_line("point", name, "at", *references)
        return self._made("point", name)

    def feature(self, name, missing=KeyError):
        """The feature of that name; raises KeyError (or answers missing) when there is none."""
        self._activate()
        found = _gridset._find(name)
        if found is None:
            if missing is KeyError:
                raise KeyError(name)
            return missing
        return _wrap(self, found)

    __getitem__ = feature

    def __contains__(self, name):
        return self.feature(name, missing=None) is not None

    @property
    def features(self):
        """The document's features in tree order."""
        self._activate()
        return [_wrap(self, f) for f in _gridset._features()]

    @property
    def grid_sets(self):
        """The document's grid sets in tree order."""
        return [f for f in self.features if isinstance(f, GridSet)]

    def _name_of(self, feature):
        """The name of a feature given as itself or by name; a feature that is not (or no
        longer) in this document is refused rather than taken for another of its name."""
        if not isinstance(feature, Feature):
            if not isinstance(feature, str):
                raise TypeError(f"expected a feature or its name, not {type(feature).__name__}")
            return feature
        name = feature.name
        if self.feature(name, missing=None) != feature:
            kind = {"gridset": "grid set", "axes": "axis system"}.get(feature.kind, feature.kind)
            raise UsageError(f"the {kind} {name} is not in this document (deleted, undone, or of "
                             f"another document): it is not taken for another of its name")
        return name

    def _word_of(self, feature):
        """A feature as a word of a line: the feature itself (the host checks it is still this
        document's, by identity) or a name."""
        if isinstance(feature, Feature):
            return feature._feature
        if not isinstance(feature, str):
            raise TypeError(f"expected a feature or its name, not {type(feature).__name__}")
        return feature

    def _document_line(self, *words):
        """Runs one of the tree's actions on the document. While a command runs the workbench
        offers none of them: the host's refusal is then a RefusedError."""
        try:
            self._run(*words)
        except UsageError as error:
            if _gridset._state() is not None:
                raise RefusedError(str(error)) from None
            raise

    def delete(self, feature, force=False):
        """Deletes a top-level feature (or the feature of that name), one step of the undo.

        A feature others take their input from (a grid set's origin point, the line of its
        direction) is refused, naming them, as the workbench asks before it deletes one;
        force=True deletes it anyway and they lose the link. Refused while a command runs."""
        name = self._name_of(feature)
        self._activate()
        if not force and _gridset._state() is None:
            users = _gridset._users(name)
            if users:
                raise RefusedError(f"{name} is used by {', '.join(users)}, which will lose it: "
                                   f"delete it with force=True to delete it anyway")
        self._document_line("delete", self._word_of(feature))

    def hide(self, feature):
        """Hides a top-level feature, one step of the undo: it stays in the document and is
        saved hidden, but the workbench's view neither draws nor picks it. Refused while a
        command runs."""
        self._document_line("hide", self._word_of(feature))

    def show(self, feature):
        """Shows a hidden feature again, one step of the undo."""
        self._document_line("show", self._word_of(feature))

    def rename(self, feature, new_name):
        """Renames a feature, as the tree does (one step of the undo); refused (RefusedError)
        while a command runs."""
        if not isinstance(new_name, str):
            raise TypeError(f"a feature's name must be a text, not {type(new_name).__name__}")
        self._document_line("rename", self._word_of(feature), new_name)

    def undo(self):
        """Ctrl+Z: inside a command its last step, else the document's last step."""
        self._run("undo")

    def redo(self):
        """Ctrl+Y: the step undone last again."""
        self._run("redo")

    # Files.

    def save(self, path):
        """Writes the document (JSON); refused while a command runs."""
        # The host's saving policy refuses it while a command runs (a RefusedError), with its reason.
        self._document_line("save", _path(path))
        self._path = _path(path)

    def export_ifc(self, path, grids=None, progress=None):
        """Writes the document's grid sets as one IFC4 file, as gridset export-ifc does: paired
        in tree order, or as grids names them (each a list of grid set names, or a text
        "A,B"). GlobalIds are derived from the document's identity and the features' names;
        the project is named after the document's file (the one it was opened from or saved
        to last)."""
        groups = []
        for group in grids or []:
            names = group.split(",") if isinstance(group, str) else [
                g.name if isinstance(g, Feature) else g for g in group]
            groups.append([str(n) for n in names])
        name = _os.path.splitext(_os.path.basename(self._path))[0] if self._path else "Untitled"
        self._activate()
        _gridset._export_ifc(name, groups, _path(path), progress)

    def drawing(self, path, view="top", scale=None, paper="A3", grids=None):
        """Draws the document's grid sets seen edge-on in one view (top, bottom, front, back,
        left, right) with their bubbles and dimension chains, as gridset drawing does, in the
        format path's extension names: .dxf (model millimetres), .svg, .pdf or .png (on the
        paper, A4 to A0 landscape, at the scale: 100 or "1:100"; by default the largest standard
        scale that fits). grids names the grid sets to draw (names or grid sets), every one
        shown by default. Lengths are in the current unit. Raises WrongValueError (a ValueError)
        for a view, scale or paper that is none, Error for what cannot be drawn (nothing is written then)."""
        if scale is None:
            scale_text = ""
        elif isinstance(scale, str):
            scale_text = scale
        elif isinstance(scale, int) and not isinstance(scale, bool):
            scale_text = "1:%d" % scale
        else:
            raise WrongValueError("a scale is a whole number N or a text \"1:N\", not %r" % (scale,))
        names = [g.name if isinstance(g, Feature) else str(g) for g in (grids or [])]
        title = _os.path.splitext(_os.path.basename(self._path))[0] if self._path else "Untitled"
        self._activate()
        _gridset._drawing(_path(path), str(view), scale_text, str(paper), names, title)

    # Grid references.

    def locate(self, reference):
        """Resolves a grid reference, "FACE[+-OFFSET]" or "GRIDSET:FACE[+-OFFSET]"
        ("Col.2 + 350", "Fr.-3-1.2m"); raises WrongValueError (a ValueError) naming what is wrong
        and where."""
        self._activate()
        return Location(_gridset._locate(str(reference)))

    def where(self, x, y, z):
        """Each grid set's nearest face to the point and the offset from it."""
        self._activate()
        return [Nearest(r) for r in _gridset._where(_number(x, "x"), _number(y, "y"), _number(z, "z"))]

    # The command.

    @property
    def command(self):
        """The running command, or None."""
        self._activate()
        return Command(self) if _gridset._state() is not None else None

    def create_grid_set(self):
        """Insert > Grid Set: starts the creation command."""
        self._run("create")
        return Command(self)

    def edit(self, grid_set):
        """Starts the edition of a grid set (a GridSet or its name), as a double-click does."""
        self._run("edit", self._word_of(grid_set))
        if _gridset._state() is None:
            raise RefusedError(_gridset._refusal() or "the edition ended at once")
        return Command(self)

    # Grid sets in one call.

    regular = _calls.regular
    semi_regular = _calls.semi_regular
    irregular = _calls.irregular

    # Message boxes.

    @property
    def messages(self):
        """Every message box the host has shown, oldest first."""
        return [MessageBox(r) for r in _gridset._messages()]

    @staticmethod
    def set_message_handler(handler):
        """handler(box) answers each message box as it is shown, box a dict with its title and
        text; it returns "go-on", "ok" or 1 for the first button, "stop" or 2 for the second.
        None goes back to answers given in advance (Command.answer), else the first button."""
        _command._set_handler(handler)

    def _repr_svg_(self):
        """The plan of the document's grid sets, as a notebook shows it (None without any that
        one view sees edge-on)."""
        self._activate()
        where = _os.path.basename(self._path) if self._path else "Untitled"
        return _gridset._plan_svg([], where)

    def __repr__(self):
        features = self.features
        grid_sets = sum(isinstance(f, GridSet) for f in features)
        where = _os.path.basename(self._path) if self._path else "untitled"
        return (f"<gridset.Document {where}: {_counted(len(features), 'feature', 'features')}, "
                f"{_counted(grid_sets, 'grid set', 'grid sets')}>")


def import_ifc(path, into=None, storeys=True):
    """Reads the grids and storeys of an IFC2X3 or IFC4 file as grid sets, as gridset
    import-ifc does, into the document into (else a new one), as one step of its undo; answers
    that document, its import_summary the summary's lines. Refused while a command runs and for
    a file that cannot be read (RefusedError, naming the entity), nothing imported then."""
    doc = into if into is not None else Document()
    doc._activate()
    doc.import_summary = list(_gridset._import_ifc(_path(path), bool(storeys)))
    return doc


def open(path):  # noqa: A001 - the module's own open, as gridset.open(path)
    """Reads a document (JSON) and makes it the current one."""
    doc = Document()
    doc._run("open", _path(path))
    doc._held = _gridset._current_document()
    doc._path = _path(path)
    return doc

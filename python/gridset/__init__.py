"""Grid sets from Python: the host model and the grid set command.

A document holds points, lines, planes, axis systems and grid sets. The grid set command is
driven as a user drives it in the workbench: start it, pick, type into the panel's widgets,
press its buttons, answer its message boxes::

    import gridset
    doc = gridset.Document()
    o = doc.point("O", 0, 0, 0)
    x = doc.line("X", 0, 0, 0, 1, 0, 0)
    cmd = doc.create_grid_set()
    cmd.pick(x); cmd.pick(o)
    cmd.set("_FrmCartRegPriSub/SpnSpacing", 100)
    cmd.ok()
    for name, position, subset in doc.grid_sets[0].faces:
        print(name, position, subset)

The tree's actions are the document's and the features' own: doc.delete(feature),
doc.hide(feature) and doc.show(feature) (or feature.hidden), a grid set's bubbles and
dimensions; each is one step of the document's undo, as doc.rename is.

Lengths are millimetres. One host runs per process: every Document shares its command engine,
so one command runs at a time, on the document that started it. Settings (unit, language,
manipulator style, defaults store) are chosen with configure() before the first document; the
GRIDSET_* environment variables of the gridset program apply as well.
"""

import os as _os

from . import _gridset

__version__ = _gridset.__version__

__all__ = [
    "spacing", "spacing_text", "Location", "Nearest",
    "Error", "RefusedError", "UsageError", "Document", "open", "configure",
    "Feature", "GridSet", "Faces", "Command", "MessageBox",
]


class Error(Exception):
    """A failure the host reported; str() is its message."""


class RefusedError(Error):
    """The host refused an action the user could not make (an insensitive or hidden widget,
    no file box shown, an expectation the state does not meet)."""


class UsageError(Error):
    """A call that cannot run: an unknown widget or feature, a value that cannot be given, a
    file that cannot be read or written."""


_gridset._set_errors(RefusedError, UsageError)


def configure(unit=None, language=None, manipulator=None, defaults=None, plugin_dir=None,
              no_main_window=None):
    """Chooses the host's settings; only before the first document.

    unit: "mm", "cm", "m", "in" or "ft" (the unit of the panel's length texts);
    language: "en" or "keys" (every text shown as its key); manipulator: "old" or "new";
    defaults: the path of the user's defaults store; plugin_dir: the plug-in directory;
    no_main_window: run the host without a main window (no message box is shown).
    """
    _gridset.configure(unit=unit, language=language, manipulator=manipulator,
                       defaults=None if defaults is None else _os.fspath(defaults),
                       plugin_dir=None if plugin_dir is None else _os.fspath(plugin_dir),
                       no_main_window=no_main_window)


class Location:
    """Where a grid reference leads: its grid set and face, the position along the grid set
    (mm from the origin, face position plus offset), and the point and the plane's normal in
    the model (None when the grid set has no usable origin or direction)."""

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
    """A grid set's nearest face to a point and the signed offset from it (mm); face and the
    numbers are None for a grid set without faces or without a usable axis."""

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


def _path(path):
    return _os.path.abspath(_os.fspath(path))


def _number(value, what):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise TypeError(f"{what} must be a number, not {type(value).__name__}")
    return float(value)


class Feature:
    """A feature of a document (point, line, plane, axis system, grid set). It keeps its
    identity when it is renamed."""

    def __init__(self, document, feature):
        self._document = document
        self._feature = feature

    @property
    def name(self):
        return self._feature.name

    @property
    def kind(self):
        """"point", "line", "plane", "axes", "direction" or "gridset"."""
        return self._feature.kind

    @property
    def in_document(self):
        """False once the feature has left its document (deleted or undone, say)."""
        return self._feature.in_document

    @property
    def hidden(self):
        """Whether the feature is hidden: kept and saved, but neither drawn nor picked in the
        workbench's view. Setting it hides or shows the feature as Document.hide and
        Document.show do (one step of the undo)."""
        return self._feature.hidden

    @hidden.setter
    def hidden(self, hidden):
        if not isinstance(hidden, bool):
            raise TypeError(f"hidden must be True or False, not {type(hidden).__name__}")
        if hidden:
            self._document.hide(self)
        else:
            self._document.show(self)

    def __eq__(self, other):
        return isinstance(other, Feature) and self._feature == other._feature

    def __hash__(self):
        return hash(self._feature)

    def __repr__(self):
        return f"<gridset.{type(self).__name__} {self.name!r}>"


class Faces:
    """The faces of a grid set in position order, as (name, position, subset prefix).

    A face is read from the model when it is asked for, so a grid set of a million faces costs
    nothing until it is looked at; positions() answers them all at once (a NumPy array when
    NumPy is installed)."""

    def __init__(self, faces):
        self._faces = faces

    def __len__(self):
        return len(self._faces)

    def __getitem__(self, index):
        if isinstance(index, slice):
            return [self._faces[i] for i in range(*index.indices(len(self)))]
        if not isinstance(index, int) or isinstance(index, bool):
            raise TypeError("face indices must be integers or slices")
        return self._faces[index]

    def __iter__(self):
        for i in range(len(self)):
            yield self._faces[i]

    def positions(self):
        values = self._faces.positions()
        try:
            import numpy
        except ImportError:
            return values
        return numpy.asarray(values, dtype=float)

    def names(self):
        return self._faces.names()


class GridSet(Feature):
    """A grid set. Its faces change through its edition (Document.edit); how the workbench
    draws it (bubbles, dimension chain) and whether it is hidden are set here, each one step of
    the document's undo."""

    def _info(self):
        return _gridset._grid_set_info(self._feature)

    @property
    def origin(self):
        """The origin point's feature, or None."""
        name = self._info()["origin"]
        return None if name is None else self._document.feature(name)

    @property
    def direction(self):
        """The direction's element (a feature) or, for a direction given by coordinates, its
        vector as a tuple; None without direction."""
        word = self._info()["direction"]
        if word is None:
            return None
        feature = self._document.feature(word, missing=None)
        if feature is not None:
            return feature
        return tuple(float(v) for v in word.split(","))

    @property
    def orientation(self):
        """True when positions count along the direction, False when against it."""
        return self._info()["orientation"]

    @property
    def origin_point(self):
        """The origin's coordinates (mm), or None without a usable origin and direction."""
        return self._info()["origin_point"]

    @property
    def unit_vector(self):
        """The unit vector along which positions count (the orientation applied), or None."""
        return self._info()["unit_vector"]

    @property
    def subsets(self):
        """The subsets in order, primary first, as (prefix, face count)."""
        return [tuple(s) for s in self._info()["subsets"]]

    @property
    def bubbles(self):
        """Where the faces carry their name's bubble: "both" (the default), "start", "end" or
        "none". Setting it is one step of the undo, kept with the document."""
        return self._info()["bubbles"]

    @bubbles.setter
    def bubbles(self, word):
        if not isinstance(word, str):
            raise TypeError(f"bubbles must be a text, not {type(word).__name__}")
        self._document._document_line("bubbles", self._document._name_of(self), word)

    @property
    def dimensions(self):
        """Whether the workbench's view shows the grid set's dimension chain. Setting it is one
        step of the undo, kept with the document."""
        return self._info()["dimensions"]

    @dimensions.setter
    def dimensions(self, on):
        if not isinstance(on, bool):
            raise TypeError(f"dimensions must be True or False, not {type(on).__name__}")
        self._document._document_line("dimensions", self._document._name_of(self), "on" if on else "off")

    @property
    def faces(self):
        return Faces(_gridset._faces(self._feature))

    def text(self):
        """The printed form of the gridset program's print."""
        return _gridset._print(self._feature)

    def export_tsv(self, path):
        """Writes the faces as a value file, as gridset export-tsv does."""
        _gridset._export_tsv(self._feature, _path(path))

    def export_step(self, path, progress=None):
        """Writes the faces as STEP, as gridset export-step does. progress(done, total) is told
        how far it has come now and then; a false answer cancels it, writing nothing."""
        _gridset._export_step(self._feature, _path(path), progress)


class MessageBox:
    """A message box the host showed: kind ("error", "warning", "info"), title, text, the
    number of buttons and the button that answered it (1 or 2)."""

    def __init__(self, record):
        self.kind = record["kind"]
        self.name = record.get("name", "")
        self.title = record["title"]
        self.text = record["text"]
        self.buttons = record["buttons"]
        self.answer = record["answer"]

    def __repr__(self):
        return f"<gridset.MessageBox {self.kind} {self.text!r} answer={self.answer}>"


def _wrap(document, feature):
    if feature is None:
        return None
    if feature.kind == "gridset":
        return GridSet(document, feature)
    return Feature(document, feature)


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
            raise UsageError(f"the feature {name} is not in this document")
        return name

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
        self._document_line("delete", name)

    def hide(self, feature):
        """Hides a top-level feature, one step of the undo: it stays in the document and is
        saved hidden, but the workbench's view neither draws nor picks it. Refused while a
        command runs."""
        self._document_line("hide", self._name_of(feature))

    def show(self, feature):
        """Shows a hidden feature again, one step of the undo."""
        self._document_line("show", self._name_of(feature))

    def rename(self, feature, new_name):
        """Renames a feature, as the tree does (undoable)."""
        old = feature.name if isinstance(feature, Feature) else feature
        self._run("rename", old, new_name)

    def undo(self):
        """Ctrl+Z: inside a command its last step, else the document's last step."""
        self._run("undo")

    def redo(self):
        self._run("redo")

    # Files.

    def save(self, path):
        """Writes the document (JSON); refused while a command runs."""
        self._activate()
        if _gridset._state() is not None:
            raise Error("the document cannot be saved while a command runs: press OK or Cancel first")
        self._run("save", _path(path))
        self._path = _path(path)

    def export_ifc(self, path, grids=None, progress=None):
        """Writes the document's grid sets as one IFC4 file, as gridset export-ifc does: paired
        in tree order, or as grids names them (each a list of grid set names, or a text
        "A,B"). GlobalIds are derived from the document's file name (the one it was opened
        from or saved to last) and the features' names."""
        groups = []
        for group in grids or []:
            names = group.split(",") if isinstance(group, str) else [
                g.name if isinstance(g, Feature) else g for g in group]
            groups.append([str(n) for n in names])
        name = _os.path.splitext(_os.path.basename(self._path))[0] if self._path else "Untitled"
        self._activate()
        _gridset._export_ifc(name, groups, _path(path), progress)

    # Grid references.

    def locate(self, reference):
        """Resolves a grid reference, "FACE[+-OFFSET]" or "GRIDSET:FACE[+-OFFSET]"
        ("Col.2 + 350", "Fr.-3-1.2m"); raises UsageError naming what is wrong and where."""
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
        name = grid_set.name if isinstance(grid_set, Feature) else grid_set
        self._run("edit", name)
        return Command(self)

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
        _gridset._set_message_handler(handler)

    def __repr__(self):
        return f"<gridset.Document with {len(self.features)} features>"


def open(path):  # noqa: A001 - the module's own open, as gridset.open(path)
    """Reads a document (JSON) and makes it the current one."""
    doc = Document()
    doc._run("open", _path(path))
    doc._held = _gridset._current_document()
    doc._path = _path(path)
    return doc


class Command:
    """The running grid set command, driven as a user drives it.

    Widgets are named by their path below the panel, as in macros:
    "FrmCommon/CmbCreationMode", "_FrmCartRegPriSub/SpnSpacing"; "OK", "PREVIEW" and "CANCEL"
    are the panel's own buttons."""

    def __init__(self, document):
        self._document = document

    def _run(self, *words):
        return self._document._run(*words)

    @property
    def state(self):
        """The command's state name ("State00", "State01", "State02"), or None once it ended."""
        self._document._activate()
        return _gridset._state()

    @property
    def running(self):
        return self.state is not None

    @property
    def widgets(self):
        """The panel's widget tree: dicts with name, path, kind, text, visible, sensitive,
        state (its one-line description) and children; None when no command runs."""
        self._document._activate()
        return _gridset._widgets()

    def pick(self, feature):
        """Picks a feature (or the feature of that name) in the 3D view or the tree."""
        self._run("pick", feature.name if isinstance(feature, Feature) else feature)

    def direction_field(self):
        self._run("direction-field")

    def origin_field(self):
        self._run("origin-field")

    def coords(self, dx, dy, dz):
        """Gives the direction by coordinates (the coordinates sub-panel and its OK)."""
        self._run("coords", *(_number(v, "a coordinate") for v in (dx, dy, dz)))

    def arrow(self):
        """Clicks the direction arrow: reverses the direction."""
        self._run("arrow")

    def mode(self, n):
        """Picks line n (from 0) of the creation-mode combo."""
        self._run("mode", int(n))

    def combo(self, widget, n):
        self._run("combo", widget, int(n))

    def type(self, widget, text):
        """Replaces the text of an editor, as typing would."""
        self._run("type", widget, str(text))

    def set(self, widget, value):
        """Sets a spinner or parameter editor; a number is in mm for lengths, a text may carry
        a unit ("0.5in")."""
        if isinstance(value, bool):
            raise TypeError("a value must be a number or a text")
        self._run("set", widget, value if isinstance(value, str) else _number(value, "the value"))

    def spin(self, widget, direction, n=1):
        if direction not in ("up", "down"):
            raise ValueError('direction must be "up" or "down"')
        self._run("spin", widget, direction, int(n))

    def check(self, widget, on=True):
        self._run("check", widget, "on" if on else "off")

    def row(self, widget, n):
        """Selects line n (from 0) of a list; None clears the selection."""
        self._run("row", widget, "none" if n is None else int(n))

    def intervals(self, text):
        """Lays a spacing text into the semi-regular list through its Add button, interval
        after interval, as the panel's "Intervals from text..." does."""
        self._run("intervals", str(text))

    def click(self, widget):
        """Presses a push button."""
        self._run("click", widget)

    def choose(self, path):
        """Confirms the open file box with that file ("" for none)."""
        self._run("choose", "" if path == "" else _path(path))

    def dismiss(self):
        """Cancels the open file box."""
        self._run("dismiss")

    def answer(self, word, n=1):
        """The answer to the next n message boxes: "go-on", "stop" or "ok"."""
        if word not in ("go-on", "stop", "ok"):
            raise ValueError('answer must be "go-on", "stop" or "ok"')
        self._run("answer", word, int(n))

    def preview(self):
        self._run("preview")

    def ok(self):
        """Presses OK; answers the grid set the command made or edited (None if there is none)."""
        self._run("ok")
        try:
            text = self._run("print")
        except UsageError:
            return None
        name = text.split(" origin=", 1)[0]
        return self._document.feature(name, missing=None)

    def cancel(self):
        self._run("cancel")

    def undo(self):
        self._run("undo")

    def redo(self):
        self._run("redo")

    def __repr__(self):
        return f"<gridset.Command state={self.state}>"

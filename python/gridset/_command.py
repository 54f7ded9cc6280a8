"""The running grid set command and the message boxes it shows."""

import warnings as _warnings

from . import _gridset
from ._arguments import _number, _path, _text, _whole
from ._errors import RefusedError, UsageError, WrongValueError
from ._feature import Feature


class MessageBox:
    """A message box the host showed.

    Attributes: kind ("error", "warning" or "info"), name (the box's name in the panel),
    title, text, buttons (how many: 1 or 2) and answer (the button that answered it: 1, the
    first, "go on" or "OK"; 2, the second, "stop")."""

    def __init__(self, record):
        self.kind = record["kind"]
        self.name = record.get("name", "")
        self.title = record["title"]
        self.text = record["text"]
        self.buttons = record["buttons"]
        self.answer = record["answer"]

    def __repr__(self):
        return f"<gridset.MessageBox {self.kind} {self.text!r} answer={self.answer}>"


_MODE = "FrmCommon/CmbCreationMode"
_handlers = [None]


def _handler():
    """The message handler in use (None: answers given in advance)."""
    return _handlers[0]


def _set_handler(handler):
    _gridset._set_message_handler(handler)
    _handlers[0] = handler


def _same(a, b):
    return abs(a - b) <= 1e-9 * max(1.0, abs(a), abs(b))


def _takes(reading):
    """What a widget takes, from its bounds, in words."""
    low, high = reading.get("minimum"), reading.get("maximum")
    unit = " mm" if reading["text"].endswith("mm") else ""
    if low is not None and high is not None:
        return f"it takes {low:g} to {high:g}{unit}"
    if low is not None:
        return f"it takes {low:g}{unit} or more"
    if high is not None:
        return f"it takes up to {high:g}{unit}"
    return "it takes a positive value" if reading["kind"] == "value" else "it refused it"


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
        """Whether the command still runs (False once OK or Cancel ended it)."""
        return self.state is not None

    @property
    def widgets(self):
        """The panel's widget tree, None when no command runs: a dict a widget (what
        Command.widget answers) with its children in "children"."""
        self._document._activate()
        return _gridset._widgets()

    # Reading the panel.

    def widget(self, path):
        """The widget at path read back, as a dict: name, path, kind ("value" for a value
        editor, a length in mm or a number; "spinner", "text", "combo", "list", "check",
        "button", "field", "selector", "label", "frame", "separator", "panel"), text (what it
        shows: "1000mm"; a field the name of what it holds), visible,
        sensitive, and as its kind has them value, minimum and maximum (mm for lengths), lines
        and selected (a combo), columns, rows and selected (a list), checked. UsageError for a
        path the panel has no widget at."""
        self._document._activate()
        return _gridset._widget(_text(path, "a widget path"))

    def value(self, path):
        """A spinner's or value editor's value (mm for a length)."""
        reading = self.widget(path)
        if "value" not in reading:
            raise UsageError(f"{path} holds no value: it is a {reading['kind']}")
        return reading["value"]

    def text(self, path):
        """What the widget shows: a value editor "1000mm", an editor its text, a combo its
        selected line, a button or a label its title."""
        return self.widget(path)["text"]

    def rows(self, path):
        """The rows of a list, each a tuple of its cells as shown ("0", "2", "600mm", ...)."""
        reading = self.widget(path)
        if "rows" not in reading:
            raise UsageError(f"{path} is no list: it is a {reading['kind']}")
        return [tuple(row) for row in reading["rows"]]

    def checked(self, path):
        """Whether a check button is ticked."""
        reading = self.widget(path)
        if "checked" not in reading:
            raise UsageError(f"{path} is no check button: it is a {reading['kind']}")
        return reading["checked"]

    def sensitive(self, path):
        """Whether the widget takes the user's input (False: greyed out)."""
        return self.widget(path)["sensitive"]

    def visible(self, path):
        """Whether the widget is shown, its frames too."""
        return self.widget(path)["visible"]

    @property
    def prompt(self):
        """What the command asks the user to do, as the status bar shows it ("Select a point
        for the origin"); "" once the command ended."""
        self._document._activate()
        return _gridset._prompt()

    @property
    def ok_enabled(self):
        """Whether OK can be pressed now."""
        self._document._activate()
        return _gridset._ok_enabled()

    @property
    def why_not_ok(self):
        """Why OK is off, as the status bar says it ("Choose a value file with Browse: its
        positions give the faces"); None while OK is on."""
        self._document._activate()
        return _gridset._why_not_ok() or None

    @property
    def modes(self):
        """The creation modes, as the panel's combo names them, in their order."""
        return list(self.widget(_MODE)["lines"])

    # Acting on it.

    def pick(self, feature):
        """Picks a feature (or the feature of that name) in the 3D view or the tree.

        A pick the command does not take (a point while it asks for the direction) raises
        RefusedError with its reason, as the status bar tells it."""
        word = self._document._word_of(feature)
        self._run("pick", word)
        refusal = _gridset._pick_refusal(feature.name if isinstance(feature, Feature) else word)
        if refusal:
            raise RefusedError(refusal)

    def direction_field(self):
        """Clicks the panel's direction field, so that the next pick gives the direction."""
        self._run("direction-field")

    def origin_field(self):
        """Clicks the panel's origin field, so that the next pick gives the origin."""
        self._run("origin-field")

    def coords(self, dx, dy, dz):
        """Gives the direction by coordinates (the coordinates sub-panel and its OK)."""
        self._run("coords", *(_number(v, "a coordinate") for v in (dx, dy, dz)))

    def arrow(self):
        """Clicks the direction arrow: reverses the direction."""
        self._run("arrow")

    def mode(self, mode):
        """Picks a creation mode: its line (from 0) in the panel's combo, or its name there
        ("Regular asymmetric", any case). ValueError for a mode the combo has not."""
        modes = self.modes
        if isinstance(mode, str):
            names = [m.casefold() for m in modes]
            if mode.casefold() not in names:
                raise ValueError(f"no creation mode {mode!r}: the modes are {', '.join(modes)}")
            mode = names.index(mode.casefold())
        elif not 0 <= _whole(mode, "a mode") < len(modes):
            raise ValueError(f"no creation mode {mode}: the modes are 0 to {len(modes) - 1} "
                             f"({', '.join(modes)})")
        self._run("mode", mode)

    def combo(self, widget, n):
        """Picks line n (from 0) of the combo at that path; WrongValueError for a line it has not."""
        path, n = _text(widget, "a widget path"), _whole(n, "a combo line")
        self._check_line(path, n, "lines")
        self._run("combo", path, n)

    def _check_line(self, path, n, key):
        """A line number that the combo or list at path has not is a wrong value; a widget of
        another kind is left to the host, which names what it is."""
        lines = self.widget(path).get(key)
        if lines is not None and not 0 <= n < len(lines):
            raise WrongValueError(f"{path} has no line {n}: it has {len(lines)}" +
                                  (f" (0 to {len(lines) - 1})" if lines else ""))

    def type(self, widget, text):
        """Replaces the text of an editor, as typing would."""
        self._run("type", _text(widget, "a widget path"), _text(text, "the text"))

    def set(self, widget, value):
        """Sets a spinner or value editor as typing would; a number is in mm for lengths, a
        text may carry a unit ("0.5in", "3.2m").

        A value the widget does not take (a spacing of 0 or less, a count out of range)
        raises ValueError naming the widget and what it takes; the widget keeps its value."""
        if isinstance(value, bool) or not isinstance(value, (int, float, str)):
            raise TypeError(f"a value must be a number or a text, not {type(value).__name__}")
        path = _text(widget, "a widget path")
        wanted = _gridset._length(value) if isinstance(value, str) else float(value)
        before = self.widget(path)
        if wanted is None:
            raise WrongValueError(f"{path} does not take {value!r}: a value is a number, a length may carry "
                                  f"a unit (0.5in, 3.2m); it keeps {before.get('text', '')}")
        # A spacing of 0 or less would put the planes on top of each other or in the wrong order:
        # the panel leaves OK off then, a script is told at once.
        if wanted is not None and wanted <= 0 and path.rsplit("/", 1)[-1].endswith("Spacing"):
            raise ValueError(f"{path} does not take {value!r}: a spacing is a positive length; "
                             f"it keeps {before['text']}")
        self._run("set", path, value if isinstance(value, str) else _number(value, "the value"))
        after = self.widget(path)
        if wanted is None or "value" not in after or _same(after["value"], wanted):
            return
        if not _same(after["value"], before["value"]):
            self._run("set", path, before["value"])
        raise ValueError(f"{path} does not take {value!r}: {_takes(after)}; it keeps {before['text']}")

    def spin(self, widget, direction, n=1):
        """Clicks a spinner's arrows n times, direction "up" or "down"."""
        if direction not in ("up", "down"):
            raise ValueError('direction must be "up" or "down"')
        clicks = _whole(n, "a number of clicks")
        if clicks < 1:
            raise WrongValueError(f"a number of clicks is a whole number from 1, not {clicks}")
        self._run("spin", _text(widget, "a widget path"), direction, clicks)

    def check(self, widget, on=True):
        """Ticks (on=True) or unticks a check button."""
        if not isinstance(on, bool):
            raise TypeError(f"on must be True or False, not {type(on).__name__}")
        self._run("check", _text(widget, "a widget path"), "on" if on else "off")

    def row(self, widget, n):
        """Selects line n (from 0) of a list; None clears the selection."""
        path = _text(widget, "a widget path")
        if n is None:
            self._run("row", path, "none")
            return
        n = _whole(n, "a list line")
        self._check_line(path, n, "rows")
        self._run("row", path, n)

    def intervals(self, text):
        """Lays a spacing text ("2*600 | 8*700 4*750") into the semi-regular list through its
        Add button, interval after interval, as the panel's "Intervals from text..." does.

        The text is taken whole or not at all: one that cannot be read, or holds an interval the
        list does not take, raises ValueError naming the interval and the column, and the list
        stays as it was."""
        shown = len(_gridset._messages())
        self._run("intervals", _text(text, "a spacing text"))
        for box in _gridset._messages()[shown:]:
            if box["name"] == "IntervalsRefusedMsgBox":
                raise ValueError(box["text"])

    def click(self, widget):
        """Presses a push button."""
        self._run("click", _text(widget, "a widget path"))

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
        self._run("answer", word, _whole(n, "a number of boxes"))

    def preview(self):
        """Presses Preview: the grid set is shown as it would be made."""
        self._run("preview")

    def ok(self):
        """Presses OK; answers the grid set the command made or edited (None if there is none).

        While OK is off, RefusedError says what the panel still lacks (why_not_ok). An edition
        that moved faces of given labels says what became of the names as a UserWarning, as the
        workbench's status bar does."""
        try:
            said = self._run("ok")
        except RefusedError as refused:
            why = _gridset._state() is not None and _gridset._why_not_ok()
            if not why:
                raise
            raise RefusedError(f"OK is off: {why}") from refused
        for line in (said or "").splitlines():
            _warnings.warn(line, UserWarning, stacklevel=2)
        try:
            text = self._run("print")
        except UsageError:
            return None
        name = text.split(" origin=", 1)[0]
        return self._document.feature(name, missing=None)

    def cancel(self):
        """Presses Cancel: the command ends and what it changed is undone."""
        self._run("cancel")

    def undo(self):
        """Ctrl+Z inside the command: back across its last step (a pick, say)."""
        self._run("undo")

    def redo(self):
        """Ctrl+Y inside the command: the step undone last again."""
        self._run("redo")

    def __repr__(self):
        state = self.state
        if state is None:
            return "<gridset.Command, ended>"
        return f"<gridset.Command {state}: {self.prompt}>"

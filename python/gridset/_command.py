"""The running grid set command and the message boxes it shows."""

from . import _gridset
from ._arguments import _number, _path, _text, _whole
from ._errors import UsageError
from ._feature import Feature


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
        """The panel's widget tree: dicts with name, path, kind, text, visible, sensitive,
        state (its one-line description) and children; None when no command runs."""
        self._document._activate()
        return _gridset._widgets()

    def pick(self, feature):
        """Picks a feature (or the feature of that name) in the 3D view or the tree."""
        self._run("pick", self._document._word_of(feature))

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

    def mode(self, n):
        """Picks line n (from 0) of the creation-mode combo."""
        self._run("mode", _whole(n, "a mode"))

    def combo(self, widget, n):
        """Picks line n (from 0) of the combo at that path."""
        self._run("combo", _text(widget, "a widget path"), _whole(n, "a combo line"))

    def type(self, widget, text):
        """Replaces the text of an editor, as typing would."""
        self._run("type", _text(widget, "a widget path"), _text(text, "the text"))

    def set(self, widget, value):
        """Sets a spinner or parameter editor; a number is in mm for lengths, a text may carry
        a unit ("0.5in")."""
        if isinstance(value, bool):
            raise TypeError("a value must be a number or a text")
        self._run("set", _text(widget, "a widget path"),
                  value if isinstance(value, str) else _number(value, "the value"))

    def spin(self, widget, direction, n=1):
        """Clicks a spinner's arrows n times, direction "up" or "down"."""
        if direction not in ("up", "down"):
            raise ValueError('direction must be "up" or "down"')
        self._run("spin", _text(widget, "a widget path"), direction, _whole(n, "a number of clicks"))

    def check(self, widget, on=True):
        """Ticks (on=True) or unticks a check button."""
        if not isinstance(on, bool):
            raise TypeError(f"on must be True or False, not {type(on).__name__}")
        self._run("check", _text(widget, "a widget path"), "on" if on else "off")

    def row(self, widget, n):
        """Selects line n (from 0) of a list; None clears the selection."""
        self._run("row", _text(widget, "a widget path"), "none" if n is None else _whole(n, "a list line"))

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
        """Presses OK; answers the grid set the command made or edited (None if there is none)."""
        self._run("ok")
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
        return f"<gridset.Command state={self.state}>"

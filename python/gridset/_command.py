"""The running grid set command and the message boxes it shows."""

from . import _gridset
from ._arguments import _number, _path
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

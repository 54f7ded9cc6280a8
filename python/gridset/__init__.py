"""Grid sets from Python: the host model and the grid set command.

A document holds points, lines, planes, axis systems and grid sets: named parallel planes (faces)
along a direction from an origin point. Every length is in millimetres (mm); a text may carry a
unit instead ("3.2m", "0.5in").

Grid sets in one call, each running the real command underneath (the panel's faces, names,
messages and remembered defaults)::

    import gridset
    doc = gridset.Document()
    o = doc.point("O", 0, 0, 0)
    x = doc.line("X", 0, 0, 0, 1, 0, 0)
    cols = doc.regular(x, o, 7500, after=4, prefix="Col")
    rows = doc.semi_regular((0, 1, 0), o, "| 2*6000 8000", prefix="Row")
    cols.edit(spacing=8000)
    cols.table()            # (label, name, subset, position mm) rows

The API:

- gridset.Document() makes an empty document, gridset.open(path) reads one; doc.save(path).
  doc.point, doc.line, doc.plane, doc.axes make features by coordinates (mm); doc["Name"],
  doc.features, doc.grid_sets; doc.rename, doc.delete, doc.hide, doc.show, doc.undo, doc.redo.
- doc.regular, doc.semi_regular, doc.irregular and GridSet.edit make and edit grid sets in one
  call. A GridSet has name, origin, direction, orientation, origin_point, unit_vector, subsets,
  faces (a Faces sequence of (name, position mm, subset)), bubbles, dimensions, table(),
  to_pandas(), text(), export_tsv(path), export_step(path, progress=None);
  doc.export_ifc(path, grids=None, progress=None). In a notebook a Document or a GridSet shows
  its plan (_repr_svg_).
- doc.create_grid_set() and doc.edit(grid_set) answer a Command driven as a user drives the
  panel: pick, set, type, check, mode, intervals, click, choose, ok, cancel, ...; read back with
  value, text, rows, checked, sensitive, visible, widget, widgets, prompt, ok_enabled,
  why_not_ok. Message boxes: Command.answer, Document.set_message_handler, doc.messages.
- Grid text: doc.locate("Col.2 + 350") (a Location), doc.where(x, y, z) (Nearest faces),
  gridset.spacing(text), gridset.spacing_text(rows).
- gridset.configure(...) chooses the settings before the first document.

Errors: gridset.Error, and below it RefusedError (an action the user could not make: an
insensitive widget, a pick the command does not take, an edition it refuses, a change asked
from inside a message handler or an export's progress) and UsageError (a call that cannot run:
an unknown widget or feature, a feature no longer in its document, a file that cannot be read).
TypeError for an argument of the wrong kind, ValueError for a wrong value (a spacing of 0, a
count out of range, a text with a NUL, a spacing text the list does not take); where the value
is the host's to judge (a drawing's view, scale or paper, a spacing text or grid reference that
does not read, a text a spinner cannot read, a combo's or list's line it has not, fewer than
one click of a spinner) it is a WrongValueError, a ValueError that is a
UsageError too. What a message
handler or a progress callable raises, KeyboardInterrupt (Ctrl-C) included, ends the host's
action the cautious way and is raised by the call; an interrupted export keeps the old file.

One host runs per process: every Document shares its command engine, so one command runs at a
time, on the document that started it. Calls release the GIL and are serialised by one lock.
The module works in the main interpreter only; a subinterpreter's import raises ImportError.
"""

import atexit as _atexit
import os as _os

from . import _gridset
from ._errors import Error, RefusedError, UsageError, WrongValueError

_gridset._set_errors(RefusedError, UsageError, WrongValueError)
# At exit the exports still running on other threads are cancelled and the host is held, so that
# the interpreter never ends while a thread is inside it.
_atexit.register(_gridset._close)

from ._command import Command, MessageBox  # noqa: E402
from ._document import Document, import_ifc, open  # noqa: E402,A004
from ._feature import Faces, Feature, GridSet  # noqa: E402
from ._gridtext import Location, Nearest, spacing, spacing_text  # noqa: E402


__version__ = _gridset.__version__

__all__ = [
    "spacing", "spacing_text", "Location", "Nearest",
    "Error", "RefusedError", "UsageError", "WrongValueError", "Document", "open", "import_ifc", "configure",
    "Feature", "GridSet", "Faces", "Command", "MessageBox",
]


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

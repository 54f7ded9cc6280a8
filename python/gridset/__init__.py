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
from ._errors import Error, RefusedError, UsageError

_gridset._set_errors(RefusedError, UsageError)

from ._command import Command, MessageBox  # noqa: E402
from ._document import Document, import_ifc, open  # noqa: E402,A004
from ._feature import Faces, Feature, GridSet  # noqa: E402
from ._gridtext import Location, Nearest, spacing, spacing_text  # noqa: E402


__version__ = _gridset.__version__

__all__ = [
    "spacing", "spacing_text", "Location", "Nearest",
    "Error", "RefusedError", "UsageError", "Document", "open", "import_ifc", "configure",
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

# The module's tests run in one interpreter, with one host: its settings are chosen once, before
# the first document, and point every file the host writes at a folder of the run's own.
import os
import pathlib
import tempfile

import pytest

_home = tempfile.mkdtemp(prefix="gridset-python-tests-")
for variable, sub in (("HOME", ""), ("XDG_CONFIG_HOME", "config"), ("XDG_RUNTIME_DIR", "runtime")):
    path = os.path.join(_home, sub)
    os.makedirs(path, mode=0o700, exist_ok=True)
    os.environ[variable] = path

import gridset  # noqa: E402

gridset.configure(defaults=os.path.join(_home, "config", "defaults.json"), unit="mm", language="en")


@pytest.fixture
def doc():
    return gridset.Document()


@pytest.fixture
def site(doc):
    """A document with the features every creation picks."""
    doc.point("O", 0, 0, 0)
    doc.line("X", 0, 0, 0, 1, 0, 0)
    doc.line("Z", 0, 0, 0, 0, 0, 1)
    doc.plane("Ground", 0, 0, 0, 0, 0, 1)
    return doc


@pytest.fixture
def folder(tmp_path):
    return pathlib.Path(tmp_path)


def make_grid(doc, direction="X", origin="O", count=2, spacing=100):
    """A regular grid set through the command: count faces after the origin and before it."""
    cmd = doc.create_grid_set()
    cmd.pick(direction)
    cmd.pick(origin)
    cmd.set("_FrmCartRegPriSub/SpnSpacing", spacing)
    cmd.set("_FrmCartRegNbFaces/SpnNbFacesAftOrg", count)
    return cmd.ok()


def run_child(code, folder, timeout=60, **popen):
    """Starts a child interpreter on code with the module importable and its home in folder;
    answers the process (stdout and stderr piped as text)."""
    import subprocess
    import sys
    home = pathlib.Path(folder) / "home"
    env = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / "config"),
               XDG_RUNTIME_DIR=str(home / "runtime"), PYTHONPATH=os.path.dirname(os.path.dirname(gridset.__file__)),
               PYTHONDONTWRITEBYTECODE="1")
    for sub in ("config", "runtime"):
        (home / sub).mkdir(parents=True, exist_ok=True, mode=0o700)
    return subprocess.Popen([sys.executable, "-c", code], env=env, cwd=folder, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, **popen)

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

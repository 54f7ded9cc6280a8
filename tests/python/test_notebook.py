# The example notebook, executed as a user's Jupyter would run it (nbconvert and the IPython
# kernel), every folder Jupyter and IPython write to inside the test's own: it shows the plan of
# its grid sets as SVG and their faces as a table.
import json
import os
import pathlib
import subprocess
import sys

import gridset

NOTEBOOK = pathlib.Path(__file__).resolve().parents[2] / "examples" / "grid.ipynb"


def test_the_example_notebook_runs_and_shows_its_plan_and_table(folder):
    home = folder / "home"
    env = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / "config"), XDG_DATA_HOME=str(home / "data"),
               XDG_CACHE_HOME=str(home / "cache"), XDG_RUNTIME_DIR=str(home / "runtime"),
               JUPYTER_CONFIG_DIR=str(home / "jupyter"), JUPYTER_DATA_DIR=str(home / "jupyter-data"),
               JUPYTER_RUNTIME_DIR=str(home / "jupyter-runtime"), JUPYTER_PLATFORM_DIRS="1",
               IPYTHONDIR=str(home / "ipython"), MPLCONFIGDIR=str(home / "mpl"),
               PYTHONPATH=os.path.dirname(os.path.dirname(gridset.__file__)), PYTHONDONTWRITEBYTECODE="1")
    for sub in ("config", "data", "cache", "runtime"):
        (home / sub).mkdir(parents=True, exist_ok=True, mode=0o700)
    done = subprocess.run([sys.executable, "-m", "nbconvert", "--to", "notebook", "--execute",
                           "--ExecutePreprocessor.timeout=60", "--output-dir", str(folder), "--output", "ran",
                           str(NOTEBOOK)], env=env, cwd=folder, capture_output=True, text=True, timeout=120)
    assert done.returncode == 0, done.stderr
    cells = [cell for cell in json.loads((folder / "ran.ipynb").read_text())["cells"] if cell["cell_type"] == "code"]
    outputs = [output.get("data", {}) for cell in cells for output in cell["outputs"]]
    assert not any(output.get("output_type") == "error" for cell in cells for output in cell["outputs"])
    plan, table, columns = outputs
    assert "<svg" in "".join(plan["image/svg+xml"]) and "Row.3" in "".join(plan["image/svg+xml"])
    html = "".join(table["text/html"])
    assert "<table" in html and all(word in html for word in ("label", "subset", "Row.3", "20000.0"))
    svg = "".join(columns["image/svg+xml"])
    assert "Col.4" in svg and "Row.0" not in svg and "32000" in svg
    # Nothing of Jupyter's or IPython's was written outside the test's folder.
    assert sorted(p.name for p in folder.iterdir()) == ["home", "ran.ipynb"]

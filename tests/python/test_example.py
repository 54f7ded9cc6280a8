# The example script of the README builds its site and prints one table line per face.
import os
import pathlib
import subprocess
import sys

EXAMPLE = pathlib.Path(__file__).resolve().parents[2] / "examples" / "site_grid.py"


def test_the_site_example_prints_its_table(folder):
    saved = folder / "site.json"
    run = subprocess.run([sys.executable, str(EXAMPLE), str(saved)], capture_output=True, text=True,
                         env=dict(os.environ, HOME=str(folder), XDG_CONFIG_HOME=str(folder / "config")),
                         timeout=120)
    assert run.returncode == 0, run.stderr
    lines = run.stdout.splitlines()
    assert lines[0].split() == ["grid", "set", "face", "subset", "position", "(mm)"]
    rows = [line.split() for line in lines[1:-1]]
    assert len(rows) == 15
    assert rows[3] == ["Columns", "Col.3", "Col", "22500.0"]
    assert rows[8] == ["Bays", "Bay.3", "Bay", "21000.0"]
    assert rows[10] == ["Levels", "Lvl.-1", "Lvl", "-3600.0"]
    assert saved.is_file() and not (folder / "config" / "gridset").exists()

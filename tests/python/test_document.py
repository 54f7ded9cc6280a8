# Documents from Python: features, names, files, exports, and calls that must fail cleanly.
import math
import threading

import gridset
import pytest


def make_grid(doc, after=2):
    cmd = doc.create_grid_set()
    cmd.pick("X")
    cmd.pick("O")
    cmd.set("_FrmCartRegPriSub/SpnSpacing", 100)
    cmd.set("_FrmCartRegNbFaces/SpnNbFacesAftOrg", after)
    return cmd.ok()


def test_features_by_kind_and_name(site):
    assert [(f.name, f.kind) for f in site.features] == [
        ("O", "point"), ("X", "line"), ("Z", "line"), ("Ground", "plane")]
    assert site["O"] == site.feature("O") and "O" in site and "nothing" not in site
    with pytest.raises(KeyError):
        site["nothing"]
    free = site.point(None, 1, 2, 3)
    assert free.kind == "point" and free.name != ""
    axes = site.axes("A", 0, 0, 0)
    assert axes.kind == "axes"


def test_rename_keeps_the_feature(site):
    grid = make_grid(site)
    site.rename(grid, "Columns")
    assert grid.name == "Columns" and site["Columns"] == grid
    site.undo()
    assert grid.name != "Columns"


def test_save_and_open_round_trip(site, folder):
    grid = make_grid(site, after=3)
    site.rename(grid, "Axes")
    path = folder / "site.json"
    site.save(path)
    again = gridset.open(path)
    opened = again["Axes"]
    assert list(opened.faces) == list(grid.faces)
    assert opened.origin.name == "O" and opened.direction.name == "X"
    assert opened.text() == grid.text()


def test_save_is_refused_while_a_command_runs(site, folder):
    cmd = site.create_grid_set()
    with pytest.raises(gridset.Error):
        site.save(folder / "x.json")
    assert not (folder / "x.json").exists()
    cmd.cancel()


def test_exports(site, folder):
    grid = make_grid(site)
    grid.export_tsv(folder / "g.tsv")
    lines = (folder / "g.tsv").read_text().splitlines()
    assert lines[0].startswith("#") and lines[1:] == ["-200\tGrid", "-100\tGrid", "0\tGrid", "100\tGrid", "200\tGrid"]
    with pytest.raises(gridset.Error):
        grid.export_tsv(folder)                 # a folder is no file to write
    if gridset._gridset._step_available():
        grid.export_step(folder / "g.step")
        assert (folder / "g.step").read_text().startswith("ISO-10303-21;")
        # A name a common STEP reader cannot take: written all the same, with a warning.
        site.rename(grid, "Odd ')")
        with pytest.warns(UserWarning, match="grid set \"Odd '\\)\": it holds"):
            grid.export_step(folder / "odd.step")
        assert "Odd '')" in (folder / "odd.step").read_text()


def test_faces_are_a_lazy_sequence(site):
    grid = make_grid(site, after=4)
    faces = grid.faces
    assert len(faces) == 9
    assert faces[0] == ("Grid.-4", -400.0, "Grid") and faces[-1] == ("Grid.4", 400.0, "Grid")
    assert faces[1:3] == [faces[1], faces[2]]
    with pytest.raises(IndexError):
        faces[9]
    with pytest.raises(TypeError):
        faces["a"]
    assert faces.positions().tolist() == [-400, -300, -200, -100, 0, 100, 200, 300, 400]


def test_two_documents_share_the_host(site):
    other = gridset.Document()
    other.point("P", 1, 1, 1)
    assert "P" not in site and "O" in site      # site became current again for the look-up
    cmd = site.create_grid_set()
    with pytest.raises(gridset.Error, match="another document"):
        other.point("Q", 0, 0, 0)
    cmd.cancel()
    other.point("Q", 0, 0, 0)
    assert "Q" in other


def test_other_threads_run_while_the_host_works(site):
    results = []

    def work():
        results.append(len(make_grid(site, after=50).faces))

    thread = threading.Thread(target=work)
    thread.start()
    thread.join(timeout=60)
    assert results == [101]


@pytest.mark.parametrize("call, error", [
    (lambda d: d.point("P", "a", 0, 0), TypeError),
    (lambda d: d.point("P", True, 0, 0), TypeError),
    (lambda d: d.point(3, 0, 0, 0), TypeError),
    (lambda d: d.line("L", 0, 0, 0, 0, 0, 0), gridset.Error),          # a null vector
    (lambda d: d.point("O", 0, 0, 0), gridset.Error),                   # a name taken
    (lambda d: d.point("P", math.nan, 0, 0), gridset.Error),
    (lambda d: d.rename("nothing", "x"), gridset.Error),
    (lambda d: d.edit("nothing"), gridset.Error),
    (lambda d: d.edit("O"), gridset.Error),
    (lambda d: gridset.open("/nonexistent/site.json"), gridset.Error),
    (lambda d: gridset.Document().undo(), None),                       # nothing to undo
    (lambda d: d.create_grid_set().set("_FrmCartRegPriSub/SpnSpacing", "banana"), ValueError),
    (lambda d: d.create_grid_set().set("no/such/widget", 1), gridset.UsageError),
    (lambda d: d.create_grid_set().set("_FrmCartRegPriSub/SpnSpacing", None), TypeError),
    (lambda d: d.create_grid_set().click("OK"), gridset.RefusedError),
    (lambda d: d.create_grid_set().answer("maybe"), ValueError),
    (lambda d: d.create_grid_set().pick(object()), TypeError),
    (lambda d: d.create_grid_set().pick("nothing"), gridset.Error),
    (lambda d: d.create_grid_set().choose("x.tsv"), gridset.RefusedError),
    (lambda d: d.create_grid_set().spin("_FrmCartRegPriSub/SpnSpacing", "sideways"), ValueError),
    (lambda d: gridset.configure(unit="mm"), ValueError),               # after the first document
    (lambda d: d.set_message_handler(42), TypeError),
])
def test_bad_calls_raise_and_leave_the_host_usable(site, call, error):
    try:
        if error is None:
            call(site)
        else:
            with pytest.raises(error):
                call(site)
    finally:
        if site.command is not None:
            site.command.cancel()
    assert len(make_grid(site).faces) == 5


def test_ifc_of_two_crossing_grid_sets_and_refusals(site, folder, monkeypatch):
    monkeypatch.setenv("SOURCE_DATE_EPOCH", "1767225600")   # the header's time, the same twice
    site.line("Y", 0, 0, 0, 0, 1, 0)
    columns = make_grid(site, after=2)
    site.rename(columns, "Cols")
    path = folder / "site.ifc"
    with pytest.raises(gridset.Error, match="Cols"):          # a lone horizontal set
        site.export_ifc(path)
    assert not path.exists()
    cmd = site.create_grid_set()
    cmd.pick("Y")
    cmd.pick("O")
    cmd.set("_FrmCartRegPriSub/SpnSpacing", 250)
    cmd.set("_FrmCartRegNbFaces/SpnNbFacesAftOrg", 1)
    site.rename(cmd.ok(), "Rows")
    site.export_ifc(path, grids=["Cols,Rows"])
    text = path.read_text()
    assert text.startswith("ISO-10303-21;")
    assert text.count("IFCGRIDAXIS(") == 5 + 3
    assert "'Grid.-2'" in text and "'Grid.1'" in text
    again = folder / "again" / "site.ifc"
    again.parent.mkdir()
    site.export_ifc(again, grids=[[columns, "Rows"]])
    assert again.read_text() == text                         # the same document, the same file


def test_an_export_cancelled_from_its_progress_writes_nothing(site, folder):
    grid = make_grid(site, after=3000)
    calls = []
    with pytest.raises(gridset.Error, match="cancelled"):
        grid.export_step(folder / "g.step", progress=lambda done, total: calls.append((done, total)) or False)
    assert calls and not (folder / "g.step").exists()
    grid.export_step(folder / "g.step", progress=lambda done, total: True)
    assert (folder / "g.step").is_file()


def test_numbers_read_and_write_the_same_in_a_comma_locale(site, folder):
    import locale
    try:
        locale.setlocale(locale.LC_ALL, "de_DE.UTF-8")
    except locale.Error:
        pytest.fail("the de_DE.UTF-8 locale is missing: scripts/install-deps generates it")
    try:
        cmd = site.create_grid_set()
        cmd.pick("X")
        cmd.pick("O")
        cmd.set("_FrmCartRegPriSub/SpnSpacing", 12.5)
        cmd.set("_FrmCartRegNbFaces/SpnNbFacesAftOrg", 1)
        grid = cmd.ok()
        assert grid.faces.positions().tolist() == [-12.5, 0, 12.5]
        grid.export_tsv(folder / "g.tsv")
        assert "12.5\tGrid" in (folder / "g.tsv").read_text()
        assert site.locate("Grid.1 + 0.25").position == 12.75
    finally:
        locale.setlocale(locale.LC_ALL, "C")


def test_an_ifc_file_comes_in_as_grid_sets_new_or_into_a_document(site, folder):
    site.line("Y", 0, 0, 0, 0, 1, 0)
    columns = make_grid(site, after=2)
    site.rename(columns, "Cols")
    cmd = site.create_grid_set()
    cmd.pick("Y")
    cmd.pick("O")
    cmd.set("_FrmCartRegPriSub/SpnSpacing", 250)
    cmd.set("_FrmCartRegNbFaces/SpnNbFacesAftOrg", 1)
    site.rename(cmd.ok(), "Rows")
    path = folder / "site.ifc"
    site.export_ifc(path)
    back = gridset.import_ifc(path)
    assert back is not site
    assert [g.name for g in back.grid_sets] == ["Cols", "Rows"]
    for name in ("Cols", "Rows"):
        was, now = site.feature(name), back.feature(name)
        assert now.labels == was.labels
        assert [(n, pytest.approx(p, abs=1e-6), s) for n, p, s in now.faces] == list(was.faces)
    assert back.import_summary[-1].startswith("1 grid, 2 grid sets")
    into = gridset.import_ifc(path, into=site, storeys=False)
    assert into is site
    assert site.feature("Cols.2") is not None
    site.undo()                                               # one step of the undo
    assert site.feature("Cols.2", missing=None) is None
    cmd = site.create_grid_set()
    try:
        with pytest.raises(gridset.RefusedError, match="running command"):
            gridset.import_ifc(path, into=site)
    finally:
        cmd.cancel()
    (folder / "cut.ifc").write_text("ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n#1=IFCGRID(")
    with pytest.raises(gridset.RefusedError, match="entity #1"):
        gridset.import_ifc(folder / "cut.ifc", into=site)

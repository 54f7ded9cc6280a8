# The grid set command driven from Python as a user drives it: each creation mode, an edition,
# undo, message boxes, and the widget tree.
import gridset
import pytest


def faces(grid_set):
    return [(name, position) for name, position, _ in grid_set.faces]


def start(doc, mode, origin="O", direction="X"):
    cmd = doc.create_grid_set()
    cmd.pick(direction)
    cmd.pick(origin)
    cmd.mode(mode)
    return cmd


def test_the_documented_example_runs_as_written(doc):
    o = doc.point("O", 0, 0, 0)
    x = doc.line("X", 0, 0, 0, 1, 0, 0)
    cmd = doc.create_grid_set()
    cmd.pick(x); cmd.pick(o)
    cmd.set("_FrmCartRegPriSub/SpnSpacing", 100)
    cmd.set("_FrmCartRegNbFaces/SpnNbFacesAftOrg", 3)
    made = cmd.ok()
    assert cmd.state is None
    assert made == doc.grid_sets[0]
    assert faces(made) == [("Grid.-3", -300), ("Grid.-2", -200), ("Grid.-1", -100), ("Grid.0", 0),
                           ("Grid.1", 100), ("Grid.2", 200), ("Grid.3", 300)]
    assert made.origin == o and made.direction == x and made.orientation
    assert made.subsets == [("Grid", 7)]
    assert made.unit_vector == (1.0, 0.0, 0.0)


def test_regular_asymmetric_with_secondary_subset_and_units(site):
    cmd = start(site, 1, origin="O", direction="Z")
    cmd.set("_FrmCartRegPriSub/SpnSpacing", "3.2m")
    cmd.set("_FrmCartRegNbFaces/SpnNbFacesBfrOrg", 1)
    cmd.set("_FrmCartRegNbFaces/SpnNbFacesAftOrg", 4)
    cmd.type("_FrmCartRegPriSub/EdtPrimNaming", "Floor")
    cmd.check("_FrmCartRegSecSub/ChkEnable", True)
    cmd.set("_FrmCartRegSecSub/SpnStep", 2)
    cmd.type("_FrmCartRegSecSub/EdtPrefix", "Main")
    made = cmd.ok()
    positions = [p for _, p in faces(made)]
    assert positions == pytest.approx([-3200, 0, 3200, 6400, 9600, 12800])
    assert [prefix for prefix, _ in made.subsets] == ["Floor", "Main"]
    assert sum(count for _, count in made.subsets) == 6


def test_semi_regular_chain(site):
    cmd = start(site, 2)
    for end, spacing in ((2, 5000), (4, 8000)):
        cmd.set("_FrmCartSemiReg/EdtEnd", end)
        cmd.set("_FrmCartSemiReg/SpnSpacing", spacing)
        cmd.click("_FrmCartSemiReg/FrmBtn/BtnAdd")
    cmd.type("_FrmCartSemiReg/EdtPrefix", "Bay")
    made = cmd.ok()
    assert faces(made) == [("Bay.0", 0), ("Bay.1", 5000), ("Bay.2", 10000), ("Bay.3", 18000), ("Bay.4", 26000)]


@pytest.mark.parametrize("mode, expected", [
    (3, [-2500, -1000, 0, 1000, 2500]),   # symmetric: the half mirrored about the origin
    (4, [0, 1000, 2500]),                 # asymmetric: as read
])
def test_irregular_modes_read_a_value_file(site, folder, mode, expected):
    values = folder / "half.tsv"
    values.write_text("0\tAx\n1000\tAx\n2500\tAx\n")
    cmd = start(site, mode)
    cmd.click("_FrmCartIrreg/PshFileBrowse")
    cmd.choose(values)
    made = cmd.ok()
    assert made.faces.positions().tolist() == expected


def test_value_file_warnings_are_answered_from_python(site, folder):
    values = folder / "bad.tsv"
    values.write_text("0\tA\nten\tA\n20\tA\n")
    seen = []

    def handler(box):
        seen.append(box["text"])
        return "go-on"

    gridset.Document.set_message_handler(handler)
    try:
        cmd = start(site, 4)
        cmd.click("_FrmCartIrreg/PshFileBrowse")
        cmd.choose(values)
    finally:
        gridset.Document.set_message_handler(None)
    assert len(seen) == 1 and "2" in seen[0]
    box = site.messages[-1]
    assert box.kind == "warning" and box.answer == 1 and box.text == seen[0]
    assert [p for _, p in faces(cmd.ok())] == [0, 20]


def test_a_stopped_import_leaves_ok_off(site, folder):
    values = folder / "bad.tsv"
    values.write_text("0\tA\nten\tA\n20\tA\n")
    cmd = start(site, 4)
    cmd.answer("stop")
    cmd.click("_FrmCartIrreg/PshFileBrowse")
    cmd.choose(values)
    warning, stopped = site.messages[-2:]
    assert (warning.kind, warning.answer) == ("warning", 2)
    assert stopped.kind == "info"
    with pytest.raises(gridset.RefusedError):
        cmd.ok()
    cmd.cancel()
    assert site.grid_sets == []


def test_edition_undo_and_redo(site):
    cmd = start(site, 0)
    cmd.set("_FrmCartRegPriSub/SpnSpacing", 10)
    cmd.set("_FrmCartRegNbFaces/SpnNbFacesAftOrg", 1)
    made = cmd.ok()
    edit = site.edit(made)
    assert edit.state is not None
    edit.set("_FrmCartRegPriSub/SpnSpacing", 25)
    edit.ok()
    assert faces(made) == [("Grid.-1", -25), ("Grid.0", 0), ("Grid.1", 25)]
    site.undo()
    assert faces(made) == [("Grid.-1", -10), ("Grid.0", 0), ("Grid.1", 10)]
    site.redo()
    assert faces(made) == [("Grid.-1", -25), ("Grid.0", 0), ("Grid.1", 25)]
    site.undo()
    site.undo()
    assert site.grid_sets == [] and not made.in_document


def test_cancel_and_reverse(site):
    cmd = start(site, 0)
    cmd.set("_FrmCartRegNbFaces/SpnNbFacesAftOrg", 1)
    cmd.click("FrmCommon/PshRevDir")
    made = cmd.ok()
    assert made.orientation is False and made.unit_vector == (-1.0, 0.0, 0.0)
    cmd = site.create_grid_set()
    cmd.cancel()
    assert cmd.state is None and len(site.grid_sets) == 1


def test_widget_tree_shows_the_panel(site):
    cmd = start(site, 0)
    tree = cmd.widgets
    assert tree["kind"] == "panel" and tree["path"] == ""

    def walk(node):
        yield node
        for child in node["children"]:
            yield from walk(child)

    paths = {node["path"]: node for node in walk(tree)}
    spacing = paths["_FrmCartRegPriSub/SpnSpacing"]
    assert spacing["kind"] == "value" and spacing["visible"] and spacing["sensitive"]
    assert spacing["text"] == f"{spacing['value']:g}mm"
    # Plain words only: no class of the host's shows.
    assert not any(node["kind"].startswith("VOR") for node in paths.values())
    assert "FrmCommon/CmbCreationMode" in paths
    cmd.cancel()
    assert cmd.widgets is None

# Grid text from Python: spacing texts, references by face name and offset, nearest faces, and
# the semi-regular list filled from a text.
import gridset
import pytest


def test_spacing_text_reads_and_prints_back():
    positions, rows = gridset.spacing("2*600 | 8*700 4*750 650")
    assert positions[:3] == [-1200, -600, 0] and positions[-3:] == [7850, 8600, 9250]
    assert len(positions) == 2 + 1 + 13
    assert gridset.spacing(gridset.spacing_text(rows)) == (positions, rows)
    for bad in ("2*", "3*600 km", "0*600", "| | 5", "3*25.4 1e-320"):
        with pytest.raises(ValueError, match="column"):
            gridset.spacing(bad)


@pytest.fixture
def columns(site):
    cmd = site.create_grid_set()
    cmd.pick("X")
    cmd.pick("O")
    cmd.mode(1)
    cmd.set("_FrmCartRegPriSub/SpnSpacing", 600)
    cmd.set("_FrmCartRegNbFaces/SpnNbFacesBfrOrg", 0)
    cmd.set("_FrmCartRegNbFaces/SpnNbFacesAftOrg", 4)
    cmd.type("_FrmCartRegPriSub/EdtPrimNaming", "Col")
    site.rename(cmd.ok(), "Columns")
    return site


def test_references_resolve_to_positions_and_points(columns):
    found = columns.locate("Col.2 + 350")
    assert (found.grid_set, found.face, found.position) == ("Columns", "Col.2", 1550)
    assert found.point == (1550, 0, 0) and found.normal == (1, 0, 0)
    assert columns.locate("Columns:Col.1-0.1m").position == pytest.approx(500)
    with pytest.raises(ValueError, match="Col.9"):
        columns.locate("Col.9")


def test_where_gives_the_nearest_face_of_each_grid_set(columns):
    [nearest] = columns.where(1450, 20, 0)
    assert (nearest.grid_set, nearest.face, nearest.offset) == ("Columns", "Col.2", pytest.approx(250))


def test_labels_name_the_faces_of_references_and_nearest_faces(columns):
    grid = columns["Columns"]
    grid.set_labels("letters")
    assert grid.labels == ["A", "B", "C", "D", "E"]
    found = columns.locate("C+2m")
    assert (found.face, found.position) == ("C", 3200)
    # The command's name still leads to the face, which is read by its label.
    assert columns.locate("Col.2").face == "C"
    [nearest] = columns.where(1450, 20, 0)
    assert (nearest.face, nearest.offset) == ("C", pytest.approx(250))


def test_intervals_fill_the_semi_regular_list(site):
    cmd = site.create_grid_set()
    cmd.pick("X")
    cmd.pick("O")
    cmd.mode(2)
    cmd.intervals("2*600 | 3*700")
    made = cmd.ok()
    assert made.faces.positions().tolist() == [-1200, -600, 0, 700, 1400, 2100]

# Grid sets made and edited in one call: the command runs underneath, so that the faces, names
# and subsets are those the panel makes; a refusal leaves nothing behind.
import gridset
import pytest


def faces(grid_set):
    return list(grid_set.faces)


def by_panel(doc, mode, steps):
    cmd = doc.create_grid_set()
    cmd.pick("X")
    cmd.pick("O")
    cmd.mode(mode)
    for step in steps:
        step(cmd)
    return cmd.ok()


def test_regular_is_what_the_panel_makes(site):
    made = site.regular("X", "O", 3200, before=1, after=4, prefix="Floor", secondary=(2, "Main"))
    panel = by_panel(site, "Regular asymmetric", [
        lambda c: c.set("_FrmCartRegPriSub/SpnSpacing", 3200),
        lambda c: c.set("_FrmCartRegNbFaces/SpnNbFacesBfrOrg", 1),
        lambda c: c.set("_FrmCartRegNbFaces/SpnNbFacesAftOrg", 4),
        lambda c: c.type("_FrmCartRegPriSub/EdtPrimNaming", "Floor"),
        lambda c: c.check("_FrmCartRegSecSub/ChkEnable", True),
        lambda c: c.set("_FrmCartRegSecSub/SpnStep", 2),
        lambda c: c.type("_FrmCartRegSecSub/EdtPrefix", "Main"),
    ])
    assert faces(made) == faces(panel) and made.subsets == panel.subsets
    assert [p for _, p, _ in made.faces] == [-3200, 0, 3200, 6400, 9600, 12800]
    assert made.origin == site["O"] and made.direction == site["X"]


def test_symmetric_counts_after_on_both_sides(site):
    made = site.regular("X", "O", "2.5m", after=2, symmetric=True, prefix="Ax")
    assert [(n, p) for n, p, _ in made.faces] == [("Ax.-2", -5000), ("Ax.-1", -2500), ("Ax.0", 0),
                                                  ("Ax.1", 2500), ("Ax.2", 5000)]
    with pytest.raises(ValueError, match="after counts"):
        site.regular("X", "O", 100, before=2, symmetric=True)


def test_direction_and_origin_by_coordinates(doc):
    made = doc.regular((0, 2, 0), (10, 20, 0), 500, after=2)
    assert made.unit_vector == (0.0, 1.0, 0.0) and made.origin_point == (10.0, 20.0, 0.0)
    assert made.direction == (0.0, 2.0, 0.0) and made.origin.kind == "point"


def test_semi_regular_from_a_spacing_text(site):
    made = site.semi_regular("X", "O", "2*600 | 2*700 750", prefix="Fr")
    assert [(n, p) for n, p, _ in made.faces] == [("Fr.-2", -1200), ("Fr.-1", -600), ("Fr.0", 0), ("Fr.1", 700),
                                                  ("Fr.2", 1400), ("Fr.3", 2150)]


def test_irregular_from_values_and_from_a_file(site, folder):
    values = [(0, "Ax"), (1000, "Ax"), (2500, "Edge")]
    made = site.irregular("X", "O", values=values, symmetric=True)
    assert made.faces.positions().tolist() == [-2500, -1000, 0, 1000, 2500]
    assert [prefix for prefix, _ in made.subsets] == ["Ax", "Edge"]
    path = folder / "values.tsv"
    path.write_text("0\tA\n1000\tA\n")
    assert site.irregular("X", "O", path=path).faces.positions().tolist() == [0, 1000]


def test_irregular_answers_the_import_s_questions(site, folder):
    path = folder / "bad.tsv"
    path.write_text("0\tA\nten\tA\n20\tA\n")
    asked = []
    made = site.irregular("X", "O", path=path, answer=lambda box: asked.append(box["kind"]) or "go-on")
    assert asked == ["warning"] and made.faces.positions().tolist() == [0, 20]
    count = len(site.grid_sets)
    with pytest.raises(gridset.RefusedError, match="value file"):
        site.irregular("X", "O", path=path, answer="stop")
    assert len(site.grid_sets) == count and site.command is None


@pytest.mark.parametrize("call, match", [
    (lambda d: d.regular("X", "O", -5), "SpnSpacing does not take -5"),
    (lambda d: d.regular("X", "O", 0), "SpnSpacing does not take 0"),
    (lambda d: d.regular("X", (5, 5, 5), 100, after=10**7), "SpnNbFacesAftOrg does not take 10000000: it takes 0 to 5e"),
    (lambda d: d.semi_regular("X", "O", "2*600 | 3*70km"), "column 13: unknown unit"),
    (lambda d: d.regular("O", "X", 100), "cannot give the direction"),
    (lambda d: d.regular("X", "O", 100, secondary=(2,)), "secondary is"),
    (lambda d: d.irregular("X", "O"), "values=|path="),
    (lambda d: d.irregular("X", "O", values=[(0, "A"), (float("nan"), "B")]), "finite number of mm, not nan"),
    (lambda d: d.irregular("X", "O", values=[(0, "A"), (-float("inf"), "B")]), "finite number of mm, not -inf"),
    (lambda d: d.irregular("X", "O", values=[(0, "A"), (10**400, "B")]), "finite number of mm, not 1000000"),
], ids=["negative", "zero", "count", "intervals", "pick", "secondary", "no values", "nan", "infinite", "huge"])
def test_a_refused_call_makes_nothing(site, call, match):
    with pytest.raises((ValueError, TypeError, gridset.RefusedError), match=match):
        call(site)
    assert site.command is None
    assert [f.name for f in site.features] == ["O", "X", "Z", "Ground"]


def test_edit_changes_what_is_given(site, folder):
    made = site.regular("X", "O", 100, after=2, prefix="Col")
    assert made.edit(spacing=250) == made
    assert [(n, p) for n, p, _ in made.faces] == [("Col.0", 0), ("Col.1", 250), ("Col.2", 500)]
    made.edit(before=1, symmetric=False)
    assert made.faces.positions().tolist() == [-250, 0, 250, 500]
    made.edit(intervals="3*100", prefix="Bay")
    assert [(n, p) for n, p, _ in made.faces] == [("Bay.0", 0), ("Bay.1", 100), ("Bay.2", 200), ("Bay.3", 300)]
    made.edit(direction="Z")
    assert made.faces.positions().tolist() == [0, 100, 200, 300] and made.direction == site["Z"]
    for refused in (dict(spacing=-1), dict(values=[(0, "A")]), dict(intervals="2*5", spacing=3)):
        with pytest.raises(ValueError):
            made.edit(**refused)
    assert made.faces.positions().tolist() == [0, 100, 200, 300] and site.command is None


def test_an_edition_of_given_labels_says_what_became_of_the_names(site):
    levels = site.regular("Z", "O", 3000, after=2, prefix="L")
    levels.set_labels("given", names=["Ground", "First", "Roof"])
    with pytest.warns(UserWarning, match="3 given labels kept, 1 new face takes the command's name"):
        levels.edit(after=3)
    assert levels.labels == ["Ground", "First", "Roof", "L.3"]


def test_an_edition_the_command_refuses_raises_at_once(site):
    made = site.irregular("X", "O", values=[(0, "A"), (10, "B"), (20, "C")])
    with pytest.raises(gridset.RefusedError, match="cannot be edited: it has 3 subsets"):
        site.edit(made)
    with pytest.raises(gridset.RefusedError, match="cannot be edited"):
        made.edit(spacing=200)
    assert site.command is None and made.faces.positions().tolist() == [0, 10, 20]

# What a script gives that the host cannot take as it is: handles of features that have left
# their document, texts with NUL or no UTF-8 form, arguments of the wrong kind, spacing texts the
# list takes only in part. Each is refused with a Python error and changes nothing.
import gridset
import pytest

from conftest import make_grid


def test_a_stale_handle_is_refused_and_never_taken_for_a_namesake(site, folder):
    first = make_grid(site)
    second = make_grid(site, count=1)
    site.delete(second)
    third = make_grid(site, count=3)
    assert third.name == second.name == "Grid Set.2"
    for act in (lambda: site.edit(second), lambda: site.rename(second, "Renamed"), lambda: site.hide(second),
                lambda: site.delete(second), lambda: setattr(second, "bubbles", "none"),
                lambda: second.export_tsv(folder / "gone.tsv")):
        with pytest.raises(gridset.UsageError, match="not taken for another|no longer in its document"):
            act()
    assert [g.name for g in site.grid_sets] == ["Grid Set.1", "Grid Set.2"]
    assert len(third.faces) == 7 and third.bubbles == "both" and not third.hidden
    assert not (folder / "gone.tsv").exists()
    # A handle of another document is no handle of this one either.
    other = gridset.Document()
    other.point("O", 0, 0, 0)
    with pytest.raises(gridset.UsageError):
        other.rename(first, "Renamed")
    assert site.grid_sets[0].name == "Grid Set.1"


def test_an_undone_deletion_gives_the_handle_back(site):
    grid = make_grid(site)
    site.delete(grid)
    site.undo()
    site.rename(grid, "Columns")
    assert grid.name == "Columns" and site["Columns"] == grid


@pytest.mark.parametrize("call", [
    lambda d: d.point("A\0B", 0, 0, 0),
    lambda d: d.feature("O\0B"),
    lambda d: d.rename("O", "P\0Q"),
    lambda d: d.locate("Grid.0\0"),
    lambda d: gridset.spacing("2*600\0"),
    lambda d: d.point("\udcff", 0, 0, 0),
], ids=["point", "feature", "rename", "locate", "spacing", "surrogate"])
def test_a_text_with_nul_or_without_utf8_is_a_value_error(site, call):
    with pytest.raises(ValueError):
        call(site)
    assert [f.name for f in site.features] == ["O", "X", "Z", "Ground"]


@pytest.mark.parametrize("call, error", [
    (lambda c: c.mode(10**30), ValueError),
    (lambda c: c.mode("2"), ValueError),
    (lambda c: c.mode(5), ValueError),
    (lambda c: c.mode(1.5), TypeError),
    (lambda c: c.set("_FrmCartRegPriSub/SpnSpacing", None), TypeError),
    (lambda c: c.set(7, 100), TypeError),
    (lambda c: c.check("_FrmCartRegSecSub/ChkEnable", 1), TypeError),
    (lambda c: c.row("_FrmCartSemiReg/MultiList", "first"), TypeError),
    (lambda c: c.type("_FrmCartRegPriSub/EdtPrimNaming", 12), TypeError),
    (lambda c: c.pick(3), TypeError),
], ids=["huge mode", "mode text", "mode 5", "mode float", "set none", "set path", "check int", "row text", "type int", "pick"])
def test_wrong_arguments_are_type_and_value_errors(site, call, error):
    cmd = site.create_grid_set()
    with pytest.raises(error):
        call(cmd)
    cmd.cancel()


@pytest.mark.parametrize("text", ["3*25.4 1e-320", "3*25.4 | 1e-320", "2000*5", "2*600 | 3*70km"])
def test_intervals_refused_in_part_change_nothing_and_name_the_column(site, text):
    cmd = site.create_grid_set()
    cmd.pick("X")
    cmd.pick("O")
    cmd.mode(2)
    cmd.intervals("2*600")
    before = cmd.rows("_FrmCartSemiReg/MultiList")
    with pytest.raises(ValueError, match=r"^column \d+: ") as refused:
        cmd.intervals(text)
    assert cmd.rows("_FrmCartSemiReg/MultiList") == before, refused.value
    assert [p for _, p, _ in cmd.ok().faces] == [0, 600, 1200]

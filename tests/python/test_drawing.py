# doc.drawing(): the document's grid sets drawn as gridset drawing draws them, in the format the
# file's extension names, and refused as the command line refuses them.
import collections

import gridset
import pytest

from conftest import make_grid


def test_a_drawing_is_written_in_each_format_with_every_bubble(site, folder):
    site.line("Y", 0, 0, 0, 0, 1, 0)
    make_grid(site, spacing=6000)
    make_grid(site, direction="Y", spacing=4000)
    # Both sets name their faces Grid.N: each label has two bubbles in each set that has it.
    names = collections.Counter(label for grid in site.grid_sets for label in grid.labels)
    for extension, start in (("svg", b"<?xml"), ("pdf", b"%PDF-"), ("png", b"\x89PNG"), ("dxf", b"0\nSECTION")):
        path = folder / ("plan." + extension)
        site.drawing(path, scale=200, paper="A3")
        assert path.read_bytes().startswith(start), extension
    svg = (folder / "plan.svg").read_text(encoding="utf-8")
    assert all(svg.count(">%s</text>" % name) == 2 * sets for name, sets in names.items()), svg
    assert ">scale 1:200 on A3</text>" in svg
    site.drawing(folder / "elevation.svg", view="front", scale="1:1000", grids=[site.grid_sets[0]])
    elevation = (folder / "elevation.svg").read_text(encoding="utf-8")
    assert ">front view</text>" in elevation, elevation[-600:]


def test_what_cannot_be_drawn_is_refused_and_nothing_is_written(site, folder):
    make_grid(site)
    for arguments, error, said in (({"view": "iso"}, ValueError, "there is no view"),
                                   ({"scale": 0.5}, ValueError, "a scale is"),
                                   ({"scale": "1:0"}, ValueError, "a scale is 1:N"),
                                   ({"paper": "B5"}, ValueError, "there is no paper B5"),
                                   ({"view": "left"}, gridset.Error, "no grid set is seen edge-on in the left view"),
                                   ({"grids": ["Nothing"]}, gridset.Error, "no grid set named \"Nothing\"")):
        with pytest.raises(error, match=said):
            site.drawing(folder / "plan.pdf", **arguments)
    with pytest.raises(gridset.Error, match="a drawing is written as"):
        site.drawing(folder / "plan.doc")
    assert list(folder.iterdir()) == []


def test_exports_wait_for_the_running_command_as_in_the_workbench(site, folder):
    grid = make_grid(site)
    cmd = site.edit(grid)
    cmd.set("_FrmCartRegPriSub/SpnSpacing", 300)
    cmd.preview()
    try:
        for export in (lambda: site.drawing(folder / "plan.svg"), lambda: grid.export_tsv(folder / "faces.tsv"),
                       lambda: grid.export_step(folder / "faces.step")):
            with pytest.raises(gridset.RefusedError, match="finish or cancel the running command before exporting"):
                export()
    finally:
        cmd.cancel()
    assert list(folder.iterdir()) == []
    grid.export_tsv(folder / "faces.tsv")
    assert "100\tGrid" in (folder / "faces.tsv").read_text()

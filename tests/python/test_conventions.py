# Python's conventions: every public name documented, help(gridset) tells the whole API with
# its units and errors, reprs that say what an object is, notebooks' tables and pictures.
import inspect
import pydoc

import gridset
import pytest


def public_members(cls):
    for name, value in vars(cls).items():
        if name.startswith("_") and name not in ("_repr_svg_",):
            continue
        yield name, value


def test_every_public_class_function_method_and_property_has_a_docstring():
    missing = []
    for name in gridset.__all__:
        value = getattr(gridset, name)
        if not inspect.getdoc(value):
            missing.append(name)
        if inspect.isclass(value):
            for member, attribute in public_members(value):
                target = attribute.fget if isinstance(attribute, property) else attribute
                if (callable(target) or isinstance(attribute, property)) and not inspect.getdoc(target):
                    missing.append(f"{name}.{member}")
    assert missing == []


def test_help_lists_the_api_with_its_units_and_errors():
    text = pydoc.render_doc(gridset, renderer=pydoc.plaintext)
    for word in ("regular", "semi_regular", "irregular", "edit", "why_not_ok", "table", "to_pandas", "locate",
                 "millimetres (mm)", "RefusedError", "UsageError", "TypeError", "ValueError", "KeyboardInterrupt",
                 "class GridSet", "class Command", "class MessageBox", "grid_set", "face_position"):
        assert word in text, word


def test_reprs_say_what_an_object_is(site):
    grid = site.regular("X", "O", 500, after=2, prefix="Col")
    assert repr(site) == "<gridset.Document untitled: 5 features, 1 grid set>"
    assert repr(grid) == "<gridset.GridSet 'Grid Set.1': 3 faces (Col 3)>"
    assert repr(grid.faces) == "<gridset.Faces: 3 from Col.0 at 0 mm to Col.2 at 1000 mm>"
    assert repr(site["O"]) == "<gridset.Feature point 'O'>"
    cmd = site.edit(grid)
    assert repr(cmd).startswith("<gridset.Command State") and cmd.prompt in repr(cmd)
    cmd.cancel()
    assert repr(cmd) == "<gridset.Command, ended>"
    assert repr(site.locate("Col.1 + 20")) == "<gridset.Location Grid Set.1:Col.1 +20 mm, position 520 mm>"
    one = site.irregular("X", "O", values=[(0, "A")])
    assert repr(one) == "<gridset.GridSet 'Grid Set.2': 1 face (A 1)>"
    assert repr(site) == "<gridset.Document untitled: 6 features, 2 grid sets>"
    site.delete(grid)
    assert repr(grid) == "<gridset.GridSet 'Grid Set.1', not in its document>"


def test_a_table_of_the_faces_and_its_data_frame(site):
    grid = site.irregular("X", "O", values=[(0, "Ax"), (1200, "Ax"), (2500, "Edge")])
    rows = [("Ax.0", "Ax.0", "Ax", 0.0), ("Ax.1", "Ax.1", "Ax", 1200.0), ("Edge.2", "Edge.2", "Edge", 2500.0)]
    assert grid.table() == rows
    pandas = pytest.importorskip("pandas")
    frame = grid.to_pandas()
    assert isinstance(frame, pandas.DataFrame) and list(frame.columns) == ["label", "name", "subset", "position"]
    assert [tuple(row) for row in frame.itertuples(index=False)] == rows


def test_the_plan_as_svg_names_every_face(site):
    site.line("Y", 0, 0, 0, 0, 1, 0)
    cols = site.regular("X", "O", 7500, after=2, prefix="Col")
    site.semi_regular("Y", "O", "| 6000 8000", prefix="Row")
    svg = site._repr_svg_()
    assert svg.startswith("<?xml") and "<svg" in svg
    assert all(name in svg for name in ("Col.0", "Col.2", "Row.0", "Row.2", "15000"))
    alone = cols._repr_svg_()
    assert "Col.1" in alone and "Row.1" not in alone


def _on_panel(doc, act):
    cmd = doc.create_grid_set()
    try:
        act(cmd)
    finally:
        cmd.cancel()


def _typed(doc, text):
    _on_panel(doc, lambda cmd: cmd.set("_FrmCartRegPriSub/SpnSpacing", text))


# A wrong value is a ValueError, as Python's own calls raise it; the module raised UsageError for
# these first, and a caller that catches that still catches them.
@pytest.mark.parametrize("call", [
    lambda d: d.drawing("never.svg", view="iso"),
    lambda d: d.drawing("never.svg", scale="1:0"),
    lambda d: d.drawing("never.svg", paper="B5"),
    lambda d: gridset.spacing("3*600 km"),
    lambda d: gridset.spacing_text([(0, 2, -1.0)]),
    lambda d: d.locate("Nowhere.1"),
    lambda d: _typed(d, "banana"),
    lambda d: _on_panel(d, lambda cmd: cmd.combo("FrmCommon/CmbCreationMode", 5)),
    lambda d: _on_panel(d, lambda cmd: (cmd.pick("X"), cmd.pick("O"), cmd.mode(2),
                                        cmd.row("_FrmCartSemiReg/MultiList", 0))),
    lambda d: _on_panel(d, lambda cmd: cmd.spin("_FrmCartRegPriSub/SpnSpacing", "up", 0)),
])
def test_wrong_values_raise_value_errors_that_are_still_usage_errors(site, call):
    with pytest.raises(ValueError) as raised:
        call(site)
    assert isinstance(raised.value, gridset.UsageError), type(raised.value)

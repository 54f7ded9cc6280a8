# Inputs that move and points on the grid from Python: feature.position and feature.vector move
# and turn what a grid set follows, doc.point_at places a point by grid references, and the
# point follows, breaks and comes back as the macros' points do.
import gridset
import pytest


def grid(doc, line, origin, prefix, spacing, after):
    cmd = doc.create_grid_set()
    cmd.pick(line)
    cmd.pick(origin)
    cmd.mode(1)
    cmd.set("_FrmCartRegPriSub/SpnSpacing", spacing)
    cmd.set("_FrmCartRegNbFaces/SpnNbFacesBfrOrg", 0)
    cmd.set("_FrmCartRegNbFaces/SpnNbFacesAftOrg", after)
    cmd.type("_FrmCartRegPriSub/EdtPrimNaming", prefix)
    return cmd.ok()


@pytest.fixture
def building(doc):
    doc.point("OC", 0, 0, 0)
    doc.point("OR", 0, 0, 0)
    doc.line("LX", 0, 0, 0, 1, 0, 0)
    doc.line("LY", 0, 0, 0, 0, 1, 0)
    grid(doc, "LX", "OC", "Col", 6000, 5)
    grid(doc, "LY", "OR", "Row", 5000, 3)
    return doc


def close(a, b):
    return all(abs(x - y) < 1e-6 for x, y in zip(a, b))


def test_a_point_on_the_grid_follows_moves_and_turns_and_undo(building):
    c = building.point_at("C1", "Col.2+350", "Row.3")
    assert c.kind == "point" and c.references == ["Col.2+350", "Row.3"]
    assert close(c.position, (12350, 15000, 0)) and not c.broken

    building["OC"].position = (1000, 0, 500)
    assert close(c.position, (13350, 15000, 500))
    building["LX"].vector = (0, -1, 0)          # parallel to the rows: the faces no longer meet
    assert c.broken and "parallel" in c.broken_reason
    assert close(c.position, (13350, 15000, 500))
    building.undo()
    assert not c.broken and c.broken_reason == ""
    assert close(building["LX"].vector, (1, 0, 0))
    building.undo()
    assert close(c.position, (12350, 15000, 0))
    assert building["LY"].position == (0, 0, 0) and building["OC"].vector is None


def test_a_point_on_the_grid_is_saved_with_its_references(building, folder):
    building.point_at(None, "Col.5", "Row.1")
    building.save(folder / "grid.json")
    again = gridset.open(folder / "grid.json")
    point = [f for f in again.features if f.references][0]
    assert point.references == ["Col.5", "Row.1"] and close(point.position, (30000, 5000, 0))


REFUSALS = [
    (lambda d: d.point_at("P", "Col.1", "Col.2"), gridset.UsageError, "are parallel"),
    (lambda d: d.point_at("P", "Col.9", "Row.1"), gridset.UsageError, 'unknown face "Col.9"'),
    (lambda d: d.point_at("P", "Col.1", 3), TypeError, "grid references must be texts"),
    (lambda d: setattr(d["LX"], "vector", (0, 0, 0)), gridset.UsageError, "must be finite and not null"),
    (lambda d: setattr(d["OC"], "position", (1, 2)), TypeError, "position must be three numbers"),
    (lambda d: setattr(d["OC"], "vector", (1, 0, 0)), gridset.UsageError, "has no vector of its own"),
]


@pytest.mark.parametrize("call, error, message", REFUSALS)
def test_refusals_say_why_and_change_nothing(building, call, error, message):
    before = [(f.name, f.position, f.vector) for f in building.features]
    with pytest.raises(error, match=message):
        call(building)
    assert [(f.name, f.position, f.vector) for f in building.features] == before


def test_moves_are_refused_while_a_command_runs(building):
    building.create_grid_set()
    with pytest.raises(gridset.RefusedError, match="while a command runs"):
        building["OC"].position = (1, 0, 0)
    with pytest.raises(gridset.RefusedError, match="while a command runs"):
        building.point_at("P", "Col.1", "Row.1")

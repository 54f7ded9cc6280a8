# The tree's actions from Python: delete, hide and show, a grid set's bubbles, dimension chain
# and labels. Each is one step of the document's undo, is kept by a save, and is refused as the
# workbench refuses it.
import gridset
import pytest


def make_grid(doc):
    cmd = doc.create_grid_set()
    cmd.pick("X")
    cmd.pick("O")
    cmd.set("_FrmCartRegPriSub/SpnSpacing", 100)
    cmd.set("_FrmCartRegNbFaces/SpnNbFacesAftOrg", 2)
    return cmd.ok()


def hide_grid(doc):
    doc.hide(doc.grid_sets[0])


def hide_point_by_property(doc):
    doc["O"].hidden = True


def show_hidden_line(doc):
    doc.show("Z")


def bubbles_start(doc):
    doc.grid_sets[0].bubbles = "start"


def bubbles_none(doc):
    doc.grid_sets[0].bubbles = "none"


def dimensions_on(doc):
    doc.grid_sets[0].dimensions = True


def labels_letters(doc):
    doc.grid_sets[0].set_labels("letters", start="B", descending=True, prefix="C-")


def labels_given(doc):
    doc.grid_sets[0].set_labels("given", names=["South", "b", "c", "d", "North"])


# (action, what it changes as read back from the model, value before, value after)
ACTIONS = [
    (hide_grid, lambda d: d.grid_sets[0].hidden, False, True),
    (hide_point_by_property, lambda d: d["O"].hidden, False, True),
    (show_hidden_line, lambda d: d["Z"].hidden, True, False),
    (bubbles_start, lambda d: d.grid_sets[0].bubbles, "both", "start"),
    (bubbles_none, lambda d: d.grid_sets[0].bubbles, "both", "none"),
    (dimensions_on, lambda d: d.grid_sets[0].dimensions, False, True),
    (labels_letters, lambda d: d.grid_sets[0].labels, ["Grid.-2", "Grid.-1", "Grid.0", "Grid.1", "Grid.2"],
     ["C-F", "C-E", "C-D", "C-C", "C-B"]),
    (labels_given, lambda d: d.grid_sets[0].labels, ["Grid.-2", "Grid.-1", "Grid.0", "Grid.1", "Grid.2"],
     ["South", "b", "c", "d", "North"]),
]


@pytest.mark.parametrize("action, read, before, after", ACTIONS, ids=[a[0].__name__ for a in ACTIONS])
def test_an_action_is_undone_redone_and_saved(site, folder, action, read, before, after):
    make_grid(site)
    site.hide("Z")                     # the line show_hidden_line shows again
    assert read(site) == before
    action(site)
    assert read(site) == after
    site.undo()
    assert read(site) == before
    site.redo()
    assert read(site) == after

    site.save(folder / "site.json")
    again = gridset.open(folder / "site.json")
    assert read(again) == after
    # Nothing else moved: the grid set keeps its faces and links.
    grid = again.grid_sets[0]
    assert [f[1] for f in grid.faces] == [-200, -100, 0, 100, 200]
    assert grid.origin.name == "O" and grid.direction.name == "X"


def test_setting_what_is_already_so_adds_no_step(site):
    grid = make_grid(site)
    grid.bubbles = "start"
    grid.bubbles = "start"
    grid.dimensions = False
    site.show(grid)
    site.undo()                        # the one real step: the bubbles
    assert grid.bubbles == "both"
    site.undo()                        # then the grid set's creation
    assert not grid.in_document


def test_delete_is_undone_and_saved(site, folder):
    z = site["Z"]
    site.delete(z)
    assert not z.in_document and "Z" not in site
    site.undo()
    assert z.in_document and site["Z"] == z
    site.redo()
    assert "Z" not in site
    site.save(folder / "site.json")
    again = gridset.open(folder / "site.json")
    assert [f.name for f in again.features] == ["O", "X", "Ground"]


def test_a_used_point_is_deleted_only_when_forced(site):
    grid = make_grid(site)
    o = site["O"]
    with pytest.raises(gridset.RefusedError, match=f"O is used by {grid.name}, which will lose it"):
        site.delete(o)
    assert o.in_document and grid.origin == o
    site.delete(o, force=True)
    assert not o.in_document and grid.origin is None
    site.undo()
    assert grid.origin == o and site["O"] == o


def test_a_line_a_direction_uses_is_refused_too(site):
    grid = make_grid(site)
    with pytest.raises(gridset.RefusedError, match=f"X is used by {grid.name}"):
        site.delete("X")
    assert grid.direction.name == "X"


def while_a_command_runs(action):
    def call(doc):
        doc.create_grid_set()
        action(doc)
    return call


# (call, error, what the message says)
REFUSALS = [
    (lambda d: d.delete("nothing"), gridset.UsageError, 'no feature is named "nothing"'),
    (lambda d: d.hide("nothing"), gridset.UsageError, 'no feature is named "nothing"'),
    (lambda d: d.show("nothing"), gridset.UsageError, 'no feature is named "nothing"'),
    (lambda d: setattr(d.grid_sets[0], "bubbles", "top"), gridset.UsageError,
     'bubbles takes both, start, end or none, not "top"'),
    (lambda d: setattr(d.grid_sets[0], "bubbles", ""), gridset.UsageError, "bubbles takes both"),
    (lambda d: setattr(d.grid_sets[0], "bubbles", None), TypeError, "bubbles must be a text"),
    (lambda d: setattr(d.grid_sets[0], "dimensions", "on"), TypeError, "dimensions must be True or False"),
    (lambda d: setattr(d["O"], "hidden", 1), TypeError, "hidden must be True or False"),
    (lambda d: d.delete(42), TypeError, "a feature or its name"),
    (lambda d: d.delete("O"), gridset.RefusedError, "O is used by"),
    (while_a_command_runs(lambda d: d.delete("Z")), gridset.RefusedError, "while a command runs"),
    (while_a_command_runs(lambda d: d.delete("O", force=True)), gridset.RefusedError, "while a command runs"),
    (while_a_command_runs(lambda d: d.hide("Z")), gridset.RefusedError, "while a command runs"),
    (while_a_command_runs(lambda d: d.rename("Z", "Up")), gridset.RefusedError, "while a command runs"),
    (while_a_command_runs(lambda d: d.show("Z")), gridset.RefusedError, "while a command runs"),
    (while_a_command_runs(lambda d: setattr(d.grid_sets[0], "bubbles", "end")), gridset.RefusedError,
     "while a command runs"),
    (while_a_command_runs(lambda d: setattr(d.grid_sets[0], "dimensions", True)), gridset.RefusedError,
     "while a command runs"),
    (lambda d: d.grid_sets[0].set_labels("numbers", start="B"), gridset.UsageError,
     'numbers start from a whole number'),
    (lambda d: d.grid_sets[0].set_labels("cursive"), gridset.UsageError, 'unknown label style "cursive"'),
    (lambda d: d.grid_sets[0].set_labels("given", names=["a", "b"]), gridset.UsageError,
     "2 names for 5 faces"),
    (lambda d: d.grid_sets[0].set_labels("numbers", width=0), gridset.UsageError, "the width is a whole number"),
    (lambda d: d.grid_sets[0].set_labels("letters", start=1.5), TypeError, "start must be a text or a whole number"),
    (while_a_command_runs(lambda d: d.grid_sets[0].set_labels("letters")), gridset.RefusedError,
     "while a command runs"),
]


@pytest.mark.parametrize("call, error, message", REFUSALS)
def test_refusals_change_nothing(site, call, error, message):
    grid = make_grid(site)

    def model():
        return ([(f.name, f.hidden) for f in site.features], grid.bubbles, grid.dimensions, grid.origin, grid.labels)

    before = model()
    try:
        with pytest.raises(error, match=message):
            call(site)
    finally:
        if site.command is not None:
            site.command.cancel()
    assert model() == before
    # The last step of the undo is still the grid set's creation.
    site.undo()
    assert not grid.in_document


def test_a_deleted_feature_is_not_taken_for_another_of_its_name(site):
    p = site.point("P", 1, 2, 3)
    site.delete(p)
    site.point("P", 4, 5, 6)
    for call in (site.delete, site.hide, site.show):
        with pytest.raises(gridset.UsageError, match="P is not in this document"):
            call(p)
    assert site["P"].in_document and not site["P"].hidden

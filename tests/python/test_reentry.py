# Calls into the module from inside the host's own actions: a message box's handler while the
# command imports a value file, an export's progress while the writer walks the faces. What
# would change a document or the command is refused; reading is allowed; an error raised there
# ends the action the cautious way and reaches the caller.
import gridset
import pytest

from conftest import make_grid


def importing(site, folder, handler):
    """Starts an irregular import of a value file whose second record makes the host ask."""
    values = folder / "bad.tsv"
    values.write_text("0\tA\nten\tA\n20\tA\n")
    cmd = site.create_grid_set()
    cmd.pick("X")
    cmd.pick("O")
    cmd.mode(4)
    gridset.Document.set_message_handler(handler)
    try:
        cmd.click("_FrmCartIrreg/PshFileBrowse")
        cmd.choose(values)
    finally:
        gridset.Document.set_message_handler(None)
    return cmd


CHANGES = {
    "cancel": lambda d, f: d.command.cancel(),
    "mode": lambda d, f: d.command.mode(0),
    "new document": lambda d, f: gridset.Document(),
    "create": lambda d, f: d.create_grid_set(),
    "open": lambda d, f: gridset.open(f / "none.json"),
    "undo": lambda d, f: d.undo(),
    "point": lambda d, f: d.point("P", 1, 2, 3),
    "handler": lambda d, f: gridset.Document.set_message_handler(None),
}


@pytest.mark.parametrize("change", CHANGES.values(), ids=CHANGES.keys())
def test_a_handler_may_not_change_the_host_while_its_box_is_shown(site, folder, change):
    outcomes = []

    def handler(box):
        try:
            change(site, folder)
            outcomes.append("ran")
        except gridset.RefusedError as error:
            outcomes.append(str(error))
        return "go-on"

    cmd = importing(site, folder, handler)
    assert len(outcomes) == 1 and "message box is being answered" in outcomes[0]
    # The import went on with the file's values: the command is as the handler found it.
    assert cmd.state == "State02" and "P" not in site
    assert [p for _, p, _ in cmd.ok().faces] == [0, 20]


def test_a_handler_may_read(site, folder):
    seen = []

    def handler(box):
        seen.append((box["kind"], box["buttons"], site.command.state, [f.name for f in site.features]))
        return "go-on"

    importing(site, folder, handler).cancel()
    assert seen == [("warning", 2, "State02", ["O", "X", "Z", "Ground", "Grid Set.1"])]


@pytest.mark.parametrize("raised", [KeyboardInterrupt, SystemExit, ZeroDivisionError])
def test_what_a_handler_raises_stops_the_import_and_reaches_the_caller(site, folder, raised):
    def handler(box):
        raise raised()

    with pytest.raises(raised):
        importing(site, folder, handler)
    warning = [box for box in site.messages if box.kind == "warning"][-1]
    assert warning.answer == 2  # the cautious button: stop
    site.command.cancel()


def test_a_handler_answer_that_is_no_button_is_a_value_error(site, folder):
    with pytest.raises(ValueError, match="first button"):
        importing(site, folder, lambda box: "maybe")
    site.command.cancel()


def crossing(doc):
    doc.line("Y", 0, 0, 0, 0, 1, 0)
    make_grid(doc, "X", count=50)
    make_grid(doc, "Y", count=50)


@pytest.mark.parametrize("kind", ["step", "ifc"])
def test_a_progress_that_changes_the_document_is_refused_and_keeps_the_old_file(site, folder, kind):
    crossing(site)
    target = folder / f"old.{kind}"
    target.write_text("old")
    refusals = []

    def progress(done, total):
        try:
            site.undo()
        except gridset.RefusedError as error:
            refusals.append(str(error))
            raise

    with pytest.raises(gridset.RefusedError, match="an export is running"):
        if kind == "step":
            site.grid_sets[0].export_step(target, progress=progress)
        else:
            site.export_ifc(target, progress=progress)
    assert len(refusals) == 1 and target.read_text() == "old"
    assert len(site.grid_sets) == 2 and len(site.grid_sets[1].faces) == 101


def test_an_export_from_a_progress_keeps_its_own_errors(site, folder):
    grid = make_grid(site, count=50)
    inner = []

    def failing(done, total):
        raise ZeroDivisionError("inner")

    def progress(done, total):
        if not inner:
            with pytest.raises(ZeroDivisionError, match="inner"):
                grid.export_step(folder / "inner.stp", progress=failing)
            inner.append(done)

    grid.export_step(folder / "outer.stp", progress=progress)
    assert inner == [0] and (folder / "outer.stp").exists() and not (folder / "inner.stp").exists()


class NoTruth:
    def __bool__(self):
        raise ValueError("stop here")


@pytest.mark.parametrize("raised", [KeyboardInterrupt, ValueError, NoTruth])
def test_what_a_progress_raises_cancels_the_export_and_reaches_the_caller(site, folder, raised):
    grid = make_grid(site, count=50)
    target = folder / "old.stp"
    target.write_text("old")
    calls = []

    def progress(done, total):
        calls.append(done)
        if done > 0:
            if raised is NoTruth:
                return NoTruth()  # an answer that is neither true nor false
            raise raised("stop here")

    with pytest.raises(ValueError if raised is NoTruth else raised, match="stop here"):
        grid.export_step(target, progress=progress)
    assert target.read_text() == "old" and len(calls) == 2
    grid.export_step(target, progress=lambda done, total: None)
    assert target.read_text().startswith("ISO-10303-21;")

# The panel read back as a user sees it: values, texts, rows, ticks, what is greyed out, the
# status bar's prompt and why OK is off; and the actions it does not take are errors, never
# silent.
import gridset
import pytest


def test_an_edition_reads_back_the_grid_set(site):
    made = site.regular("X", "O", 1250, before=1, after=2, prefix="Col", secondary=(2, "Main"))
    cmd = site.edit(made)
    assert cmd.value("_FrmCartRegPriSub/SpnSpacing") == 1250
    assert cmd.text("_FrmCartRegPriSub/SpnSpacing") == "1250mm"
    assert (cmd.value("_FrmCartRegNbFaces/SpnNbFacesBfrOrg"), cmd.value("_FrmCartRegNbFaces/SpnNbFacesAftOrg")) == (1, 2)
    assert cmd.text("_FrmCartRegPriSub/EdtPrimNaming") == "Col"
    assert cmd.checked("_FrmCartRegSecSub/ChkEnable") and cmd.text("_FrmCartRegSecSub/EdtPrefix") == "Main"
    assert cmd.text("FrmCommon/CmbCreationMode") == "Regular asymmetric"
    assert cmd.text("FrmCommon/SelOrg/Field") == "O" and cmd.text("FrmCommon/FrmDirection/SelDir/Field") == "X"
    assert cmd.rows("_FrmCartSemiReg/MultiList") == [("0", "-1", "1250mm", "0mm", "-1250mm"),
                                                     ("0", "2", "1250mm", "0mm", "2500mm")]
    spacing = cmd.widget("_FrmCartRegPriSub/SpnSpacing")
    assert (spacing["kind"], spacing["visible"], spacing["sensitive"]) == ("value", True, True)
    assert cmd.ok_enabled and cmd.why_not_ok is None
    assert cmd.prompt  # the status bar's text of the edition's state
    cmd.cancel()
    assert cmd.prompt == ""


def test_modes_by_number_or_by_name(site):
    cmd = site.create_grid_set()
    cmd.pick("X")
    cmd.pick("O")
    assert cmd.modes == ["Regular symmetric", "Regular asymmetric", "Semi-regular", "Irregular symmetric",
                         "Irregular asymmetric"]
    cmd.mode("regular ASYMMETRIC")
    assert cmd.text("FrmCommon/CmbCreationMode") == "Regular asymmetric"
    cmd.mode(3)
    assert cmd.visible("_FrmCartIrreg/PshFileBrowse") and not cmd.visible("_FrmCartRegPriSub/SpnSpacing")
    assert not cmd.ok_enabled
    assert cmd.why_not_ok == cmd.prompt == "Choose a value file with Browse: its positions give the faces"
    with pytest.raises(gridset.RefusedError, match="^OK is off: Choose a value file with Browse"):
        cmd.ok()
    cmd.cancel()


def test_the_prompt_follows_the_states_and_a_pick_not_taken_says_why(site):
    cmd = site.create_grid_set()
    assert cmd.prompt.startswith("Select a line or a plane for the direction")
    with pytest.raises(gridset.RefusedError, match="^O cannot give the direction: select a line or a plane"):
        cmd.pick("O")
    assert cmd.state == "State00"
    cmd.pick("X")
    assert cmd.prompt == "Select a point for the origin"
    with pytest.raises(gridset.RefusedError, match="^Z cannot be the origin: select a point"):
        cmd.pick(site["Z"])
    cmd.pick("O")
    assert cmd.state == "State02"
    cmd.cancel()


@pytest.mark.parametrize("path, value, match", [
    ("_FrmCartRegPriSub/SpnSpacing", -5, "a spacing is a positive length"),
    ("_FrmCartRegPriSub/SpnSpacing", 0, "a spacing is a positive length"),
    ("_FrmCartRegPriSub/SpnSpacing", "-2m", "a spacing is a positive length"),
    ("_FrmCartRegNbFaces/SpnNbFacesAftOrg", -1, "it takes 0 to 5e"),
    ("_FrmCartRegNbFaces/SpnNbFacesAftOrg", 10**8, "it takes 0 to 5e"),
])
def test_a_value_the_widget_does_not_take_is_a_value_error_and_changes_nothing(site, path, value, match):
    cmd = site.create_grid_set()
    cmd.pick("X")
    cmd.pick("O")
    cmd.mode(1)
    before = cmd.widget(path)
    with pytest.raises(ValueError, match=f"^{path} does not take .*{match}"):
        cmd.set(path, value)
    assert cmd.widget(path) == before
    cmd.cancel()


def test_reading_a_widget_of_another_kind_or_none(site):
    cmd = site.create_grid_set()
    with pytest.raises(gridset.UsageError, match="holds no value: it is a button"):
        cmd.value("FrmCommon/PshRevDir")
    with pytest.raises(gridset.UsageError, match="no widget"):
        cmd.text("FrmCommon/Nothing")
    cmd.cancel()
    with pytest.raises(gridset.UsageError):
        cmd.widget("FrmCommon/PshRevDir")

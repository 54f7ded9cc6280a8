/*
 * Drives parameter editors the way a frame and its user would. Each test makes a volatile
 * parameter, obtains an editor for it through the parameter's own frame interface, and then acts
 * on one side and looks at the other. Changes to the parameter must reach the editor's text, value
 * and events, while typed text and arrow clicks must reach the parameter, held within its spin
 * range. The fixture owns the parent frame, and the editors live as long as that frame does.
 */
#include "VORDlgFrame.h"
#include "VORExtremeScaleServices.h"
#include "VORIKvxParamFrame.h"
#include "VORParmDictionary.h"
#include "knowledge/VORKvxParmEditor.h"
#include "VORHostStateGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Records the user's changes told to the editor's publisher.
class PublisherRecorder : public VORIParmPublisher {
public:
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (out && Offer<VORIParmPublisher>(this, iid, out)) return VOR_S_OK;
    return VORBaseUnknown::QueryInterface(iid, out);
  }
  // The bare pointer holds no reference. Counting the entries is fine at any time, but using one
  // needs the parameter to be still alive.
  void ParmModifiedByUser(VORIKvxParm* parm) override { told.push_back(parm); }
  std::vector<VORIKvxParm*> told;
};

// Counts one event kind of a widget.
struct EventCounter {
  // The counter's own address is both the subscription key and what the callback captures, so a
  // counter must not be copied or moved. It must also go before its widget, which holds for locals
  // of a test because the fixture releases the frame later.
  EventCounter(VORDialog* widget, const char* event) : widget_(widget) {
    widget_->GetEventPublisher().Subscribe(this, event, [this](VORCallbackManager*, const char*, void*, VORCBArg) { ++count; }, nullptr);
  }
  ~EventCounter() { widget_->GetEventPublisher().RemoveAllCallbacksOf(this); }
  int count = 0;

private:
  VORDialog* widget_;
};

class ParmEditor : public testing::Test {
protected:
  ParmEditor() : frame_(new VORDlgFrame(nullptr, "_FrmTest", 0)) {}
  // The frame is given up through Release, not delete, and takes its editors with it. Tests
  // therefore never free an editor themselves.
  ~ParmEditor() override { frame_->Release(); }

  // The failed expectations here do not stop the test, and a null pointer may come back. The
  // publisher may be left out when a test has no interest in user changes.
  VORKvxParmEditor* MakeEditor(const VORIKvxParm_var& parm, int style, const char* name,
                               const VORIParmPublisher_var& publisher = VORIParmPublisher_var()) {
    VORIKvxParamFrame_var maker(parm);
    EXPECT_TRUE(maker);
    VORDialog* editor = maker ? maker->CreateEditor(publisher, frame_, style, name) : nullptr;
    EXPECT_NE(editor, nullptr);
    return dynamic_cast<VORKvxParmEditor*>(editor);
  }

  // Each flag says whether the bound before it counts. Spin(1.0, 0.0, 1, 1.0, 0) means a step of 1
  // and a minimum of 0; its maximum of 1.0 is ignored.
  static VORIKvxSpinSettings_var Spin(double step, double minimum, int hasMinimum, double maximum, int hasMaximum) {
    VORIKvxSpinSettings_var settings = VORParmDictionary::GetVolatileFactory()->CreateSpinSettings();
    settings->SetSpinStep(step);
    settings->SetSpinRange(minimum, hasMinimum, maximum, hasMaximum);
    return settings;
  }

  // Declared ahead of the frame so that it is built first and destroyed after the destructor body
  // has released the frame and its editors.
  VORHostStateGuard guard_;
  VORDlgFrame* frame_;
};

const int CountStyle = VORKvxNoFormula | VORKvxWithSpinner | VORKvxNoRename | VORKvxNoLabel;

TEST_F(ParmEditor, IsAWidgetOfItsParentNamedAsAsked) {
  VORIKvxParm_var count = VORParmDictionary::GetVolatileFactory()->CreateInteger("PriSubNbAft", 0);
  VORKvxParmEditor* editor = MakeEditor(count, CountStyle, "SpnNbFacesAftOrg");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(frame_->FindChild("SpnNbFacesAftOrg"), editor);
  EXPECT_EQ(editor->GetFather(), frame_);
  EXPECT_TRUE(editor->HasSpinner());
  EXPECT_TRUE(editor->GetLabelText().IsEmpty());
  EXPECT_TRUE(editor->GetParm() == count);
  EXPECT_TRUE(editor->IsAKindOf("VORDialog"));

  VORIKvxParamFrame_var maker(count);
  // An editor needs a parent: without one the result is null, even though the parameter is valid.
  EXPECT_EQ(maker->CreateEditor(VORIParmPublisher_var(), nullptr, 0, "Orphan"), nullptr);
  VORKvxParmEditor* labelled = MakeEditor(count, 0, "Labelled");
  // With no style flags the label is shown and takes the parameter's name, and there is no
  // spinner.
  EXPECT_EQ(labelled->GetLabelText().str(), "PriSubNbAft");
  EXPECT_FALSE(labelled->HasSpinner());
}

TEST_F(ParmEditor, ShowsLengthsInTheCurrentUnitReadAnewEachTime) {
  VORIKvxParm_var spacing = VORExtremeScaleServices::CreateVolatileLength(VORBaseUnknown_var(), "Spacing", 0.0125);
  VORKvxParmEditor* editor = MakeEditor(spacing, VORKvxWithSpinner | VORKvxNoLabel, "SpnSpacing");
  // The value is in millimetres and does not depend on the display unit; only the text does.
  EXPECT_DOUBLE_EQ(editor->GetValue(), 12.5);
  struct Case {
    const char* unit;
    const char* text;
  } cases[] = {{"mm", "12.5mm"}, {"cm", "1.25cm"}, {"m", "0.0125m"}, {"in", "0.492125984in"}, {"ft", "0.0410104987ft"}};
  for (const Case& c : cases) {
    VORSettings::Current().unit = c.unit;
    // The editor is not told that the setting changed, so it has to look the unit up each time its
    // text is asked for. In inches, 12.5 / 25.4 gives 0.492125984.
    EXPECT_EQ(editor->GetText().str(), c.text);
  }
  VORIKvxParm_var count = VORParmDictionary::GetVolatileFactory()->CreateInteger("N", 5);
  EXPECT_EQ(MakeEditor(count, CountStyle, "SpnStep")->GetText().str(), "5");
}

TEST_F(ParmEditor, MirrorsTheParameterOncePerRealChange) {
  VORIKvxParm_var count = VORParmDictionary::GetVolatileFactory()->CreateInteger("PriSubNbBfr", 0);
  VORKvxParmEditor* editor = MakeEditor(count, CountStyle, "SpnNbFacesBfrOrg");
  EventCounter values(editor, VORDialog::ValueChanged);
  EventCounter texts(editor, VORDialog::TextChanged);
  count->ValuateInteger(4);
  EXPECT_EQ(editor->GetText().str(), "4");
  EXPECT_EQ(editor->GetValue(), 4.0);
  // Giving the value it already has must stay silent, so both counters remain at 1.
  count->ValuateInteger(4);
  EXPECT_EQ(values.count, 1);
  EXPECT_EQ(texts.count, 1);

  // The count frames give the spin settings after making the editor.
  EventCounter ranges(editor, VORDialog::RangeChanged);
  VORIKvxSpinSettings_var settings = Spin(1.0, 0.0, 1, 1.0, 0);
  count->SetSpinSettings(settings);
  // Giving the same settings object a second time is no change of range and raises no second
  // event.
  count->SetSpinSettings(settings);
  EXPECT_EQ(ranges.count, 1);
  EXPECT_TRUE(editor->HasMinimum());
  // The value 4 already lies above the new minimum of 0, so the new range does not move it.
  EXPECT_EQ(values.count, 1);
}

TEST_F(ParmEditor, TypedTextValuatesTheParameterWithinItsRange) {
  VORSettings::Current().unit = "mm";
  VORIKvxParm_var spacing = VORExtremeScaleServices::CreateVolatileLength(VORBaseUnknown_var(), "Spacing", 0.0);
  spacing->SetSpinSettings(Spin(1.0, 0.0, 1, 1.0, 0));
  auto publisher = VORNew<VORIParmPublisher, PublisherRecorder>();
  // Borrowed from the publisher handle, which must stay in scope for as long as the recorder is
  // read.
  auto* recorder = static_cast<PublisherRecorder*>(publisher.get());
  VORKvxParmEditor* editor = MakeEditor(spacing, VORKvxWithSpinner | VORKvxNoLabel, "SpnSpacing", publisher);
  struct Case {
    const char* unit;
    const char* typed;
    VORStatus status;
    double millimetres;  // afterwards
  } cases[] = {
      {"mm", "25", VOR_S_OK, 25.0},         {"mm", "0.5in", VOR_S_OK, 12.7},  {"cm", "3", VOR_S_OK, 30.0},
      {"in", "1", VOR_S_OK, 25.4},          {"mm", "-5", VOR_S_OK, 0.0},      // below the minimum: the minimum
      {"mm", "abc", VOR_E_INVALIDARG, 0.0}, {"mm", "", VOR_E_INVALIDARG, 0.0}, {"mm", "2 furlongs", VOR_E_INVALIDARG, 0.0},
      {"m", "1.5", VOR_S_OK, 1500.0},
  };
  std::size_t told = 0;
  // The cases share one parameter and build on each other. The refused texts expect 0 because the
  // -5 before them was raised to the minimum, so reordering the rows changes the expected values.
  for (const Case& c : cases) {
    VORSettings::Current().unit = c.unit;
    EXPECT_EQ(editor->TypeText(c.typed), c.status) << c.typed;
    EXPECT_NEAR(editor->GetValue(), c.millimetres, 1e-9) << c.typed;
    EXPECT_NEAR(spacing->Value()->AsReal(), c.millimetres / 1000.0, 1e-12) << c.typed;
    // The publisher hears of accepted texts only. A text that is moved to the minimum still counts
    // as accepted.
    if (c.status == VOR_S_OK) ++told;
    EXPECT_EQ(recorder->told.size(), told) << c.typed;
  }

  VORIKvxParm_var count = VORParmDictionary::GetVolatileFactory()->CreateInteger("N", 3);
  count->SetSpinSettings(Spin(1.0, 0.0, 1, 1.0, 0));
  VORKvxParmEditor* counts = MakeEditor(count, CountStyle, "SpnCount");
  // A count takes whole numbers only: 2.5 is refused, not rounded, and the last text is too large
  // for an int.
  for (const char* refused : {"2.5", "x", "3x", "", "99999999999"}) {
    EXPECT_EQ(counts->TypeText(refused), VOR_E_INVALIDARG) << refused;
    EXPECT_EQ(count->Value()->AsInteger(), 3) << refused;
  }
  EXPECT_EQ(counts->TypeText(" 7 "), VOR_S_OK);
  EXPECT_EQ(count->Value()->AsInteger(), 7);
  // A number below the range is not an error: the text is accepted and the count becomes 0.
  EXPECT_EQ(counts->TypeText("-2"), VOR_S_OK);
  EXPECT_EQ(count->Value()->AsInteger(), 0);
}

TEST_F(ParmEditor, ArrowsStepByTheSpinStepAndStopAtTheBounds) {
  VORIKvxParm_var count = VORParmDictionary::GetVolatileFactory()->CreateInteger("PriSubNbAft", 2);
  count->SetSpinSettings(Spin(1.0, 0.0, 1, 1.0, 0));  // what the count frames ask for
  VORKvxParmEditor* editor = MakeEditor(count, CountStyle, "SpnNbFacesAftOrg");
  EventCounter values(editor, VORDialog::ValueChanged);
  EXPECT_EQ(editor->StepBy(3), VOR_S_OK);
  EXPECT_EQ(count->Value()->AsInteger(), 5);
  // Five clicks bring the count from 5 to 0 and the other five have no effect, yet the call as a
  // whole succeeds.
  EXPECT_EQ(editor->StepBy(-10), VOR_S_OK);
  EXPECT_EQ(count->Value()->AsInteger(), 0);
  EXPECT_EQ(values.count, 3 + 5) << "each click that moved the value is one change, clicks at the bound none";
  EXPECT_TRUE(editor->HasMinimum());
  EXPECT_FALSE(editor->HasMaximum());
  EXPECT_EQ(editor->GetMinimum(), 0.0);

  // A length steps in millimetres, whatever unit it is shown in.
  VORSettings::Current().unit = "in";
  VORIKvxParm_var spacing = VORExtremeScaleServices::CreateVolatileLength(VORBaseUnknown_var(), "Spacing", 0.01);
  spacing->SetSpinSettings(Spin(0.5, 0.0, 1, 11.0, 1));
  VORKvxParmEditor* lengths = MakeEditor(spacing, VORKvxWithSpinner | VORKvxNoLabel, "SpnSpacing");
  EXPECT_EQ(lengths->StepBy(1), VOR_S_OK);
  EXPECT_DOUBLE_EQ(lengths->GetValue(), 10.5);
  // Four steps of 0.5 from 10.5 would reach 12.5, so the value stops at the maximum of 11.
  EXPECT_EQ(lengths->StepBy(4), VOR_S_OK);
  EXPECT_DOUBLE_EQ(lengths->GetValue(), 11.0);

  // Without spin settings: a step of 1 and no bounds.
  VORIKvxParm_var free = VORParmDictionary::GetVolatileFactory()->CreateInteger("F", 0);
  VORKvxParmEditor* unbounded = MakeEditor(free, CountStyle, "SpnFree");
  EXPECT_EQ(unbounded->StepBy(-2), VOR_S_OK);
  EXPECT_EQ(free->Value()->AsInteger(), -2);

  // Without a spinner there are no arrows.
  VORKvxParmEditor* plain = MakeEditor(free, VORKvxNoLabel, "EdtFree");
  EXPECT_EQ(plain->StepBy(1), VOR_E_FAIL);
  EXPECT_EQ(free->Value()->AsInteger(), -2);
}

TEST_F(ParmEditor, UserCannotReachAnInsensitiveOrHiddenEditor) {
  VORIKvxParm_var count = VORParmDictionary::GetVolatileFactory()->CreateInteger("N", 1);
  VORKvxParmEditor* editor = MakeEditor(count, CountStyle, "SpnN");
  editor->SetSensitivity(16);
  EXPECT_EQ(editor->TypeText("4"), VOR_E_FAIL);
  EXPECT_EQ(editor->StepBy(1), VOR_E_FAIL);
  EXPECT_EQ(editor->SetValue(4.0), VOR_E_FAIL);
  editor->SetSensitivity(8);
  // The visibility is changed on the parent, not on the editor, so the refusal shows that a hidden
  // frame blocks the editors inside it.
  frame_->SetVisibility(4);
  EXPECT_EQ(editor->TypeText("4"), VOR_E_FAIL);
  EXPECT_EQ(count->Value()->AsInteger(), 1);
  frame_->SetVisibility(2);
  // The same call failed above, so this success shows that the editor's state, not the value, was
  // the reason.
  EXPECT_EQ(editor->SetValue(4.0), VOR_S_OK);
  // A number that is not finite is refused as an argument, and the count keeps the 4 it was just
  // given.
  EXPECT_EQ(editor->SetValue(HUGE_VAL), VOR_E_INVALIDARG);
  EXPECT_EQ(count->Value()->AsInteger(), 4);
}

TEST_F(ParmEditor, OutlivesTheFramesHandleAndTheDeletedLiteral) {
  // Declared outside the block because the editor is used after the only handle the test has on
  // the parameter is gone.
  VORKvxParmEditor* editor = nullptr;
  {
    VORIKvxParm_var spacing = VORExtremeScaleServices::CreateVolatileLength(VORBaseUnknown_var(), "Spacing", 0.02);
    editor = MakeEditor(spacing, VORKvxWithSpinner, "SpnSpacing");
    // What a frame's destructor does before the toolkit destroys the editor.
    spacing->DeleteLiteralIfUnused();
  }
  // With its literal deleted the editor has nothing to show, and it must answer with an empty text
  // and failures instead of reaching for a missing value.
  EXPECT_TRUE(editor->GetText().IsEmpty());
  EXPECT_EQ(editor->TypeText("5"), VOR_E_FAIL);
  EXPECT_EQ(editor->StepBy(1), VOR_E_FAIL);
  // The editor is destroyed with its frame at the end of the test: the sanitizers check that
  // unsubscribing from the parameter is sound.
}

}  // namespace

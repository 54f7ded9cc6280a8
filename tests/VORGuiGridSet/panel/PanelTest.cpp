/*
 * Drives the whole panel through its public methods and through simulated user actions, and checks
 * the widgets, the computed planes and the notifications that come out. The fixture installs a
 * root handler that records what leaves the panel, so a test can tell events meant for the command
 * from those the panel deals with itself. Most tests take a panel that is already built and
 * arranged for one mode, set counts, spacing, prefixes or a file, and then read the result. The
 * mode chosen in the combo decides which frames are shown and which settings count. Planes come
 * back as parallel lists of positions and names.
 */
#include "panel/VORZELUIGridSetPanel.h"

#include "panel/VORZELUIGridSetFrameCartRegNbFaces.h"
#include "panel/VORZELUIGridSetFrameCartRegPriSub.h"
#include "panel/VORZELUIGridSetFrameCartRegSecSub.h"
#include "valuelists/VORZELUIGridSetFrameCartIrreg.h"
#include "valuelists/VORZELUIGridSetFrameCartSemiReg.h"

#include "PanelFakes.h"
#include "PanelTestSupport.h"

#include "VORApplicationFrame.h"
#include "VORDlgCheckButton.h"
#include "VORDlgCombo.h"
#include "VORDlgEditor.h"
#include "VORDlgLabel.h"
#include "VORDlgPushButton.h"
#include "VORDlgSelectorList.h"
#include "VORDlgStyles.h"
#include "VORGuiDlgSeparatorWithLabel.h"
#include "VORZELUIFrameDirection.h"
#include "VORZELUISelector.h"
#include "toolkit/VORUserActions.h"
#include "zelui/VORZELUIUserActions.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

using Panel = VORZELUIGridSetPanel;

// Shared by all the panel tests through the aliases below, which only group the test names. A new
// fixture object is made for each test, so the records start empty every time.
class PanelFixture : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    // Both the class name and the address are kept: the name shows which kind arrived, the address
    // whether it was the same instance again. The addresses are only compared, never followed. The
    // handler captures this fixture, so it must not be called once the fixture is gone.
    VORCommand::SetRootHandler([this](VORCommand*, VORNotification* notification) {
      atRoot.push_back(notification->IsA());
      instancesAtRoot.push_back(notification);
      return true;
    });
  }

  // Build is a separate step after construction and takes the direction as an untyped component.
  // The panel gets an empty grid set, because these tests only look at what it computes and shows.
  Panel* MakePanel(bool editMode = false) {
    VORDialog* window = VORApplicationFrame::GetFrame()->GetMainWindow();
    Panel* panel = new Panel(window, VORIZELGridSet_var());
    panel->Build(VORBaseUnknown_var(direction), editMode);
    return panel;
  }
  // A panel as the command leaves it after its set-up.
  Panel* MakeArrangedPanel(int mode, bool editMode = false) {
    // Setting the mode sends a notification even when the line does not change. The records are
    // cleared after it, so a test that follows sees only what it causes itself.
    Panel* panel = MakePanel(editMode);
    panel->SetCreationMode(mode);
    atRoot.clear();
    instancesAtRoot.clear();
    return panel;
  }

  int AtRoot(const std::string& name) const {
    int count = 0;
    for (const std::string& seen : atRoot) count += seen == name ? 1 : 0;
    return count;
  }

  std::string WriteValueFile(const std::string& name, const std::string& content) {
    const std::string path = testing::TempDir() + "/" + name;
    // Binary mode keeps the line ends as written. The temporary stream closes the file at the end
    // of the statement, so it is complete before the path is handed on.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  // The user browses for a value file and confirms it in the file box.
  void ChooseValueFile(Panel* panel, const std::string& path) {
    // A failed ASSERT leaves only this helper, not the test that called it. The caller goes on and
    // fails again at its own checks.
    auto* browse = ChildOf<VORDlgPushButton>(panel->GetIrregularFrame(), "PshFileBrowse");
    ASSERT_NE(browse, nullptr);
    ASSERT_GE(VORUserActions::Press(browse), 0);
    ASSERT_GE(VORUserActions::ChooseFile(VORUnicodeString(path)), 0);
  }

  // One direction serves every panel that a test makes.
  VORHandle<PanelFakeDirection> direction = VORHandle<PanelFakeDirection>::Adopt(new PanelFakeDirection());
  std::vector<std::string> atRoot;
  std::vector<VORNotification*> instancesAtRoot;
};

using PanelBuild = PanelFixture;
using PanelModes = PanelFixture;
using PanelPlanes = PanelFixture;
using PanelNames = PanelFixture;
using PanelButtons = PanelFixture;
using PanelNotifications = PanelFixture;
using PanelAccessors = PanelFixture;
using PanelLifecycle = PanelFixture;

// The two lists run in parallel: names[i] is the name of the plane at values[i].
struct Planes {
  std::vector<double> values;
  std::vector<std::string> names;
};

Planes PlanesOf(Panel* panel) {
  VORRawColldouble values;
  VORListValVORUnicodeString names;
  // Both lists start with an entry that is in no expected result. If GetValuesAndNames appended to
  // its arguments without emptying them first, every comparison of planes would fail.
  values.Append(123.0);
  names.Append("stale");
  panel->GetValuesAndNames(values, names);
  Planes planes{values.Items(), {}};
  for (const VORUnicodeString& name : names) planes.names.push_back(name.str());
  return planes;
}

// Building.

TEST_F(PanelBuild, WithoutFrameDirectionComponentThePanelStaysEmptyAndAnswersDefaults) {
  VORDialog* window = VORApplicationFrame::GetFrame()->GetMainWindow();
  Panel* panel = new Panel(window, VORIZELGridSet_var());
  // An empty direction offers no frame-direction component, and without one Build creates no child
  // at all, not even the common frame.
  panel->Build(VORBaseUnknown_var(), false);
  EXPECT_TRUE(panel->GetChildren().empty());
  EXPECT_EQ(panel->GetCreationMode(), RegularAsymmetric);
  EXPECT_FALSE(panel->IsSemiRegularMode());
  EXPECT_EQ(panel->GetNbFacesAftOrg(), -1);
  EXPECT_EQ(panel->GetNbFacesBfrOrg(), -1);
  EXPECT_EQ(panel->GetSpacing(), 0.0);
  EXPECT_FALSE(panel->IsSecondaryEnabled());
  EXPECT_EQ(panel->GetSecondaryStep(), -1);
  EXPECT_FALSE(panel->HasValueFile());
  const Planes planes = PlanesOf(panel);
  EXPECT_TRUE(planes.values.empty());
  EXPECT_TRUE(planes.names.empty());
  // Setters, selections and reactions meet nothing and do nothing.
  panel->SetCreationMode(RegularSymmetric);
  panel->SetSpacing(10.0);
  panel->SetNbFacesAftOrg(3);
  panel->SetSecondaryEnabled(true);
  panel->SetSecondaryStep(2.0);
  panel->SetPrefix(1, "P");
  panel->SelectDirection();
  panel->SelectOrigin();
  panel->ClearSelections();
  panel->SetOrigin(VORISpecObject_var());
  panel->SetDirection(VORISpecObject_var());
  EXPECT_TRUE(panel->GetChildren().empty());
  EXPECT_TRUE(atRoot.empty());
}

TEST_F(PanelBuild, CommonFrameHoldsItsWidgetsInTheirGridPlaces) {
  Panel* panel = MakePanel();
  EXPECT_EQ(panel->GetName(), VORString("_FrmGridSetPanel"));
  EXPECT_EQ(panel->GetStyle(), 0x5401100);
  VORDlgFrame* common = panel->GetCommonFrame();
  ASSERT_NE(common, nullptr);
  EXPECT_EQ(common->GetName(), VORString("FrmCommon"));
  EXPECT_EQ(common->GetStyle(), 0x80001);
  ASSERT_NE(panel->GetDirectionFrame(), nullptr);
  ASSERT_NE(panel->GetDirectionSelector(), nullptr);

  // Describes one widget and its cell in the common frame's grid. A style of -1 means that the
  // style is not compared, which is used for the direction frame, as is the null name.
  struct Place {
    VORDialog* widget;
    const char* name;
    int style, row, column, columns, justification;
  };
  const std::vector<Place> places = {
      {common->FindChild("LblCreationMode"), "LblCreationMode", 0, 0, 0, 1, 30},
      {common->FindChild("CmbCreationMode"), "CmbCreationMode", 0x40000, 0, 1, 2, 30},
      {common->FindChild("LblDir"), "LblDir", 0, 1, 0, 1, 30},
      {panel->GetDirectionFrame(), nullptr, -1, 1, 1, 1, 30},
      {common->FindChild("PshRevDir"), "PshRevDir", 0, 1, 2, 1, 126},
      {common->FindChild("LblOrg"), "LblOrg", 0, 2, 0, 1, 30},
      {common->FindChild("SelOrg"), "SelOrg", 0x80000, 2, 1, 1, 30},
  };
  for (const Place& p : places) {
    // The direction frame has no name in the table, so the trace gets a fixed text in place of the
    // null pointer.
    SCOPED_TRACE(p.name ? p.name : "direction frame");
    ASSERT_NE(p.widget, nullptr);
    EXPECT_EQ(p.widget->GetParent(), common);
    if (p.style >= 0) {
      EXPECT_EQ(p.widget->GetStyle(), p.style);
    }
    const VORDlgGridConstraints& grid = p.widget->GetGridConstraints();
    EXPECT_EQ(grid.row, p.row);
    EXPECT_EQ(grid.column, p.column);
    EXPECT_EQ(grid.columns, p.columns);
    EXPECT_EQ(grid.rows, 1);
    EXPECT_EQ(grid.justification, p.justification);
  }
  // Column 1 holds the combo, the direction frame and the origin field, so these take up the extra
  // width when the panel grows.
  EXPECT_TRUE(common->IsGridColumnResizable(1));
  EXPECT_EQ(common->FindChild("LblOrg")->GetTitle().str(), "Origin:");

  // The five mode frames are children of the panel itself.
  const std::vector<std::pair<VORDialog*, const char*>> frames = {
      {panel->GetPrimaryFrame(), "_FrmCartRegPriSub"},   {panel->GetNbFacesFrame(), "_FrmCartRegNbFaces"},
      {panel->GetSecondaryFrame(), "_FrmCartRegSecSub"}, {panel->GetSemiRegularFrame(), "_FrmCartSemiReg"},
      {panel->GetIrregularFrame(), "_FrmCartIrreg"}};
  // All five frames are built in advance, whatever the mode. Changing the mode later shows and
  // hides them and has nothing to create.
  for (const auto& [frame, name] : frames) {
    ASSERT_NE(frame, nullptr) << name;
    EXPECT_EQ(frame->GetParent(), panel);
    EXPECT_EQ(frame->GetName(), VORString(name));
    EXPECT_FALSE(frame->GetChildren().empty()) << name << " was not built";
  }
}

TEST_F(PanelBuild, SelectorsCarryTheirMenusAndLabelsAndTheDirectionIsSelected) {
  Panel* panel = MakePanel();
  VORZELUISelector* origin = panel->GetOriginSelector();
  ASSERT_NE(origin, nullptr);
  // The order counts as well as the content, since the entries are compared one by one by
  // position.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"VORZELWireframeCategory", "VORZELEndpointMenu"},   {"VORZELOperationsCategory", "VORZELExtractMenu"},
      {"VORZELOperationsCategory", "VORZELTesselateMenu"}, {"VORZELWireframeCategory", "VORZELExtremumMenu"},
      {"VORZELWireframeCategory", "VORZELIntersectMenu"},  {"VORZELWireframeCategory", "VORZELMidpointMenu"},
      {"VORZELWireframeCategory", "VORZELPointMenu"},      {"VORZELWireframeCategory", "VORZELProjectMenu"},
      {"VORZELWireframeCategory", "VORZELSRSPointMenu"}};
  const VORGuiContextualMenuData& menus = origin->GetContextualMenus();
  ASSERT_EQ(menus.Size(), static_cast<int>(expected.size()));
  // The menu data is indexed from 1 and the expected vector from 0, hence the i - 1.
  for (int i = 1; i <= menus.Size(); ++i) {
    EXPECT_EQ(menus[i].category.str(), expected[i - 1].first);
    EXPECT_EQ(menus[i].menu.str(), expected[i - 1].second);
    EXPECT_TRUE(menus[i].text1.IsEmpty());
  }
  EXPECT_EQ(origin->GetSecondStyle(), 0);
  EXPECT_EQ(origin->GetSelectorStyle(), 0);
  EXPECT_EQ(origin->GetViewStyle(), 0);
  EXPECT_EQ(origin->Get3DLabelText().str(), "Origin");

  VORZELUISelector* dir = panel->GetDirectionSelector();
  ASSERT_NE(dir, nullptr);
  EXPECT_TRUE(dir->GetContextualMenus().HoldsMenu("VORZELLineMenu"));
  EXPECT_TRUE(dir->GetContextualMenus().HoldsMenu("VORZELPlaneMenu"));
  EXPECT_EQ(dir->Get3DLabelText().str(), "Direction");

  // Build leaves the direction selected. After that, selecting one of the two fields always
  // deselects the other, and ClearSelections leaves neither selected.
  EXPECT_TRUE(panel->GetDirectionFrame()->IsSelected());
  EXPECT_FALSE(origin->IsSelected());
  panel->SelectOrigin();
  EXPECT_FALSE(panel->GetDirectionFrame()->IsSelected());
  EXPECT_TRUE(origin->IsSelected());
  panel->ClearSelections();
  EXPECT_FALSE(panel->GetDirectionFrame()->IsSelected());
  EXPECT_FALSE(origin->IsSelected());
  panel->SelectDirection();
  EXPECT_TRUE(panel->GetDirectionFrame()->IsSelected());

  VORISpecObject_var point = VORNew<VORISpecObject, PanelFakeFeature>(VORString("Point.1"));
  panel->SetOrigin(point);
  // The selector has to hold the same feature and also show its name in the field.
  EXPECT_TRUE(origin->GetFeature() == point);
  EXPECT_EQ(origin->GetEditor()->GetFieldText().str(), "Point.1");
}

TEST_F(PanelBuild, ComboOffersFiveModesInCreationAndThreeInEdition) {
  const std::vector<std::string> english = {"Regular symmetric", "Regular asymmetric", "Semi-regular",
                                            "Irregular symmetric", "Irregular asymmetric"};
  // Edition offers the first three lines of the same list, so line numbers mean the same modes in
  // both cases. The two irregular modes are absent there.
  for (bool edit : {false, true}) {
    SCOPED_TRACE(edit ? "edition" : "creation");
    Panel* panel = MakePanel(edit);
    VORDlgCombo* combo = panel->GetCreationModeCombo();
    ASSERT_NE(combo, nullptr);
    const int lines = edit ? 3 : 5;
    ASSERT_EQ(combo->GetLineCount(), lines);
    for (int line = 0; line < lines; ++line) EXPECT_EQ(combo->GetLine(line).str(), english[line]);
    EXPECT_EQ(combo->GetSelect(), 0);
    // Building selected line 0 silently.
    EXPECT_TRUE(atRoot.empty());
    for (int line = 0; line < lines; ++line) {
      ASSERT_GE(VORUserActions::PickLine(combo, line), 0);
      EXPECT_EQ(panel->GetCreationMode(), line);
    }
    EXPECT_EQ(AtRoot("VORZELUIGridSetChgTypNotif"), lines);
    // The second turn builds another panel and again expects silence, so the records of this one
    // have to go first.
    atRoot.clear();
  }
}

// A panel whose resource file is missing.
struct PanelWithoutTexts : Panel {
  using Panel::Panel;
  // The class's own level names a file that does not exist, and the levels above answer null,
  // which leaves the combo without texts for its keys.
  const char* GetResourceFilename(int level) override { return level <= 0 ? "NoSuchResourceFile" : nullptr; }
};

TEST_F(PanelBuild, ComboFallsBackToEnglishWhenItsKeysAreMissingAndShowsKeysInTheKeysLanguage) {
  VORDialog* window = VORApplicationFrame::GetFrame()->GetMainWindow();
  Panel* bare = new PanelWithoutTexts(window, VORIZELGridSet_var());
  bare->Build(VORBaseUnknown_var(direction), false);
  ASSERT_NE(bare->GetCreationModeCombo(), nullptr);
  EXPECT_EQ(bare->GetCreationModeCombo()->GetLine(3).str(), "Irregular symmetric");

  // The catalogue has to be reloaded after the language changes, and the panel is made only then,
  // because its texts are read while it is built.
  VORSettings::Current().language = "keys";
  VORResourceCatalog::Instance().Reload();
  Panel* keyed = MakePanel();
  EXPECT_EQ(keyed->GetCreationModeCombo()->GetLine(0).str(), "ComboType.Value.1");
  EXPECT_EQ(keyed->GetCreationModeCombo()->GetLine(4).str(), "ComboType.Value.5");
}

TEST_F(PanelBuild, EveryTitleOfThePanelAndItsRegularFramesHasAText) {
  Panel* panel = MakePanel();
  std::vector<VORDialog*> titled;
  // Looks only at direct children of the container, and keeps the four widget types that carry a
  // title.
  const auto collect = [&titled](VORDialog* container) {
    for (VORDialog* child : container->GetChildren())
      if (dynamic_cast<VORDlgLabel*>(child) || dynamic_cast<VORDlgPushButton*>(child) ||
          dynamic_cast<VORDlgCheckButton*>(child) || dynamic_cast<VORGuiDlgSeparatorWithLabel*>(child))
        titled.push_back(child);
  };
  for (VORDialog* container : std::vector<VORDialog*>{panel->GetCommonFrame(), panel->GetPrimaryFrame(),
                                                      panel->GetNbFacesFrame(), panel->GetSecondaryFrame()})
    collect(container);
  // Without this count the loop below would pass on an empty list. Adding or removing a titled
  // widget in one of the four frames means changing the number.
  EXPECT_EQ(titled.size(), 13u);
  for (VORDialog* widget : titled) EXPECT_FALSE(widget->GetTitle().IsEmpty()) << widget->GetNamePath(panel).str();
  EXPECT_FALSE(panel->GetTitle().IsEmpty());
}

TEST_F(PanelBuild, ResourceFileByLevel) {
  Panel* panel = MakePanel();
  // Negative levels behave like level 0, the panel's own file. Levels 1 and 2 name the files of
  // the base dialogs.
  EXPECT_STREQ(panel->GetResourceFilename(0), "VORZELUIGridSetPanel");
  EXPECT_STREQ(panel->GetResourceFilename(-1), "VORZELUIGridSetPanel");
  EXPECT_STREQ(panel->GetResourceFilename(1), "VORFrmDialog");
  EXPECT_STREQ(panel->GetResourceFilename(2), "VORDlgDialog");
}

// Arrangement of the frames.

TEST_F(PanelModes, EachModeShowsAndStacksItsFrames) {
  // The entries of shown and the indices in stacked both refer to the order of the frames vector
  // below. For SemiRegular, stacked {3, 2} puts the semi-regular frame under the common one and
  // the secondary frame under that.
  struct Case {
    int line;
    std::vector<bool> shown;  // primary, number of faces, secondary, semi-regular, irregular
    bool beforeRowSensitive;
    std::vector<int> stacked;  // indices into the frames, below the common frame
  };
  // The last row repeats the first, so the regular arrangement is also checked when the panel
  // returns to it from an irregular mode.
  const std::vector<Case> cases = {
      {RegularSymmetric, {true, true, true, false, false}, false, {0, 1, 2}},
      {RegularAsymmetric, {true, true, true, false, false}, true, {0, 1, 2}},
      {SemiRegular, {false, false, true, true, false}, false, {3, 2}},
      {IrregularSymmetric, {false, false, false, false, true}, false, {4}},
      {IrregularAsymmetric, {false, false, false, false, true}, true, {4}},
      {RegularSymmetric, {true, true, true, false, false}, false, {0, 1, 2}},
  };
  Panel* panel = MakePanel();
  const std::vector<VORDialog*> frames = {panel->GetPrimaryFrame(), panel->GetNbFacesFrame(),
                                          panel->GetSecondaryFrame(), panel->GetSemiRegularFrame(),
                                          panel->GetIrregularFrame()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    panel->SetCreationMode(c.line);
    for (size_t i = 0; i < frames.size(); ++i)
      EXPECT_EQ(frames[i]->GetVisibility(), c.shown[i] ? VORDlg::Shown : VORDlg::Hidden) << frames[i]->GetName().str();
    const int before = c.beforeRowSensitive ? VORDlg::Sensitive : VORDlg::Insensitive;
    // The row's state is checked even where its frame is hidden. It is free in the two asymmetric
    // modes only, and SemiRegular locks it like the symmetric ones.
    EXPECT_EQ(panel->GetNbFacesFrame()->FindChild("SpnNbFacesBfrOrg")->GetSensitivity(), before);
    EXPECT_EQ(panel->GetNbFacesFrame()->FindChild("LblNbFacesBfrOrg")->GetSensitivity(), before);

    std::vector<VORDialog*> stack = {panel->GetCommonFrame()};
    for (int index : c.stacked) stack.push_back(frames[static_cast<size_t>(index)]);
    // Horizontal attachments are left aside. Exactly two vertical ones must remain after each
    // change of mode, so the attachments of the mode before have to be removed and not added to.
    std::vector<VORDlgAttachment> vertical;
    for (const VORDlgAttachment& a : panel->GetAttachments())
      if (a.axis == VORDlgAxis::Vertical) vertical.push_back(a);
    ASSERT_EQ(vertical.size(), 2u);
    EXPECT_EQ(vertical[0].tabulation, 0);
    EXPECT_EQ(vertical[0].kind, 1);
    // Both attachments list the same widgets in the same order, from the common frame at the top
    // to the last visible frame.
    EXPECT_EQ(vertical[0].widgets, stack);
    EXPECT_EQ(vertical[1].tabulation, 10);
    EXPECT_EQ(vertical[1].kind, 4);
    EXPECT_EQ(vertical[1].widgets, stack);
  }
  EXPECT_EQ(AtRoot("VORZELUIGridSetChgTypNotif"), static_cast<int>(cases.size()));
}

TEST_F(PanelModes, SettingTheLineTheComboShowsStillArrangesAndTellsTheCommand) {
  Panel* panel = MakePanel();
  ASSERT_EQ(panel->GetCreationModeCombo()->GetSelect(), 0);
  EXPECT_EQ(panel->GetSemiRegularFrame()->GetVisibility(), VORDlg::Shown);
  panel->SetCreationMode(RegularSymmetric);
  EXPECT_EQ(panel->GetSemiRegularFrame()->GetVisibility(), VORDlg::Hidden);
  EXPECT_EQ(panel->GetIrregularFrame()->GetVisibility(), VORDlg::Hidden);
  EXPECT_EQ(AtRoot("VORZELUIGridSetChgTypNotif"), 1);
}

TEST_F(PanelModes, ModeQueriesFollowTheCombo) {
  // The regular and semi-regular flags are both false for the irregular modes, and the symmetric
  // flag is independent of them: it holds for one regular and one irregular mode.
  struct Case {
    int line;
    bool regular, semiRegular, symmetric;
  };
  const std::vector<Case> cases = {{RegularSymmetric, true, false, true},
                                   {RegularAsymmetric, true, false, false},
                                   {SemiRegular, false, true, false},
                                   {IrregularSymmetric, false, false, true},
                                   {IrregularAsymmetric, false, false, false}};
  Panel* panel = MakePanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    panel->SetCreationMode(c.line);
    EXPECT_EQ(panel->GetCreationMode(), c.line);
    EXPECT_EQ(panel->IsRegularMode(), c.regular);
    EXPECT_EQ(panel->IsSemiRegularMode(), c.semiRegular);
    EXPECT_EQ(panel->IsSymmetricMode(), c.symmetric);
  }
}

// Plane positions and names.

TEST_F(PanelPlanes, RegularModes) {
  // Counts and spacing go in, and the positions are expected in ascending order with the origin
  // always among them.
  struct Case {
    const char* label;
    int mode;
    double spacing;
    int before, after;
    std::vector<double> values;
  };
  // In the first row 3 faces after the origin at spacing 10 give 3 + 1 + 3 = 7 planes, and the 7
  // given as the count before plays no part. In the second, 2 before and 1 after at spacing 5 give
  // -10, -5, 0 and 5. With no faces after the origin, the symmetric mode still gives the plane at
  // 0.
  const std::vector<Case> cases = {
      {"symmetric: the before count is not used", RegularSymmetric, 10.0, 7, 3, {-30, -20, -10, 0, 10, 20, 30}},
      {"asymmetric", RegularAsymmetric, 5.0, 2, 1, {-10, -5, 0, 5}},
      {"asymmetric, only after", RegularAsymmetric, 2.5, 0, 2, {0, 2.5, 5}},
      {"symmetric, origin only", RegularSymmetric, 10.0, 4, 0, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Panel* panel = MakeArrangedPanel(c.mode);
    panel->SetSpacing(c.spacing);
    panel->SetNbFacesBfrOrg(c.before);
    panel->SetNbFacesAftOrg(c.after);
    const Planes planes = PlanesOf(panel);
    ASSERT_EQ(planes.values.size(), c.values.size());
    for (size_t i = 0; i < c.values.size(); ++i) EXPECT_NEAR(planes.values[i], c.values[i], 1e-9) << i;
    // No prefix is set here, so every plane bears the default name.
    EXPECT_EQ(planes.names, std::vector<std::string>(c.values.size(), "Grid"));
  }
}

TEST_F(PanelPlanes, SecondarySubdivisionNamesEveryStepthPlaneOnBothSides) {
  // The counts are 4 on both sides, so the symmetric and the asymmetric mode must give the same
  // planes and names.
  for (int mode : {RegularSymmetric, RegularAsymmetric}) {
    SCOPED_TRACE(mode);
    Panel* panel = MakeArrangedPanel(mode);
    panel->SetSpacing(1.0);
    panel->SetNbFacesBfrOrg(4);
    panel->SetNbFacesAftOrg(4);
    panel->SetPrefix(1, "P");
    panel->SetPrefix(2, "S");
    panel->SetSecondaryEnabled(true);
    panel->SetSecondaryStep(2.0);
    const Planes planes = PlanesOf(panel);
    EXPECT_EQ(planes.values, (std::vector<double>{-4, -3, -2, -1, 0, 1, 2, 3, 4}));
    // Planes are counted outward from the origin on each side: the second and the fourth, at -4,
    // -2, 2 and 4, are secondary. The origin is number 0 and stays primary although 0 is a
    // multiple of 2.
    EXPECT_EQ(planes.names, (std::vector<std::string>{"S", "P", "S", "P", "P", "P", "S", "P", "S"}));
  }
}

TEST_F(PanelPlanes, SemiRegularChainWithAndWithoutSecondarySubdivision) {
  Panel* panel = MakeArrangedPanel(SemiRegular);
  panel->SetSemiRegularValues(VORRawColldouble(std::vector<double>{-40, -20, 0, 30, 60, 100}));
  panel->SetPrefix(1, "P");
  panel->SetPrefix(2, "S");
  Planes planes = PlanesOf(panel);
  ASSERT_EQ(planes.values.size(), 6u);
  const std::vector<double> expected = {-40, -20, 0, 30, 60, 100};
  // The chain is compared with a tolerance, since the values pass through the frame and are not
  // read back bit for bit.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(planes.values[i], expected[i], 1e-6) << i;
  EXPECT_EQ(planes.names, std::vector<std::string>(6, "P"));

  panel->SetSecondaryEnabled(true);
  panel->SetSecondaryStep(2.0);
  planes = PlanesOf(panel);
  // Here too it is the place in the chain that counts, not the distance. From the origin, 30, 60
  // and 100 are numbers 1, 2 and 3, so 60 is secondary. On the other side -20 is number 1 and -40
  // number 2, so -40 is secondary.
  EXPECT_EQ(planes.names, (std::vector<std::string>{"S", "P", "P", "P", "S", "P"}));
}

TEST_F(PanelPlanes, IrregularModesUseTheFileAndMirrorInTheSymmetricOne) {
  struct Case {
    const char* label;
    int mode;
    std::string file;
    std::vector<double> values;
    std::vector<std::string> names;
  };
  // In the symmetric mode the values below 0 are dropped and the rest are mirrored together with
  // their names: 4 and 8 with names a and b also give -4 and -8 with the same names. An origin in
  // the file appears once, and one that is not in the file is not added. The asymmetric mode
  // passes the values on as they were read.
  const std::vector<Case> cases = {
      {"symmetric with origin", IrregularSymmetric, "-5\tm\n0\to\n4\ta\n8\tb\n", {-8, -4, 0, 4, 8},
       {"b", "a", "o", "a", "b"}},
      {"symmetric without origin", IrregularSymmetric, "3\ta\n6\tb\n", {-6, -3, 3, 6}, {"b", "a", "a", "b"}},
      {"asymmetric as read", IrregularAsymmetric, "-5\tm\n0\to\n4\ta\n8\tb\n", {-5, 0, 4, 8},
       {"m", "o", "a", "b"}},
  };
  int fileNumber = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Panel* panel = MakeArrangedPanel(c.mode);
    EXPECT_FALSE(panel->HasValueFile());
    // Each case writes a file of its own, so no case can pass on the values of an earlier one.
    ChooseValueFile(panel, WriteValueFile("values" + std::to_string(++fileNumber) + ".tsv", c.file));
    EXPECT_TRUE(panel->HasValueFile());
    const Planes planes = PlanesOf(panel);
    EXPECT_EQ(planes.values, c.values);
    EXPECT_EQ(planes.names, c.names);
  }
}

TEST_F(PanelPlanes, StepBelowOneCountsAsNoSubdivision) {
  // Both steps are below 1. The subdivision stays switched on, yet every plane keeps the primary
  // name, as if it were off.
  for (double step : {0.0, -3.0}) {
    SCOPED_TRACE(step);
    Panel* panel = MakeArrangedPanel(RegularAsymmetric);
    panel->SetSpacing(10.0);
    panel->SetNbFacesBfrOrg(2);
    panel->SetNbFacesAftOrg(2);
    panel->SetSecondaryEnabled(true);
    panel->SetSecondaryStep(step);
    ASSERT_TRUE(panel->IsSecondaryEnabled());
    const Planes planes = PlanesOf(panel);
    EXPECT_EQ(planes.values, (std::vector<double>{-20, -10, 0, 10, 20}));
    EXPECT_EQ(planes.names, std::vector<std::string>(5, "Grid"));
  }
}

// Names.

TEST_F(PanelNames, EqualPrefixesTypedByTheUserAreToldApart) {
  // The editor member is a plain function pointer. The lambdas below convert to it because they
  // capture nothing.
  struct Case {
    const char* label;
    int mode;
    VORDlgEditor* (*editor)(Panel*);
  };
  auto secondary = [](Panel* p) { return ChildOf<VORDlgEditor>(p->GetSecondaryFrame(), "EdtPrefix"); };
  auto primary = [](Panel* p) { return ChildOf<VORDlgEditor>(p->GetPrimaryFrame(), "EdtPrimNaming"); };
  auto semi = [](Panel* p) { return ChildOf<VORDlgEditor>(p->GetSemiRegularFrame(), "EdtPrefix"); };
  const std::vector<Case> cases = {{"secondary typed like the primary", RegularSymmetric, secondary},
                                   {"primary typed like the secondary", RegularAsymmetric, primary},
                                   {"semi-regular prefix typed like the secondary", SemiRegular, semi}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Panel* panel = MakeArrangedPanel(c.mode);
    panel->SetPrefix(1, "Axis");
    panel->SetPrefix(2, "Axis");
    // The command's own settings never rename.
    const VORUnicodeString primaryBefore =
        c.mode == SemiRegular ? panel->GetSemiRegularFrame()->GetPrefix() : panel->GetPrimaryFrame()->GetNaming();
    EXPECT_EQ(primaryBefore.str(), "Axis");
    panel->SetSecondaryEnabled(true);
    VORDlgEditor* editor = c.editor(panel);
    ASSERT_NE(editor, nullptr);
    // The first text makes the typed field Level while the other is still Axis. SetPrefix then
    // makes the other one Level as well, which does not rename. Typing Lvl parts them, and typing
    // Level again makes them equal through a user's edit, which is what sets off the renaming.
    ASSERT_GE(VORUserActions::TypeText(editor, "Level"), 0);
    if (c.editor == secondary) {
      panel->SetPrefix(1, "Level");
      ASSERT_GE(VORUserActions::TypeText(editor, "Lvl"), 0);
      ASSERT_GE(VORUserActions::TypeText(editor, "Level"), 0);
    } else {
      panel->SetPrefix(2, "Level");
      ASSERT_GE(VORUserActions::TypeText(editor, "Lvl"), 0);
      ASSERT_GE(VORUserActions::TypeText(editor, "Level"), 0);
    }
    const VORUnicodeString primaryAfter =
        c.mode == SemiRegular ? panel->GetSemiRegularFrame()->GetPrefix() : panel->GetPrimaryFrame()->GetNaming();
    // The primary, or the semi-regular prefix in its place, gets the 1 and the secondary the 2,
    // whichever of them was typed last.
    EXPECT_EQ(primaryAfter.str(), "Level1");
    EXPECT_EQ(panel->GetSecondaryFrame()->GetPrefix().str(), "Level2");
    // Nothing of the renaming reaches the command.
    EXPECT_TRUE(atRoot.empty());
  }
}

TEST_F(PanelNames, SetPrefixRoutesByMode) {
  // The flags tell which of the three fields may change in the mode. Prefix number 1 goes to the
  // primary frame or, in SemiRegular, to the semi-regular one, and number 2 to the secondary
  // frame.
  struct Case {
    int mode;
    bool primary, semi, secondary;
  };
  const std::vector<Case> cases = {{RegularSymmetric, true, false, true},
                                   {RegularAsymmetric, true, false, true},
                                   {SemiRegular, false, true, true},
                                   {IrregularSymmetric, false, false, false},
                                   {IrregularAsymmetric, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Panel* panel = MakeArrangedPanel(c.mode);
    // The texts are read before anything is set, so a field that must not change is compared with
    // what it held.
    const std::string primary = panel->GetPrimaryFrame()->GetNaming().str();
    const std::string semi = panel->GetSemiRegularFrame()->GetPrefix().str();
    const std::string secondary = panel->GetSecondaryFrame()->GetPrefix().str();
    panel->SetPrefix(1, "One");
    panel->SetPrefix(2, "Two");
    // Only 1 and 2 name a prefix. Other numbers are ignored, and neither of these texts may turn
    // up in a field.
    panel->SetPrefix(3, "Three");
    panel->SetPrefix(0, "Zero");
    EXPECT_EQ(panel->GetPrimaryFrame()->GetNaming().str(), c.primary ? "One" : primary);
    EXPECT_EQ(panel->GetSemiRegularFrame()->GetPrefix().str(), c.semi ? "One" : semi);
    EXPECT_EQ(panel->GetSecondaryFrame()->GetPrefix().str(), c.secondary ? "Two" : secondary);
  }
}

// OK and Preview.

void ExpectButtons(Panel* panel, int sensitivity) {
  EXPECT_EQ(panel->GetOKSensitivity(), sensitivity);
  EXPECT_EQ(panel->GetPREVIEWSensitivity(), sensitivity);
}

TEST_F(PanelButtons, StepBelowTwoHoldsOkAndPreviewOff) {
  Panel* panel = MakeArrangedPanel(RegularSymmetric);
  ExpectButtons(panel, VORDlg::Sensitive);
  // The box is ticked as a user would do it, so the test also covers the way from the widget's
  // event to the two buttons.
  ASSERT_GE(VORUserActions::SetCheck(ChildOf<VORDlgCheckButton>(panel->GetSecondaryFrame(), "ChkEnable"),
                                     VORCheck::On),
            0);
  VORKvxParmEditor* step = EditorOf(panel->GetSecondaryFrame(), "SpnStep");
  ASSERT_NE(step, nullptr);
  ASSERT_GE(step->SetValue(1.0), 0);
  ExpectButtons(panel, VORDlg::Insensitive);
  ASSERT_GE(step->SetValue(2.0), 0);
  ExpectButtons(panel, VORDlg::Sensitive);
  // 2 - 2 gives 0, which the spinner accepts as a value. It is the panel that refuses it, by
  // turning the buttons off.
  ASSERT_GE(step->StepBy(-2), 0);
  EXPECT_EQ(panel->GetSecondaryStep(), 0);
  ExpectButtons(panel, VORDlg::Insensitive);
  EXPECT_TRUE(atRoot.empty());
}

TEST_F(PanelButtons, RuleIsWeighedAgainWhenTheSubdivisionIsSwitchedAndWhenTheModeChanges) {
  Panel* panel = MakeArrangedPanel(RegularAsymmetric);
  // The step is set first, while the subdivision is off, so turning the subdivision on must weigh
  // a step that was already there.
  panel->SetSecondaryStep(1.0);
  ExpectButtons(panel, VORDlg::Sensitive);  // switched off: the step does not count
  panel->SetSecondaryEnabled(true);
  ExpectButtons(panel, VORDlg::Insensitive);
  panel->SetSecondaryEnabled(false);
  ExpectButtons(panel, VORDlg::Sensitive);
  panel->SetSecondaryEnabled(true);
  ExpectButtons(panel, VORDlg::Insensitive);

  struct Case {
    int mode;
    int buttons;
  };
  // The step stays at 1 and the subdivision stays on throughout. The irregular modes have no
  // secondary subdivision, so the buttons come on; SemiRegular and RegularSymmetric use the step
  // and turn them off again. The modes alternate so that each pick has to change the state.
  for (const Case& c : {Case{IrregularSymmetric, VORDlg::Sensitive}, Case{SemiRegular, VORDlg::Insensitive},
                        Case{IrregularAsymmetric, VORDlg::Sensitive}, Case{RegularSymmetric, VORDlg::Insensitive}}) {
    SCOPED_TRACE(c.mode);
    ASSERT_GE(VORUserActions::PickLine(panel->GetCreationModeCombo(), c.mode), 0);
    ExpectButtons(panel, c.buttons);
  }
}

// A button is on only when the command wants it on and the step allows it. The panel keeps the
// command's wish apart from what the button shows, so either condition can change without losing
// the other.
TEST_F(PanelButtons, TheStepNeverTurnsOnWhatTheCommandTurnedOff) {
  Panel* panel = MakeArrangedPanel(RegularSymmetric);
  // No direction or origin yet: the command keeps both buttons off.
  panel->SetOKSensitivity(VORDlg::Insensitive);
  panel->SetPREVIEWSensitivity(VORDlg::Insensitive);
  panel->SetSecondaryEnabled(true);
  panel->SetSecondaryStep(1.0);
  ExpectButtons(panel, VORDlg::Insensitive);
  panel->SetSecondaryStep(3.0);
  // A step of 3 lifts the panel's own hold, but the command's earlier wish still keeps the buttons
  // off.
  ExpectButtons(panel, VORDlg::Insensitive);

  // The inputs are there: the command turns the buttons on, but the step still holds them.
  panel->SetSecondaryStep(1.0);
  panel->SetOKSensitivity(VORDlg::Sensitive);
  panel->SetPREVIEWSensitivity(VORDlg::Sensitive);
  // The wish is noted although nothing changes on the screen. It takes effect two lines further
  // on, when the step becomes 2 and no new call comes from the command.
  ExpectButtons(panel, VORDlg::Insensitive);
  panel->SetSecondaryStep(2.0);
  ExpectButtons(panel, VORDlg::Sensitive);
  // Each button follows its own wish.
  panel->SetPREVIEWSensitivity(VORDlg::Insensitive);
  panel->SetSecondaryStep(0.0);
  panel->SetSecondaryStep(4.0);
  // The step went to 0 and back to 4. Only OK comes on again, since the command had meanwhile
  // turned Preview off.
  EXPECT_EQ(panel->GetOKSensitivity(), VORDlg::Sensitive);
  EXPECT_EQ(panel->GetPREVIEWSensitivity(), VORDlg::Insensitive);
}

// In edition, an Insensitive that the command sends while the step holds the buttons is not kept
// as its wish. If it were, the usable step 2 could not bring them back.
TEST_F(PanelButtons, InEditionTheButtonsComeBackOnceTheStepIsUsable) {
  Panel* panel = MakeArrangedPanel(RegularSymmetric, true);
  panel->SetSecondaryEnabled(true);
  panel->SetSecondaryStep(1.0);
  ExpectButtons(panel, VORDlg::Insensitive);
  // The command's own refresh, in edition, turns them off for the step.
  panel->SetOKSensitivity(VORDlg::Insensitive);
  panel->SetPREVIEWSensitivity(VORDlg::Insensitive);
  ASSERT_GE(EditorOf(panel->GetSecondaryFrame(), "SpnStep")->SetValue(2.0), 0);
  ExpectButtons(panel, VORDlg::Sensitive);
}

// Notifications.

TEST_F(PanelNotifications, WidgetEventsReachTheCommandAsThePanelsNotifications) {
  Panel* panel = MakeArrangedPanel(RegularSymmetric);
  panel->SetVisibility(VORDlg::Shown);
  // Pairs one user action with the only notification it may send to the root.
  struct Case {
    const char* label;
    std::function<VORStatus()> act;
    std::string expected;
  };
  // ClickField answers true or false, so the origin entry turns that into a status that the loop
  // can check like the others.
  const std::vector<Case> cases = {
      {"mode", [&] { return VORUserActions::PickLine(panel->GetCreationModeCombo(), 1); }, "VORZELUIGridSetChgTypNotif"},
      {"reverse", [&] { return VORUserActions::Press(panel->GetReverseButton()); }, "VORZELUIGridSetRevDirNotif"},
      {"origin field",
       [&] { return VORZELUIUserActions::ClickField(panel->GetOriginSelector()) ? VOR_S_OK : VOR_E_FAIL; },
       "VORZELUIGridSetChgOrgNotif"},
      {"OK", [&] { return VORUserActions::PressOK(panel); }, "VORDlgDialogOKNotification"},
      {"Preview", [&] { return VORUserActions::PressPreview(panel); }, "VORDlgDialogPreviewNotification"},
      {"Cancel", [&] { return VORUserActions::PressCancel(panel); }, "VORDlgDialogCancelNotification"},
      {"close", [&] { return VORUserActions::CloseWindow(panel); }, "VORDlgDialogCloseNotification"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    atRoot.clear();
    instancesAtRoot.clear();
    ASSERT_GE(c.act(), 0);
    // The whole record is compared, so a second copy, or the widget's own event passing the panel
    // as well, would also fail.
    EXPECT_EQ(atRoot, std::vector<std::string>{c.expected});
  }
  // The same instances every time.
  for (int round = 0; round < 2; ++round) {
    instancesAtRoot.clear();
    ASSERT_GE(VORUserActions::PickLine(panel->GetCreationModeCombo(), 0), 0);
    ASSERT_GE(VORUserActions::Press(panel->GetReverseButton()), 0);
    ASSERT_TRUE(VORZELUIUserActions::ClickField(panel->GetOriginSelector()));
    EXPECT_EQ(instancesAtRoot, (std::vector<VORNotification*>{panel->GetModeChangedNotification(),
                                                              panel->GetReverseNotification(),
                                                              panel->GetOriginNotification()}));
  }
}

TEST_F(PanelNotifications, ChosenFileIsPassedOnOnceAndNamingAndStepStayInThePanel) {
  Panel* panel = MakeArrangedPanel(IrregularAsymmetric);
  panel->SetVisibility(VORDlg::Shown);
  ChooseValueFile(panel, WriteValueFile("chosen.tsv", "0\tA\n10\tB\n"));
  // The panel takes the frame's notification and sends its own instance on.
  EXPECT_EQ(atRoot, std::vector<std::string>{"VORZELUIGridSetFilSelNotif"});
  // The address shows that what arrives is the panel's own instance, and the single entry shows
  // that the frame's notification went no further.
  EXPECT_EQ(instancesAtRoot, std::vector<VORNotification*>{panel->GetFileSelectedNotification()});

  atRoot.clear();
  panel->SetCreationMode(RegularSymmetric);
  // SetCreationMode has just sent its own notification, so the record is emptied before the silent
  // actions begin.
  atRoot.clear();
  panel->SetSecondaryEnabled(true);
  ASSERT_GE(VORUserActions::TypeText(ChildOf<VORDlgEditor>(panel->GetSecondaryFrame(), "EdtPrefix"), "X"), 0);
  ASSERT_GE(EditorOf(panel->GetSecondaryFrame(), "SpnStep")->StepBy(1), 0);
  ASSERT_GE(VORUserActions::TypeText(ChildOf<VORDlgEditor>(panel->GetPrimaryFrame(), "EdtPrimNaming"), "Y"), 0);
  // Typing either prefix and stepping the spinner are dealt with inside the panel, so nothing may
  // reach the root.
  EXPECT_TRUE(atRoot.empty());
}

// Accessors.

TEST_F(PanelAccessors, FaceCountsAreOfferedInTheRegularModesOnly) {
  // The counts are set to 3 after and 2 before in each mode. The symmetric mode answers 3 for
  // both, as the count after the origin serves both sides. Outside the regular modes -1 is
  // answered, although the setters were called.
  struct Case {
    int mode;
    int after, before;
  };
  for (const Case& c : {Case{RegularSymmetric, 3, 3}, Case{RegularAsymmetric, 3, 2}, Case{SemiRegular, -1, -1},
                        Case{IrregularSymmetric, -1, -1}, Case{IrregularAsymmetric, -1, -1}}) {
    SCOPED_TRACE(c.mode);
    Panel* panel = MakeArrangedPanel(c.mode);
    panel->SetNbFacesAftOrg(3);
    panel->SetNbFacesBfrOrg(2);
    EXPECT_EQ(panel->GetNbFacesAftOrg(), c.after);
    EXPECT_EQ(panel->GetNbFacesBfrOrg(), c.before);
  }
}

TEST_F(PanelAccessors, SecondaryStateIsOfferedInTheRegularAndSemiRegularModes) {
  for (int mode : {RegularSymmetric, RegularAsymmetric, SemiRegular, IrregularSymmetric, IrregularAsymmetric}) {
    SCOPED_TRACE(mode);
    Panel* panel = MakeArrangedPanel(mode);
    EXPECT_FALSE(panel->IsSecondaryEnabled());
    // While the subdivision is off, the step is answered as -1 even in a mode that offers it.
    EXPECT_EQ(panel->GetSecondaryStep(), -1);
    panel->SetSecondaryEnabled(true);
    panel->SetSecondaryStep(4.0);
    // Relies on the order of the modes: the two regular ones come first, then SemiRegular, then
    // the irregular ones.
    const bool offered = mode <= SemiRegular;
    EXPECT_EQ(panel->IsSecondaryEnabled(), offered);
    EXPECT_EQ(panel->GetSecondaryStep(), offered ? 4 : -1);
  }
}

TEST_F(PanelAccessors, SecondaryStepIsTruncatedTowardZero) {
  Panel* panel = MakeArrangedPanel(RegularSymmetric);
  panel->SetSecondaryEnabled(true);
  struct Case {
    double given;
    int step;
  };
  // Rounding down would turn -2.7 into -3, and truncation gives -2. 1e12 does not fit into an int
  // and is answered as the largest one.
  for (const Case& c : {Case{3.9, 3}, Case{2.0, 2}, Case{-2.7, -2}, Case{0.99, 0},
                        Case{1e12, std::numeric_limits<int>::max()}}) {
    SCOPED_TRACE(c.given);
    panel->SetSecondaryStep(c.given);
    EXPECT_EQ(panel->GetSecondaryStep(), c.step);
  }
  panel->SetSecondaryStep(5.0);
  // Values that are not finite are ignored, so the 5 set just before has to remain.
  panel->SetSecondaryStep(std::nan(""));
  panel->SetSecondaryStep(std::numeric_limits<double>::infinity());
  EXPECT_EQ(panel->GetSecondaryStep(), 5);
}

TEST_F(PanelAccessors, SpacingIsThePrimaryFramesInMillimetres) {
  Panel* panel = MakeArrangedPanel(RegularSymmetric);
  panel->SetSpacing(1000.0);
  EXPECT_DOUBLE_EQ(panel->GetSpacing(), 1000.0);
  panel->SetCreationMode(SemiRegular);
  // Unlike the face counts, the spacing is answered in every mode checked here, even though
  // SemiRegular hides the primary frame.
  EXPECT_DOUBLE_EQ(panel->GetSpacing(), 1000.0);
}

TEST_F(PanelAccessors, ValueFileCountsOnlyInTheIrregularModes) {
  Panel* panel = MakeArrangedPanel(IrregularSymmetric);
  // One file serves both irregular modes, so going from the symmetric to the asymmetric one must
  // not lose it. In SemiRegular the file no longer counts.
  ChooseValueFile(panel, WriteValueFile("counted.tsv", "1\tA\n"));
  EXPECT_TRUE(panel->HasValueFile());
  panel->SetCreationMode(IrregularAsymmetric);
  EXPECT_TRUE(panel->HasValueFile());
  panel->SetCreationMode(SemiRegular);
  EXPECT_FALSE(panel->HasValueFile());
}

// Lifecycle.

TEST_F(PanelLifecycle, DelayedDestructionTakesEverythingDownAtTheEndOfTheTransaction) {
  Panel* panel = MakeArrangedPanel(RegularSymmetric);
  VORISpecObject_var point = VORNew<VORISpecObject, PanelFakeFeature>(VORString("Point.1"));
  panel->SetOrigin(point);
  // Held by a handle of its own, so that it can still be asked about its deletion after the panel
  // has gone.
  VORIKvxParm_var step = EditorOf(panel->GetSecondaryFrame(), "SpnStep")->GetParm();
  VORDialog* window = VORApplicationFrame::GetFrame()->GetMainWindow();
  {
    VORTransaction transaction;
    // Fetched before the request and used only inside the transaction, where the selector still
    // exists. The pointer must not be used after the closing brace.
    VORZELUISelector* origin = panel->GetOriginSelector();
    panel->RequestDelayedDestruction();
    // Detached at once, destroyed only when the transaction ends.
    EXPECT_TRUE(window->GetChildren().empty());
    EXPECT_FALSE(origin->Is3DLabelShown());
    EXPECT_FALSE(step->IsDeleted());
  }
  EXPECT_TRUE(step->IsDeleted());
  // Nothing may be left waiting once the transaction has ended.
  EXPECT_EQ(VORTransaction::PendingCount(), 0);
}

}  // namespace

// Inputs that move and points on the grid in the workbench: Insert > Point at Grid... previews
// where its references meet and refuses references that do not; the tree's Edit... (and a
// double-click) moves an input in one step of the undo, and the point on the grid follows; a
// point whose grid set goes is marked broken in the tree and the status bar until undo.
#include "WorkbenchFixture.h"

#include "VORWbGridPointDialog.h"
#include "VORWbInsertDialog.h"
#include "VORWbStatus.h"
#include "commands/VORCommandEngine.h"
#include "features/VORGridPointFeature.h"
#include "services/VORSettings.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidgetItem>

namespace {

class GridPoints : public WorkbenchTest {
protected:
  // Columns along x every 100 from Point.1 (Col.-3 ... Col.3), made by the command, and rows along
// y every 200 from RO.
  void MakeGrid() {
    MakePart();
    UsePlugin();
    // The columns through the command, as a user makes them, so that they can be edited so.
    Action("InsertGridSet")->trigger();
    Settle();
    ClickInTree("Line.1");
    ClickInTree("Point.1");
    TypeInto("_FrmCartRegPriSub/SpnSpacing", "100");
    TypeInto("_FrmCartRegNbFaces/SpnNbFacesAftOrg", "3");
    TypeInto("_FrmCartRegPriSub/EdtPrimNaming", "Col");
    Click("OK");
    ASSERT_TRUE(VORDocument::Current()->Find("Grid Set.1"));
    VORDocument& document = *VORDocument::Current();
    VORDocumentEditor editor(document);
    ASSERT_TRUE(editor.CreatePoint("RO", {0, 0, 0}));
    ASSERT_TRUE(editor.CreateLine("LY", {0, 0, 0}, {0, 1, 0}));
    VORIZELFactory_var factory = document.GetFeatureFactory();
    VORGridSetFeature_var rows = factory->CreateGridSet(
        VORISpecObject_var(document.Find("RO")), factory->CreateDirection(VORISpecObject_var(document.Find("LY"))), 1);
    rows->SetNameUnchecked("Rows");
    const std::size_t from = document.UndoLog().Position();
    ASSERT_GE(document.Insert(VORISpecObject_var(rows)), 0);
    ASSERT_GE(rows->SetValuesAndNames(VORRawColldouble({0.0, 200.0, 400.0}),
                                      Prefixes({"Row", "Row", "Row"})), 0);
    document.UndoLog().CommitStep(from, "Create Rows");
    Settle();
  }

  static VORListValVORUnicodeString Prefixes(const std::vector<const char*>& texts) {
    VORListValVORUnicodeString list;
    for (const char* text : texts) list.Append(VORUnicodeString(text));
    return list;
  }

  static const VORGridPointFeature* GridPoint(const std::string& name) {
    return dynamic_cast<const VORGridPointFeature*>(VORDocument::Current()->Find(name).get());
  }

  static void Ok(QDialog* dialog) { dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }
};

TEST_F(GridPoints, PointAtGridPreviewsWhereTheReferencesMeetAndOffersOkOnlyThen) {
  MakeGrid();
  QString refused, placed;
  WhenModal([&, this](QWidget* modal) {
    auto* dialog = qobject_cast<VORWbGridPointDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->findChild<QLineEdit*>("Name"), "C1");
    QTest::keyClicks(dialog->findChild<QLineEdit*>("Reference1"), "Col.1");
    QTest::keyClicks(dialog->findChild<QLineEdit*>("Reference2"), "Col.2");
    refused = dialog->Preview();
    EXPECT_FALSE(dialog->CanAccept());
    EXPECT_FALSE(window_->View()->PreviewPoint());
    dialog->findChild<QLineEdit*>("Reference2")->clear();
    QTest::keyClicks(dialog->findChild<QLineEdit*>("Reference2"), "Rows:Row.2 + 50");
    placed = dialog->Preview();
    EXPECT_TRUE(dialog->CanAccept());
    // The view shows where the point will stand.
    ASSERT_TRUE(window_->View()->PreviewPoint());
    EXPECT_DOUBLE_EQ(window_->View()->PreviewPoint()->y, 450.0);
    Ok(dialog);
  });
  Action("InsertPointAtGrid")->trigger();
  Settle();
  WaitForAnswers();
  EXPECT_NE(refused.indexOf("parallel"), -1) << refused.toStdString();
  EXPECT_EQ(placed, "100, 450, 0 mm");
  EXPECT_FALSE(window_->View()->PreviewPoint()) << "the preview goes with the dialog";
  const VORGridPointFeature* c1 = GridPoint("C1");
  ASSERT_NE(c1, nullptr);
  EXPECT_DOUBLE_EQ(c1->Point().y, 450.0);
  QTreeWidgetItem* item = window_->Tree()->ItemOf("C1");
  ASSERT_NE(item, nullptr);
  EXPECT_NE(item->toolTip(0).indexOf("Col.1, Rows:Row.2 + 50"), -1) << item->toolTip(0).toStdString();
  Action("EditUndo")->trigger();
  Settle();
  EXPECT_FALSE(VORDocument::Current()->Find("C1"));
}

TEST_F(GridPoints, EditingAnInputMovesItInOneStepAndThePointOnTheGridFollows) {
  MakeGrid();
  ASSERT_TRUE(window_->Inserts().InsertGridPoint("C1", {"Col.1", "Row.2"}));
  Settle();
  // The coordinates in the user's unit.
  VORSettings::Current().unit = "cm";
  WhenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<VORWbInsertDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Edit Point.1");
    EXPECT_TRUE(dialog->findChild<QLineEdit*>("Name")->isReadOnly());
    auto* label = qobject_cast<QLabel*>(dialog->findChild<QLabel*>("PXLabel"));
    ASSERT_NE(label, nullptr);
    bool found = false;
    for (QLabel* each : dialog->findChildren<QLabel*>()) found = found || each->text() == "Coordinates (cm):";
    EXPECT_TRUE(found);
    auto* x = dialog->findChild<QDoubleSpinBox*>("PX");
    x->selectAll();
    QTest::keyClicks(x, "3");
    auto* z = dialog->findChild<QDoubleSpinBox*>("PZ");
    z->selectAll();
    QTest::keyClicks(z, "0.5");
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  QTreeWidgetItem* item = window_->Tree()->ItemOf("Point.1");
  ASSERT_NE(item, nullptr);
  emit window_->Tree()->itemDoubleClicked(item, 0);
  Settle();
  WaitForAnswers();
  EXPECT_DOUBLE_EQ(GridPoint("C1")->Point().x, 130.0);
  EXPECT_DOUBLE_EQ(GridPoint("C1")->Point().z, 5.0);

  // The line of the columns turned and back: its vector in the same dialog, one step each.
  std::string error;
  const VORMathVector across(0, 1, 0);
  ASSERT_TRUE(window_->TreeActions().EditInput("Line.1", {0, 0, 0}, &across, error)) << error;
  Settle();
  EXPECT_TRUE(GridPoint("C1")->IsBroken());
  EXPECT_NE(window_->Status().State().indexOf("C1 is broken"), -1) << window_->Status().State().toStdString();
  EXPECT_TRUE(window_->Tree()->ItemOf("C1")->data(0, VORWbFeatureTree::BrokenRole).toBool());
  Action("EditUndo")->trigger();
  Settle();
  EXPECT_FALSE(GridPoint("C1")->IsBroken());
  EXPECT_FALSE(window_->Tree()->ItemOf("C1")->data(0, VORWbFeatureTree::BrokenRole).toBool());
  EXPECT_EQ(window_->Status().State().indexOf("broken"), -1);
  Action("EditUndo")->trigger();
  Settle();
  EXPECT_DOUBLE_EQ(GridPoint("C1")->Point().x, 100.0);

  const VORMathVector null(0, 0, 0);
  EXPECT_FALSE(window_->TreeActions().EditInput("Line.1", {0, 0, 0}, &null, error));
  EXPECT_NE(error.find("not null"), std::string::npos) << error;
  EXPECT_FALSE(window_->TreeActions().EditInput("C1", {0, 0, 0}, nullptr, error));
}

// An edition through the command's panel: a point whose face goes breaks, the others follow the
// new spacing, and Undo brings both back.
TEST_F(GridPoints, AnEditionThroughThePanelMovesAndBreaksPointsUntilUndo) {
  MakeGrid();
  ASSERT_TRUE(window_->Inserts().InsertGridPoint("Near", {"Col.1", "Row.1"}));
  ASSERT_TRUE(window_->Inserts().InsertGridPoint("Far", {"Col.3", "Row.2"}));
  Settle();
  ASSERT_TRUE(window_->StartEdition("Grid Set.1")) << window_->statusBar()->currentMessage().toStdString();
  Settle();
  TypeInto("_FrmCartRegPriSub/SpnSpacing", "150");
  TypeInto("_FrmCartRegNbFaces/SpnNbFacesAftOrg", "2");
  Click("OK");
  ASSERT_FALSE(window_->Engine()->IsRunning());
  EXPECT_DOUBLE_EQ(GridPoint("Near")->Point().x, 150.0);
  EXPECT_TRUE(GridPoint("Far")->IsBroken());
  EXPECT_DOUBLE_EQ(GridPoint("Far")->Point().x, 300.0) << "a broken point stays where it was";
  EXPECT_TRUE(window_->Tree()->ItemOf("Far")->data(0, VORWbFeatureTree::BrokenRole).toBool());
  EXPECT_NE(window_->Status().State().indexOf("Far is broken"), -1) << window_->Status().State().toStdString();
  Action("EditUndo")->trigger();
  Settle();
  EXPECT_FALSE(GridPoint("Far")->IsBroken());
  EXPECT_DOUBLE_EQ(GridPoint("Near")->Point().x, 100.0);
  EXPECT_FALSE(window_->Tree()->ItemOf("Far")->data(0, VORWbFeatureTree::BrokenRole).toBool());
}

TEST_F(GridPoints, AGridSetDeletedBreaksItsPointsUntilUndo) {
  MakeGrid();
  ASSERT_TRUE(window_->Inserts().InsertGridPoint("C1", {"Col.1", "Row.2"}));
  Settle();
  std::string error;
  ASSERT_TRUE(window_->DeleteFeature("Rows", error)) << error;
  Settle();
  EXPECT_TRUE(GridPoint("C1")->IsBroken());
  EXPECT_NE(window_->Tree()->ItemOf("C1")->toolTip(0).indexOf("broken"), -1);
  Action("EditUndo")->trigger();
  Settle();
  EXPECT_FALSE(GridPoint("C1")->IsBroken());
}

}  // namespace

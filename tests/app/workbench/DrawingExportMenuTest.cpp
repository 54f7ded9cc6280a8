// File > Export > Drawing...: the document's grid sets drawn in the view's standard view, in the
// format the file's extension names.
#include "WorkbenchFixture.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Drives the drawing export first through the menu, with the file dialog answered by a handler set
// up beforehand, then by direct calls that show no dialog. The results are judged by the files
// left in the test's folder. Read takes a file's whole bytes and gives an empty string for one
// that cannot be opened, so a missing file fails the content checks.
std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(WorkbenchTest, ExportDrawingWritesTheViewsStandardViewAndRefusesOneWhereNothingIsSeenEdgeOn) {
  MakePart();
  auto* action = window_->findChild<QAction*>("FileExportDrawing");
  ASSERT_NE(action, nullptr);
  EXPECT_FALSE(action->isEnabled()) << "no grid set yet";
  ASSERT_TRUE(MakeGridSet(1, 10, "Axis"));
  Settle();
  EXPECT_TRUE(action->isEnabled());
  window_->View()->SetStandardView(VORWbStandardView::Top);
  QString filter;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr) << "the file to write is asked for";
    filter = dialog->nameFilters().value(0);
    TypeFileName(dialog, (folder_ / "plan").string());
    // A fatal assertion in a helper returns from that helper only, so the failure is looked up
    // here before Save is clicked.
    if (::testing::Test::HasFatalFailure()) return;
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
  });
  action->trigger();
  Settle();
  EXPECT_EQ(filter, "Drawings (*.pdf *.svg *.dxf *.png)");
  // With position 0, rfind can match only at the very start, so a result of 0 means the file
  // begins with the signature.
  EXPECT_EQ(Read(folder_ / "plan.pdf").rfind("%PDF-", 0), 0u) << "a PDF unless another extension is typed";

  std::string error;
  ASSERT_TRUE(window_->Interchange().ExportDrawing((folder_ / "plan.svg").string(), error)) << error;
  const std::string svg = Read(folder_ / "plan.svg");
  EXPECT_NE(svg.find(">top view</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Axis.0</text>"), std::string::npos);

  // Seen along their normal the faces are squares: nothing to draw.
  window_->View()->SetStandardView(VORWbStandardView::Left);
  EXPECT_FALSE(window_->Interchange().ExportDrawing((folder_ / "side.svg").string(), error));
  EXPECT_NE(error.find("no grid set is seen edge-on in the left view"), std::string::npos) << error;
  // The refusal must come before the file is created, or an empty one would stay behind.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "side.svg"));
}

}  // namespace

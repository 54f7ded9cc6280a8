// A workbench without a display for driving the loaded grid set command as a user does: a
// current document with reference geometry, the host's engine, the panel's widgets found by
// their names, message boxes answered headless and a defaults file of the test's own.
#pragma once

#include "PluginLibrary.h"
#include "VORDialog.h"
#include "VORDlgCheckButton.h"
#include "VORDlgCombo.h"
#include "VORDlgEditor.h"
#include "VORDlgPushButton.h"
#include "VORDlgStyles.h"
#include "VORHostStateGuard.h"
#include "VORIZELGridFace.h"
#include "VORIZELGridSet.h"
#include "VORMath.h"
#include "VORZELUIGridSet.h"
#include "commands/VORCommandEngine.h"
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "knowledge/VORKvxParmEditor.h"
#include "panel/VORZELUIGridSetPanel.h"
#include "runtime/VORTransaction.h"
#include "services/VORSettings.h"
#include "toolkit/VORMainWindow.h"
#include "toolkit/VORMessageBoxes.h"
#include "toolkit/VORResourceCatalog.h"
#include "toolkit/VORUserActions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// Gives each test a fresh document and an engine with no command running; the test starts the
// command itself, then picks, types and presses through the helpers. Command, Panel and GridSet
// look up the running command at each call, so they follow a new creation without being reset and
// give null or an empty handle once none runs.
class CommandRoad : public ::testing::Test {
protected:
  void SetUp() override {
    // The command is started by name from the plug-in, so a library that did not load stops the
    // test here, not later at a less telling place.
    ASSERT_NE(PluginLibrary(), nullptr);
    // The counter tells the tests of one process apart, the process id tells processes apart. As
    // ids are reused, a folder of the same name may remain from an earlier run, so it is removed
    // before it is made.
    static int counter = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("gridset-command-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    VORSettings::Current().defaultsFile = DefaultsFile();
    VORSettings::Current().language = "keys";
    VORResourceCatalog::Instance().AddFolder(Resources());
    VORResourceCatalog::Instance().Reload();

    document_ = VORDocument::MakeNewCurrent();
    engine_ = std::make_unique<VORCommandEngine>();
    // Registered before any command starts, so that ends_ and hostErrors_ miss nothing. The lambda
    // captures the fixture, which therefore has to outlive the engine's last event.
    engine_->AddObserver([this](const VORCommandEngineEvent& event) {
      if (event.kind == VORCommandEngineEvent::Kind::Ended) ends_.push_back(event.end);
      if (event.kind == VORCommandEngineEvent::Kind::HostError) hostErrors_.push_back(event.message);
    });

    // The two planes differ on purpose: Own carries an origin point and Bare has none, so a
    // default origin is reached in different ways.
    VORDocumentEditor editor(*document_);
    (void)editor.CreatePoint("P", {10.0, 0.0, 0.0});
    (void)editor.CreatePoint("Q", {0.0, 5.0, 0.0});
    (void)editor.CreateLine("L", {0.0, 0.0, 0.0}, {0.0, 0.0, 2.0});
    (void)editor.CreatePlane("Own", {1.0, 2.0, 3.0}, {1.0, 0.0, 0.0}, VORPlaneOriginPoint::Own);
    (void)editor.CreatePlane("Bare", {4.0, 5.0, 6.0}, {0.0, 1.0, 0.0}, VORPlaneOriginPoint::None);
    (void)editor.CreateAxisSystem("Axes", {0.0, 0.0, 0.0});
    // Taken after the reference geometry and before any command, so a test can tell whether an
    // undo or a cancel left something behind.
    baseFeatures_ = document_->Features().size();
  }

  void TearDown() override {
    // Reset here and not left to the destructor: ends_ and hostErrors_ are declared after engine_
    // and would be destroyed before it, while its observer still writes to them. It also lets the
    // check below see errors raised as the engine shuts down.
    engine_.reset();
    VORMainWindow::Destroy();
    VORTransaction::Flush();
    // front() is evaluated only when the expectation fails, so it is not called on an empty list.
    EXPECT_TRUE(hostErrors_.empty()) << hostErrors_.front();
    VORResourceCatalog::Instance().RemoveFolder(Resources());
    VORDocument::SetCurrent(VORDocument_var());
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  static std::string Resources() { return std::string(VOR_TEST_SOURCE_DIR) + "/VORGuiGridSet/resources"; }
  std::string DefaultsFile() const { return (folder_ / "defaults.json").string(); }

  // ---- the command ----------------------------------------------------------------------
  bool StartCreation() { return engine_->StartCommand("VORZELUIGridSet"); }
  VORZELUIGridSet* Command() const {
    // The null test comes first, so the conversion is applied only to a command that is running.
    return engine_->GetCommand() ? AsGridSetCommand(engine_->GetCommand()) : nullptr;
  }
  VORZELUIGridSetPanel* Panel() const { return Command() ? Command()->GetGridSetPanel() : nullptr; }
  std::string State() const { return engine_->GetStateName().c_str(); }
  VORIZELGridSet_var GridSet() const { return Command() ? Command()->GetGridSet() : VORIZELGridSet_var(); }

  // ---- picks ------------------------------------------------------------------------------
  bool Pick(const std::string& name) {
    VORDocumentEditor editor(*document_);
    VORHandle<VORPathElement> path = editor.PathOf(name);
    return path && engine_->Pick(path.get());
  }
  VORISpecObject_var Feature(const std::string& name) const { return VORISpecObject_var(document_->Find(name)); }

  // ---- the panel's widgets ----------------------------------------------------------------
  template <class T>
  T* Widget(const char* path) const {
    // Null when no panel is open, when nothing has this path, or when the widget there is of
    // another type than T.
    return Panel() ? dynamic_cast<T*>(Panel()->FindByPath(path)) : nullptr;
  }
  // A missing editor gives an error status instead of a crash, so callers must check what they get
  // back. SetAfter and SetBefore work the same way.
  VORStatus SetSpacing(double millimetres) {
    auto* editor = Widget<VORKvxParmEditor>("_FrmCartRegPriSub/SpnSpacing");
    return editor ? editor->SetValue(millimetres) : VOR_E_INVALIDARG;
  }
  // In a symmetric set this count also fixes the one before the origin: SetAfter(2) alone leads to
  // five faces, numbered -2 to 2.
  VORStatus SetAfter(int count) {
    auto* editor = Widget<VORKvxParmEditor>("_FrmCartRegNbFaces/SpnNbFacesAftOrg");
    return editor ? editor->SetValue(count) : VOR_E_INVALIDARG;
  }
  VORStatus SetBefore(int count) {
    auto* editor = Widget<VORKvxParmEditor>("_FrmCartRegNbFaces/SpnNbFacesBfrOrg");
    return editor ? editor->SetValue(count) : VOR_E_INVALIDARG;
  }
  VORStatus SetName(const char* text) {
    return VORUserActions::TypeText(Widget<VORDlgEditor>("_FrmCartRegPriSub/EdtPrimNaming"), text);
  }
  VORStatus SetMode(int line) { return VORUserActions::PickLine(Widget<VORDlgCombo>("FrmCommon/CmbCreationMode"), line); }
  // The secondary subdivision: on with a step and a prefix, or off (step below 0).
  VORStatus SetSecondary(int step, const char* prefix = "Sec") {
    VORStatus status = VORUserActions::SetCheck(Widget<VORDlgCheckButton>("_FrmCartRegSecSub/ChkEnable"),
                                                step < 0 ? VORCheck::Off : VORCheck::On);
    // A negative step ends here, leaving the step and prefix fields as they were. A step of 0
    // still counts as on and is handed to the editor.
    if (status < 0 || step < 0) return status;
    auto* editor = Widget<VORKvxParmEditor>("_FrmCartRegSecSub/SpnStep");
    status = editor ? editor->SetValue(step) : VOR_E_INVALIDARG;
    if (status < 0) return status;
    return VORUserActions::TypeText(Widget<VORDlgEditor>("_FrmCartRegSecSub/EdtPrefix"), prefix);
  }
  VORStatus Reverse() { return VORUserActions::Press(Panel() ? Panel()->GetReverseButton() : nullptr); }
  // False means either greyed or no panel at all, so a test for a greyed button should first make
  // sure that the panel exists.
  bool OkOn() const { return Panel() && Panel()->GetOKSensitivity() == VORDlg::Sensitive; }
  bool PreviewOn() const { return Panel() && Panel()->GetPREVIEWSensitivity() == VORDlg::Sensitive; }
  VORStatus PressOK() { return VORUserActions::PressOK(Panel()); }
  VORStatus PressPreview() { return VORUserActions::PressPreview(Panel()); }
  VORStatus PressCancel() { return VORUserActions::PressCancel(Panel()); }

  // ---- what the document holds -------------------------------------------------------------
  static std::vector<std::string> FaceNames(const VORIZELGridSet_var& gridSet) {
    std::vector<std::string> names;
    VORListValVORISpecObject_var faces;
    VORRawColldouble positions;
    // No grid set, a failed call and a set without faces all give the same empty list.
    if (!gridSet || gridSet->GetFaces(faces, positions) < 0) return names;
    // A null face keeps its place under a marker, so that names still line up with the entries of
    // FacePositions.
    for (const VORISpecObject_var& face : faces) names.push_back(face ? face->GetName().str() : "<empty>");
    return names;
  }
  static std::vector<double> FacePositions(const VORIZELGridSet_var& gridSet) {
    VORListValVORISpecObject_var faces;
    VORRawColldouble positions;
    std::vector<double> values;
    if (!gridSet || gridSet->GetFaces(faces, positions) < 0) return values;
    // The host's collection counts from 1 up to and including Size(), unlike the vector it is
    // copied to.
    for (int i = 1; i <= positions.Size(); ++i) values.push_back(positions[i]);
    return values;
  }
  static bool Orientation(const VORIZELGridSet_var& gridSet) {
    // Starts at 2, which is neither orientation, so an empty handle or a call that writes nothing
    // reads as false and never as a true orientation.
    VORBoolean orientation = 2;
    if (gridSet) gridSet->GetOrientation(orientation);
    return orientation == 1;
  }
  // The message boxes shown so far, as their texts (message keys in the keys language).
  static std::vector<std::string> Messages() {
    // The log is read through a static call, not from this fixture's engine, and copied oldest
    // entry first as the log gives it.
    std::vector<std::string> texts;
    for (const VORMessageBoxRecord& record : VORMessageBoxes::Log()) texts.push_back(record.text);
    return texts;
  }
  std::vector<VORFeature_var> GridSets() const { return document_->FeaturesOfKind(VORFeatureKind::GridSet); }

  // First, so that it puts the host's state back after everything else of the fixture is gone.
  VORHostStateGuard hostState_;
  VORDocument_var document_;
  std::unique_ptr<VORCommandEngine> engine_;
  // One entry for each command that ended, in order. Tests compare the whole list, so an
  // unexpected extra end fails them too.
  std::vector<VORCommandEnd> ends_;
  std::vector<std::string> hostErrors_;
  std::size_t baseFeatures_ = 0;

private:
  std::filesystem::path folder_;
};

// VORWbMainWindow: the workbench window. The feature tree on the left, the 3D view in the middle,
// the running command's panel docked on the right; File, Edit, Insert, View and Tools menus.
//
// The window is a view: every gesture goes to the host through the entry a macro line uses (the
// command engine, the toolkit's user actions, the document editor), and what it shows is read
// back from the host's model after each change.
//
// The window makes the widgets and wires them; what the user does lives in its rooms, one per
// responsibility: the document's file (VORWbDocumentActions), imports and exports
// (VORWbInterchangeActions), the tree's actions (VORWbTreeActions), reference geometry
// (VORWbInsertActions), the running command (VORWbCommandActions), macros (VORWbMacroActions),
// the menus and the tool bar (VORWbMenus) and the status bar (VORWbStatus). The public calls
// below are the rooms' own, for the program and the tests.
#pragma once

#include "VORWbCommandActions.h"
#include "VORWbDocumentActions.h"
#include "VORWbInsertActions.h"
#include "VORWbInterchangeActions.h"
#include "VORWbMacroActions.h"
#include "VORWbMacroRecorder.h"
#include "VORWbMenus.h"
#include "VORWbScene.h"
#include "VORWbStatus.h"
#include "VORWbTreeActions.h"
#include "features/VORGridSetFeature.h"
#include "interchange/VORGridSetExport.h"

#include <QFileDialog>
#include <QMainWindow>

#include <memory>
#include <string>
#include <vector>

class QDockWidget;
class VORCommandEngine;
class VORDocument;
class VORWbDialogWatch;
class VORWbDocumentWatch;
class VORWbFeatureTree;
class VORWbMessagePresenter;
class VORWbPanelMirror;
class VORWbView3D;

class VORWbMainWindow : public QMainWindow {
  Q_OBJECT

public:
  // A macro runner: runs the macro file at path against the host, answers true when every line
  // ran and held, false with error set otherwise.
  using MacroRunner = VORWbMacroActions::Runner;

  VORWbMainWindow();
  ~VORWbMainWindow() override;

  // Opens a document file as File > Open does, without asking; false with error set. A long
  // reading shows its progress; when the user cancels it (cancelled then true) the open document
  // stays as it was.
  bool OpenFile(const std::string& path, std::string& error, bool* cancelled = nullptr) {
    return documents_->OpenFile(path, error, cancelled);
  }
  // Saves to path as File > Save As does; false with error set.
  bool SaveFile(const std::string& path, std::string& error) { return documents_->SaveFile(path, error); }
  const std::string& FilePath() const { return documents_->FilePath(); }
  bool IsModified() const;

  // What the user does; each also records its macro line while recording.
  bool StartCreation() { return commands_->StartCreation(); }
  bool StartEdition(const std::string& gridSetName) { return commands_->StartEdition(gridSetName); }
  bool PickFeature(const std::string& name) { return commands_->PickFeature(name); }
  bool ClickArrow() { return commands_->ClickArrow(); }
  // Gives the host's open file box path, as the file dialog's OK does: the command imports the
  // value file, with its progress shown and Cancel; false when the file was not taken.
  bool ChooseValueFile(const std::string& path) { return commands_->ChooseValueFile(path); }
  // Deletes a top-level feature as one step of the undo, without asking; false with error set
  // (refused while a command runs). Those that use it lose the link.
  bool DeleteFeature(const std::string& name, std::string& error) { return treeActions_->DeleteFeature(name, error); }
  // The top-level features that take input from the named one.
  std::vector<std::string> UsersOf(const std::string& name) const { return treeActions_->UsersOf(name); }
  // Escape: the running command's Cancel.
  void CancelCommand() { commands_->CancelCommand(); }
  bool Undo() { return commands_->Undo(); }
  bool Redo() { return commands_->Redo(); }
  // Creates reference geometry by name and coordinates: the name the feature got, or why not.
  VORResult<std::string> InsertFeature(VORWbInsertKind kind, const std::string& name, const VORMathPoint& point,
                                       const VORMathVector& vector, bool noOriginPoint) {
    return inserts_->InsertFeature(kind, name, point, vector, noOriginPoint);
  }

  // Writes the grid set of that name to path as File > Export does once it has asked; false with
  // error set (nothing is written then). Refused while a command runs and onto the document's
  // own file.
  bool ExportGridSet(VORWbExportFormat format, const std::string& gridSetName, const std::string& path,
                     std::string& error, const VORExportProgress& progress = VORExportProgress()) {
    return interchange_->ExportGridSet(format, gridSetName, path, error, progress);
  }
  // Writes every grid set of the document to path as one IFC file, as File > Export > IFC does
  // once it has asked; false with error set, nothing written (refusals name each grid set).
  bool ExportIfc(const std::string& path, std::string& error, const VORExportProgress& progress = VORExportProgress()) {
    return interchange_->ExportIfc(path, error, progress);
  }
  // The grid set File > Export works on without asking: the one selected in the tree, else the
  // document's only one; empty when there is none or the user has to choose.
  std::string ExportedGridSet() const { return interchange_->ExportedGridSet(); }

  // The bubbles of a grid set (View > Bubbles, the tree's context menu): one step of the
  // document's undo, refused while a command runs; false with error set.
  bool SetBubbles(const std::string& gridSetName, VORGridBubbles bubbles, std::string& error) {
    return treeActions_->SetBubbles(gridSetName, bubbles, error);
  }
  // Hides or shows a top-level feature (Edit > Hide/Show, the tree's context menu): one step of
  // the document's undo, saved with it; refused while a command runs. False with error set.
  bool SetHidden(const std::string& name, bool hidden, std::string& error) {
    return treeActions_->SetHidden(name, hidden, error);
  }
  // Whether the view draws the grid set's dimension chain (the one under the command always has
  // it): kept with the document, one step of its undo, refused while a command runs; false with
  // error set.
  bool SetDimensions(const std::string& gridSetName, bool on, std::string& error) {
    return treeActions_->SetDimensions(gridSetName, on, error);
  }
  // The grid set the View menu's Bubbles and Dimension Chain act on: as for File > Export.
  std::string ViewedGridSet() const { return treeActions_->ViewedGridSet(); }

  void SetMacroRunner(MacroRunner runner) { macros_->SetRunner(std::move(runner)); }
  bool RunMacro(const std::string& path, std::string& error) { return macros_->RunMacro(path, error); }

  // Brings the window up to date with the model now (instead of at the next turn of the loop).
  void Refresh();

  // What the running command asks the user to do, as the status bar shows it; empty when no
  // command runs or the command has no text for its state.
  std::string Prompt() const { return commands_->Prompt(); }

  // The status bar's passing message and its permanent text (the command's prompt, recording).
  QString StatusMessage() const { return status_->Message(); }
  QString StatusState() const { return status_->State(); }

  VORWbView3D* View() const { return view_; }
  VORWbFeatureTree* Tree() const { return tree_; }
  VORWbPanelMirror* Mirror() const { return mirror_.get(); }
  QDockWidget* PanelDock() const { return panelDock_; }
  QDockWidget* TreeDock() const { return treeDock_; }
  VORCommandEngine* Engine() const { return engine_.get(); }
  VORWbMacroRecorder& Recorder() { return recorder_; }
  const VORWbScene& Scene() const { return scene_; }
  // The Qt file dialog shown for the host's file box, while it is shown.
  QFileDialog* FileDialog() const { return commands_->FileDialog(); }

  // What the rooms share: the document shown (null when none), the message boxes' presenter,
  // each other, and the updates after a change.
  VORDocument* Document() const;
  VORWbMessagePresenter& Presenter() const { return *presenter_; }
  VORWbDocumentActions& Documents() const { return *documents_; }
  VORWbInterchangeActions& Interchange() const { return *interchange_; }
  VORWbTreeActions& TreeActions() const { return *treeActions_; }
  VORWbInsertActions& Inserts() const { return *inserts_; }
  VORWbCommandActions& Commands() const { return *commands_; }
  VORWbMacroActions& Macros() const { return *macros_; }
  VORWbMenus& Menus() const { return *menus_; }
  VORWbStatus& Status() const { return *status_; }
  void Record(const std::string& line) { recorder_.Record(line); }
  // The scene, the tree and the highlights read again from the document, then the actions.
  void DocumentChanged();
  void UpdateTitle();
  // Which actions may be used now, and the status bar's permanent texts.
  void UpdateActions();
  void UpdateHighlights();

signals:
  // The scene was built again from the document: once per change of the document, or per
  // Refresh.
  void SceneBuilt();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void BuildDocks();
  void ConnectPanel();
  void ConnectViewAndTree();
  void ConnectEngine();

  std::unique_ptr<VORCommandEngine> engine_;
  int engineObserver_ = 0;
  std::unique_ptr<VORWbDocumentWatch> watch_;
  std::unique_ptr<VORWbDialogWatch> dialogWatch_;
  std::unique_ptr<VORWbPanelMirror> mirror_;
  std::unique_ptr<VORWbMessagePresenter> presenter_;
  VORWbScene scene_;
  VORWbMacroRecorder recorder_;
  VORWbView3D* view_ = nullptr;
  VORWbFeatureTree* tree_ = nullptr;
  QDockWidget* panelDock_ = nullptr;
  QDockWidget* treeDock_ = nullptr;
  // The rooms, made after what they share and gone before it.
  std::unique_ptr<VORWbStatus> status_;
  std::unique_ptr<VORWbDocumentActions> documents_;
  std::unique_ptr<VORWbInterchangeActions> interchange_;
  std::unique_ptr<VORWbTreeActions> treeActions_;
  std::unique_ptr<VORWbInsertActions> inserts_;
  std::unique_ptr<VORWbCommandActions> commands_;
  std::unique_ptr<VORWbMacroActions> macros_;
  std::unique_ptr<VORWbMenus> menus_;
  int checkpointKeeper_ = 0;  // restores the file's path and the recording of an action taken back
};

// VORWbMainWindow: the workbench window. The feature tree on the left, the 3D view in the middle,
// the running command's panel docked on the right; File, Edit, Insert, View and Tools menus.
//
// The window is a view: every gesture goes to the host through the entry a macro line uses (the
// command engine, the toolkit's user actions, the document editor), and what it shows is read
// back from the host's model after each change.
#pragma once

#include "VORWbMacroRecorder.h"
#include "VORWbScene.h"
#include "features/VORGridSetFeature.h"
#include "interchange/VORGridSetExport.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QAction;
class QDockWidget;
#include <QFileDialog>
class QLabel;
class VORCommandEngine;
class VORDlgDialog;
class VORFileDialogBox;
class VORWbDialogWatch;
class VORWbDocumentWatch;
class VORWbFeatureTree;
class VORWbMessagePresenter;
class VORWbPanelMirror;
class VORWbView3D;
class VORZELUISelector;
enum class VORWbInsertKind;

// A file dialog's filter line: the description with its blank-separated patterns in parentheses,
// the patterns written once even when the description already names them.
QString VORWbFilterText(const QString& description, const QString& patterns);

// The formats File > Export writes a grid set in.
enum class VORWbExportFormat { ValueFile, Step };

class VORWbMainWindow : public QMainWindow {
  Q_OBJECT

public:
  // A macro runner: runs the macro file at path against the host, answers true when every line
  // ran and held, false with error set otherwise.
  using MacroRunner = std::function<bool(const std::string& path, std::string& error)>;

  VORWbMainWindow();
  ~VORWbMainWindow() override;

  // Opens a document file as File > Open does, without asking; false with error set. A long
  // reading shows its progress; when the user cancels it (cancelled then true) the open document
  // stays as it was.
  bool OpenFile(const std::string& path, std::string& error, bool* cancelled = nullptr);
  // Saves to path as File > Save As does; false with error set.
  bool SaveFile(const std::string& path, std::string& error);
  const std::string& FilePath() const { return filePath_; }
  bool IsModified() const;

  // What the user does; each also records its macro line while recording.
  bool StartCreation();
  bool StartEdition(const std::string& gridSetName);
  bool PickFeature(const std::string& name);
  bool ClickArrow();
  // Gives the host's open file box path, as the file dialog's OK does: the command imports the
  // value file, with its progress shown and Cancel; false when the file was not taken.
  bool ChooseValueFile(const std::string& path);
  // Deletes a top-level feature as one step of the undo, without asking; false with error set
  // (refused while a command runs). Those that use it lose the link.
  bool DeleteFeature(const std::string& name, std::string& error);
  // The top-level features that take input from the named one.
  std::vector<std::string> UsersOf(const std::string& name) const;
  // Escape: the running command's Cancel.
  void CancelCommand();
  bool Undo();
  bool Redo();
  // Creates reference geometry by name and coordinates; false with error set.
  bool InsertFeature(VORWbInsertKind kind, const std::string& name, const VORMathPoint& point,
                     const VORMathVector& vector, bool noOriginPoint, std::string& error);

  // Writes the grid set of that name to path as File > Export does once it has asked; false with
  // error set (nothing is written then). Refused while a command runs and onto the document's
  // own file.
  bool ExportGridSet(VORWbExportFormat format, const std::string& gridSetName, const std::string& path,
                     std::string& error, const VORExportProgress& progress = VORExportProgress());
  // Writes every grid set of the document to path as one IFC file, as File > Export > IFC does
  // once it has asked; false with error set, nothing written (refusals name each grid set).
  bool ExportIfc(const std::string& path, std::string& error, const VORExportProgress& progress = VORExportProgress());
  // The grid set File > Export works on without asking: the one selected in the tree, else the
  // document's only one; empty when there is none or the user has to choose.
  std::string ExportedGridSet() const;

  // The bubbles of a grid set (View > Bubbles, the tree's context menu): one step of the
  // document's undo, refused while a command runs; false with error set.
  bool SetBubbles(const std::string& gridSetName, VORGridBubbles bubbles, std::string& error);
  // Hides or shows a top-level feature (Edit > Hide/Show, the tree's context menu): one step of
  // the document's undo, saved with it; refused while a command runs. False with error set.
  bool SetHidden(const std::string& name, bool hidden, std::string& error);
  // Whether the view draws the grid set's dimension chain (the one under the command always has
  // it): kept with the document, one step of its undo, refused while a command runs; false with
  // error set.
  bool SetDimensions(const std::string& gridSetName, bool on, std::string& error);
  // The grid set the View menu's Bubbles and Dimension Chain act on: as for File > Export.
  std::string ViewedGridSet() const;

  void SetMacroRunner(MacroRunner runner) { macroRunner_ = std::move(runner); }
  bool RunMacro(const std::string& path, std::string& error);

  // Brings the window up to date with the model now (instead of at the next turn of the loop).
  void Refresh();

  // What the running command asks the user to do, as the status bar shows it; empty when no
  // command runs or the command has no text for its state.
  std::string Prompt() const;

  // The status bar's passing message and its permanent text (the command's prompt, recording).
  QString StatusMessage() const;
  QString StatusState() const;

  VORWbView3D* View() const { return view_; }
  VORWbFeatureTree* Tree() const { return tree_; }
  VORWbPanelMirror* Mirror() const { return mirror_.get(); }
  QDockWidget* PanelDock() const { return panelDock_; }
  VORCommandEngine* Engine() const { return engine_.get(); }
  VORWbMacroRecorder& Recorder() { return recorder_; }
  const VORWbScene& Scene() const { return scene_; }
  // The Qt file dialog shown for the host's file box, while it is shown.
  QFileDialog* FileDialog() const { return fileDialog_; }

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void BuildMenus();
  void BuildToolBar();
  std::string CommandName() const;
  // While the panel's OK is off, what the panel still lacks, as a condition of the prompt
  // ("NoValueFile"); empty while OK is on or no panel is shown.
  std::string MissingForOK() const;
  void DocumentChanged();
  void UpdateTitle();
  void UpdateActions();
  void UpdateHighlights();
  void ShowPanel(VORDlgDialog* dialog);
  void HidePanel(VORDlgDialog* dialog);
  void ShowFileBox(VORFileDialogBox* box);
  void ShowSelectorMenu(VORZELUISelector* selector, QPoint globalPosition);
  void AskInsert(VORWbInsertKind kind);
  void AskDelete(const std::string& name);
  // Hides a shown feature, shows a hidden one; a refusal is said in a box.
  void ToggleHidden(const std::string& name);
  void TreeSelected(const QString& name);
  void ShowTreeMenu(QPoint position);
  // Adds the four bubble choices to menu, for gridSet (null: the viewed grid set when chosen).
  void FillGridSetMenu(class QMenu* menu, const std::string* gridSet);
  // SetDimensions for a menu: a refusal shows in a message box.
  void ChangeDimensions(const std::string& gridSetName, bool on);
  void UpdateGridSetActions();
  // How the view shows the grid set the command works on.
  void UpdateActiveGridSet();
  void MarkFacesStale();
  // The grid set the running command works on, when it is in the document.
  VORGridSetFeature* WorkedGridSet() const;
  // False when the user chose to keep the window as it is.
  bool MaybeSave();
  void NewDocument();
  void OpenDocument();
  // The document of the file at path, read with the progress shown; empty with error set.
  VORDocument_var ReadDocument(const std::string& path, std::string& error, bool* cancelled);
  // The folder of the document's file, where its file dialogs start; empty for a new document.
  QString DocumentFolder() const;
  bool SaveDocument();
  bool SaveDocumentAs();
  void StartRecording();
  void StopRecording();
  void AskRunMacro();
  void AskExport(VORWbExportFormat format);
  void AskExportIfc();
  // The file dialog of an export, with its filters; empty when the user cancels.
  QString AskExportFile(const QString& title, const QString& filter, const QString& suffix, const QString& name);
  std::vector<std::string> GridSetNames() const;
  void Record(const std::string& line) { recorder_.Record(line); }

  std::unique_ptr<VORCommandEngine> engine_;
  int engineObserver_ = 0;
  std::unique_ptr<VORWbDocumentWatch> watch_;
  std::unique_ptr<VORWbDialogWatch> dialogWatch_;
  std::unique_ptr<VORWbPanelMirror> mirror_;
  std::unique_ptr<VORWbMessagePresenter> presenter_;
  VORWbScene scene_;
  VORWbView3D* view_ = nullptr;
  VORWbFeatureTree* tree_ = nullptr;
  QDockWidget* panelDock_ = nullptr;
  QDockWidget* treeDock_ = nullptr;
  QLabel* promptLabel_ = nullptr;
  QLabel* stateLabel_ = nullptr;
  QLabel* hoverLabel_ = nullptr;  // what the mouse is over in the 3D view
  QPointer<QFileDialog> fileDialog_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* cancelCommand_ = nullptr;
  QAction* delete_ = nullptr;
  QAction* hide_ = nullptr;
  QAction* insertActions_[5] = {};
  QAction* exportValueFile_ = nullptr;
  QAction* exportStep_ = nullptr;
  QAction* exportIfc_ = nullptr;
  // Whether this build can write STEP; known once the Export menu has been opened.
  std::optional<bool> stepAvailable_;
  class QMenu* bubblesMenu_ = nullptr;
  QAction* dimensions_ = nullptr;
  // The generation of the worked grid set's faces when the command started, and when the user
  // last changed something in the panel (the faces on screen are then out of date until Preview).
  std::string startGridSet_;
  std::uint64_t startGeneration_ = 0;
  std::optional<std::uint64_t> staleGeneration_;
  QAction* record_ = nullptr;
  QAction* stopRecord_ = nullptr;
  std::string filePath_;
  VORWbMacroRecorder recorder_;
  MacroRunner macroRunner_;
  bool picking_ = false;
  bool macroRunning_ = false;
  VORDlgDialog* fileBoxDialog_ = nullptr;  // the hidden dialog of the host's file box shown as fileDialog_
  int checkpointKeeper_ = 0;  // restores the file's path and the recording of an action taken back
};

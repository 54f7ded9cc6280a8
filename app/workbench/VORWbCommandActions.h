// VORWbCommandActions: the running command as the window shows and drives it. Starting a
// creation or an edition, picks from the view and the tree, the arrow, Cancel, undo and redo,
// the panel docked on the right, the host's file box shown as a Qt file dialog, the prompt of
// the status bar, and how the view draws the grid set the command works on.
#pragma once

#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

class VORDlgDialog;
class VORFileDialogBox;
class VORGridSetFeature;
class VORWbMainWindow;

// A file dialog's filter line: the description with its blank-separated patterns in parentheses,
// the patterns written once even when the description already names them.
QString VORWbFilterText(const QString& description, const QString& patterns);

class VORWbCommandActions : public QObject {
  Q_OBJECT

public:
  explicit VORWbCommandActions(VORWbMainWindow& window) : window_(window) {}
  ~VORWbCommandActions() override;

  // What the user does; each also records its macro line while recording.
  bool StartCreation();
  bool StartEdition(const std::string& gridSetName);
  bool PickFeature(const std::string& name);
  bool ClickArrow();
  // Gives the host's open file box path, as the file dialog's OK does: the command imports the
  // value file, with its progress shown and Cancel; false when the file was not taken.
  bool ChooseValueFile(const std::string& path);
  // Escape: the running command's Cancel, through the panel's button when it shows one.
  void CancelCommand();
  bool Undo();
  bool Redo();
  // A feature clicked in the view or selected in the tree: picked while a command runs.
  void Select(const std::string& name, bool fromTree);

  // What the running command asks the user to do; empty when none runs or it has no text.
  std::string Prompt() const;
  // The Qt file dialog shown for the host's file box, while it is shown.
  QFileDialog* FileDialog() const { return fileDialog_; }

  // The host's dialogs as they come and go.
  void ShowPanel(VORDlgDialog* dialog);
  void HidePanel(VORDlgDialog* dialog);
  void ShowFileBox(VORFileDialogBox* box);
  // A command started or ended: what the view knew of its grid set's faces is forgotten.
  void CommandStartedOrEnded();
  // A change in the panel leaves the faces on screen out of date until Preview or OK.
  void MarkFacesStale();
  // How the view shows the grid set the command works on.
  void UpdateActiveGridSet();

private:
  std::string CommandName() const;
  // While the panel's OK is off, what the panel still lacks, as a condition of the prompt
  // ("NoValueFile"); empty while OK is on or no panel is shown.
  std::string MissingForOK() const;
  // The grid set the running command works on, when it is in the document.
  VORGridSetFeature* WorkedGridSet() const;

  VORWbMainWindow& window_;
  QPointer<QFileDialog> fileDialog_;
  VORDlgDialog* fileBoxDialog_ = nullptr;  // the hidden dialog of the host's file box shown as fileDialog_
  QString valueFileFolder_;  // where the user last chose a value file; empty before the first
  // The generation of the worked grid set's faces when the command started, and when the user
  // last changed something in the panel (the faces on screen are then out of date until Preview).
  std::string startGridSet_;
  std::uint64_t startGeneration_ = 0;
  std::optional<std::uint64_t> staleGeneration_;
  bool picking_ = false;
};

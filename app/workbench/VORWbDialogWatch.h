// VORWbDialogWatch: tells the window when a toolkit dialog box is shown or hidden. A command's
// panel becomes the window's dock; the hidden dialog of a file box, once shown, becomes a Qt file
// dialog.
#pragma once

#include <QObject>

#include <set>

class VORDialog;
class VORDlgDialog;
class VORFileDialogBox;

class VORWbDialogWatch : public QObject {
  Q_OBJECT

public:
  explicit VORWbDialogWatch(QObject* parent = nullptr);
  ~VORWbDialogWatch() override;

  // Looks at the dialog boxes that exist already (those made before the watch).
  void Scan(VORDialog* root);

signals:
  void PanelShown(VORDlgDialog* dialog);
  void PanelHidden(VORDlgDialog* dialog);
  void FileBoxShown(VORFileDialogBox* box);

private:
  void Watch(VORDialog* dialog);
  void VisibilityChanged(VORDialog* dialog);

  std::set<VORDialog*> watched_;
};

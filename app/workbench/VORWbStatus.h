// VORWbStatus: the window's status bar. What the running command asks for on the left (a passing
// message covers it a while), the grid references of the point under the cursor, what the mouse
// is over in the view, the points on the grid that are broken, and the recording mark on the
// right.
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QMainWindow;
class VORDocument;
class VORWbView3D;

class VORWbStatus : public QObject {
  Q_OBJECT

public:
  // Adds its labels to window's status bar, fed by view.
  VORWbStatus(QMainWindow& window, VORWbView3D& view);

  void SetPrompt(const QString& prompt);
  void SetRecording(bool recording);
  // Names the document's broken points on the grid and why (nothing when none is).
  void ShowBrokenPoints(const VORDocument* document);
  // A passing message, shown for milliseconds.
  void Show(const QString& message, int milliseconds);

  // The passing message and the permanent text (the command's prompt, the hover, recording),
  // never a state's internal name.
  QString Message() const;
  QString State() const;

private:
  QMainWindow& window_;
  QLabel* promptLabel_ = nullptr;
  QLabel* stateLabel_ = nullptr;
  QLabel* hoverLabel_ = nullptr;  // what the mouse is over in the 3D view
  QLabel* brokenLabel_ = nullptr;
};

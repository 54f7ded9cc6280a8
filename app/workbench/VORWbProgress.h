// VORWbProgress: the progress of long work in the window (an export, opening a document,
// importing a value file). A busy cursor from the start; a progress dialog once the work has
// taken longer than the delay, repainted at each step; its Cancel asks the work to stop, and the
// work then leaves nothing behind.
#pragma once

#include <QProgressDialog>
#include <QString>

#include <cstdint>

class QWidget;

class VORWbProgress {
public:
  VORWbProgress(QWidget* parent, const QString& title, const QString& label, const QString& objectName);
  ~VORWbProgress();
  VORWbProgress(const VORWbProgress&) = delete;
  VORWbProgress& operator=(const VORWbProgress&) = delete;

  // Says how far the work is (total 0: not known), lets the window repaint and answer the user;
  // false once the user has cancelled.
  bool Step(std::uint64_t done, std::uint64_t total);
  void SetLabel(const QString& label) { dialog_.setLabelText(label); }
  // The part that needed the dialog is over: it goes for good (the busy cursor stays until the
  // end), so that it never comes back over the questions the work asks afterwards.
  void Finish();
  bool Cancelled() const { return cancelled_; }
  bool IsShown() const { return dialog_.isVisible(); }

  // How long work goes before its dialog shows, in milliseconds (half a second unless a test
  // sets another).
  static void SetDelay(int milliseconds);
  static int Delay();

private:
  QProgressDialog dialog_;
  bool cancelled_ = false;
  bool finished_ = false;
};

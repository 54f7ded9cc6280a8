#include "VORWbProgress.h"

#include <QApplication>
#include <QEventLoop>

namespace {
int& DelaySetting() {
  static int delay = 500;
  return delay;
}
}  // namespace

void VORWbProgress::SetDelay(int milliseconds) { DelaySetting() = milliseconds < 0 ? 0 : milliseconds; }

int VORWbProgress::Delay() { return DelaySetting(); }

VORWbProgress::VORWbProgress(QWidget* parent, const QString& title, const QString& label, const QString& objectName)
    : dialog_(label, QObject::tr("Cancel"), 0, 1000, parent) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  dialog_.setObjectName(objectName);
  dialog_.setWindowTitle(title);
  dialog_.setWindowModality(Qt::WindowModal);
  dialog_.setMinimumDuration(Delay());
  dialog_.setAutoReset(false);
  dialog_.setAutoClose(false);
  dialog_.setValue(0);
}

VORWbProgress::~VORWbProgress() {
  dialog_.hide();
  QApplication::restoreOverrideCursor();
}

void VORWbProgress::Finish() {
  finished_ = true;
  // The dialog's own timer would show it once its delay is past, over whatever box is up then.
  dialog_.reset();
  dialog_.hide();
}

bool VORWbProgress::Step(std::uint64_t done, std::uint64_t total) {
  if (finished_) return !cancelled_;
  if (total == 0) {
    // Not known: the bar moves to and fro.
    if (dialog_.maximum() != 0) dialog_.setRange(0, 0);
    dialog_.setValue(0);
  } else {
    if (dialog_.maximum() != 1000) dialog_.setRange(0, 1000);
    const double share = static_cast<double>(done > total ? total : done) / static_cast<double>(total);
    dialog_.setValue(static_cast<int>(1000.0 * share));
  }
  // The window repaints; until the dialog shows (and blocks the window while it is up) the user's
  // clicks and keys wait for the end of the work, so that nothing starts in the middle of it.
  QCoreApplication::processEvents(dialog_.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  cancelled_ = cancelled_ || dialog_.wasCanceled();
  return !cancelled_;
}

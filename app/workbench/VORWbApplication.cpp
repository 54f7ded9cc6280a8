#include "VORWbApplication.h"

#include <QMessageBox>

#include <exception>
#include <iostream>
#include <new>

namespace {
bool& Unattended() {
  static bool unattended = false;
  return unattended;
}
}  // namespace

VORWbApplication::VORWbApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void VORWbApplication::SetUnattended(bool unattended) { Unattended() = unattended; }

template <class Body>
bool VORWbApplication::Catching(Body&& body) {
  VORWbActionCheckpoint checkpoint;
  try {
    body();
    return true;
  } catch (const std::bad_alloc&) {
    Failed(true, QString(), checkpoint);
  } catch (const std::exception& failure) {
    Failed(false, QString::fromUtf8(failure.what()), checkpoint);
  }
  return false;
}

bool VORWbApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  Catching([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

bool VORWbApplication::RunAction(const std::function<void()>& action) { return Catching(action); }

void VORWbApplication::Failed(bool outOfMemory, const QString& reason, VORWbActionCheckpoint& checkpoint) {
  QString text;
  try {
    // The memory the action had asked for is given back by now: taking back needs little.
    text = FailureText(outOfMemory, reason, checkpoint.RollBack());
  } catch (const std::exception&) {
    text = UnrecoveredText();
  }
  Tell(outOfMemory ? tr("Out of memory") : tr("Action failed"), text);
}

QString VORWbApplication::FailureText(bool outOfMemory, const QString& reason,
                                      const VORWbActionCheckpoint::Outcome& outcome) {
  QString text = outOfMemory ? tr("There is not enough memory for this action.")
                             : tr("The action failed: %1.").arg(reason);
  if (outcome.commandCancelled)
    text += " " + tr("It was undone and the command was cancelled: the document is as it was before.");
  else if (outcome.undone)
    text += " " + tr("It was undone: the document is as it was before.");
  else
    text += " " + tr("It was stopped; the document did not change.");
  return text;
}

QString VORWbApplication::UnrecoveredText() {
  return tr("There is not enough memory for this action, and what it changed could not all be undone. Save "
            "the document under another name and restart the workbench.");
}

void VORWbApplication::Tell(const QString& title, const QString& text) {
  std::cerr << "gridset-workbench: " << text.toStdString() << "\n";
  if (Unattended()) {
    QCoreApplication::exit(1);
    return;
  }
  // One box at a time: an action that fails while the box is open is told on the error stream.
  static bool reporting = false;
  if (reporting) return;
  reporting = true;
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, QApplication::activeWindow());
  box.setObjectName("ActionFailedBox");
  box.exec();
  reporting = false;
}

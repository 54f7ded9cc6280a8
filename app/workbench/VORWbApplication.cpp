#include "VORWbApplication.h"

#include <QMessageBox>
#include <QThreadPool>

#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <string>
#include <system_error>
#include <thread>

namespace {
bool& Unattended() {
  static bool unattended = false;
  return unattended;
}

// Whether a worker of Qt's thread pool still runs in this process: the system names each
// thread, and Qt names its pool's "Thread (pooled)".
bool PoolThreadsRun() {
  std::error_code failed;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", failed)) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name == "Thread (pooled)") return true;
  }
  return false;
}
}  // namespace

VORWbApplication::VORWbApplication(int& argc, char** argv) : QApplication(argc, argv) {}

VORWbApplication::~VORWbApplication() {
  // Painting shares its work out to Qt's global thread pool, whose idle workers would otherwise
  // end only as the process ends, while Qt's exit-time clean-up takes away the per-thread hook
  // that frees each thread's data: a worker slower than that clean-up leaves its data behind.
  // They are ended here, while the hook is in place, and each is let run to its very end (the
  // pool waits only until a worker has done its work, not until its thread is gone).
  QThreadPool::globalInstance()->waitForDone();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (PoolThreadsRun() && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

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

// VORWbApplication: the workbench's application object. Every action of the user reaches the
// program through an event, and each event is the boundary of one action: an action that runs out
// of memory, or fails with an exception, is taken back whole (VORWbActionCheckpoint), a message box
// says so, and the workbench goes on. A modal dialog or a progress dialog runs events of its own
// inside an action; each of them is an action of its own too.
#pragma once

#include "VORWbActionCheckpoint.h"

#include <QApplication>
#include <QString>

#include <functional>
#include <type_traits>

class VORWbApplication : public QApplication {
public:
  VORWbApplication(int& argc, char** argv);
  ~VORWbApplication() override;

  bool notify(QObject* receiver, QEvent* event) override;

  // Runs action as one action of the user from a slot: a failure is caught there, before it
  // reaches Qt's delivery of the event (which does not expect one), and handled as notify handles
  // it. False when the action failed.
  static bool RunAction(const std::function<void()>& action);
  // A slot that runs action through RunAction, for connect; action takes the signal's arguments
  // or none.
  template <class Action>
  static auto Guarded(Action action) {
    return [action](const auto&... arguments) {
      RunAction([&] {
        if constexpr (std::is_invocable_v<const Action&, decltype(arguments)...>)
          action(arguments...);
        else
          action();
      });
    };
  }

  // A run without a user (--quit): a failed action is told on the error stream only and ends the
  // program with status 1, instead of a message box waiting for an answer nobody gives.
  static void SetUnattended(bool unattended);

  // What the message box says after an action failed: out of memory, or with the failure's
  // reason; outcome tells what was taken back.
  static QString FailureText(bool outOfMemory, const QString& reason, const VORWbActionCheckpoint::Outcome& outcome);
  // ... and after the taking back failed too.
  static QString UnrecoveredText();

private:
  // Runs body as one action: a failure is taken back and told (Failed). False when body failed.
  template <class Body>
  static bool Catching(Body&& body);
  static void Failed(bool outOfMemory, const QString& reason, VORWbActionCheckpoint& checkpoint);
  static void Tell(const QString& title, const QString& text);
};

// VORWbQtNoise: keeps Qt's known notices that tell the user nothing off standard error: the
// offscreen platform's note that it places no window by size hints, and the note that the
// runtime folder variable is unset (Qt then makes a private one itself). Every other message of
// Qt goes on to the handler it had.
#pragma once

#include <QString>
#include <QtGlobal>

class VORWbQtNoise {
public:
  // Installs the filter in front of Qt's handler, for the life of the program.
  static void Install();
  // True for a message the filter keeps off standard error.
  static bool IsNoise(QtMsgType type, const QString& message);
};

/*
 * Replaces Qt's message handler with a filter that drops two known notices and passes the rest to
 * the handler it displaced.
 */
#include "VORWbQtNoise.h"

namespace {

QtMessageHandler previous = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (VORWbQtNoise::IsNoise(type, message)) return;
  if (previous) previous(type, context, message);
}

}  // namespace

void VORWbQtNoise::Install() {
  // A second install would save Filter as its own predecessor, and it would then call itself
  // without end.
  if (previous) return;
  previous = qInstallMessageHandler(Filter);
}

bool VORWbQtNoise::IsNoise(QtMsgType type, const QString& message) {
  if (type != QtWarningMsg && type != QtInfoMsg && type != QtDebugMsg) return false;
  return message == QLatin1String("This plugin does not support propagateSizeHints()") ||
         message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

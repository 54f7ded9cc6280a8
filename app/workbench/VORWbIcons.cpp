#include "VORWbIcons.h"

#include <QString>

// The icons are built into the static library: its resources are registered by hand.
static void InitIcons() { Q_INIT_RESOURCE(icons); }

QIcon VORWbIcon(const char* theme, const char* own) {
  static const bool registered = [] {
    InitIcons();
    return true;
  }();
  (void)registered;
  const QIcon fallback(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(own)));
  if (!theme) return fallback;
  return QIcon::fromTheme(QString::fromLatin1(theme), fallback);
}

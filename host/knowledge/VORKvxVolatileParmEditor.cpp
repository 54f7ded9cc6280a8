#include "knowledge/VORKvxVolatileParm.h"

// The in-panel editor is a toolkit widget; it is made here once the toolkit's dialogs exist.
VORDialog* VORKvxVolatileParm::CreateEditor(const VORIParmPublisher_var&, VORDialog*, int, const VORString&) {
  return nullptr;
}

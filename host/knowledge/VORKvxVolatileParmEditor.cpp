#include "knowledge/VORKvxVolatileParm.h"

#include "knowledge/VORKvxParmEditor.h"

VORDialog* VORKvxVolatileParm::CreateEditor(const VORIParmPublisher_var& publisher, VORDialog* parent, int style,
                                            const VORString& name) {
  // The editor belongs to its parent, which takes the creator's reference: without a parent
  // nobody would own it.
  if (!parent) return nullptr;
  return new VORKvxParmEditor(parent, name, style, VORIKvxParm_var(static_cast<VORIKvxParm*>(this)), publisher);
}

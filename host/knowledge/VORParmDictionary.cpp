/*
 * Gives callers handles to the volatile parameter factory and the length magnitude that the
 * classes' Instance() functions return.
 */
#include "VORParmDictionary.h"

#include "knowledge/VORKvxLengthMagnitude.h"
#include "knowledge/VORKvxVolatileFactory.h"

VORIKvxParmFactory_var VORParmDictionary::GetVolatileFactory() {
  return VORIKvxParmFactory_var(&VORKvxVolatileFactory::Instance());
}

VORIKvxMagnitude_var VORParmDictionary::LengthType() { return VORIKvxMagnitude_var(&VORKvxLengthMagnitude::Instance()); }

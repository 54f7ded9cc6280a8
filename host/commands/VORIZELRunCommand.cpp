/*
 * Answers queries for its own interface first and passes the rest, null out included, to
 * VORBaseUnknown.
 */
#include "VORIZELRunCommand.h"

VORIZELRunCommand::VORIZELRunCommand() = default;

VORIZELRunCommand::~VORIZELRunCommand() = default;

VORStatus VORIZELRunCommand::QueryInterface(const VORIID& iid, void** out) {
  if (out && Offer<VORIZELRunCommand>(this, iid, out)) return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}

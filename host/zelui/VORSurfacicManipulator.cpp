/*
 * Enters the registry at construction, drawable from the start, and leaves it on delayed
 * destruction or in the destructor, whichever comes first. Only a real change of show mode is
 * announced, and a click does nothing unless a derived class handles it.
 */
#include "VORSurfacicManipulator.h"

#include "zelui/VORManipulatorRegistry.h"

VORSurfacicManipulator::VORSurfacicManipulator(const VORString& name, VORCommand* father) : VORCommand(father, name) {
  rep_.drawable = true;
  VORManipulatorRegistry::Add(this);
}

VORSurfacicManipulator::~VORSurfacicManipulator() { VORManipulatorRegistry::Remove(this); }

void VORSurfacicManipulator::SetShowMode(bool shown) {
  if (rep_.visible == shown) return;
  rep_.visible = shown;
  Changed();
}

bool VORSurfacicManipulator::Click() { return false; }

void VORSurfacicManipulator::Changed() { VORManipulatorRegistry::NotifyChanged(this); }

void VORSurfacicManipulator::RequestDelayedDestruction() {
  VORManipulatorRegistry::Remove(this);
  VORCommand::RequestDelayedDestruction();
}

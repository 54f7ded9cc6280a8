/*
 * Keeps a handle's position, colour and visibility apart from the representation that is drawn,
 * and copies them over in RefreshRep. Nothing is refreshed until MakeRep has made the
 * representation drawable; after that, a refresh that alters it is announced through the registry.
 * A click sends the modify notification to the father, inside a transaction.
 */
#include "VORAuiBasicHandle.h"

#include "VORCleaner.h"
#include "VORNotification.h"
#include "runtime/VORTransaction.h"
#include "zelui/VORManipulatorRegistry.h"

VORAuiBasicHandle::VORAuiBasicHandle(VORCommand* father, const VORString& name)
    : VORCommand(father, name), modifyNotification_(new VORNotification(0)) {
  VORManipulatorRegistry::Add(this);
}

VORAuiBasicHandle::~VORAuiBasicHandle() {
  VORManipulatorRegistry::Remove(this);
  // The notification may still be travelling when the handle goes: let the cleaner release it.
  VORCleaner::DeleteOnTransactionEnd(modifyNotification_);
  modifyNotification_ = nullptr;
}

// Only stores the point; it is drawn at the next RefreshRep.
void VORAuiBasicHandle::SetPosition(const VORMathPoint& position) { position_ = position; }

void VORAuiBasicHandle::SetColor(int color, bool refresh) {
  color_ = color;
  if (refresh) RefreshRep();
}

void VORAuiBasicHandle::SetVisibility(int visibility, bool refresh) {
  visibility_ = visibility ? 1 : 0;
  if (refresh) RefreshRep();
}

void VORAuiBasicHandle::RefreshRep() {
  if (!rep_.drawable) return;
  VORManipulatorRep rep;
  rep.drawable = true;
  rep.visible = visibility_ != 0;
  rep.position = position_;
  rep.color = color_;
  // Lets a derived class add its own fields before the comparison, so that a change in them is
  // reported too.
  FillRep(rep);
  if (rep == rep_) return;
  // Stored before Changed, so that observers who read the representation get the new one.
  rep_ = rep;
  Changed();
}

void VORAuiBasicHandle::MakeRep() {
  if (rep_.drawable) return;
  rep_.drawable = true;
  // Force the first refresh to report the representation as new.
  rep_.visible = visibility_ == 0;
  RefreshRep();
}

void VORAuiBasicHandle::FillRep(VORManipulatorRep&) const {}

void VORAuiBasicHandle::Changed() { VORManipulatorRegistry::NotifyChanged(this); }

bool VORAuiBasicHandle::Click() {
  if (!rep_.IsShown() || !modifyNotification_) return false;
  VORTransaction transaction;
  SendNotification(GetFather(), modifyNotification_);
  return true;
}

void VORAuiBasicHandle::RequestDelayedDestruction() {
  // Leaves the registry at once, not at the later destruction. The destructor's own Remove then
  // finds nothing and sends no second event.
  VORManipulatorRegistry::Remove(this);
  VORCommand::RequestDelayedDestruction();
}

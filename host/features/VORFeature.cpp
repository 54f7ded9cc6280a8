/*
 * Gives features their shared behaviour: a setter first drops a change to the same value, then
 * sends a real one through Change, which applies it, records it with the document and notifies.
 * Renaming goes to the document's own Rename instead. A feature outside a document is changed
 * directly, with no undo and no notice. The virtual defaults describe a feature that has no
 * inputs, owns nothing and cannot be moved or turned.
 */
#include "features/VORFeature.h"

#include "VORMetaClass.h"
#include "VORPathElement.h"
#include "features/VORDocument.h"

#include <cctype>
#include <utility>

VORFeature::VORFeature(VORFeatureKind kind) : kind_(kind) {}

VORFeature::~VORFeature() = default;

VORStatus VORFeature::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  if (Offer<VORFeature, VORISpecObject, VORIAlias, VORIMechanicalFeature, VORIMmiContextualManager>(this, iid, out))
    return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}

VORMetaClass* VORFeature::GetMetaObject() const { return VORFeature::MetaObject(); }

VORStatus VORFeature::SetName(const VORString& name) {
  if (name.IsEmpty()) return VOR_E_INVALIDARG;
  if (name.str() == name_) return VOR_S_OK;
  // The document does the renaming and its status is the answer; only a feature without a document
  // takes a non-empty name as it is.
  if (document_) return document_->Rename(*this, name.str());
  name_ = name.str();
  return VOR_S_OK;
}

VORStatus VORFeature::SetAlias(const VORUnicodeString& alias) { return SetName(VORString(alias.str())); }

// Computes nothing and records no undo step; it only announces the feature as changed.
VORStatus VORFeature::Update() {
  NotifyChanged();
  return VOR_S_OK;
}

VORIPrtPart_var VORFeature::GetPart() const { return VORIPrtPart_var(document_); }

VORPathElement* VORFeature::GetPath(int, int) const {
  if (!document_) return nullptr;
  return document_->PathTo(*this);
}

VORStatus VORFeature::SetContextual(int contextual) {
  bool wanted = contextual != 0;
  if (wanted == contextual_) return VOR_S_OK;
  // The undo may set !wanted because the test above returned for an equal value, so the old value
  // was the opposite.
  Change([this, wanted] { contextual_ = wanted; }, [this, wanted] { contextual_ = !wanted; });
  return VOR_S_OK;
}

void VORFeature::SetHidden(bool hidden) {
  if (hidden == hidden_) return;
  Change([this, hidden] { hidden_ = hidden; }, [this, hidden] { hidden_ = !hidden; });
}

bool VORFeature::Uses(const VORFeature&) const { return false; }

// Covers direct inputs only; a kind that reaches others through its inputs has to override this.
bool VORFeature::DependsOn(const VORFeature& other) const { return Uses(other); }

VORResult<> VORFeature::MoveTo(const VORMathPoint&) { return VORFailure{Called() + " has no point of its own to move"}; }

VORResult<> VORFeature::TurnTo(const VORMathVector&) { return VORFailure{Called() + " has no vector of its own to turn"}; }

std::string VORFeature::Called() const {
  std::string kind(VORFeatureKindNameBase(kind_));
  for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return kind + " \"" + name_ + "\"";
}

void VORFeature::ForgetLinksTo(const VORFeature&) {}

void VORFeature::ForEachOwned(const std::function<void(VORFeature&)>&) {}

void VORFeature::SetDocument(VORDocument* document) {
  document_ = document;
  ForEachOwned([document](VORFeature& owned) { owned.SetDocument(document); });
}

// redo must run before it is moved into the record. Replays call the stored closures directly, not
// Change, so they add no new step. Both closures hold a plain this, hence the handle passed with
// them.
void VORFeature::Change(std::function<void()> redo, std::function<void()> undo, std::size_t bytes) {
  redo();
  if (!document_) return;
  document_->Record(
      VORFeature_var(this), [this, undo = std::move(undo)] { undo(), NotifyChanged(); },
      [this, redo = std::move(redo)] { redo(), NotifyChanged(); }, bytes);
  NotifyChanged();
}

void VORFeature::NotifyChanged() {
  if (document_) document_->Notify(VORDocumentEvent::Changed, *this);
}

/*
 * Shows one feature in a list field and keeps the shown name current. SetFeature stores the
 * feature with an optional text, starts observing the feature's document and fills the field; a
 * later rename reported by that document refills it. A text given by the caller takes precedence
 * over the name. The 3D label and the highlight are separate state, and changes to them are
 * published as TitleChanged and StateChanged.
 */
#include "VORZELUISelector.h"

#include "VORDlgSelectorList.h"
#include "VORIPrtPart.h"
#include "VORISpecObject.h"
#include "features/VORDocument.h"
#include "toolkit/VORToolkitMeta.h"

VOR_DEFINE_DIALOG_CLASS(VORZELUISelector, VORDialog)
VOR_DEFINE_RESOURCE_FILENAME(VORZELUISelector, VORDialog)

VORZELUISelector::VORZELUISelector(VORDialog* parent, const VORString& name, int style, int secondStyle,
                                   int selectorStyle, const VORGuiContextualMenuData& menus, int viewStyle,
                                   int withLabel, int multiple)
    : VORDialog(parent, name, style),
      menus_(menus),
      withLabel_(withLabel != 0),
      secondStyle_(secondStyle),
      selectorStyle_(selectorStyle),
      viewStyle_(viewStyle),
      multiple_(multiple) {
  // The field belongs to the selector (the toolkit's tree destroys it with the selector).
  editor_ = new VORDlgSelectorList(this, "Field", 0);
}

VORZELUISelector::~VORZELUISelector() {
  // The observer captures this, so it must be gone before the members are.
  StopObserving();
  editor_ = nullptr;
}

VORStatus VORZELUISelector::SetFeature(const VORHandle<VORISpecObject>& feature, int position,
                                       const VORUnicodeString& text) {
  if (position != 1) return VOR_E_INVALIDARG;
  // Read before feature_ changes: going from no feature to one can bring the label up, while
  // swapping one feature for another publishes nothing.
  bool shownBefore = Is3DLabelShown();
  feature_ = feature;
  text_ = text;
  ObserveDocumentOf(feature);
  ShowFeature();
  if (shownBefore != Is3DLabelShown()) Publish(TitleChanged);
  return VOR_S_OK;
}

VORHandle<VORISpecObject> VORZELUISelector::GetFeature(int position) const {
  if (position != 1) return VORHandle<VORISpecObject>();
  return feature_;
}

void VORZELUISelector::ShowFeature() {
  if (!editor_) return;
  if (!text_.IsEmpty()) {
    editor_->SetFieldText(text_);
    return;
  }
  editor_->SetFieldText(feature_ ? VORUnicodeString(feature_->GetName()) : VORUnicodeString());
}

void VORZELUISelector::ObserveDocumentOf(const VORHandle<VORISpecObject>& feature) {
  VORHandle<VORIPrtPart> part = feature ? feature->GetPart() : VORHandle<VORIPrtPart>();
  // The same part needs no new registration, and two empty handles end here too.
  if (part == observedPart_) return;
  StopObserving();
  VORHandle<VORDocument> document(part);
  if (!document) return;
  // The handle keeps the document alive while the selector observes it.
  observedPart_ = part;
  observer_ = document->Observe([this](VORDocumentEvent event, VORFeature& renamed) {
    if (event != VORDocumentEvent::Renamed || !feature_ || !text_.IsEmpty()) return;
    // Compared as handles, since the event can concern another feature of the document.
    if (VORHandle<VORISpecObject>(static_cast<VORISpecObject*>(&renamed)) == feature_) ShowFeature();
  });
}

void VORZELUISelector::StopObserving() {
  VORHandle<VORDocument> document(observedPart_);
  if (document && observer_) document->Unobserve(observer_);
  // Reset even when nothing was observed, so a second call, as from the destructor after an empty
  // feature, does nothing.
  observer_ = 0;
  observedPart_ = nullptr;
}

void VORZELUISelector::SetSelect() {
  if (selected_) return;
  selected_ = true;
  if (editor_) editor_->SetHighlighted(true);
  Publish(StateChanged);
}

void VORZELUISelector::ClearSelect() {
  if (!selected_) return;
  selected_ = false;
  if (editor_) editor_->SetHighlighted(false);
  Publish(StateChanged);
}

void VORZELUISelector::Set3DLabelText(const VORUnicodeString& text) {
  // Setting the same text again still publishes when the label had been removed, since that brings
  // it back.
  bool changed = !(labelText_ == text) || labelRemoved_;
  labelText_ = text;
  labelRemoved_ = false;
  if (changed) Publish(TitleChanged);
}

void VORZELUISelector::Remove3DLabel() {
  if (labelRemoved_) return;
  labelRemoved_ = true;
  Publish(TitleChanged);
}

bool VORZELUISelector::Is3DLabelShown() const {
  return withLabel_ && !labelRemoved_ && !labelText_.IsEmpty() && static_cast<bool>(feature_);
}

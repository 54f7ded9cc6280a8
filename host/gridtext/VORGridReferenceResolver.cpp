/*
 * Reads a grid reference into a grid set and a position for the feature model. A static
 * initialiser installs the factory at load, and Find works on the references kept with the
 * document.
 */
#include "gridtext/VORGridReferenceResolver.h"

namespace {
std::unique_ptr<VORGridPointResolver> MakeResolver(const VORDocument& document) {
  return std::make_unique<VORGridReferenceResolver>(document);
}

// Every program that loads the host reads grid points' references.
const bool installed = (VORGridReferenceResolver::Install(), true);
}  // namespace

void VORGridReferenceResolver::Install() { VORGridPointResolver::Install(&MakeResolver); }

VORResult<VORGridPlace> VORGridReferenceResolver::Find(std::string_view reference) const {
  const std::shared_ptr<const VORGridReferences> references = VORGridReferences::Of(document_);
  VORGridLocation location;
  VORGridTextError error;
  if (!references->Resolve(reference, location, error)) return VORFailure{error.message};
  VORFeature_var feature = document_.Find(location.gridSet);
  // The cast gives null both for an empty handle and for a feature of another kind, so one test
  // covers both.
  auto* gridSet = dynamic_cast<VORGridSetFeature*>(feature.get());
  if (!gridSet) return VORFailure{"its grid set " + location.gridSet + " is not in the document"};
  // The position includes the offset: a face at 1000 with +50 gives 1050.
  return VORGridPlace{gridSet, location.position};
}

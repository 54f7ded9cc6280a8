#include "gridtext/VORGridReferenceResolver.h"

namespace {
std::unique_ptr<VORGridPointResolver> MakeResolver(const VORDocument& document) {
  return std::make_unique<VORGridReferenceResolver>(document);
}

// Every program that loads the host reads grid points' references.
const bool installed = (VORGridReferenceResolver::Install(), true);
}  // namespace

void VORGridReferenceResolver::Install() { VORGridPointResolver::Install(&MakeResolver); }

VORGridReferenceResolver::VORGridReferenceResolver(const VORDocument& document) : references_(document) {
  gridSets_.reserve(references_.GridSetCount());
  for (std::size_t i = 0; i < references_.GridSetCount(); ++i) {
    VORFeature_var feature = document.Find(references_.GridSetName(i));
    gridSets_.push_back(dynamic_cast<VORGridSetFeature*>(feature.get()));
  }
}

VORResult<VORGridPlace> VORGridReferenceResolver::Find(std::string_view reference) const {
  VORGridLocation location;
  VORGridTextError error;
  if (!references_.Resolve(reference, location, error)) return VORFailure{error.message};
  const std::optional<std::size_t> index = references_.FindGridSet(location.gridSet);
  if (!index || !gridSets_[*index]) return VORFailure{"its grid set " + location.gridSet + " is not in the document"};
  return VORGridPlace{gridSets_[*index], location.position};
}

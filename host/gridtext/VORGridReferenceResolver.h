// VORGridReferenceResolver: the reading of grid points' references for the feature model, on the
// document's grid references (faces, labels, GRIDSET:FACE, offsets with units). It is installed
// as the feature model's resolver when the host loads.
#pragma once

#include "features/VORGridPointResolver.h"
#include "gridtext/VORGridReferences.h"

#include <vector>

class VORGridReferenceResolver : public VORGridPointResolver {
public:
  explicit VORGridReferenceResolver(const VORDocument& document);
  VORResult<VORGridPlace> Find(std::string_view reference) const override;
  static void Install();

private:
  VORGridReferences references_;
  // The grid sets in the order of references_.
  std::vector<VORGridSetFeature*> gridSets_;
};

// VORGridReferenceResolver: the reading of grid points' references for the feature model, on the
// document's grid references (faces, labels, GRIDSET:FACE, offsets with units) and the one index
// of face names the document keeps for every front end. It is installed as the feature model's
// resolver when the host loads.
#pragma once

#include "features/VORGridPointResolver.h"
#include "gridtext/VORGridReferences.h"

class VORGridReferenceResolver : public VORGridPointResolver {
public:
  explicit VORGridReferenceResolver(const VORDocument& document) : document_(document) {}
  VORResult<VORGridPlace> Find(std::string_view reference) const override;
  static void Install();

private:
  const VORDocument& document_;
};

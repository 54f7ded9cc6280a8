// VORGridPointResolver: how the grid references of grid points are read. The feature model keeps
// grid points but does not read grid references, which belong to the layer above it; that layer
// installs its maker when the host loads, and the document makes a resolver when it needs one and
// keeps it while the document's grid sets stay as they are.
#pragma once

#include "VORExport.h"
#include "runtime/VORResult.h"

#include <memory>
#include <string_view>

class VORDocument;
class VORGridSetFeature;

// The face plane a reference names: its grid set, and the position along it (the face's, plus
// the reference's offset) in millimetres.
struct VORGridPlace {
  VORGridSetFeature* gridSet = nullptr;
  double position = 0.0;
};

class VORHostAPI VORGridPointResolver {
public:
  virtual ~VORGridPointResolver();
  // The face plane of reference, or why it names none (an unknown face, an ambiguous name).
  virtual VORResult<VORGridPlace> Find(std::string_view reference) const = 0;

  using Maker = std::unique_ptr<VORGridPointResolver> (*)(const VORDocument& document);
  static void Install(Maker make);
  // A resolver for the document's grid sets as they are now; null when none is installed.
  static std::unique_ptr<VORGridPointResolver> Make(const VORDocument& document);
};

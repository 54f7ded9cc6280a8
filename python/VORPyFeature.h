// VORPyFeature: a feature of a document as Python holds it, by handle: it keeps its identity
// through renames.
#pragma once

#include "features/VORFeature.h"
#include "features/VORGridSetFeature.h"

#include <cstddef>
#include <string>

class VORPyFeature {
public:
  explicit VORPyFeature(VORFeature_var feature) : feature_(std::move(feature)) {}
  std::string Name() const;
  std::string Kind() const;
  bool InDocument() const;
  bool Hidden() const;
  const VORFeature_var& Handle() const { return feature_; }
  // The feature as a grid set; raises TypeError when it is none.
  VORGridSetFeature_var GridSet() const;
  bool Same(const VORPyFeature& other) const { return feature_.get() == other.feature_.get(); }
  std::size_t Hash() const { return std::hash<const void*>()(feature_.get()); }

private:
  VORFeature_var feature_;
};

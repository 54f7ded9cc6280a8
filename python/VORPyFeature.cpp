/*
 * Answers Python's questions about a feature from the object behind its handle, so Name follows a
 * rename.
 */
#include "VORPyFeature.h"

#include "VORPyHost.h"
#include "features/VORFeatureKind.h"

#include <pybind11/pybind11.h>

std::string VORPyFeature::Name() const {
  VORPyHost::Call call;
  return std::string(feature_->GetName().c_str());
}

std::string VORPyFeature::Kind() const { return std::string(VORFeatureKindWord(feature_->Kind())); }

bool VORPyFeature::InDocument() const {
  VORPyHost::Call call;
  return feature_->Document() != nullptr;
}

bool VORPyFeature::Hidden() const {
  VORPyHost::Call call;
  return feature_->IsHidden();
}

VORGridSetFeature_var VORPyFeature::GridSet() const {
  VORGridSetFeature_var gridSet(feature_);
  // The typed handle is empty for a feature of another kind; Name takes its own Call for the
  // message.
  if (!gridSet) throw pybind11::type_error(Name() + " is no grid set");
  return gridSet;
}

/*
 * Condition functions that tell whether the picked feature offers a given interface. A null agent,
 * an agent without a value or an empty feature gives false.
 */
#include "VORZELUINewSelectionTests.h"

#include "VORZELUIFeatureAgent.h"

namespace {
bool PickedFeatureOffers(void* featureAgent, const char* interfaceName) {
  // The cast checks nothing: the pointer must have been a VORZELUIFeatureAgent when it became
  // void.
  auto* agent = static_cast<VORZELUIFeatureAgent*>(featureAgent);
  if (!agent || !agent->IsOutputSet()) return false;
  VORBaseUnknown_var feature = agent->GetFeature();
  if (!feature) return false;
  return feature->Offers(VORIID{interfaceName});
}
}  // namespace

bool VORZELUINewSelectionTests::LineSelectionneeSuivi(void* featureAgent) {
  return PickedFeatureOffers(featureAgent, "VORIZELLine");
}

bool VORZELUINewSelectionTests::PlanSelectionne(void* featureAgent) {
  return PickedFeatureOffers(featureAgent, "VORIZELPlane");
}

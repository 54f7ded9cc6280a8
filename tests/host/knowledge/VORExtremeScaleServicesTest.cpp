/*
 * Exercises the unit lookup, context and length creation services that parameters and their
 * editors share. The unit tests write a symbol into the shared settings and ask the service for
 * the matching unit, so the setting must be written before the call. The context test takes
 * parameters from the volatile factory, gives them that factory as context and reads it back
 * through GetContext. A hand-made parameter class plays the part of an object that this host did
 * not create.
 */
#include "VORExtremeScaleServices.h"
#include "VORParmDictionary.h"
#include "VORHostStateGuard.h"

#include <gtest/gtest.h>

namespace {

// A parameter made outside this host's factory.
class ForeignParm : public VORIKvxParm {
public:
  // Answers for the parameter interface itself and leaves the rest to the base class. To a caller
  // that only asks for VORIKvxParm, this object looks like a genuine parameter.
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (out && Offer<VORIKvxParm>(this, iid, out)) return VOR_S_OK;
    return VORBaseUnknown::QueryInterface(iid, out);
  }
  VORString GetName() const override { return "Foreign"; }
  VORIKvxMagnitude_var GetMagnitude() const override { return {}; }
  bool IsInteger() const override { return true; }
  VORIKvxValue_var Value() const override { return {}; }
  VORStatus ValuateInteger(int) override { return VOR_E_FAIL; }
  VORStatus ValuateReal(double) override { return VOR_E_FAIL; }
  VORStatus SetSpinSettings(const VORIKvxSpinSettings_var&) override { return VOR_E_FAIL; }
  VORIKvxSpinSettings_var GetSpinSettings() const override { return {}; }
  VORBaseUnknown_var GetContext() const override { return {}; }
  VORStatus DeleteLiteralIfUnused() override { return VOR_S_FALSE; }
  bool IsDeleted() const override { return false; }
};

TEST(ExtremeScaleServices, CurrentUnitFollowsTheSettingAtEveryCall) {
  VORHostStateGuard guard;
  VORIKvxMagnitude_var length = VORParmDictionary::LengthType();
  for (const char* symbol : {"mm", "cm", "m", "in", "ft"}) {
    VORSettings::Current().unit = symbol;
    VORIKvxUnit_var unit = VORExtremeScaleServices::GetCurrentUnit(length, VORBaseUnknown_var());
    ASSERT_TRUE(unit) << symbol;
    EXPECT_EQ(unit->GetSymbol(), symbol);
  }
  // Without a magnitude there is nothing to look the unit up in, so the result is a null handle,
  // not a default unit.
  EXPECT_FALSE(VORExtremeScaleServices::GetCurrentUnit(VORIKvxMagnitude_var(), VORBaseUnknown_var()));
}

TEST(ExtremeScaleServices, UnknownUnitSettingFallsBackToMillimetresAndSaysSoOnce) {
  VORHostStateGuard guard;
  VORSettings::Current().unit = "furlong";
  VORIKvxMagnitude_var length = VORParmDictionary::LengthType();
  testing::internal::CaptureStderr();
  VORIKvxUnit_var first = VORExtremeScaleServices::GetCurrentUnit(length, VORBaseUnknown_var());
  VORIKvxUnit_var second = VORExtremeScaleServices::GetCurrentUnit(length, VORBaseUnknown_var());
  std::string said = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetSymbol(), "mm");
  EXPECT_TRUE(first == second);
  EXPECT_NE(said.find("furlong"), std::string::npos);
  // The first and last positions agree only when the word occurs once, so the second lookup added
  // no message. The check before it is needed because two failed searches would agree as well.
  EXPECT_EQ(said.find("furlong"), said.rfind("furlong"));
}

TEST(ExtremeScaleServices, ContextIsGivenToThisHostsParametersOnly) {
  VORIKvxParmFactory_var factory = VORParmDictionary::GetVolatileFactory();
  VORIKvxParm_var count = factory->CreateInteger("N", 0);
  // The factory leaves the context empty, so whatever is found below was put there by the service.
  EXPECT_FALSE(count->GetContext());
  ASSERT_EQ(VORExtremeScaleServices::SetContextOnGivenParam(count, factory), VOR_S_OK);
  EXPECT_TRUE(count->GetContext() == factory);

  VORIKvxParm_var length = VORExtremeScaleServices::CreateVolatileLength(factory, "L", 0.5);
  ASSERT_TRUE(length);
  EXPECT_TRUE(length->GetContext() == factory);
  // The length is given in metres and its model value is in millimetres: 0.5 becomes 500.
  EXPECT_DOUBLE_EQ(length->Value()->AsModelValue(), 500.0);

  EXPECT_EQ(VORExtremeScaleServices::SetContextOnGivenParam(VORIKvxParm_var(), factory), VOR_E_INVALIDARG);
  auto foreign = VORNew<VORIKvxParm, ForeignParm>();
  // Having the right interface is not enough: the foreign parameter gets the same status as a null
  // one.
  EXPECT_EQ(VORExtremeScaleServices::SetContextOnGivenParam(foreign, factory), VOR_E_INVALIDARG);
}

}  // namespace

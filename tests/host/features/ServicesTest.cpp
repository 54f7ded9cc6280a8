/*
 * Checks the service calls that lead from features and the current document to geometry factories,
 * vertices, paths and the current feature. The tests mostly ask the same question twice: once with
 * an object that has an answer, and once with a null, unsuitable or not yet inserted one, where a
 * null handle or an error code must come back. Distance comparison takes its tolerance from the
 * geometry factory, which in turn follows the distance setting. The current document, current
 * feature and working path are shared state, so the order of calls inside a test matters.
 */
#include "FeatureTestSupport.h"

#include "VORGmoUtilitiesBody.h"
#include "VORGuiBasicUtilitiesServices.h"
#include "VORGuiUtilitiesServices.h"
#include "VORIMechanicalFeature.h"
#include "VORIMmiContextualManager.h"
#include "VORIPrtContainer.h"
#include "VORToleranceServices.h"
#include "VORVertex.h"
#include "VORZELGetCurrentGeoFactory.h"
#include "services/VORSettings.h"

#include <limits>

namespace {
using ServicesTest = DocumentTest;

TEST_F(ServicesTest, DistancesCompareWithinTheModelTolerance) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  VORGeometricFactory_var factory = VORGmoUtilitiesBody::GetGeoFactory(VORISpecObject_var(gridSet));
  ASSERT_TRUE(factory);
  EXPECT_EQ(factory->GetTolerance().GetTolerance(), 0.001);
  EXPECT_EQ(factory->GetTolerance().GetScale(), 1.0);
  VORToleranceServices services(factory);
  // The direction of the difference does not matter, only its size: 10.0009 is 0.0009 away from 10
  // and counts as equal, 10.0011 is 0.0011 away and does not. NaN and infinity must come out as
  // unequal.
  struct Case {
    double a, b;
    bool equal;
  } cases[] = {
      {10.0, 10.0009, true},   {10.0, 10.0011, false}, {-5.0, -5.0, true},
      {0.0, -0.0005, true},    {std::numeric_limits<double>::quiet_NaN(), 0.0, false},
      {1.0, std::numeric_limits<double>::infinity(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(services.CompareDistances(c.a, c.b, 0), c.equal) << c.a << " " << c.b;
  // Without a factory the default tolerance applies.
  EXPECT_TRUE(VORToleranceServices(VORGeometricFactory_var()).CompareDistances(1.0, 1.0005, 0));
  // This point was created but not inserted in the document, and the lookup answers with a null
  // handle.
  EXPECT_FALSE(VORGmoUtilitiesBody::GetGeoFactory(Document().GetFeatureFactory()->CreatePoint(0, 0, 0)));
}

TEST_F(ServicesTest, AFlaggedToleranceIsCheckedBeforeUse) {
  EXPECT_EQ(VORToleranceError(VORTolerance(0.001, 2.0, 1)), VOR_S_OK);
  // Only the scale differs from the accepted tolerance above: 2 passes, 0 and infinity do not. The
  // sign of the result is checked, not a particular code.
  EXPECT_LT(VORToleranceError(VORTolerance(0.001, 0.0, 1)), 0);
  EXPECT_LT(VORToleranceError(VORTolerance(0.001, std::numeric_limits<double>::infinity(), 1)), 0);
  VORSettings::Current().distanceTolerance = 0.01;
  EXPECT_EQ(VORGetDefaultTolerance().GetTolerance(), 0.01);
  // The document's geometry follows the setting.
  EXPECT_EQ(Document().GetGeoFactory()->GetTolerance().GetTolerance(), 0.01);
  // 1.0 and 1.009 are 0.009 apart, equal under 0.01 but not under the built-in 0.001, so this
  // holds only if the changed setting reaches the comparison.
  EXPECT_TRUE(VORToleranceServices(Document().GetGeoFactory()).CompareDistances(1.0, 1.009, 0));
  // A setting that makes no sense gives the built-in tolerance.
  VORSettings::Current().distanceTolerance = -1.0;
  EXPECT_EQ(VORGetDefaultTolerance().GetTolerance(), 0.001);
}

TEST_F(ServicesTest, APointFeatureGivesAVertexWithItsPoint) {
  VORFeature_var point = Editor().CreatePoint("P", {1, -2, 3.5}).Value();
  VORVertex_var vertex = VORGmoUtilitiesBody::GetFirstCellFromSpec(VORISpecObject_var(point), 0);
  ASSERT_TRUE(vertex);
  VORPoint_var geometric = vertex->GetPoint();
  ASSERT_TRUE(geometric);
  double x = 0, y = 0, z = 0;
  geometric->GetCoord(x, y, z);
  EXPECT_EQ(std::vector<double>({x, y, z}), std::vector<double>({1, -2, 3.5}));
  VORFeature_var line = Editor().CreateLine("L", {0, 0, 0}, {1, 0, 0}).Value();
  // A line and a null handle both give a null vertex, so a caller has to test the result before
  // using it.
  EXPECT_FALSE(VORGmoUtilitiesBody::GetFirstCellFromSpec(VORISpecObject_var(line), 0));
  EXPECT_FALSE(VORGmoUtilitiesBody::GetFirstCellFromSpec(VORISpecObject_var(), 0));
}

TEST_F(ServicesTest, TheCurrentContainerLeadsToThePartAndItsGeometry) {
  VORBaseUnknown_var container = VORGuiBasicUtilitiesServices::GetCurrentContainer();
  VORIPrtContainer_var holder = container;
  ASSERT_TRUE(holder);
  VORIPrtPart_var part = holder->GetPart();
  ASSERT_TRUE(part);
  EXPECT_TRUE(part->GetImpl(0) == VORBaseUnknown_var(document_));
  EXPECT_FALSE(part->GetImpl(1));
  EXPECT_TRUE(VORZELGetCurrentGeoFactory(container) == VORGuiUtilitiesServices::GetCurrentGeoFactory());
  // Two null handles would also satisfy the equality above, so the factory must be shown to exist.
  EXPECT_TRUE(VORZELGetCurrentGeoFactory(container));
  EXPECT_FALSE(VORZELGetCurrentGeoFactory(VORBaseUnknown_var()));

  // Without a current document the lookups give null handles, not what belonged to the document
  // that was current before.
  VORDocument::SetCurrent(VORDocument_var());
  EXPECT_FALSE(VORGuiBasicUtilitiesServices::GetCurrentContainer());
  EXPECT_FALSE(VORGuiUtilitiesServices::GetCurrentZELFactory());
  EXPECT_FALSE(VORGuiUtilitiesServices::GetCurrentGeoFactory());
}

TEST_F(ServicesTest, PathsLeadFromThePartToAFeatureAndAFaceFindsItsGridSet) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  gridSet->SetValuesAndNames(Positions({0, 10}), Prefixes({"G", "G"}));
  VORListValVORISpecObject_var faces;
  VORRawColldouble positions;
  gridSet->GetFaces(faces, positions);

  // The list counts from 1, so index 2 is the second of the two faces.
  VORIMechanicalFeature_var face = faces[2];
  ASSERT_TRUE(face);
  // GetPath returns a raw pointer; Adopt hands it to a handle, which then releases it.
  VORHandle<VORPathElement> path = VORHandle<VORPathElement>::Adopt(face->GetPath(0, 0));
  ASSERT_TRUE(path);
  ASSERT_EQ(path->GetSize(), 3);
  EXPECT_TRUE(VORBaseUnknown_var((*path)[0]) == VORBaseUnknown_var(document_));
  // The grid set is looked up by interface name, so the test does not depend on its index in the
  // path.
  VORBaseUnknown_var found = VORBaseUnknown_var::Adopt(path->SearchObject(VORIZELGridSet::ClassName()));
  EXPECT_TRUE(found == VORBaseUnknown_var(gridSet));

  // The grid set's extensions are registered under its component.
  EXPECT_STREQ(gridSet->GetComponentName(), "ZELGridSet");

  VORGuiBasicUtilitiesServices::SetWorkingPath(path.get());
  EXPECT_TRUE(VORGuiBasicUtilitiesServices::GetWorkingPath() == path);
  // A new current document has no working path into the old one.
  VORDocument::MakeNewCurrent();
  EXPECT_FALSE(VORGuiBasicUtilitiesServices::GetWorkingPath());
}

TEST_F(ServicesTest, InsertingMakesTheFeatureCurrentAndUpdatingChecksItsInputs) {
  VORIZELFactory_var factory = VORGuiUtilitiesServices::GetCurrentZELFactory();
  // Both inputs are left out here, a null origin and a direction made from no line; the update
  // below must fail until they are supplied.
  VORIZELGridSet_var gridSet = factory->CreateGridSet(VORISpecObject_var(), factory->CreateDirection(VORISpecObject_var()), 1);
  ASSERT_EQ(VORGuiUtilitiesServices::InsertInCurrentContext(VORISpecObject_var(gridSet)), VOR_S_OK);
  EXPECT_TRUE(VORGuiUtilitiesServices::GetCurrentFeature() == gridSet);
  EXPECT_LT(VORGuiUtilitiesServices::InsertInCurrentContext(VORISpecObject_var(gridSet)), 0);

  VORISpecObject_var point = factory->CreatePoint(0, 0, 0);
  EXPECT_EQ(VORGuiUtilitiesServices::SetCurrentFeature(point), VOR_E_INVALIDARG);  // not in the document
  // Inserting the point makes it the current feature, so the later SetCurrentFeature has a real
  // change to make.
  VORGuiUtilitiesServices::InsertInCurrentContext(point);
  VORIMmiContextualManager_var(point)->SetContextual(1);
  EXPECT_EQ(VORIMmiContextualManager_var(point)->IsContextual(), 1);
  EXPECT_EQ(VORGuiUtilitiesServices::SetCurrentFeature(VORISpecObject_var(gridSet)), VOR_S_OK);
  EXPECT_TRUE(VORGuiUtilitiesServices::GetCurrentFeature() == gridSet);

  // No origin, no direction: nothing to compute.
  EXPECT_LT(VORGuiUtilitiesServices::UpdateFeature(VORISpecObject_var(gridSet)), 0);
  gridSet->SetOrigin(point);
  // The vector is set on the direction that the grid set hands out, and nothing is passed back to
  // the grid set before the update that must succeed.
  VORIZELDirection_var direction;
  gridSet->GetDirection(direction);
  direction->SetVector(1, 0, 0);
  EXPECT_EQ(VORGuiUtilitiesServices::UpdateFeature(VORISpecObject_var(gridSet)), VOR_S_OK);
  // An origin that is no point is refused.
  EXPECT_EQ(gridSet->SetOrigin(VORISpecObject_var(gridSet)), VOR_E_INVALIDARG);
}
}  // namespace

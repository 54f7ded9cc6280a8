/*
 * Checks how a direction gets its vector, how it hands out a component made through an installable
 * hook, and when a grid set accepts it. A direction is undefined, follows a line or plane, or
 * holds a vector of its own, and setting one of these replaces what was there. The tests make
 * their directions through the document's factory, which gives a null handle for arguments it
 * refuses. The hook is set outside any document, so the test that swaps it puts the installed one
 * back at its end.
 */
#include "FeatureTestSupport.h"

#include "VORTestFakes.h"
#include "features/VORFrameDirectionFactory.h"

namespace {
using DirectionTest = DocumentTest;

TEST_F(DirectionTest, ADirectionFollowsItsElementOrStandsForItself) {
  VORDocumentEditor editor = Editor();
  VORFeature_var line = editor.CreateLine("L", {0, 0, 0}, {0, 2, 0}).Value();
  VORFeature_var plane = editor.CreatePlane("P", {0, 0, 0}, {3, 0, 0}, VORPlaneOriginPoint::None).Value();
  VORFeature_var point = editor.CreatePoint("X", {0, 0, 0}).Value();
  VORIZELDirection_var direction = Document().GetFeatureFactory()->CreateDirection(VORISpecObject_var());
  ASSERT_TRUE(direction);
  // Nine is in no expected vector, so an output that GetVector leaves unwritten cannot pass for a
  // result.
  double x = 9, y = 9, z = 9;
  EXPECT_FALSE(direction->IsDefined());
  EXPECT_LT(direction->GetVector(x, y, z), 0);

  struct Case {
    const char* what;
    VORFeature_var element;
    double x, y, z;
  } cases[] = {{"line", line, 0, 2, 0}, {"plane", plane, 3, 0, 0}};
  // One direction goes through both cases, so the second round also shows an element being
  // replaced. The vectors come back at their own length, 2 for the line and 3 for the plane, not
  // as unit vectors.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(direction->SetElement(VORISpecObject_var(c.element)), VOR_S_OK);
    EXPECT_TRUE(direction->IsDefined());
    EXPECT_EQ(direction->IsStandalone(), 0);
    EXPECT_TRUE(direction->GetElement() == VORISpecObject_var(c.element));
    ASSERT_EQ(direction->GetVector(x, y, z), VOR_S_OK);
    EXPECT_EQ(std::vector<double>({x, y, z}), std::vector<double>({c.x, c.y, c.z}));
  }

  // A refused element changes nothing: the plane of the last round is still the one followed.
  EXPECT_EQ(direction->SetElement(VORISpecObject_var(point)), VOR_E_INVALIDARG);
  EXPECT_TRUE(direction->GetElement() == VORISpecObject_var(plane));
  EXPECT_FALSE(Document().GetFeatureFactory()->CreateDirection(VORISpecObject_var(point)));

  // A vector of its own, of any length, even null.
  ASSERT_EQ(direction->SetVector(0, 0, 0), VOR_S_OK);
  // Defined means that an element or a vector was set, whatever the vector's length.
  EXPECT_TRUE(direction->IsDefined());
  EXPECT_NE(direction->IsStandalone(), 0);
  EXPECT_FALSE(direction->GetElement());
  ASSERT_EQ(direction->GetVector(x, y, z), VOR_S_OK);
  EXPECT_EQ(std::vector<double>({x, y, z}), std::vector<double>({0, 0, 0}));
  EXPECT_EQ(direction->SetVector(1, std::numeric_limits<double>::infinity(), 0), VOR_E_INVALIDARG);

  // A null element also drops the direction's own vector, which leaves it undefined as at the
  // start.
  ASSERT_EQ(direction->SetElement(VORISpecObject_var()), VOR_S_OK);
  EXPECT_FALSE(direction->IsDefined());
}

using FakeFrameDirection = VORTestFrameDirectionComponent;

TEST_F(DirectionTest, TheFrameDirectionComponentIsMadeOnceThroughTheHookAndLetGoWithTheDirection) {
  const VORIID frameDirection{VORFrameDirectionInterfaceName};
  VORFrameDirectionCreate installedCreate = nullptr;
  VORFrameDirectionDetach installedDetach = nullptr;
  VORGetFrameDirectionFactory(installedCreate, installedDetach);

  VORSetFrameDirectionFactory(nullptr, nullptr);
  VORIZELDirection_var direction = Document().GetFeatureFactory()->CreateDirection(VORISpecObject_var());
  void* out = nullptr;
  EXPECT_LT(direction->QueryInterface(frameDirection, &out), 0);
  EXPECT_FALSE(direction->Offers(frameDirection));

  VORSetFrameDirectionFactory(&FakeFrameDirection::Make, &FakeFrameDirection::Detach);
  // The counters are static and outlive each component, so they start from zero here.
  FakeFrameDirection::made = FakeFrameDirection::destroyed = FakeFrameDirection::detached = 0;
  {
    // This direction ends with the inner block, so that the counts checked after it include its
    // teardown.
    VORIZELDirection_var other = Document().GetFeatureFactory()->CreateDirection(VORISpecObject_var());
    void* first = nullptr;
    void* second = nullptr;
    ASSERT_EQ(other->QueryInterface(frameDirection, &first), VOR_S_OK);
    ASSERT_EQ(other->QueryInterface(frameDirection, &second), VOR_S_OK);
    EXPECT_EQ(first, second);
    EXPECT_EQ(FakeFrameDirection::made, 1);
    // Asking whether it is offered leaves every count as it was.
    auto* component = static_cast<FakeFrameDirection*>(static_cast<VORBaseUnknown*>(first));
    unsigned long directionCount = other->GetRefCount();
    unsigned long componentCount = component->GetRefCount();
    EXPECT_TRUE(other->Offers(frameDirection));
    EXPECT_EQ(other->GetRefCount(), directionCount);
    EXPECT_EQ(component->GetRefCount(), componentCount);
    EXPECT_EQ(static_cast<FakeFrameDirection*>(static_cast<VORBaseUnknown*>(first))->direction_, other.get());
    // Each successful query gave a reference of its own: two queries, two releases. One kept here
    // would hold the component alive, and destroyed would stay 0.
    static_cast<VORBaseUnknown*>(first)->Release();
    static_cast<VORBaseUnknown*>(second)->Release();
  }
  EXPECT_EQ(FakeFrameDirection::detached, 1);
  EXPECT_EQ(FakeFrameDirection::destroyed, 1);
  VORSetFrameDirectionFactory(installedCreate, installedDetach);
}

TEST_F(DirectionTest, AGridSetTakesADirectionThatNoOtherFeatureOwns) {
  VORIZELFactory_var factory = Document().GetFeatureFactory();
  VORIZELDirection_var direction = factory->CreateDirection(VORISpecObject_var());
  VORIZELGridSet_var first = factory->CreateGridSet(VORISpecObject_var(), direction, 1);
  ASSERT_TRUE(first);
  EXPECT_FALSE(factory->CreateGridSet(VORISpecObject_var(), direction, 1));
  EXPECT_FALSE(factory->CreateGridSet(VORISpecObject_var(), VORIZELDirection_var(), 1));
  VORFeature_var line = Editor().CreateLine("L", {0, 0, 0}, {1, 0, 0}).Value();
  // The direction is a fresh one, so the refusal can only come from the line given as origin.
  EXPECT_FALSE(factory->CreateGridSet(VORISpecObject_var(line), factory->CreateDirection(VORISpecObject_var()), 1));
  VORIZELDirection_var shared;
  first->GetDirection(shared);
  EXPECT_TRUE(shared == direction);
}
}  // namespace

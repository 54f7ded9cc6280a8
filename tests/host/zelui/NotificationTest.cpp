// The coordinates panel's OK notification: its class name, its shared meta-class.
#include "VORMetaClass.h"
#include "VORZELUIDirCoordPanelOKNotification.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Every check here is an EXPECT, which carries on after a failure, so both releases at the end are
// still reached.
TEST(DirCoordPanelOKNotificationTest, AnswersItsClassNameAndSharesOneMetaClass) {
  auto* first = new VORZELUIDirCoordPanelOKNotification;
  auto* second = new VORZELUIDirCoordPanelOKNotification;
  EXPECT_STREQ(first->IsA(), "VORZELUIDirCoordPanelOKNotification");
  EXPECT_STREQ(VORZELUIDirCoordPanelOKNotification::ClassName(), "VORZELUIDirCoordPanelOKNotification");
  // Pointers are compared, not contents: two separate instances must answer the very same
  // meta-object, and the look-up by class name on the next line must find that one too.
  EXPECT_EQ(first->GetMetaObject(), second->GetMetaObject());
  EXPECT_EQ(first->GetMetaObject(), VORFindMetaObject("VORZELUIDirCoordPanelOKNotification"));
  EXPECT_EQ(first->GetMetaObject()->GetKind(), 1);
  EXPECT_TRUE(first->IsAKindOf("VORNotification"));
  EXPECT_FALSE(first->IsAKindOf("VORCommand"));
  EXPECT_EQ(first->IsAutoDelete(), 0);
  first->Release();
  second->Release();
}

}  // namespace

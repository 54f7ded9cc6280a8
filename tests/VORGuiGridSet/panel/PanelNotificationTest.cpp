/*
 * Checks the panel's six notification classes on their own, without building a panel. A table of
 * kinds holds a name, a maker and a meta-class getter for each class, and the tests run the same
 * checks over that table. They cover identity and inheritance, the sharing of one meta-class
 * object between instances, delivery to reactions subscribed by class name, and destruction at the
 * end of a transaction. Instances come from VORNew and are adopted by a handle, which gives them
 * up at the end of its scope.
 */
#include "panel/VORZELUIGridSetChgOrgNotif.h"
#include "panel/VORZELUIGridSetChgTypNotif.h"
#include "panel/VORZELUIGridSetFilSelNotif.h"
#include "panel/VORZELUIGridSetPrefixChangeNotif.h"
#include "panel/VORZELUIGridSetRevDirNotif.h"
#include "panel/VORZELUIGridSetStepChangeNotif.h"

#include "VORCleaner.h"
#include "VORCommand.h"
#include "VORHandle.h"
#include "VORMetaClass.h"
#include "runtime/VORTransaction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Hides the class behind two functions, so that one loop can make and question instances of
// unrelated types.
struct NotificationKind {
  std::string name;
  std::function<VORNotification*()> make;
  std::function<VORMetaClass*()> meta;
};

// Builds the table entry from the class itself. The lambdas capture nothing, and each call of make
// gives a new instance whose ownership passes to the caller through Detach.
template <class T>
NotificationKind Kind() {
  return {T::ClassName(), [] { return VORNew<T, T>().Detach(); }, [] { return T::MetaObject(); }};
}

std::vector<NotificationKind> AllKinds() {
  return {Kind<VORZELUIGridSetChgTypNotif>(),       Kind<VORZELUIGridSetChgOrgNotif>(),
          Kind<VORZELUIGridSetRevDirNotif>(),       Kind<VORZELUIGridSetFilSelNotif>(),
          Kind<VORZELUIGridSetPrefixChangeNotif>(), Kind<VORZELUIGridSetStepChangeNotif>()};
}

using Handle = VORHandle<VORNotification>;

TEST(PanelNotification, IdentityAndMetaClassOfEachClass) {
  const std::vector<std::string> expected = {"VORZELUIGridSetChgTypNotif",       "VORZELUIGridSetChgOrgNotif",
                                             "VORZELUIGridSetRevDirNotif",       "VORZELUIGridSetFilSelNotif",
                                             "VORZELUIGridSetPrefixChangeNotif", "VORZELUIGridSetStepChangeNotif"};
  const auto kinds = AllKinds();
  // Names and kinds are matched by position, so AllKinds and this list must keep the same order
  // and length.
  ASSERT_EQ(kinds.size(), expected.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    SCOPED_TRACE(expected[i]);
    Handle notification = Handle::Adopt(kinds[i].make());
    EXPECT_STREQ(notification->IsA(), expected[i].c_str());
    // Kept by their owner and sent again: never released after one dispatch.
    EXPECT_EQ(notification->IsAutoDelete(), 0);

    VORMetaClass* meta = notification->GetMetaObject();
    ASSERT_NE(meta, nullptr);
    EXPECT_STREQ(meta->GetClassName(), expected[i].c_str());
    EXPECT_EQ(meta->GetKind(), 1);
    EXPECT_EQ(meta->GetBase(), VORNotification::MetaObject());
    EXPECT_STREQ(meta->GetExtendedComponent(), "VORNull");
    EXPECT_STREQ(meta->GetFramework(), "ZELUI");
    EXPECT_GT(meta->GetSize(), 0u);
    // The lookup by name has to give the same object, not an equal one.
    EXPECT_EQ(VORFindMetaObject(expected[i].c_str()), meta);

    EXPECT_TRUE(notification->IsAKindOf(expected[i].c_str()));
    EXPECT_TRUE(notification->IsAKindOf("VORNotification"));
    EXPECT_TRUE(notification->IsAKindOf("VORBaseUnknown"));
    EXPECT_FALSE(notification->IsAKindOf(nullptr));
    for (std::size_t j = 0; j < kinds.size(); ++j) {
      // The six classes are siblings: each one is a kind of its bases but of none of the other
      // five.
      if (j != i) {
        EXPECT_FALSE(notification->IsAKindOf(expected[j].c_str())) << expected[j];
      }
    }
  }
}

TEST(PanelNotification, InstancesMadeLaterShareTheFirstMetaClass) {
  // Two panels in a row: the second set of notifications meets the same meta-class objects.
  for (const auto& kind : AllKinds()) {
    SCOPED_TRACE(kind.name);
    Handle first = Handle::Adopt(kind.make());
    VORMetaClass* meta = first->GetMetaObject();
    // The first instance is let go before the second is made, so the meta-class can't owe its
    // identity to a living instance.
    first = nullptr;
    Handle second = Handle::Adopt(kind.make());
    EXPECT_EQ(second->GetMetaObject(), meta);
    EXPECT_EQ(kind.meta(), meta);
  }
}

TEST(PanelNotification, ReactionsSubscribedByClassNameTakeOnlyTheirClass) {
  VORCommand root(nullptr, "Root");
  VORCommand child(&root, "Child");
  std::vector<std::string> taken;
  for (const auto& kind : AllKinds()) {
    // The name is captured by copy because the table is a temporary that is gone once this loop
    // ends, while the reactions run in the next one.
    root.AddAnalyseNotificationCB(
        nullptr, kind.name.c_str(),
        [&taken, name = kind.name](VORCommand*, VORNotification*, VORCBArg) { taken.push_back(name); }, nullptr);
  }
  for (const auto& kind : AllKinds()) {
    Handle notification = Handle::Adopt(kind.make());
    child.SendNotification(&root, notification.get());
    // The same instance sent a second time reaches the reaction again.
    child.SendNotification(&root, notification.get());
  }
  // Two sends for each of the six classes make twelve entries in table order. A reaction that also
  // took another class's notification would add entries and break the comparison.
  std::vector<std::string> expected;
  for (const auto& kind : AllKinds()) {
    expected.push_back(kind.name);
    expected.push_back(kind.name);
  }
  EXPECT_EQ(taken, expected);
}

TEST(PanelNotification, HandedToTheCleanerLivesUntilTheTransactionEnds) {
  int destroyed = 0;
  // Counts its destructions in a variable of the test, which must outlive the transaction scope
  // below.
  struct Watched : VORZELUIGridSetStepChangeNotif {
    explicit Watched(int* counter) : counter_(counter) {}
    ~Watched() override { ++*counter_; }
    int* counter_;
  };
  {
    VORTransaction transaction;
    // Detach gives up the handle's hold, so from here the cleaner alone decides when the object
    // goes.
    VORCleaner::DeleteOnTransactionEnd(VORNew<Watched, Watched>(&destroyed).Detach());
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 1);
}

}  // namespace

// Notifications travel up the command tree to the first reaction, then stop; unanswered ones go
// to the root handler.
#include "VORCommand.h"
#include "VORHostStateGuard.h"
#include "VORMetaClass.h"
#include "VORNotification.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

namespace {

// The constructor argument decides who ends the notification's life: with 0 it stays with its
// creator and may live on the stack, with 1 the travel releases it.
class PingNotification : public VORNotification {
public:
  explicit PingNotification(int autoDelete) : VORNotification(autoDelete) {}
  VORMetaClass* GetMetaObject() const override {
    // The name given here is the one that reactions by class are registered under and that IsA()
    // writes into the root handler's log entries.
    static VORMetaClass* meta = fct_RetrieveMetaObject("PingNotification", 1, VORNotification::MetaObject(), "", "", 0);
    return meta;
  }
};

class Node : public VORCommand {
public:
  Node(VORCommand* father, const char* name, std::vector<std::string>* log) : VORCommand(father, name), log_(log) {}
  void Took(VORCommand* sender, VORNotification*, VORCBArg data) {
    // An entry reads receiver, sender and data, as in "mid<-leaf:mid-by-class". The cast requires
    // each reaction on a Node to be registered with a text as its data.
    log_->push_back(std::string(GetName().c_str()) + "<-" + sender->GetName().c_str() + ":" +
                    static_cast<const char*>(data));
  }

private:
  std::vector<std::string>* log_;
};

struct Tree : ::testing::Test {
  VORHostStateGuard hostState;  // puts the root handler back
  std::vector<std::string> log;
  // Members are built in this order and destroyed in reverse. A father therefore exists before its
  // children and outlives them, and the log outlives the nodes that point to it.
  Node root{nullptr, "root", &log};
  Node mid{&root, "mid", &log};
  Node leaf{&mid, "leaf", &log};
  Node other{nullptr, "other", &log};
  void SetUp() override {
    // The handler captures the fixture, so it must not stay installed after the test; hostState
    // sees to that.
    VORCommand::SetRootHandler([this](VORCommand* sender, VORNotification* n) {
      log.push_back(std::string("root-handler<-") + sender->GetName().c_str() + ":" + n->IsA());
      return true;
    });
  }
};

TEST_F(Tree, TravelsUpToTheFirstReactionAndNoFurther) {
  PingNotification ping(0);
  // One reaction is bound to the class name, the other to this one object. Both match ping, so
  // which one logs depends only on where the travel starts.
  mid.AddAnalyseNotificationCB(nullptr, "PingNotification", &Node::Took, const_cast<char*>("mid-by-class"));
  root.AddAnalyseNotificationCB(nullptr, &ping, &Node::Took, const_cast<char*>("root-by-instance"));

  leaf.SendNotification(&leaf, &ping);
  EXPECT_EQ(log, (std::vector<std::string>{"mid<-leaf:mid-by-class"}));

  log.clear();
  // The first argument is the destination and the object called is the sender. Starting at root
  // passes over mid, though its reaction by class would match.
  leaf.SendNotification(&root, &ping);
  EXPECT_EQ(log, (std::vector<std::string>{"root<-leaf:root-by-instance"})) << "the travel starts at the destination";

  log.clear();
  PingNotification another(0);
  leaf.SendNotification(&leaf, &another);
  EXPECT_EQ(log, (std::vector<std::string>{"mid<-leaf:mid-by-class"})) << "by class: any instance matches";
  // ping lives on the stack with its one initial reference, so a reference lost or left over by
  // the travel would show here.
  EXPECT_EQ(ping.GetRefCount(), 1u) << "the travel gives back what it took";
}

TEST_F(Tree, PublisherFilterAndRemovalOfReactions) {
  PingNotification ping(0);
  // The first argument restricts the reaction to notifications sent by other. One sent by leaf
  // passes mid and root and ends at the root handler.
  const int fromOther = mid.AddAnalyseNotificationCB(&other, "PingNotification", &Node::Took, const_cast<char*>("m"));
  leaf.SendNotification(&leaf, &ping);
  EXPECT_EQ(log, (std::vector<std::string>{"root-handler<-leaf:PingNotification"}))
      << "a reaction to another publisher does not stop the travel";

  log.clear();
  // other has no place in the tree of mid: the sender only has to match the filter, while the
  // destination sets the path.
  other.SendNotification(&mid, &ping);
  EXPECT_EQ(log, (std::vector<std::string>{"mid<-other:m"}));

  log.clear();
  mid.RemoveAnalyseNotificationCB(fromOther);
  other.SendNotification(&mid, &ping);
  EXPECT_EQ(log, (std::vector<std::string>{"root-handler<-other:PingNotification"}));

  log.clear();
  mid.AddAnalyseNotificationCB(&other, "PingNotification", &Node::Took, const_cast<char*>("again"));
  // This form needs no id; it removes the reaction by the publisher it was registered for.
  mid.RemoveAnalyseNotificationCBOn(&other);
  other.SendNotification(&mid, &ping);
  EXPECT_EQ(log, (std::vector<std::string>{"root-handler<-other:PingNotification"}));
}

TEST_F(Tree, AnAutoDeleteNotificationIsReleasedWhenItsTravelEnds) {
  auto* ping = new PingNotification(1);
  // The count goes from 1 to 2 here and the travel takes one away. Without this extra reference
  // the check after the travel would read a deleted object.
  ping->AddRef();  // the test's own look at it
  leaf.SendNotification(&leaf, ping);
  EXPECT_EQ(ping->GetRefCount(), 1u) << "the sender's reference went with the travel";
  ping->Release();
}

}  // namespace

namespace {

struct Listener : VORCommand {
  void Heard(VORCallbackManager* publisher, const char* event, VORCBArg data) {
    // A null publisher would add "?" to the entry, so the expected texts also prove that the
    // publisher is passed along.
    heard.push_back(std::string(event) + ":" + static_cast<const char*>(data) + (publisher ? "" : "?"));
  }
  std::vector<std::string> heard;
};

// Writable arrays can be passed as callback data without the const_cast that the literals above
// need.
char kOne[] = "one", kTwo[] = "two";

TEST(Callbacks, SubscriptionsReceiveTheirEventAndDataUntilRemoved) {
  VORCallbackManager publisher;
  Listener listener;
  listener.AddCallback(&publisher, "Changed", &Listener::Heard, kOne);
  listener.AddCallback(&publisher, "Changed", &Listener::Heard, kTwo);
  listener.AddCallback(&publisher, "Other", &Listener::Heard, kOne);
  publisher.DispatchCallbacks("Changed");
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"Changed:one", "Changed:two"}));

  listener.heard.clear();
  // Publisher, event and data together select what is removed: the "two" subscription to Changed
  // and the "one" subscription to Other both stay.
  listener.RemoveCallbacksOn(&publisher, "Changed", kOne);
  publisher.DispatchCallbacks("Changed");
  publisher.DispatchCallbacks("Other");
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"Changed:two", "Other:one"}));
}

TEST(Callbacks, EitherSideMayGoFirst) {
  auto publisher = std::make_unique<VORCallbackManager>();
  {
    // The listener dies at the end of this block with its subscription still in place, and its
    // destruction has to bring the publisher's count from 1 back to 0.
    Listener listener;
    listener.AddCallback(publisher.get(), "Changed", &Listener::Heard, kOne);
    EXPECT_EQ(publisher->CountCallbacks("Changed"), 1);
  }
  EXPECT_EQ(publisher->CountCallbacks("Changed"), 0) << "a destroyed subscriber leaves its publisher";
  publisher->DispatchCallbacks("Changed");

  Listener survivor;
  survivor.AddCallback(publisher.get(), "Changed", &Listener::Heard, kOne);
  // The address is kept only to name the publisher after reset() has destroyed it. The removal
  // below must not follow the pointer.
  VORCallbackManager* gone = publisher.get();
  publisher.reset();
  survivor.RemoveCallbacksOn(gone, "Changed", kOne);  // a publisher already gone is left alone
  EXPECT_TRUE(survivor.heard.empty());
}

}  // namespace

// A small world for the engine's tests: features that tell their kind by the interface names
// agents look for, a document whose changes go through the undo log, and a command with the
// shape of a direction-then-origin dialog.
#pragma once

#include "VORCleaner.h"
#include "VORDialogAgent.h"
#include "VORFrmEditor.h"
#include "VORHostStateGuard.h"
#include "VORMetaClass.h"
#include "VORNotification.h"
#include "VORPathElement.h"
#include "VORTestFakes.h"
#include "VORZELUIFeatureAgent.h"
#include "VORZELUINewSelectionTests.h"
#include "VORZELUIStateCommand.h"
#include "commands/VORCommandEngine.h"
#include "runtime/VORTransaction.h"
#include "runtime/VORUndoLog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <utility>
#include <string>
#include <vector>

namespace enginetest {

// The engine's features tell only their kind (VORTestFakes.h).
using FakeFeature = VORTestKindFeature;

inline VORHandle<VORPathElement> PathTo(const VORBaseUnknown_var& feature) {
  return VORNew<VORPathElement, VORPathElement>(std::vector<VORBaseUnknown_var>{feature});
}

inline std::string NameOf(const VORBaseUnknown_var& object) {
  auto* feature = dynamic_cast<FakeFeature*>(object.get());
  return feature ? feature->Name() : std::string();
}

// The document: two values, every change recorded in the current undo log.
struct Document {
  std::string direction;
  std::string origin;
  void Set(std::string Document::*member, const std::string& value) {
    const std::string old = this->*member;
    this->*member = value;
    if (VORUndoLog* log = VORUndoLog::Current())
      log->Record([this, member, old] { this->*member = old; }, [this, member, value] { this->*member = value; });
  }
};

class TypeNotification : public VORNotification {
public:
  TypeNotification() : VORNotification(0) {}
  VORMetaClass* GetMetaObject() const override {
    static VORMetaClass* meta = fct_RetrieveMetaObject("TestTypeNotification", 1, VORNotification::MetaObject(), "", "", 0);
    return meta;
  }
};

inline int liveCommands = 0;

// States: "State00" waits for a line or a plane, "State01" for a point, "State02" is done.
// Picking a plane also hands a made-up origin point to the origin agent, which the next
// transition takes at once.
class DirectionOriginCommand : public VORZELUIStateCommand {
public:
  enum class Graph { Full, NoStates, Cycle };

  // Creation.
  DirectionOriginCommand(Document* document, Graph graph)
      : VORZELUIStateCommand(nullptr, "DirectionOrigin", 0, VORExclusiveMode, nullptr, nullptr, 1),
        document_(document),
        graph_(graph) {
    ++liveCommands;
  }
  // Edition.
  struct Edition {};
  DirectionOriginCommand(Document* document, Graph graph, Edition)
      : VORZELUIStateCommand("DirectionOrigin", 0, VORExclusiveMode, 1), document_(document), graph_(graph) {
    ++liveCommands;
  }
  ~DirectionOriginCommand() override { --liveCommands; }

  void BuildGraph() override {
    // A change made while setting up, before any state: undone when the command fails or is cancelled.
    document_->Set(&Document::direction, "set-up");
    if (graph_ == Graph::NoStates) return;
    VORDialogState* s0 = GetInitialPanelState("State00");
    VORDialogState* s1 = AddPanelState("State01");
    VORDialogState* s2 = AddPanelState("State02");
    selDir_ = new VORZELUIFeatureAgent("SelDir", nullptr, 0, MfNoFeaturization, VORBaseUnknown_var(), 0, 0, 2, 0);
    selDir_->SetOrderedLineAcq(0x800);
    selDir_->AddOrderedPlaneAcq();
    selOrg_ = new VORZELUIFeatureAgent("SelOrg", nullptr, 0, MfNoFeaturization, VORBaseUnknown_var(), 0, 0, 2, 0);
    selOrg_->SetOrderedPointAcq(0x800);
    daType_ = new VORDialogAgent("daTypChg", 0x50, VORDialogMode);
    daType_->AcceptOnNotify(nullptr, "TestTypeNotification");
    AddCSOClient(selDir_);

    s0->SetStateAction(Action(&DirectionOriginCommand::CountEntry, nullptr, nullptr, &entries0));
    s0->AddDialogAgent(daType_);
    s0->AddDialogAgent(selDir_);
    s1->AddDialogAgent(selOrg_);
    s2->AddDialogAgent(daType_);

    if (graph_ == Graph::Cycle) {
      // The action forgets to re-arm the agent: the transition would fire for ever.
      AddTransition(s0, s0, IsOutputSetCondition(daType_), Action(&DirectionOriginCommand::Nothing));
      return;
    }
    AddTransition(s0, s0, IsOutputSetCondition(daType_), Action(&DirectionOriginCommand::TypeChanged));
    VORAction* picked = Action(&DirectionOriginCommand::DirectionPicked, nullptr, nullptr, selDir_);
    picked->SetUndoMethod(&DirectionOriginCommand::RestoreDirection);
    picked->SetRedoMethod(&DirectionOriginCommand::RestoreDirection);
    AddTransition(s0, s1,
                  OrCondition(Condition(&VORZELUINewSelectionTests::LineSelectionneeSuivi, selDir_),
                              Condition(&VORZELUINewSelectionTests::PlanSelectionne, selDir_)),
                  picked);
    AddTransition(s1, s2, IsOutputSetCondition(selOrg_),
                  Action(&DirectionOriginCommand::OriginPicked, &DirectionOriginCommand::RestoreOrigin,
                         &DirectionOriginCommand::RestoreOrigin, selOrg_));
    AddTransition(s2, s2, IsOutputSetCondition(daType_), Action(&DirectionOriginCommand::TypeChanged));
  }

  VORStatusChangeRC Cancel(VORCommand* from, VORNotification* notification) override {
    ++cancels;
    for (VORZELUIFeatureAgent** agent : {&selDir_, &selOrg_})
      if (*agent) std::exchange(*agent, nullptr)->Release();
    if (daType_) std::exchange(daType_, nullptr)->RequestDelayedDestruction();
    return VORZELUIStateCommand::Cancel(from, notification);
  }

  bool OkAction(void* data) override {
    ++oks;
    return VORZELUIStateCommand::OkAction(data);
  }
  bool CancelAction(void* data) override {
    ++cancelActions;
    return VORZELUIStateCommand::CancelAction(data);
  }
  bool PreviewAction(void* data) override {
    ++previews;
    return VORZELUIStateCommand::PreviewAction(data);
  }
  VORDlgDialog* GetPanel() override { return panel; }

  bool CountEntry(void* counter) {
    ++*static_cast<int*>(counter);
    return true;
  }
  bool Nothing(void*) { return true; }
  bool TypeChanged(void*) {
    if (std::exchange(failNextTypeChange, false)) throw std::bad_alloc();
    ++typeChanges;
    daType_->InitializeAcquisition();
    return true;
  }
  bool DirectionPicked(void* agent) {
    auto* selDir = static_cast<VORZELUIFeatureAgent*>(agent);
    VORBaseUnknown_var feature = selDir->GetFeature();
    document_->Set(&Document::direction, NameOf(feature));
    const bool plane = VORZELUINewSelectionTests::PlanSelectionne(selDir);
    selDir->InitializeAcquisition();
    if (plane && document_->origin.empty()) {
      // A default origin, handed on as a pick the next transition takes.
      madeOrigin = VORNew<VORBaseUnknown, FakeFeature>("Origin." + NameOf(feature), "VORIZELPoint");
      VORHandle<VORPathElement> path = PathTo(madeOrigin);
      selOrg_->SetValue(path.get());
      selOrg_->SetValuation();
    }
    return true;
  }
  bool RestoreDirection(void*) {
    ++restoreDirections;
    return true;
  }
  bool OriginPicked(void* agent) {
    auto* selOrg = static_cast<VORZELUIFeatureAgent*>(agent);
    document_->Set(&Document::origin, NameOf(selOrg->GetElementValue()));
    selOrg->InitializeAcquisition();
    return true;
  }
  bool RestoreOrigin(void*) {
    ++restoreOrigins;
    selOrg_->InitializeAcquisition();
    return true;
  }

  int entries0 = 0;
  int typeChanges = 0;
  bool failNextTypeChange = false;  // the next type change runs out of memory
  int restoreDirections = 0;
  int restoreOrigins = 0;
  int cancels = 0;
  int cancelActions = 0;
  int oks = 0;
  int previews = 0;
  VORDlgDialog* panel = nullptr;
  VORBaseUnknown_var madeOrigin;

private:
  Document* document_;
  Graph graph_;
  VORZELUIFeatureAgent* selDir_ = nullptr;
  VORZELUIFeatureAgent* selOrg_ = nullptr;
  VORDialogAgent* daType_ = nullptr;
};

// An engine with a current document, an editor, and a record of what the engine published.
struct EngineTest : ::testing::Test {
  VORHostStateGuard hostState;  // first, so that it puts the host's state back last
  VORUndoLog log;
  VORFrmEditor editor;
  Document document;
  std::vector<std::string> events;
  std::unique_ptr<VORCommandEngine> engine;

  VORBaseUnknown_var line = VORNew<VORBaseUnknown, FakeFeature>("Line.1", "VORIZELLine");
  VORBaseUnknown_var plane = VORNew<VORBaseUnknown, FakeFeature>("Plane.1", "VORIZELPlane");
  VORBaseUnknown_var point = VORNew<VORBaseUnknown, FakeFeature>("Point.1", "VORIZELPoint");
  VORBaseUnknown_var axes = VORNew<VORBaseUnknown, FakeFeature>("Axes.1", "VORIZELAxisSystem");

  void SetUp() override {
    VORUndoLog::SetCurrent(&log);
    VORFrmEditor::SetCurrentEditor(&editor);
    engine = std::make_unique<VORCommandEngine>();
    engine->AddObserver([this](const VORCommandEngineEvent& e) {
      switch (e.kind) {
        case VORCommandEngineEvent::Kind::Started: events.push_back("start"); break;
        case VORCommandEngineEvent::Kind::StateChanged: events.push_back(e.state); break;
        case VORCommandEngineEvent::Kind::Ended:
          events.push_back(e.end == VORCommandEnd::Ok ? "end ok" : e.end == VORCommandEnd::Failed ? "end failed" : "end cancel");
          break;
        case VORCommandEngineEvent::Kind::HostError: events.push_back("host error"); break;
      }
    });
  }
  void TearDown() override {
    engine.reset();
    VORTransaction::Flush();
    EXPECT_EQ(liveCommands, 0) << "every command was destroyed";
    VORFrmEditor::SetCurrentEditor(nullptr);
    VORUndoLog::SetCurrent(nullptr);
  }

  // Starts a command and answers it (the engine holds it while it runs).
  DirectionOriginCommand* Start(DirectionOriginCommand::Graph graph = DirectionOriginCommand::Graph::Full) {
    auto* command = new DirectionOriginCommand(&document, graph);
    engine->Start(command);
    return engine->IsRunning() ? command : nullptr;
  }
  bool Pick(const VORBaseUnknown_var& feature) { return engine->Pick(PathTo(feature).get()); }
  std::string State() const { return engine->GetStateName().c_str(); }
};

}  // namespace enginetest

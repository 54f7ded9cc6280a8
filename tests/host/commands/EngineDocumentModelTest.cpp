// The engine with the host's own document and features: what a command inserts through its
// base class is rolled back by Cancel and committed as one step by OK; picks of real features
// reach the agents that acquire their kind.
#include "EngineFixture.h"

#include "VORGuiUtilitiesServices.h"
#include "VORISpecObject.h"
#include "VORIZELFactory.h"
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"

namespace enginetest {
namespace {

// Runs the engine against the host's real document classes. The command inserts a point while it
// builds its graph, then waits in State00 for a point to be picked and moves to State01. The
// fixture makes a document current before it creates the engine, and the tests check the command's
// effects through the document's feature count, its undo log and the engine's state name. Tests
// that read a command after it has ended take a reference first and give it back at the end.
class PointMaker : public VORZELUIStateCommand {
public:
  PointMaker() : VORZELUIStateCommand(nullptr, "PointMaker", 0, VORExclusiveMode, nullptr, nullptr, 1) {}
  // The insertion happens here, so the document has changed before the first state is entered.
  // Without a factory the method returns with no states made and insertStatus still at VOR_E_FAIL.
  void BuildGraph() override {
    VORIZELFactory_var factory = VORGuiUtilitiesServices::GetCurrentZELFactory();
    if (!factory) return;
    made = factory->CreatePoint(1.0, 2.0, 3.0);
    insertStatus = InsertInCurrentContext(made, VORBaseUnknown_var(), 1);
    VORDialogState* s0 = GetInitialPanelState("State00");
    VORDialogState* s1 = AddPanelState("State01");
    selOrg = new VORZELUIFeatureAgent("SelOrg");
    selOrg->SetOrderedPointAcq(0x800);
    // As a client of the current selection, the agent can be fed by something selected before the
    // command starts. The test with an old selection relies on this.
    AddCSOClient(selOrg);
    s0->AddDialogAgent(selOrg);
    AddTransition(s0, s1, IsOutputSetCondition(selOrg), Action(&PointMaker::Picked));
  }
  int cancels() const { return cancelCount; }
  int cancelCount = 0;
  // OK ends a command through Cancel too, so the agent is given up here in both cases. The
  // exchange leaves a null pointer behind, so a second call would not release the agent twice.
  VORStatusChangeRC Cancel(VORCommand* from, VORNotification* notification) override {
    ++cancelCount;
    if (selOrg) std::exchange(selOrg, nullptr)->Release();
    return VORZELUIStateCommand::Cancel(from, notification);
  }
  VORISpecObject_var GiveMyFeature() override { return made; }
  bool Picked(void*) {
    // The value is read before InitializeAcquisition, which re-arms the agent for another pick.
    picked = VORISpecObject_var(selOrg->GetElementValue());
    selOrg->InitializeAcquisition();
    return true;
  }

  VORISpecObject_var made;
  VORISpecObject_var picked;
  VORStatus insertStatus = VOR_E_FAIL;
  VORZELUIFeatureAgent* selOrg = nullptr;
};

struct DocumentModelTest : ::testing::Test {
  VORHandle<VORDocument> document = VORDocument::MakeNewCurrent();
  std::unique_ptr<VORCommandEngine> engine = std::make_unique<VORCommandEngine>();
  // The engine goes first, so a command still running ends while its document is current. Flush
  // then carries out what was put off to the end of the event, and after that no document is
  // current.
  void TearDown() override {
    engine.reset();
    VORTransaction::Flush();
    VORDocument::SetCurrent(VORHandle<VORDocument>());
  }
  // Counts in whatever document the member refers to now, so the result follows when a test
  // assigns a new one.
  size_t Points() const { return document->FeaturesOfKind(VORFeatureKind::Point).size(); }
};

TEST_F(DocumentModelTest, WhatACommandInsertedGoesWithCancelAndStaysAsOneStepWithOk) {
  auto* command = new PointMaker();
  command->AddRef();  // the test's look at it after it ended
  ASSERT_TRUE(engine->Start(command));
  EXPECT_EQ(command->insertStatus, VOR_S_OK);
  EXPECT_EQ(Points(), 1u);
  EXPECT_EQ(VORGuiUtilitiesServices::GetCurrentFeature(), command->made) << "an inserted feature becomes current";
  EXPECT_EQ(command->SetCurrentFeature(VORISpecObject_var()), VOR_S_OK);
  EXPECT_EQ(command->SetCurrentFeature(command->GiveMyFeature()), VOR_S_OK);
  EXPECT_EQ(VORGuiUtilitiesServices::GetCurrentFeature(), command->made);
  EXPECT_EQ(command->UpdateCurrentFeature(command->made, 1, 0), VOR_S_OK);
  // A null feature is refused with an exact code, while the repeated insertion below is checked
  // for any negative status.
  EXPECT_EQ(command->UpdateCurrentFeature(VORISpecObject_var(), 1, 0), VOR_E_INVALIDARG);
  EXPECT_LT(command->InsertInCurrentContext(command->made, VORBaseUnknown_var(), 1), 0) << "already inserted";
  EXPECT_EQ(command->InsertInCurrentContext(VORISpecObject_var(), VORBaseUnknown_var(), 0), VOR_E_INVALIDARG);
  ASSERT_EQ(command->GiveMyFeatures().Size(), 1);

  EXPECT_TRUE(engine->PressCancel());
  EXPECT_EQ(Points(), 0u) << "a cancelled command leaves nothing in the document";
  EXPECT_FALSE(document->UndoLog().CanUndo());
  command->Release();

  // No reference is taken this time, so second is read while it runs and not after OK. The handle
  // worked keeps the feature for the later comparisons.
  auto* second = new PointMaker();
  ASSERT_TRUE(engine->Start(second));
  VORISpecObject_var worked(engine->GetWorkedFeature());
  // Testing worked first keeps two null handles from passing as equal.
  EXPECT_TRUE(worked && worked == second->made) << "the running command's feature";
  EXPECT_TRUE(engine->PressOk());
  EXPECT_TRUE(VORISpecObject_var(engine->GetWorkedFeature()) == worked) << "still known after the command ended";
  EXPECT_EQ(Points(), 1u);
  EXPECT_TRUE(engine->Undo());
  EXPECT_EQ(Points(), 0u) << "one undo takes the whole command back";
  EXPECT_TRUE(engine->Redo());
  EXPECT_EQ(Points(), 1u);
}

TEST_F(DocumentModelTest, ANewDocumentCancelsTheRunningCommandAndLeavesTheNewOneAlone) {
  auto* command = new PointMaker();
  command->AddRef();
  ASSERT_TRUE(engine->Start(command));
  // This second handle keeps the old document alive once the member is assigned the new one, so
  // its points can still be counted.
  VORHandle<VORDocument> old = document;
  document = VORDocument::MakeNewCurrent();
  EXPECT_FALSE(engine->IsRunning()) << "the command worked on the old document";
  EXPECT_EQ(command->cancels(), 1);
  EXPECT_EQ(document->UndoLog().Size(), 0u) << "the new document's log is not touched";
  EXPECT_EQ(old->FeaturesOfKind(VORFeatureKind::Point).size(), 1u) << "nor the old one rolled back behind its back";
  command->Release();
}

TEST_F(DocumentModelTest, ASelectionInTheOldDocumentIsNotOfferedToACommandInTheNewOne) {
  VORFrmEditor editor;  // an editor of the program's own, as a front end makes
  VORFrmEditor::SetCurrentEditor(&editor);
  VORDocumentEditor features(*document);
  VORResult<VORFeature_var> point = features.CreatePoint("P", VORMathPoint{5, 0, 0});
  ASSERT_TRUE(point);
  // The path is built while the old document is current, and the pick that follows has no command
  // to receive it, so it ends up in the editor's selection.
  VORHandle<VORPathElement> path = VORHandle<VORPathElement>::Adopt(document->PathTo(*point.Value()));
  ASSERT_TRUE(engine->Pick(path.get())) << "outside a command: selected";
  document = VORDocument::MakeNewCurrent();
  EXPECT_TRUE(editor.GetCSO()->IsEmpty());

  auto* command = new PointMaker();
  command->AddRef();
  ASSERT_TRUE(engine->Start(command));
  // Had the point still been selected, the agent would have taken it at the start and the state
  // would be State01.
  EXPECT_STREQ(engine->GetStateName().c_str(), "State00") << "nothing was there to take";
  EXPECT_TRUE(engine->PressCancel());
  command->Release();
  // The editor is a local of this test, so it must stop being current before it goes out of scope.
  VORFrmEditor::SetCurrentEditor(nullptr);
}

TEST_F(DocumentModelTest, PicksOfTheDocumentsFeaturesReachTheAgentOfTheirKind) {
  VORDocumentEditor editor(*document);
  VORResult<VORFeature_var> line = editor.CreateLine("L", VORMathPoint{0, 0, 0}, VORMathVector{1, 0, 0});
  VORResult<VORFeature_var> point = editor.CreatePoint("P", VORMathPoint{5, 0, 0});
  ASSERT_TRUE(line && point) << line.Reason() << point.Reason();

  auto* command = new PointMaker();
  command->AddRef();
  ASSERT_TRUE(engine->Start(command));
  VORHandle<VORPathElement> linePath = VORHandle<VORPathElement>::Adopt(document->PathTo(*line.Value()));
  VORHandle<VORPathElement> pointPath = VORHandle<VORPathElement>::Adopt(document->PathTo(*point.Value()));
  // The agent was set up for points alone, so the line is turned down and the transition out of
  // State00 does not fire.
  EXPECT_FALSE(engine->Pick(linePath.get())) << "a line is no point";
  EXPECT_TRUE(engine->Pick(pointPath.get()));
  EXPECT_STREQ(engine->GetStateName().c_str(), "State01");
  ASSERT_TRUE(command->picked);
  EXPECT_STREQ(command->picked->GetName().c_str(), "P");
  EXPECT_TRUE(engine->PressCancel());
  command->Release();
}

}  // namespace
}  // namespace enginetest

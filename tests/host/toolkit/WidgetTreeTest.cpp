// The widget tree: ownership, delayed destruction, lookup by name and path, and layout records.
#include "ToolkitTestSupport.h"

#include "VORDlgDialog.h"
#include "VORDlgEditor.h"
#include "VORDlgFrame.h"
#include "VORDlgLabel.h"
#include "VORDlgPushButton.h"
#include "VORFrmDialog.h"
#include "VORHandle.h"
#include "runtime/VORTransaction.h"

#include <string>
#include <vector>

namespace {

using WidgetTree = ToolkitTest;

// Counts the widgets alive through the toolkit's life events.
struct LifeSpy {
  int created = 0;
  int destroyed = 0;
  // Holds copies of the names, since the widgets themselves are gone when a test reads them.
  std::vector<std::string> destroyedNames;
  // Listens on the one publisher that reports all widgets. A LifeSpy must exist before the widgets
  // it counts; one built earlier would only show up in destroyed and make Alive too low.
  LifeSpy() {
    VORDialog::GetToolkitPublisher().Subscribe(this, VORDialog::DialogCreated,
                                               [this](VORCallbackManager*, const char*, void*, VORCBArg) { ++created; },
                                               nullptr);
    VORDialog::GetToolkitPublisher().Subscribe(
        this, VORDialog::DialogDestroyed,
        [this](VORCallbackManager*, const char*, void* data, VORCBArg) {
          ++destroyed;
          // The event arrives while the widget can still be asked for its name.
          destroyedNames.push_back(static_cast<VORDialog*>(data)->GetName().str());
        },
        nullptr);
  }
  // The publisher outlives the spy and its callbacks hold this, so they have to be removed here.
  ~LifeSpy() { VORDialog::GetToolkitPublisher().RemoveAllCallbacksOf(this); }
  int Alive() const { return created - destroyed; }
};

TEST_F(WidgetTree, AParentDestroysItsChildrenAndTheirChildren) {
  LifeSpy life;
  auto* box = new VORFrmDialog(nullptr, "Box", 0);
  auto* frame = new VORDlgFrame(box, "Frm", 0);
  // The pointer is not kept because the parent owns the label from its construction on.
  new VORDlgLabel(frame, "Lbl", 0);
  new VORDlgEditor(frame, "Edt", 0);
  new VORDlgPushButton(box, "Psh", 0);
  EXPECT_EQ(life.Alive(), 5);
  // Only direct children count: the frame and the button, not the label and the editor inside the
  // frame.
  EXPECT_EQ(box->GetChildren().size(), 2u);
  EXPECT_EQ(frame->GetFather(), box);
  box->Release();
  EXPECT_EQ(life.Alive(), 0);
  // The box first tells it goes, then its children go, the newest first.
  EXPECT_EQ(life.destroyedNames, (std::vector<std::string>{"Box", "Psh", "Frm", "Edt", "Lbl"}));
}

TEST_F(WidgetTree, DelayedDestructionDetachesNowAndDestroysAtTheTransactionEnd) {
  LifeSpy life;
  auto* box = new VORFrmDialog(nullptr, "Box", 0);
  auto* frame = new VORDlgFrame(box, "Frm", 0);
  new VORDlgLabel(frame, "Lbl", 0);
  {
    // The inner block ends the transaction at its closing brace, which is when the pending
    // deletion is carried out.
    VORTransaction transaction;
    frame->RequestDelayedDestruction();
    EXPECT_EQ(box->FindChild("Frm"), nullptr) << "detached at once";
    // The frame may still be used here: it has lost its parent but not yet its last reference.
    EXPECT_EQ(frame->GetParent(), nullptr);
    EXPECT_EQ(frame->GetFather(), nullptr);
    EXPECT_EQ(life.Alive(), 3) << "nothing destroyed during the transaction";
    frame->RequestDelayedDestruction();  // asked twice: destroyed once
  }
  // The label went together with its frame, so only the box is left.
  EXPECT_EQ(life.Alive(), 1);
  // Destroying the box afterwards does not meet the frame again.
  box->Release();
  EXPECT_EQ(life.Alive(), 0);
}

TEST_F(WidgetTree, AWidgetStillHeldByAHandleSurvivesItsParentDetached) {
  auto* box = new VORFrmDialog(nullptr, "Box", 0);
  // The label now has two references, the parent's from its construction and the handle's.
  VORHandle<VORDialog> held(new VORDlgLabel(box, "Lbl", 0));
  box->Release();
  ASSERT_TRUE(held);
  // The box is gone, so a parent pointer left in the label would point to freed memory.
  EXPECT_EQ(held->GetParent(), nullptr);
  EXPECT_EQ(held->GetFather(), nullptr);
  // What remains is the handle's own reference; the label goes when the handle does.
  EXPECT_EQ(held->GetRefCount(), 1u);
}

TEST_F(WidgetTree, AReleasedChildLeavesItsParentAndItsParentsAttachments) {
  auto* frame = new VORDlgFrame(nullptr, "Frm", 0);
  auto* a = new VORDlgLabel(frame, "A", 0);
  auto* b = new VORDlgLabel(frame, "B", 0);
  frame->SetVerticalAttachment(0, 1, a, b);
  frame->SetHorizontalAttachment(10, 5, a);
  // Releasing a child directly, not through its parent, has to take it out of the child list and
  // out of both attachments.
  a->Release();
  EXPECT_EQ(frame->GetChildren(), (std::vector<VORDialog*>{b}));
  ASSERT_EQ(frame->GetAttachments().size(), 1u) << "the attachment left empty went";
  // The vertical attachment held a and b and goes on with b alone; the horizontal one held only a.
  EXPECT_EQ(frame->GetAttachments()[0].widgets, (std::vector<VORDialog*>{b}));
  frame->Release();
}

TEST_F(WidgetTree, AttachmentsOfWidgetsFromElsewhereNeverOutliveEitherSide) {
  // A container may attach widgets that are not its children (a component's frame placed in a
  // dialog's layout). Whichever goes first, no pointer to it stays behind.
  auto* dialog = new VORDlgFrame(nullptr, "Dialog", 0);
  auto* component = new VORDlgFrame(nullptr, "Component", 0);
  auto* field = new VORDlgLabel(component, "Field", 0);
  auto* own = new VORDlgLabel(dialog, "Own", 0);
  // Mixes a child of the dialog with a label owned by the other frame. The dialog holds a pointer
  // to field without owning it.
  dialog->SetHorizontalAttachment(0, 5, own, field);
  field->Release();
  ASSERT_EQ(dialog->GetAttachments().size(), 1u);
  EXPECT_EQ(dialog->GetAttachments()[0].widgets, (std::vector<VORDialog*>{own}));

  auto* other = new VORDlgLabel(component, "Other", 0);
  // Attached, reset and attached again, so that the tie between the label and the container has
  // been dropped and renewed before the container goes.
  dialog->SetVerticalAttachment(10, 1, other);
  dialog->ResetAttachments();
  dialog->SetVerticalAttachment(20, 1, other);
  dialog->Release();  // the container goes first
  other->Release();   // and the widget it attached goes later without meeting it
  // Both labels left the component when they were released, although the dialog had been laying
  // them out.
  EXPECT_EQ(component->GetChildren().size(), 0u);
  component->Release();
}

TEST_F(WidgetTree, WidgetsAreFoundByNameAndByPath) {
  auto* box = new VORFrmDialog(nullptr, "_FrmGridSetPanel", 0);
  auto* common = new VORDlgFrame(box, "FrmCommon", 0);
  auto* combo = new VORDlgLabel(common, "CmbCreationMode", 0);
  auto* semi = new VORDlgFrame(box, "_FrmCartSemiReg", 0);
  auto* buttons = new VORDlgFrame(semi, "FrmBtn", 0);
  auto* add = new VORDlgPushButton(buttons, "BtnAdd", 0);

  struct Case {
    const char* path;
    VORDialog* expected;
  };
  const Case cases[] = {
      {"FrmCommon/CmbCreationMode", combo},
      {"_FrmCartSemiReg/FrmBtn/BtnAdd", add},
      {"FrmCommon", common},
      {"", box},
      {"FrmCommon/Missing", nullptr},
      {"Missing/CmbCreationMode", nullptr},
      {"FrmCommon//CmbCreationMode", nullptr},
      {"FrmCommon/", nullptr},
      {"/FrmCommon", nullptr},
      {"CmbCreationMode", nullptr},  // only below its own frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Each part between slashes has to name a direct child of the widget found so far. An empty
    // path stays at the box itself, but an empty part, from a doubled, leading or trailing slash,
    // matches no child and gives null.
    EXPECT_EQ(box->FindByPath(c.path), c.expected);
  }
  // The path starts below the given ancestor and leaves its name out, so FindByPath on the same
  // ancestor leads back to the widget.
  EXPECT_EQ(add->GetNamePath(box).str(), "_FrmCartSemiReg/FrmBtn/BtnAdd");
  // The separator can be chosen; FindByPath above is only used with the slash.
  EXPECT_EQ(add->GetNamePath(semi, '.').str(), "FrmBtn.BtnAdd");
  EXPECT_EQ(add->GetNamePath(add).str(), "");
  // Without an ancestor the path runs up to the root and includes the root's name.
  EXPECT_EQ(add->GetNamePath(nullptr).str(), "_FrmGridSetPanel/_FrmCartSemiReg/FrmBtn/BtnAdd");
  box->Release();
}

TEST_F(WidgetTree, AttachmentsAndResizableColumnsAreKeptAsGiven) {
  auto* panel = new VORFrmDialog(nullptr, "Panel", 0);
  auto* common = new VORDlgFrame(panel, "FrmCommon", 0x80001);
  auto* first = new VORDlgFrame(panel, "First", 0);
  auto* second = new VORDlgFrame(panel, "Second", 0);
  EventSpy spy(panel);
  panel->SetVerticalAttachment(0, 1, common, first, second);
  panel->SetVerticalAttachment(10, 4, {common, first, second});
  panel->SetHorizontalAttachment(0, 5, common);
  // The vertical and the horizontal attachment at tabulation 0 exist side by side: the axis is
  // part of what identifies an attachment, not the tabulation alone.
  ASSERT_EQ(panel->GetAttachments().size(), 3u);
  EXPECT_EQ(panel->GetAttachments()[1].kind, 4);
  EXPECT_EQ(panel->GetAttachments()[1].tabulation, 10);
  EXPECT_EQ(panel->GetAttachments()[1].widgets, (std::vector<VORDialog*>{common, first, second}));
  EXPECT_EQ(spy.Count(VORDialog::LayoutChanged), 3);

  // A new attachment at the same tabulation replaces the old one; the same one is no change.
  panel->SetVerticalAttachment(0, 1, common, second);
  panel->SetVerticalAttachment(0, 1, common, second);
  // Three from before plus one for the replacement; the identical second call adds none.
  EXPECT_EQ(spy.Count(VORDialog::LayoutChanged), 4);
  // The replacement keeps its place in the list, so it is still found at index 0.
  EXPECT_EQ(panel->GetAttachments()[0].widgets, (std::vector<VORDialog*>{common, second}));

  // Resetting one widget's vertical attachments leaves the horizontal ones.
  panel->ResetAttachment(common, VORDlgAxis::Vertical);
  // Both vertical attachments lose common but still hold other widgets, [second] and [first,
  // second], so neither is dropped and the count stays 3.
  EXPECT_EQ(panel->GetAttachments().size(), 3u);
  EXPECT_EQ(panel->GetAttachments()[2].widgets, (std::vector<VORDialog*>{common}));
  // Given an axis, only the attachments along it go; the call without one below clears the rest.
  panel->ResetAttachments(VORDlgAxis::Vertical);
  ASSERT_EQ(panel->GetAttachments().size(), 1u);
  EXPECT_EQ(panel->GetAttachments()[0].axis, VORDlgAxis::Horizontal);
  panel->ResetAttachments();
  EXPECT_TRUE(panel->GetAttachments().empty());

  common->SetGridColumnResizable(1);
  common->SetGridColumnResizable(1);
  common->SetGridRowResizable(0);
  EXPECT_TRUE(common->IsGridColumnResizable(1));
  // Row 0 is resizable and column 0 is not, so rows and columns have to be kept apart.
  EXPECT_FALSE(common->IsGridColumnResizable(0));
  EXPECT_TRUE(common->IsGridRowResizable(0));
  // The second argument switches the property, and 0 turns it off again.
  common->SetGridColumnResizable(1, 0);
  EXPECT_FALSE(common->IsGridColumnResizable(1));
  panel->Release();
}

TEST_F(WidgetTree, TypesAreKnownThroughTheMetaClassChain) {
  auto* panel = new VORFrmDialog(nullptr, "Panel", 0);
  // IsA yields the name of the object's own class as a C string, so the text has to be compared
  // and not the pointer.
  EXPECT_STREQ(panel->IsA(), "VORFrmDialog");
  EXPECT_TRUE(panel->IsAKindOf("VORDlgDialog"));
  EXPECT_TRUE(panel->IsAKindOf("VORDialog"));
  EXPECT_TRUE(panel->IsAKindOf("VORCommand"));
  // The chain holds base classes only; a frame is another kind of dialog, not one of the panel's
  // ancestors.
  EXPECT_FALSE(panel->IsAKindOf("VORDlgFrame"));
  // The handle gets only a base pointer and has to find the command type at run time; it would be
  // empty if the object were not one.
  VORHandle<VORCommand> command(static_cast<VORBaseUnknown*>(panel));
  EXPECT_TRUE(command);
  panel->Release();
}

}  // namespace

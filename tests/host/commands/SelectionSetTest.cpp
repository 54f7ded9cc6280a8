// The editor's selected and highlighted sets: one observer call per real change.
#include "EngineFixture.h"

#include "VORCSO.h"
#include "VORHSO.h"
#include "features/VORDocument.h"

namespace enginetest {
namespace {

// Runs the same checks on both kinds of set. Emptying is passed in because the two differ there:
// VORCSO can be told to stay silent through an argument, while VORHSO is called without one.
template <class Set>
void ChecksRealChangesOnly(Set& set, std::function<void(Set&)> emptyQuietly) {
  int changes = 0, others = 0;
  set.SetObserver([&changes] { ++changes; });
  // The added observer is counted apart from the one given to SetObserver, and the number returned
  // is what removes it again.
  const int other = set.AddObserver([&others] { ++others; });
  VORBaseUnknown_var a = VORNew<VORBaseUnknown, FakeFeature>("A", "VORIZELPoint");
  // Two separate paths to the same object: the set compares the paths themselves, so both fit in
  // it.
  VORHandle<VORPathElement> pa = PathTo(a), pb = PathTo(a);
  set.AddElement(pa.get());
  set.AddElement(pa.get());
  set.AddElement(nullptr);
  // Of the three calls only the first counts; a path already held and a null one are ignored.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(pa->GetRefCount(), 2u) << "the set holds the path";
  set.AddElement(pb.get());
  EXPECT_EQ(set.GetSize(), 2);
  EXPECT_EQ(set.Get(1), pa.get());
  // Get counts from 1 and answers null past the end, here 3 with two elements.
  EXPECT_EQ(set.Get(3), nullptr);
  EXPECT_FALSE(set.RemoveElement(nullptr));
  EXPECT_TRUE(set.RemoveElement(pa.get()));
  EXPECT_FALSE(set.RemoveElement(pa.get()));
  // Adding pa, adding pb and removing pa make 3; the two refused removals told nobody.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(others, 3);
  set.RemoveObserver(other);
  EXPECT_EQ(pa->GetRefCount(), 1u);
  // The set still holds pb here, so the callback has something to empty.
  emptyQuietly(set);
  EXPECT_EQ(set.GetSize(), 0);
}

TEST(SelectionSets, ObserversHearOfRealChangesOnly) {
  VORCSO cso;
  ChecksRealChangesOnly<VORCSO>(cso, [](VORCSO& s) {
    int before = 0;
    s.SetObserver([&before] { ++before; });
    s.Empty(0);
    EXPECT_EQ(before, 0) << "a silent Empty tells nobody";
  });
  VORHSO hso;
  ChecksRealChangesOnly<VORHSO>(hso, [](VORHSO& s) {
    int calls = 0;
    s.SetObserver([&calls] { ++calls; });
    s.Empty();
    s.Empty();
    EXPECT_EQ(calls, 1) << "emptying an empty set is no change";
  });
}

TEST(SelectionSets, TheCurrentEditorStopsBeingCurrentWhenDestroyed) {
  VORFrmEditor* own = VORFrmEditor::GetCurrentEditor();
  ASSERT_NE(own, nullptr) << "the host always has an editor";
  {
    VORFrmEditor editor;
    VORFrmEditor::SetCurrentEditor(&editor);
    EXPECT_EQ(VORFrmEditor::GetCurrentEditor(), &editor);
  }
  EXPECT_EQ(VORFrmEditor::GetCurrentEditor(), own);
}

TEST(SelectionSets, TheHostsEditorForgetsWhatPointedIntoTheOldDocument) {
  VORHandle<VORDocument> first = VORDocument::MakeNewCurrent();
  VORFrmEditor* editor = VORFrmEditor::GetCurrentEditor();
  VORBaseUnknown_var a = VORNew<VORBaseUnknown, FakeFeature>("A", "VORIZELPoint");
  editor->GetCSO()->AddElement(PathTo(a).get());
  editor->GetHSO()->AddElement(PathTo(a).get());
  VORHandle<VORDocument> second = VORDocument::MakeNewCurrent();
  EXPECT_TRUE(editor->GetCSO()->IsEmpty());
  EXPECT_EQ(editor->GetHSO()->GetSize(), 0);
  // Only the test's own reference is left, so both sets let go of their paths and with them the
  // object.
  EXPECT_EQ(a->GetRefCount(), 1u);
  // Leaves no current document behind for the tests that follow.
  VORDocument::SetCurrent(VORHandle<VORDocument>());
}

}  // namespace
}  // namespace enginetest

// Taking the log back to a mark after an action that failed part way: what the action recorded,
// committed, undid or redid is taken back, the history from before it still undoes and redoes,
// and an entry whose undo or redo throws leaves the log able to replay again.
#include "runtime/VORUndoLog.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace {

// A model of one list of words; every change is one entry.
class Model {
public:
  explicit Model(VORUndoLog& log) : log_(log) {}
  void Add(const std::string& word) {
    words.push_back(word);
    log_.Record(
        [this] {
          words.pop_back();
          Fail();
        },
        [this, word] {
          words.push_back(word);
          Fail();
        });
  }
  // The next replayed entry throws once it has made its change, as the observers it tells might.
  bool failNext = false;
  // One committed step of one word.
  void Step(const std::string& word) {
    const std::size_t from = log_.Position();
    Add(word);
    log_.CommitStep(from, "add " + word);
  }
  std::vector<std::string> words;

private:
  void Fail() {
    if (!failNext) return;
    failNext = false;
    throw std::bad_alloc();
  }
  VORUndoLog& log_;
};

using Words = std::vector<std::string>;

TEST(UndoLogReturn, EveryKindOfPartWorkIsTakenBack) {
  struct Case {
    const char* title;
    // What the failed action did after the mark (the history before it: steps a and b, and the
    // entries c and d of a command that started before the mark and is not committed yet).
    void (*action)(VORUndoLog&, Model&);
  };
  const Case cases[] = {
      {"nothing", [](VORUndoLog&, Model&) {}},
      {"entries recorded", [](VORUndoLog&, Model& m) {
         m.Add("x");
         m.Add("y");
       }},
      {"a step committed of its own entries", [](VORUndoLog& log, Model& m) {
         const std::size_t from = log.Position();
         m.Add("x");
         log.CommitStep(from, "x");
       }},
      {"entries undone", [](VORUndoLog& log, Model&) { log.UndoTo(log.Position() - 2); }},
      {"entries undone, then others recorded", [](VORUndoLog& log, Model& m) {
         log.UndoTo(log.Position() - 1);
         m.Add("x");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    VORUndoLog log;
    Model model(log);
    model.Step("a");
    model.Step("b");
    model.Add("c");
    model.Add("d");
    const VORUndoLog::Mark mark = log.Here();
    c.action(log, model);
    log.ReturnTo(mark);
    const bool lost = std::string(c.title) == "entries undone, then others recorded";
    // The command's own entries stay applied, except one that the action undid and then replaced:
    // it cannot come back, and the log stays where its entries end.
    EXPECT_EQ(model.words, lost ? Words({"a", "b", "c"}) : Words({"a", "b", "c", "d"}));
    EXPECT_EQ(log.Position(), lost ? 3u : 4u);
    EXPECT_FALSE(log.ChangedSince(log.Here()));
    // The command then commits (or its cancel undoes) as it would have: the history is intact.
    log.CommitStep(2, "command");
    ASSERT_TRUE(log.Undo());
    EXPECT_EQ(model.words, Words({"a", "b"}));
    ASSERT_TRUE(log.Undo());
    ASSERT_TRUE(log.Undo());
    EXPECT_TRUE(model.words.empty());
    EXPECT_FALSE(log.CanUndo());
    ASSERT_TRUE(log.Redo());
    ASSERT_TRUE(log.Redo());
    EXPECT_EQ(model.words, Words({"a", "b"}));
  }
}

// A command that started before the mark and committed its work in the failed action (an OK whose
// last part ran out of memory): the step goes and so does the command's work.
TEST(UndoLogReturn, AStepCommittedOfEarlierWorkGoesWithThatWork) {
  VORUndoLog log;
  Model model(log);
  model.Step("a");
  const std::size_t start = log.Position();
  model.Add("c");
  const VORUndoLog::Mark mark = log.Here();
  log.CommitStep(start, "command");
  log.ReturnTo(mark);
  EXPECT_EQ(model.words, Words({"a"}));
  EXPECT_EQ(log.Position(), 1u);
  EXPECT_EQ(log.UndoLabel(), "add a");
  EXPECT_FALSE(log.CanRedo()) << "the command's work cannot be redone";
}

// The user's Undo that failed in the middle of its step, and the user's Redo likewise.
TEST(UndoLogReturn, AnUndoOrRedoCutShortIsTakenBack) {
  for (bool redo : {false, true}) {
    SCOPED_TRACE(redo ? "redo" : "undo");
    VORUndoLog log;
    Model model(log);
    model.Step("a");
    const std::size_t from = log.Position();
    model.Add("b");
    model.Add("c");
    log.CommitStep(from, "b and c");
    if (redo) {
      ASSERT_TRUE(log.Undo());
    }
    const Words before = model.words;
    const VORUndoLog::Mark mark = log.Here();
    // The step's first entry is replayed and throws: the second is never reached.
    model.failNext = true;
    EXPECT_THROW(redo ? log.Redo() : log.Undo(), std::bad_alloc);
    EXPECT_EQ(model.words, Words({"a", "b"}));
    EXPECT_FALSE(log.IsReplaying()) << "a throw leaves the log able to record and replay";
    log.ReturnTo(mark);
    EXPECT_EQ(model.words, before);
    EXPECT_EQ(log.UndoLabel(), redo ? "add a" : "b and c");
    EXPECT_EQ(log.CanRedo(), redo);
    ASSERT_TRUE(redo ? log.Redo() : log.Undo());
    EXPECT_EQ(model.words, redo ? Words({"a", "b", "c"}) : Words({"a"}));
  }
}

}  // namespace

// The macro recorder: the lines it keeps while recording, and the answers given before them.
#include "VORWbMacroRecorder.h"

#include <gtest/gtest.h>


namespace {

TEST(MacroRecorder, KeepsLinesOnlyWhileRecordingAndAnswersBeforeTheirLine) {
  VORWbMacroRecorder recorder;
  // Without Start both calls must leave no trace, or these entries would show up ahead of the
  // expected three.
  recorder.Record("create");
  recorder.RecordAnswer("go-on");
  EXPECT_TRUE(recorder.Lines().empty());
  recorder.Start();
  recorder.Record("create");
  // The answer comes in before "preview" is recorded, so it becomes a line of its own, "answer
  // stop", ahead of it.
  recorder.RecordAnswer("stop");
  recorder.Record("preview");
  recorder.Stop();
  // Stop keeps the lines gathered so far; only this later one is dropped.
  recorder.Record("ok");
  const std::vector<std::string> expected = {"create", "answer stop", "preview"};
  EXPECT_EQ(recorder.Lines(), expected);
  EXPECT_EQ(recorder.Text(), "# Recorded in the grid set workbench.\ncreate\nanswer stop\npreview\n");
  std::string error;
  EXPECT_FALSE(recorder.Save("/nonexistent-folder/x.macro", error));
  EXPECT_NE(error.find("/nonexistent-folder/x.macro"), std::string::npos);
}

}  // namespace

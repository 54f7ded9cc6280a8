// The macro recorder's words: what needs quotes and escapes, and numbers that read back exactly.
#include "VORWbMacroRecorder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(MacroRecorder, WordsAreQuotedOnlyWhenTheyMustBe) {
  const std::pair<std::string, std::string> cases[] = {
      {"Grid", "Grid"},
      {"FrmCommon/CmbCreationMode", "FrmCommon/CmbCreationMode"},
      {"", "\"\""},
      {"two words", "\"two words\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\values", "\"C:\\\\values\""},
      {"a\tb", "\"a\\tb\""},
      {"#not-a-comment", "\"#not-a-comment\""},
  };
  for (const auto& [text, word] : cases) EXPECT_EQ(VORWbMacroRecorder::Word(text), word) << text;
}

TEST(MacroRecorder, NumbersReadBackToTheSameValue) {
  for (double value : {0.0, -0.0, 1.0, -12.5, 0.1, 1e-7, 123456789.125, 1.0 / 3.0}) {
    const std::string text = VORWbMacroRecorder::Number(value);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    EXPECT_EQ(text.find(' '), std::string::npos);
  }
  EXPECT_EQ(VORWbMacroRecorder::Number(-0.0), "0");
}

TEST(MacroRecorder, KeepsLinesOnlyWhileRecordingAndAnswersBeforeTheirLine) {
  VORWbMacroRecorder recorder;
  recorder.Record("create");
  recorder.RecordAnswer("go-on");
  EXPECT_TRUE(recorder.Lines().empty());
  recorder.Start();
  recorder.Record("create");
  recorder.RecordAnswer("stop");
  recorder.Record("preview");
  recorder.Stop();
  recorder.Record("ok");
  const std::vector<std::string> expected = {"create", "answer stop", "preview"};
  EXPECT_EQ(recorder.Lines(), expected);
  EXPECT_EQ(recorder.Text(), "# Recorded in the grid set workbench.\ncreate\nanswer stop\npreview\n");
  std::string error;
  EXPECT_FALSE(recorder.Save("/nonexistent-folder/x.macro", error));
  EXPECT_NE(error.find("/nonexistent-folder/x.macro"), std::string::npos);
}

}  // namespace

// Shared set-up of the export tests: a current document, grid sets built through the feature
// model from positions and prefixes, and a fresh folder for the files written.
#pragma once

#include "TempFolder.h"

#include "VORIZELFactory.h"
#include "VORList.h"
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "features/VORDocumentFile.h"
#include "features/VORGridSetFeature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

class InterchangeTest : public ::testing::Test {
protected:
  void SetUp() override { document_ = VORDocument::MakeNewCurrent(); }
  void TearDown() override { VORDocument::SetCurrent(VORDocument_var()); }

  // A grid set with its own origin point at origin and a line along vector as direction; faces
  // set, when positions are given, as the command sets them.
  VORGridSetFeature_var MakeGridSet(const VORMathPoint& origin, const VORMathVector& vector, bool orientation,
                                    const VORRawColldouble& positions, const VORListValVORUnicodeString& prefixes) {
    VORDocumentEditor editor(*document_);
    VORFeature_var point = editor.CreatePoint("", origin).Value();
    VORFeature_var line = editor.CreateLine("", origin, vector).Value();
    EXPECT_TRUE(point && line);
    VORIZELFactory_var factory = document_->GetFeatureFactory();
    VORIZELDirection_var direction = factory->CreateDirection(VORISpecObject_var(line));
    VORGridSetFeature_var gridSet = factory->CreateGridSet(VORISpecObject_var(point), direction, orientation ? 1 : 0);
    EXPECT_TRUE(gridSet);
    EXPECT_GE(document_->Insert(VORISpecObject_var(gridSet)), 0);
    if (positions.Size() > 0) {
      EXPECT_EQ(gridSet->SetValuesAndNames(positions, prefixes), VOR_S_OK);
    }
    return gridSet;
  }

  VORDocument& Document() { return *document_; }

  // The names of the entries of folder, sorted: what an export left behind.
  static std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  VORDocument_var document_;
  TempFolder folder_;
};

inline VORListValVORUnicodeString Texts(const std::vector<std::string>& texts) {
  VORListValVORUnicodeString list;
  for (const std::string& text : texts) list.Append(VORUnicodeString(text));
  return list;
}

// A document read from the text of a file, for fixtures that the feature model would not let
// one build step by step (a grid set without origin, with an undefined direction).
inline VORDocument_var ParseDocument(const std::string& text) {
  std::string error;
  VORDocument_var document = VORDocumentFile::Parse(text, "fixture", error);
  EXPECT_TRUE(document) << error;
  return document;
}

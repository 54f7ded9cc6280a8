// Shared set-up of the feature model tests: a current document and small builders.
#pragma once

#include "VORHostStateGuard.h"
#include "VORIZELGridSet.h"
#include "VORList.h"
#include "features/VORDirectionFeature.h"
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "features/VORGridSetFeature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class DocumentTest : public ::testing::Test {
protected:
  void SetUp() override { document_ = VORDocument::MakeNewCurrent(); }
  void TearDown() override { VORDocument::SetCurrent(VORDocument_var()); }

  VORDocument& Document() { return *document_; }
  VORDocumentEditor Editor() { return VORDocumentEditor(*document_); }

  // A grid set in the document along a line through the origin with vector (0, 0, 1), its
  // origin a point at (0, 0, 0).
  VORGridSetFeature_var MakeGridSet() {
    VORDocumentEditor editor = Editor();
    VORFeature_var point = editor.Find("O") ? editor.Find("O") : editor.CreatePoint("O", {0, 0, 0}).Value();
    VORFeature_var line = editor.Find("Z") ? editor.Find("Z") : editor.CreateLine("Z", {0, 0, 0}, {0, 0, 1}).Value();
    VORIZELFactory_var factory = document_->GetFeatureFactory();
    VORIZELDirection_var direction = factory->CreateDirection(VORISpecObject_var(line));
    VORGridSetFeature_var gridSet = factory->CreateGridSet(VORISpecObject_var(point), direction, 1);
    EXPECT_GE(document_->Insert(VORISpecObject_var(gridSet)), 0);
    return gridSet;
  }

  VORDocument_var document_;

private:
  VORHostStateGuard hostState_;
};

inline VORListValVORUnicodeString Prefixes(const std::vector<std::string>& texts) {
  VORListValVORUnicodeString list;
  for (const std::string& text : texts) list.Append(VORUnicodeString(text));
  return list;
}

inline VORRawColldouble Positions(const std::vector<double>& values) { return VORRawColldouble(values); }

// The names of a list of features, in order.
inline std::vector<std::string> NamesOf(const VORListValVORISpecObject_var& features) {
  std::vector<std::string> names;
  for (const VORISpecObject_var& feature : features) names.push_back(feature ? feature->GetName().str() : "<empty>");
  return names;
}

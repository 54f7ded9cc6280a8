// A document with grid sets for the grid text tests.
#pragma once

#include "VORHostStateGuard.h"
#include "VORList.h"
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "features/VORGridSetFeature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class GridDocumentTest : public ::testing::Test {
protected:
  void SetUp() override { document_ = VORDocument::MakeNewCurrent(); }
  void TearDown() override { VORDocument::SetCurrent(VORDocument_var()); }

  // A grid set named name, its origin a new point at origin, along a new line of vector, its
  // faces at positions named after prefix.
  VORGridSetFeature_var AddGridSet(const std::string& name, const VORMathPoint& origin, const VORMathVector& vector,
                                   bool orientation, const std::vector<double>& positions, const std::string& prefix) {
    VORDocumentEditor editor(*document_);
    VORFeature_var point = editor.CreatePoint(name + "-O", origin).Value();
    VORFeature_var line = editor.CreateLine(name + "-L", origin, vector).Value();
    VORIZELFactory_var factory = document_->GetFeatureFactory();
    VORIZELDirection_var direction = factory->CreateDirection(VORISpecObject_var(line));
    VORGridSetFeature_var gridSet = factory->CreateGridSet(VORISpecObject_var(point), direction, orientation ? 1 : 0);
    EXPECT_GE(document_->Insert(VORISpecObject_var(gridSet)), 0);
    EXPECT_GE(document_->Rename(*gridSet, name), 0);
    if (!positions.empty()) {
      VORListValVORUnicodeString prefixes;
      for (std::size_t i = 0; i < positions.size(); ++i) prefixes.Append(VORUnicodeString(prefix));
      EXPECT_GE(gridSet->SetValuesAndNames(VORRawColldouble(positions), prefixes), 0);
    }
    return gridSet;
  }

  // Faces every `spacing` from first to last (both included).
  static std::vector<double> Every(double spacing, int first, int last) {
    std::vector<double> positions;
    for (int k = first; k <= last; ++k) positions.push_back(k * spacing);
    return positions;
  }

  static std::size_t FaceNamed(const VORGridSetFeature& gridSet, const std::string& name) {
    const VORGridFaceTable& table = gridSet.Table();
    for (std::size_t i = 0; i < table.Size(); ++i)
      if (table.Name(i) == name) return i;
    ADD_FAILURE() << "no face " << name;
    return 0;
  }

  VORHostStateGuard guard_;
  VORDocument_var document_;
};

// What the interchange benchmarks share: their grid sets, made as the command names them, and
// their scratch files.
#pragma once

#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "features/VORGridSetFeature.h"

#include <filesystem>
#include <string>
#include <unistd.h>

// A file name of the system's temporary folder, this process's own, for one round of name at count.
inline std::string VORBenchScratch(const char* name, long count) {
  return (std::filesystem::temp_directory_path() /
          ("vor-bench-" + std::string(name) + "-" + std::to_string(::getpid()) + "-" + std::to_string(count)))
      .string();
}

// A grid set along vector with count faces 1200 mm apart, every fifth face of the secondary
// subset, inserted into document.
inline VORGridSetFeature_var VORBenchAddGridSet(VORDocument& document, const VORMathVector& vector, long count) {
  VORDocumentEditor editor(document);
  VORFeature_var point = editor.CreatePoint("", {250, -400, 0}).Value();
  VORFeature_var line = editor.CreateLine("", {0, 0, 0}, vector).Value();
  VORIZELFactory_var factory = document.GetFeatureFactory();
  VORGridSetFeature_var gridSet =
      factory->CreateGridSet(VORISpecObject_var(point), factory->CreateDirection(VORISpecObject_var(line)), 1);
  document.Insert(VORISpecObject_var(gridSet));
  VORRawColldouble positions;
  VORListValVORUnicodeString prefixes;
  for (long i = 0; i < count; ++i) {
    positions.Append(static_cast<double>(i - count / 2) * 1200.0);
    prefixes.Append(i % 5 == 0 ? VORUnicodeString("Sec") : VORUnicodeString("Grid"));
  }
  gridSet->SetValuesAndNames(positions, prefixes);
  return gridSet;
}

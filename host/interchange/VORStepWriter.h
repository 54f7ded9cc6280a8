// VORStepWriter: the STEP side of the grid set export, written as text by the project's own
// encoder: one assembly for the grid set, one product per face.
#pragma once

#include "features/VORFaceSquare.h"
#include "interchange/VORGridSetExport.h"
#include "interchange/VORStepText.h"

#include <string>
#include <string_view>
#include <vector>

class VORStepWriter {
public:
  // Fills text with the STEP file of gridSet, which the caller has checked can be exported;
  // fileName goes into the header. Answers why it cannot be written (coordinates beyond what
  // STEP readers hold, a cancel through progress), or an empty text once text is whole.
  static std::string Text(const VORGridSetFeature& gridSet, const std::string& fileName, std::string& text,
                          const VORExportProgress& progress = VORExportProgress());

  // The same text handed to sink as it is made, a piece at a time, so that the file never stands
  // whole in memory (the faces' text is made on several threads); WriteFailed once the sink
  // failed.
  static std::string Write(const VORGridSetFeature& gridSet, const std::string& fileName, const VORStepText::Sink& sink,
                           const VORExportProgress& progress = VORExportProgress());

  static constexpr const char* WriteFailed = "the file could not be written";

  // The largest coordinate a file may hold: readers take anything from about 2e100 on as infinite.
  static constexpr double LargestCoordinate = 1e100;

  // What a common STEP reader stumbles on among the names the file holds, though the file is
  // right: a name holding "')" (the reader takes the doubled quote before it for the string's
  // end), and a string of LongestString characters or more in the file (the reader then reads
  // nothing of the file). One sentence per name, the grid set's first, then the faces in
  // position order; past ShownWarnings names, one sentence counts the rest.
  static std::vector<std::string> ReaderWarnings(const VORGridSetFeature& gridSet);
  static constexpr std::size_t LongestString = 16383;
  static constexpr std::size_t ShownWarnings = 10;

private:
  struct Shared;
  static constexpr std::size_t EntitiesPerFace = 16;
  static void SharedEntities(const VORGridSetFeature& gridSet, const std::string& fileName, VORStepText& out,
                             Shared& ids);
  // Face k's product is named by its label.
  static void FaceEntities(const VORGridSetFeature& gridSet, std::size_t k, const Shared& ids, VORStepText& out);
};

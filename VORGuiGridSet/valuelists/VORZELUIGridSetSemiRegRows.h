// VORZELUIGridSetSemiRegRows: the rows of a semi-regular chain computed from plane positions, as
// the semi-regular frame writes them into its list in one pass.
//
// Each plane first becomes a one-step row and neighbouring steps of equal spacing (equal as read
// back from their texts) join into one interval. The positions are sorted and made unique first,
// and a plane that lies on the origin or too close to the previous one for the list's length
// texts to tell them apart is left out, so no row gets a zero or negative spacing. The spacing of
// each step is the distance between its plane and the previous plane kept, as its text reads back.
// When the origin is missing, the origin is a plane all the same and the positions before it make
// the negative side.
#pragma once

#include "VORUnicodeString.h"

#include <functional>
#include <utility>
#include <vector>

class VORZELUIGridSetSemiRegRows {
public:
  struct Row {
    int start = 0;
    int end = 0;
    VORUnicodeString spacingText;
    double spacing = 0.0;  // the spacing as read back from spacingText, in millimetres
    double startPosition = 0.0;
    double endPosition = 0.0;
  };

  // Writes a spacing in millimetres as the list shows it and answers the text with the length
  // that the list reads back from it.
  using RoundTrip = std::function<std::pair<VORUnicodeString, double>(double millimetres)>;

  // The rows for planes at positions (millimetres, any order).
  static VORZELUIGridSetSemiRegRows FromPositions(std::vector<double> positions, const RoundTrip& roundTrip);

  // In list order: the negative side from its outermost row in, then the positive side outward.
  const std::vector<Row>& Lines() const { return lines_; }

private:
  std::vector<Row> lines_;
};

// The semi-regular interval chain under random changes: 10,000 seeded sequences of adds at
// either chain end, modifies and deletes of a random row, and rebuilds from random positions,
// in every length unit. After every step the rows keep every rule of the chain and the planes
// are strictly ascending and equal to a model that keeps each side as its list of steps; after
// the rebuild and the last step of a sequence the shown positions are the running sums of the
// spacings.
#include "valuelists/VORZELUIGridSetFrameCartSemiReg.h"

#include "ValueListsTestSupport.h"

#include "VORDlgFrame.h"
#include "VORDlgMultiList.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Sequences = 10000;
constexpr std::uint32_t Seed = 20261222;

class IntervalChainProperty : public ValueListsTest {
protected:
  void SetUp() override {
    ValueListsTest::SetUp();
    panel = new VORDlgFrame(VORMainWindow::Instance(), "_FrmGridSetPanel", 0);
    frame = new VORZELUIGridSetFrameCartSemiReg(panel, VORIZELGridSet_var());
    frame->Build();
    list = dynamic_cast<VORDlgMultiList*>(frame->FindChild("MultiList"));
    ASSERT_NE(list, nullptr);
  }

  // The spacing a row gets for a wanted spacing: what its text reads back as.
  double RoundTrip(double millimetres) { return frame->ParseLength(frame->FormatLength(millimetres)); }

  // Whether the positions shown in columns 3 and 4 are read back too (the slowest part).
  enum class Shown { Check, Skip };

  // Empty when the list keeps every rule and matches the model, else the first rule broken.
  std::string Broken(const std::vector<double>& before, const std::vector<double>& after, Shown shown) {
    const int lines = list->GetLineCount();
    int line = 0;
    while (line < lines && frame->GetRowEnd(line) < 0) ++line;
    const int negativeRows = line;
    for (int row = negativeRows; row < lines; ++row)
      if (frame->GetRowEnd(row) < 0) return "a row of the negative side after the positive side";

    // Walk each side from its innermost row outward.
    std::vector<int> negative, positive;
    for (int row = negativeRows - 1; row >= 0; --row) negative.push_back(row);
    for (int row = negativeRows; row < lines; ++row) positive.push_back(row);
    for (const std::vector<int>* side : {&negative, &positive}) {
      const bool outwardIsDown = side == &positive;
      int expectedStart = 0;
      double position = 0.0;
      double previousSpacing = -1.0;
      for (int row : *side) {
        int start = 0, end = 0;
        double spacing = 0.0;
        frame->GetRow(row, start, end, spacing);
        const std::string where = "row " + std::to_string(row) + ": ";
        if (start != expectedStart) return where + "does not start where the row inside it ends";
        if (outwardIsDown ? end < start + 1 : end > start - 1) return where + "spans less than one spacing";
        if (!(spacing > 0.0)) return where + "has no positive spacing";
        if (spacing == previousSpacing) return where + "has the spacing of the row inside it";
        const double tolerance = 1e-3 + 1e-6 * std::abs(position);
        if (shown == Shown::Check && std::abs(frame->ParseLength(list->GetCell(row, 3)) - position) > tolerance)
          return where + "shows a wrong start position";
        position += (end - start) * spacing;
        if (shown == Shown::Check && std::abs(frame->ParseLength(list->GetCell(row, 4)) - position) > tolerance)
          return where + "shows a wrong end position";
        previousSpacing = spacing;
        expectedStart = end;
      }
    }

    VORRawColldouble got;
    frame->GetValues(got);
    std::vector<double> expected;
    double p = 0.0;
    for (double step : before) expected.insert(expected.begin(), -(p += step));
    expected.push_back(0.0);
    p = 0.0;
    for (double step : after) expected.push_back(p += step);
    if (got.Size() != static_cast<int>(expected.size()))
      return std::to_string(got.Size()) + " planes, expected " + std::to_string(expected.size());
    for (int i = 1; i <= got.Size(); ++i) {
      if (i > 1 && !(got[i - 1] < got[i])) return "the planes are not strictly ascending at " + std::to_string(i);
      if (std::abs(got[i] - expected[static_cast<std::size_t>(i - 1)]) > 1e-9 * (1.0 + std::abs(got[i])))
        return "plane " + std::to_string(i) + " is off the model";
    }
    return "";
  }

  VORDlgFrame* panel = nullptr;
  VORZELUIGridSetFrameCartSemiReg* frame = nullptr;
  VORDlgMultiList* list = nullptr;
};

TEST_F(IntervalChainProperty, RandomSequencesKeepEveryRuleAfterEveryStep) {
  std::mt19937 random(Seed);
  auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  // Spacings the user may type: round ones, ones the texts must round, and some too small for
  // a text to tell from zero.
  const double spacings[] = {10.0, 20.0, 25.0, 12.5, 1.0 / 3.0, 1000.0, 0.0004, 1e-9, 2.54, 304.8};
  const char* units[] = {"mm", "cm", "m", "in", "ft"};
  std::vector<double> before, after;  // the model: the spacing of each step, from the origin outward
  int steps = 0;

  for (int sequence = 0; sequence < Sequences; ++sequence) {
    VORSettings::Current().unit = units[sequence % 5];
    // Every sequence starts from a rebuild: positions on a half-millimetre grid, any order,
    // repeats and the origin or not.
    VORRawColldouble positions;
    const int count = pick(7);
    for (int i = 0; i < count; ++i) positions.Append(0.5 * (pick(81) - 40));
    frame->SetValues(positions);
    VORRawColldouble rebuilt;
    frame->GetValues(rebuilt);
    before.clear();
    after.clear();
    {
      std::vector<double> wanted = positions.Items();
      wanted.push_back(0.0);
      std::sort(wanted.begin(), wanted.end());
      wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
      ASSERT_EQ(rebuilt.Items().size(), wanted.size()) << "sequence " << sequence;
      // The texts of some units round a position by a few nanometres.
      for (std::size_t i = 0; i < wanted.size(); ++i) ASSERT_NEAR(rebuilt.Items()[i], wanted[i], 1e-6);
    }
    // From here on the model follows the rows as rebuilt: each row is that many steps of its
    // spacing as read back.
    for (int row = 0; row < list->GetLineCount(); ++row) {
      int start = 0, end = 0;
      double spacing = 0.0;
      frame->GetRow(row, start, end, spacing);
      std::vector<double>& side = end > 0 ? after : before;
      const auto inner = static_cast<std::size_t>(std::min(std::abs(start), std::abs(end)));
      const auto outer = static_cast<std::size_t>(std::max(std::abs(start), std::abs(end)));
      if (side.size() < outer) side.resize(outer);
      std::fill(side.begin() + static_cast<std::ptrdiff_t>(inner), side.begin() + static_cast<std::ptrdiff_t>(outer), spacing);
    }
    std::string broken = Broken(before, after, Shown::Check);
    ASSERT_EQ(broken, "") << "sequence " << sequence << " after the rebuild";

    const int changes = 1 + pick(4);
    for (int change = 0; change < changes; ++change, ++steps) {
      const double spacing = spacings[pick(10)];
      const double shown = RoundTrip(spacing);
      const int width = 1 + pick(4);
      const int lines = list->GetLineCount();
      const int action = lines == 0 ? pick(2) : pick(4);
      const char* what = "";
      if (action == 0) {
        what = "add after";
        const int upper = frame->GetUpperChainEnd();
        frame->AddOrModifyInterval(upper, upper + width, spacing, -1);
        if (shown > 0.0) after.insert(after.end(), static_cast<std::size_t>(width), shown);
      } else if (action == 1) {
        what = "add before";
        const int lower = frame->GetLowerChainEnd();
        frame->AddOrModifyInterval(lower, lower - width, spacing, -1);
        if (shown > 0.0) before.insert(before.end(), static_cast<std::size_t>(width), shown);
      } else {
        const int row = pick(lines);
        const int rowStart = frame->GetRowStart(row);
        const int rowEnd = frame->GetRowEnd(row);
        std::vector<double>& side = rowEnd > 0 ? after : before;
        const auto first = side.begin() + std::abs(rowStart);
        const auto last = side.begin() + std::abs(rowEnd);
        if (action == 2) {
          what = "modify";
          const int newEnd = rowEnd > 0 ? rowStart + width : rowStart - width;
          frame->AddOrModifyInterval(rowStart, newEnd, spacing, row);
          if (shown > 0.0) side.insert(side.erase(first, last), static_cast<std::size_t>(width), shown);
        } else {
          what = "delete";
          frame->DeleteInterval(row);
          side.erase(first, last);
        }
      }
      broken = Broken(before, after, change + 1 == changes ? Shown::Check : Shown::Skip);
      ASSERT_EQ(broken, "") << "sequence " << sequence << ", change " << change << " (" << what << " with "
                            << spacing << " mm in " << VORSettings::Current().unit << ")";
    }
  }
  RecordProperty("changes", steps);
}

// A spacing too small for the text of the user's unit reads back as 0: adding or modifying with
// it changes nothing, as a spacing of 0 does, instead of putting planes on top of each other.
TEST_F(IntervalChainProperty, SpacingThatItsTextCannotShowChangesNothing) {
  for (const char* unit : {"mm", "cm", "m", "in", "ft"}) {
    SCOPED_TRACE(unit);
    VORSettings::Current().unit = unit;
    frame->SetValues({-304.8, 0.0, 304.8, 609.6});  // whole feet, inches, millimetres
    const auto rows = [this] {
      std::vector<std::string> texts;
      for (int row = 0; row < list->GetLineCount(); ++row)
        for (int column = 0; column < 5; ++column) texts.push_back(list->GetCell(row, column).str());
      return texts;
    };
    const std::vector<std::string> before = rows();
    ASSERT_EQ(list->GetLineCount(), 2);
    ASSERT_EQ(RoundTrip(1e-9), 0.0);
    frame->AddOrModifyInterval(2, 4, 1e-9, -1);  // at the upper chain end
    frame->AddOrModifyInterval(-1, -3, 1e-9, -1);  // at the lower chain end
    frame->AddOrModifyInterval(0, 3, 1e-9, 1);  // the selected positive row
    EXPECT_EQ(rows(), before);
    VORRawColldouble values;
    frame->GetValues(values);
    EXPECT_EQ(values.Size(), 4);
  }
}

}  // namespace

/*
 * Draws the dimension chain of one set of lines beyond their start ends: a row of spacing texts,
 * the chain line with its ticks, then the overall length and its line. Add turns away sets with
 * fewer than two positions and hands the rest to Build. Build groups equal spacings into runs and
 * settles all their texts before drawing, because the widest text decides how far out the chain
 * line stands. Texts claim room in the shared space, and the distance returned tells the caller
 * where the chain ends.
 */
#include "drawing/VORDimensionChain.h"

#include "drawing/VORDrawingLength.h"
#include "runtime/VORNumberText.h"

#include <cmath>
#include <string>

namespace {
double Dot(const VORDrawingPoint& a, const VORDrawingPoint& b) { return a.x * b.x + a.y * b.y; }
VORDrawingPoint Middle(const VORDrawingPoint& a, const VORDrawingPoint& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// A run of equal spacings, faces first to last.
struct Run {
  // Both are face indices, so last - first counts the spacings; neighbouring runs share a face.
  std::size_t first = 0, last = 0;
  bool written = false;  // each spacing of it written on its own
};

class Chain {
public:
  Chain(const VORDrawingFrame& frame, const VORDrawingStyle& style, const VORTextMetrics& metrics,
        VORDrawingSpace& space, VORDrawing& drawing)
      : frame_(frame), style_(style), metrics_(metrics), space_(space), drawing_(drawing),
        half_(VORDrawingLayout::TextHalfHeight(style.dimensionSize)) {}

  // The point of face's line at distance u beyond the start ends.
  VORDrawingPoint At(std::size_t face, double u) const {
    // Taking off the centre's own coordinate along the lines puts the points of all faces at one
    // level for the same u, even where their centres are staggered.
    const VORDrawingPoint c = frame_.Centre(face);
    return frame_.At(face, frame_.base - u - Dot(c, frame_.along));
  }
  double Width(const std::string& text) const { return metrics_.Width(text, style_.dimensionSize); }
  // A text's extent along the lines and along the axis.
  double Outward(double width) const { return std::fabs(frame_.along.x) * width + std::fabs(frame_.along.y) * 2 * half_; }
  // Text boxes stay upright: with the axis along x a text takes up its width here, with the axis
  // along y its height, 2 * half_.
  double Across(double width) const { return std::fabs(frame_.axis.x) * width + std::fabs(frame_.axis.y) * 2 * half_; }
  double PaperLength(std::size_t a, std::size_t b) const {
    const double p = frame_.set->positions[b] - frame_.set->positions[a];
    return std::fabs(p) * std::hypot(frame_.step.x, frame_.step.y);
  }

  void Tick(const VORDrawingPoint& p) {
    const double t = 0.45 * style_.dimensionSize;
    const VORDrawingPoint d{(frame_.axis.x + frame_.along.x) * t / std::sqrt(2.0), (frame_.axis.y + frame_.along.y) * t / std::sqrt(2.0)};
    Segment({p.x - d.x, p.y - d.y}, {p.x + d.x, p.y + d.y});
  }
  void Segment(const VORDrawingPoint& a, const VORDrawingPoint& b) { drawing_.dimensions.push_back({frame_.set->name, a, b}); }
  void Text(VORDrawingTextKind kind, std::string text, const VORDrawingPoint& centre, double width) {
    const VORDrawingBox box = VORDrawingBox::Around(centre, width / 2, half_);
    // A text whose place is taken is dropped without notice, so the order of calls is the order of
    // preference: spacings come before the overall length.
    if (!space_.Free(box)) return;
    space_.Take(box);
    drawing_.texts.push_back({kind, std::move(text), frame_.set->name, centre, style_.dimensionSize, 0.0, box});
  }

  std::vector<Run> Runs() const {
    const std::vector<double>& p = frame_.set->positions;
    std::vector<Run> runs;
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
      const double spacing = p[k + 1] - p[k];
      if (!runs.empty()) {
        // Compared with the run's first spacing, not the previous one, so small differences cannot
        // add up along a run. Positions 0, 3, 6, 10 give the runs 0 to 2 and 2 to 3.
        const double runSpacing = p[runs.back().first + 1] - p[runs.back().first];
        if (std::fabs(spacing - runSpacing) <= 1e-6 * std::max(1.0, std::fabs(runSpacing))) {
          runs.back().last = k + 1;
          continue;
        }
      }
      runs.push_back({k, k + 1, false});
    }
    return runs;
  }

  double Build(double offset) {
    const std::vector<double>& p = frame_.set->positions;
    const std::string& unit = style_.unit;
    const double g = style_.gap;
    std::vector<Run> runs = Runs();
    // Each spacing is written on its own where every spacing of its run has room between its
    // ticks; a chain where some have none is written run by run.
    bool allWritten = true;
    double band = 0.0;
    std::vector<std::string> texts(runs.size());
    std::vector<double> widths(runs.size());
    for (std::size_t r = 0; r < runs.size(); ++r) {
      Run& run = runs[r];
      const std::string spacing = VORDrawingLength::Text(p[run.first + 1] - p[run.first], unit);
      const double width = Width(spacing);
      run.written = Across(width) <= PaperLength(run.first, run.first + 1) - g;
      if (run.written) {
        texts[r] = spacing;
      } else if (run.last - run.first >= 2) {
        // Three narrow spacings of 3 become one text with the count 3, the spacing 3 and the total
        // 9. A single narrow spacing gets no text, as this would only repeat it.
        texts[r] = VORNumberText::Integer(static_cast<long long>(run.last - run.first)) + " \xC3\x97 " + spacing + " = " +
                   VORDrawingLength::Text(p[run.last] - p[run.first], unit);
      }
      widths[r] = texts[r].empty() ? 0.0 : Width(texts[r]);
      // The joined text must fit between the run's outer ticks, or it is left out too.
      if (!run.written && Across(widths[r]) > PaperLength(run.first, run.last) - g) texts[r].clear();
      if (!texts[r].empty()) band = std::max(band, Outward(widths[r]));
      allWritten = allWritten && run.written;
    }
    // With offset 10, gap 2 and band 4 the texts fill 12 to 16, centred at 14, and the chain line
    // stands at 17.
    const double textAt = offset + g + band / 2;
    const double chainAt = offset + g + band + g / 2;
    const std::size_t n = p.size();
    Segment(At(0, chainAt), At(n - 1, chainAt));
    for (std::size_t r = 0; r < runs.size(); ++r) {
      const Run& run = runs[r];
      // A run with room gets a tick and a text for each spacing; another gets a tick at its first
      // face and one text at its middle.
      const bool eachFace = allWritten || run.written;
      for (std::size_t k = run.first; k < run.last; ++k) {
        if (k == run.first || eachFace) Tick(At(k, chainAt));
        if (eachFace && !texts[r].empty()) Text(VORDrawingTextKind::Spacing, texts[r], Middle(At(k, textAt), At(k + 1, textAt)), widths[r]);
      }
      if (!eachFace && !texts[r].empty())
        Text(VORDrawingTextKind::Spacing, texts[r], Middle(At(run.first, textAt), At(run.last, textAt)), widths[r]);
    }
    // The loop stops before each run's last face, which the next run ticks as its first; only the
    // chain's last face remains.
    Tick(At(n - 1, chainAt));

    std::string overall = VORDrawingLength::Text(p[n - 1] - p[0], unit);
    if (unit != "mm") overall += " " + unit;
    const double overallWidth = Width(overall);
    // With chainAt 17, gap 2 and a text 4 deep, the text is centred at 20 and the overall line
    // stands at 23.
    const double overallText = chainAt + g / 2 + Outward(overallWidth) / 2;
    const double overallAt = chainAt + g + Outward(overallWidth);
    Segment(At(0, overallAt), At(n - 1, overallAt));
    Tick(At(0, overallAt));
    Tick(At(n - 1, overallAt));
    // Between the two faces round the chain's middle, so that no grid line runs through it.
    std::size_t k = 0;
    while (k + 2 < n && std::fabs(p[k + 1] - p[0]) < std::fabs(p[n - 1] - p[0]) / 2) ++k;
    // For positions 0, 3, 6, 9 the half is 4.5, so k stops at 1 and the text stands between faces
    // 1 and 2.
    Text(VORDrawingTextKind::Overall, overall, Middle(At(k, overallText), At(k + 1, overallText)), overallWidth);
    // The ends' lines reach the overall dimension even where they carry no bubble there.
    return overallAt + 0.45 * style_.dimensionSize;
  }

private:
  // Held by reference, so a Chain must not outlive the call of Add that makes it.
  const VORDrawingFrame& frame_;
  const VORDrawingStyle& style_;
  const VORTextMetrics& metrics_;
  VORDrawingSpace& space_;
  VORDrawing& drawing_;
  double half_;
};
}  // namespace

double VORDimensionChain::Add(const VORDrawingFrame& frame, double offset, const VORDrawingStyle& style,
                              const VORTextMetrics& metrics, VORDrawingSpace& space, VORDrawing& drawing) {
  // Build reads p[n - 1] and the face after k without checking; with fewer than two positions
  // nothing is drawn and the offset comes back unchanged.
  if (frame.set->positions.size() < 2) return offset;
  Chain chain(frame, style, metrics, space, drawing);
  return chain.Build(offset);
}

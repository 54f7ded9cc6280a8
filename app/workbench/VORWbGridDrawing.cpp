#include "VORWbGridDrawing.h"

#include "VORWbCamera.h"
#include "VORWbGeometry.h"
#include "VORWbScene.h"
#include "features/VORGridSetFeature.h"
#include "runtime/VORLengthUnits.h"
#include "runtime/VORNumberText.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

using namespace VORWb;

namespace {
// Above this many drawn faces the faces are drawn without antialiasing, which keeps a repaint fast.
constexpr std::size_t SmoothFaceLimit = 400;
constexpr std::size_t FilledFaceLimit = 64;
// Grid lines are drawn dash-dotted, as on a drawing, up to this many.
constexpr std::size_t PatternedLineLimit = 200;
constexpr double MergePixels = 2.0;
constexpr std::size_t MaxDrawnFaces = 1200;
// Pixels between the end of a grid line and its first bubble, and between a set and its chain.
constexpr double BubbleGap = 5.0;
constexpr double ChainOffset = 16.0;
constexpr double OverallOffset = 36.0;

const QColor Normal(200, 205, 215);
const QColor SelectedColour(255, 170, 40);
const QColor ActiveColour(70, 225, 150);
const QColor PreviewColour(240, 110, 230);
const QColor StaleColour(150, 155, 165, 90);
const QColor DimensionColour(225, 215, 150);
const QColor SubsetColours[] = {QColor(90, 150, 255), QColor(120, 220, 120), QColor(230, 120, 200)};

QColor FaceColour(const VORWbGridLook& look, unsigned subset) {
  switch (look.state) {
    case VORWbGridState::Normal: return SubsetColours[std::min(subset, 2u)];
    case VORWbGridState::Selected: return SelectedColour;
    case VORWbGridState::Active: return ActiveColour;
    case VORWbGridState::Preview: return PreviewColour;
    case VORWbGridState::Stale: return StaleColour;
  }
  return Normal;
}

double Length(QPointF p) { return std::hypot(p.x(), p.y()); }
double DotScreen(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
// How far a box of that size reaches along a screen direction (unit), from its centre to its rim
// and back: the width it takes along the direction.
double Along(QPointF unit, QSizeF size) { return std::fabs(unit.x()) * size.width() + std::fabs(unit.y()) * size.height(); }

QSizeF TextBox(const QFontMetricsF& metrics, const QString& text) {
  return QSizeF(std::ceil(metrics.horizontalAdvance(text)) + 4.0, std::ceil(metrics.height()));
}

// A bubble around a name: a circle for a short name, a box with round ends for a longer one,
// which packs closely when neighbours are staggered.
QSizeF BubbleBox(const QFontMetricsF& metrics, const QString& text) {
  const double width = std::ceil(metrics.horizontalAdvance(text));
  const double height = std::ceil(metrics.height());
  if (width <= 1.3 * height) return QSizeF(height + 6.0, height + 6.0);
  return QSizeF(width + 9.0, height + 3.0);
}
}  // namespace

double VORWbGridDrawing::MillimetresPer(const std::string& unit) { return VORLengthUnits::MillimetresPer(unit).value_or(1.0); }

std::string VORWbGridDrawing::FormatLength(double millimetres, const std::string& unit) {
  if (!std::isfinite(millimetres)) return "?";
  const VORLengthUnitInfo* info = VORLengthUnits::Find(unit);
  const int decimals = info ? info->displayDecimals : 1;
  const std::string text = VORNumberText::Trimmed(millimetres / MillimetresPer(unit), decimals);
  return text.empty() ? "?" : text;
}

namespace {
// The ends of a face's square seen edge-on, relative to its centre: those of the longer
// diagonal, the start being the left end (the lower end of an upright line).
void LineEnds(const QPointF (&corners)[4], QPointF& startEnd, QPointF& finishEnd) {
  startEnd = corners[0];
  finishEnd = corners[2];
  if (Length(corners[3] - corners[1]) > Length(corners[2] - corners[0])) {
    startEnd = corners[1];
    finishEnd = corners[3];
  }
  const QPointF s = finishEnd - startEnd;
  if (std::fabs(s.x()) >= std::fabs(s.y()) ? s.x() < 0.0 : s.y() > 0.0) std::swap(startEnd, finishEnd);
}

void ProjectedCorners(const VORWbCamera& camera, const VORWbSceneGridSet& set, QPointF (&corners)[4]) {
  const QPointF origin = camera.Project(set.origin);
  const auto square = set.square.Corners(0.0);
  for (int k = 0; k < 4; ++k) corners[k] = camera.Project(square[k]) - origin;
}
}  // namespace

bool VORWbGridDrawing::IsEdgeOn(const VORWbCamera& camera, const VORWbSceneGridSet& set) {
  return std::fabs(Dot(set.unit, camera.Forward())) < EdgeOnSine;
}

bool VORWbGridDrawing::MeasureBubbles(const VORWbCamera& camera, const VORWbSceneGridSet& set,
                                      const QFontMetricsF& metrics, VORWbBubbleMeasure& measure) {
  const auto bubbles = static_cast<VORGridBubbles>(set.bubbles);
  const std::size_t n = set.positions.size();
  if (n == 0 || bubbles == VORGridBubbles::None || !IsEdgeOn(camera, set)) return false;
  QPointF corners[4];
  ProjectedCorners(camera, set, corners);
  QPointF startEnd, finishEnd;
  LineEnds(corners, startEnd, finishEnd);
  const double length = Length(finishEnd - startEnd);
  measure.out = length > 1e-9 ? (finishEnd - startEnd) / length : QPointF(0.0, -1.0);
  measure.lineLength = length;
  measure.extent = QRectF();
  for (double position : {set.positions.front(), set.positions.back()})
    for (const VORMathPoint& corner : set.square.Corners(position)) {
      const QPointF p = camera.Project(corner);
      measure.extent = measure.extent.isNull() ? QRectF(p, QSizeF(0.0, 0.0)) : measure.extent.united(QRectF(p, QSizeF(0.0, 0.0)));
    }
  const QPointF lateral(-measure.out.y(), measure.out.x());
  measure.lateral = measure.along = 0.0;
  // A set of more faces than that has more bubbles than rows can hold at any readable scale.
  const std::size_t sampled = std::min<std::size_t>(n, 400);
  for (std::size_t k = 0; k < sampled; ++k) {
    const QSizeF box = BubbleBox(metrics, QString::fromStdString(set.names[k * n / sampled]));
    measure.lateral = std::max(measure.lateral, Along(lateral, box));
    measure.along = std::max(measure.along, Along(measure.out, box));
  }
  const QPointF step = camera.Project(Add(set.origin, set.unit)) - camera.Project(set.origin);
  measure.spacing = n > 1 ? std::fabs(set.positions.back() - set.positions.front()) * Length(step) / (n - 1)
                          : std::numeric_limits<double>::infinity();
  measure.ends = bubbles == VORGridBubbles::Both ? 2 : 1;
  return true;
}

double VORWbBubbleMeasure::Rows(double zoom) const {
  return std::max(1.0, std::ceil((lateral + 2.0) / std::max(1e-9, spacing * zoom)));
}

double VORWbBubbleMeasure::RowsOutside(double zoom) const {
  // Those that go inwards over the lines' ends need no room outside.
  const double inward = std::clamp(std::floor((lineLength * zoom / 2.0 - BubbleGap) / (along + 2.0)), 0.0,
                                   static_cast<double>(VORWbGridDrawing::InwardRows));
  return std::max(1.0, Rows(zoom) - inward);
}

bool VORWbBubbleMeasure::Holds(double zoom) const { return RowsOutside(zoom) <= VORWbGridDrawing::FitRows; }

double VORWbBubbleMeasure::Reach(double zoom) const {
  // Past a few rows outside the set the bubbles go on inwards over the lines' ends: the view
  // keeps room for those few only, so that a dense set does not shrink the picture for nothing.
  const double rows = std::min(RowsOutside(zoom), static_cast<double>(VORWbGridDrawing::FitRows));
  return BubbleGap + rows * (along + 2.0);
}

double VORWbBubbleMeasure::FirstRow() const { return BubbleGap + along + 2.0; }

void VORWbGridDrawing::Paint(QPainter& painter, const VORWbCamera& camera, const VORWbSceneGridSet& set,
                             const VORWbGridLook& look, VORWbViewTexts& texts) {
  const std::size_t n = set.positions.size();
  if (n == 0) return;
  // Every face is the same square moved along the axis, and the projection is linear: the
  // corners are projected once, and a face's centre is the origin plus its position times the
  // screen step of one millimetre.
  const QPointF origin = camera.Project(set.origin);
  const QPointF step = camera.Project(Add(set.origin, set.unit)) - origin;
  QPointF corners[4];
  ProjectedCorners(camera, set, corners);
  auto centreOf = [&](std::size_t i) { return origin + set.positions[i] * step; };

  // The face the others are counted from: the origin face, else the one nearest to the origin.
  std::size_t reference = set.originFace;
  if (reference >= n) {
    reference = 0;
    for (std::size_t i = 1; i < n; ++i)
      if (std::fabs(set.positions[i]) < std::fabs(set.positions[reference])) reference = i;
  }
  // Faces whose square lies wholly outside the view are not drawn at all.
  double left = 0.0, right = 0.0, top = 0.0, bottom = 0.0;
  for (const QPointF& corner : corners) {
    left = std::min(left, corner.x());
    right = std::max(right, corner.x());
    top = std::min(top, corner.y());
    bottom = std::max(bottom, corner.y());
  }
  const QSize viewport = camera.Viewport();
  const double width = viewport.width(), height = viewport.height();
  auto visible = [&](std::size_t i) {
    const QPointF centre = centreOf(i);
    return !(centre.x() + right < 0.0 || centre.x() + left > width || centre.y() + bottom < 0.0 ||
             centre.y() + top > height);
  };
  std::size_t shown = 0;
  for (std::size_t i = 0; i < n; ++i) shown += visible(i) ? 1 : 0;
  // Faces closer on screen than a pixel or two would draw the same lines again, and more faces
  // than the eye can follow cost time for nothing: every stride-th face counted from the
  // reference is drawn (a power of two, from the average spacing on screen), so that what is
  // drawn, and named, stays evenly spread; the reference face and the ends of the set always are.
  const double stepLength = Length(step);
  const double average = n > 1 ? std::fabs(set.positions.back() - set.positions.front()) * stepLength / (n - 1)
                               : std::numeric_limits<double>::infinity();
  std::size_t stride = 1;
  while (stride < n && (stride * average < MergePixels || shown / stride > MaxDrawnFaces)) stride *= 2;
  std::vector<std::size_t> drawn;
  std::size_t firstShown = n, lastShown = n;
  for (std::size_t i = 0; i < n; ++i) {
    if (!visible(i)) continue;
    if (firstShown == n) firstShown = i;
    lastShown = i;
    const std::size_t distance = i > reference ? i - reference : reference - i;
    if (distance % stride == 0 || i == 0 || i + 1 == n) drawn.push_back(i);
  }
  // The first and last face in view close the drawing where the set leaves the view.
  if (firstShown < n && (drawn.empty() || drawn.front() != firstShown)) drawn.insert(drawn.begin(), firstShown);
  if (lastShown < n && drawn.back() != lastShown) drawn.push_back(lastShown);
  if (drawn.empty()) return;
  const std::size_t m = drawn.size();

  // Seen edge-on, a face's square is a segment from its start (left, or lower) to its finish.
  const bool edgeOn = IsEdgeOn(camera, set);
  QPointF startEnd, finishEnd;
  LineEnds(corners, startEnd, finishEnd);

  // The geometry. Faces are parallel and ordered along the axis: drawing from the far end needs
  // no sort.
  const bool fill = m <= FilledFaceLimit;
  painter.setRenderHint(QPainter::Antialiasing, m <= SmoothFaceLimit);
  const bool farFirst = Dot(set.unit, camera.Forward()) > 0.0;
  QPolygonF polygon(4);
  for (std::size_t k = 0; k < m; ++k) {
    const std::size_t i = drawn[farFirst ? m - 1 - k : k];
    const QPointF centre = centreOf(i);
    QColor colour = FaceColour(look, set.subsetOf[i]);
    const bool originFace = i == set.originFace;
    const bool strong = look.state == VORWbGridState::Selected || look.state == VORWbGridState::Active ||
                        look.state == VORWbGridState::Preview;
    // A cosmetic pen of one pixel takes the rasteriser's fast path, which matters for squares
    // that reach far outside the view when zoomed in.
    if (edgeOn) {
      QPen pen(colour, originFace || strong ? 2.0 : 1.0, m <= PatternedLineLimit ? Qt::DashDotLine : Qt::SolidLine);
      pen.setCosmetic(true);
      painter.setPen(pen);
      painter.drawLine(centre + startEnd, centre + finishEnd);
      continue;
    }
    for (int c = 0; c < 4; ++c) polygon[c] = centre + corners[c];
    QPen pen(colour, strong ? 2.0 : 1.0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    if (fill || originFace) {
      colour.setAlpha(look.state == VORWbGridState::Stale ? 25 : originFace ? 90 : 45);
      painter.setBrush(colour);
    } else {
      painter.setBrush(Qt::NoBrush);
    }
    painter.drawPolygon(polygon);
  }

  // Which texts stay when there is no room for all: the origin face's, the secondary faces', the
  // ends', then every k-th face's counted from the origin face, so that those shown are evenly
  // spread.
  std::size_t originK = 0;
  for (std::size_t k = 0; k < m; ++k)
    if (drawn[k] <= reference) originK = k;
  std::vector<std::uint64_t> group(m), rank(m);
  std::size_t secondary = 0;
  for (std::size_t k = 0; k < m; ++k) {
    const std::size_t i = drawn[k];
    const std::size_t distance = (i > reference ? i - reference : reference - i) / stride;
    if (i == reference) {
      group[k] = 0;
      rank[k] = 0;
    } else if (set.subsetOf[i] != 0) {
      group[k] = 1;
      rank[k] = VORWbLabelLayout::SpreadRank(secondary++);
    } else if (k == 0 || k + 1 == m) {
      group[k] = 2;
      rank[k] = 0;
    } else {
      group[k] = 3;
      rank[k] = VORWbLabelLayout::SpreadRank(distance);
    }
  }
  const QColor textColour = look.state == VORWbGridState::Stale ? StaleColour.lighter(130) : Normal;

  // The dimension chain runs beside the set, below it (left of it when the set runs up the
  // screen), past the farthest corner of the faces on that side.
  const bool chain = look.dimensions && m >= 2 && stepLength * std::fabs(set.positions[drawn.back()] - set.positions[drawn.front()]) > 4.0;
  QPointF across(0.0, 0.0);
  double reach = 0.0;
  if (chain) {
    const QPointF e = step / stepLength;
    across = QPointF(-e.y(), e.x());
    if (std::fabs(across.y()) > 0.3 ? across.y() < 0.0 : across.x() > 0.0) across = -across;
    for (const QPointF& corner : corners) reach = std::max(reach, DotScreen(corner, across));
    const QPointF chainShift = across * (reach + ChainOffset);
    const QPointF overallShift = across * (reach + OverallOffset);
    const QPointF tick = (e + across) * 3.5;
    QPen pen(look.state == VORWbGridState::Stale ? StaleColour : DimensionColour, 1.0);
    const QColor dimensionText = look.state == VORWbGridState::Stale ? textColour : DimensionColour;
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, m <= SmoothFaceLimit);
    const QPointF first = centreOf(drawn.front()), last = centreOf(drawn.back());
    painter.drawLine(first + chainShift, last + chainShift);
    painter.drawLine(first + overallShift, last + overallShift);
    for (const QPointF& end : {first, last})
      painter.drawLine(end + across * (reach + 4.0), end + overallShift + across * 4.0);
    for (std::size_t k = 0; k < m; ++k) {
      const QPointF at = centreOf(drawn[k]) + chainShift;
      painter.drawLine(at - tick, at + tick);
    }
    for (const QPointF& end : {first, last}) painter.drawLine(end + overallShift - tick, end + overallShift + tick);

    for (std::size_t k = 0; k + 1 < m; ++k) {
      const QPointF a = centreOf(drawn[k]), b = centreOf(drawn[k + 1]);
      const QString text = QString::fromStdString(
          FormatLength(set.positions[drawn[k + 1]] - set.positions[drawn[k]], look.unit));
      const QSizeF box = TextBox(texts.Small(), text);
      // A spacing is written only where it fits between its ticks.
      if (Along(e, box) > Length(b - a) - 2.0) continue;
      const QPointF middle = (a + b) / 2.0 + chainShift;
      const std::size_t distance = k >= originK ? k - originK : originK - k - 1;
      texts.Add({VORWbTextKind::Dimension, text, set.name, dimensionText, middle},
                VORWbTextBand::Priority(VORWbTextBand::Spacing, 0, VORWbLabelLayout::SpreadRank(distance + 1)),
                {VORWbViewTexts::At(middle + across * (2.0 + Along(across, box) / 2.0), box, Qt::AlignCenter)});
    }
    const QString overall = QString::fromStdString(
        FormatLength(set.positions[drawn.back()] - set.positions[drawn.front()], look.unit));
    const QSizeF box = TextBox(texts.Small(), overall);
    const QPointF middle = (first + last) / 2.0 + overallShift;
    texts.Add({VORWbTextKind::Dimension, overall, set.name, dimensionText, middle},
              VORWbTextBand::Priority(VORWbTextBand::Overall),
              {VORWbViewTexts::At(middle + across * (2.0 + Along(across, box) / 2.0), box, Qt::AlignCenter),
               VORWbViewTexts::At(middle - across * (2.0 + Along(across, box) / 2.0), box, Qt::AlignCenter)});
  }

  const auto bubbles = static_cast<VORGridBubbles>(set.bubbles);
  if (edgeOn && bubbles != VORGridBubbles::None) {
    for (int side = 0; side < 2; ++side) {
      if ((side == 0 && bubbles == VORGridBubbles::End) || (side == 1 && bubbles == VORGridBubbles::Start)) continue;
      const QPointF end = side == 0 ? startEnd : finishEnd;
      const QPointF other = side == 0 ? finishEnd : startEnd;
      const double length = Length(end - other);
      // A face seen end-on (a point): its bubble goes below it.
      const QPointF out = length > 1e-9 ? (end - other) / length : QPointF(0.0, side == 0 ? 1.0 : -1.0);
      // Past the dimension chain when it lies on this side.
      const double extra = chain && DotScreen(out, across) > 0.7 ? reach + OverallOffset + 12.0 - DotScreen(end, across) : 0.0;
      // Rows outwards at one pitch for the whole set.
      const QPointF lateral(-out.y(), out.x());
      std::vector<QString> names(m);
      std::vector<QSizeF> boxes(m);
      double pitch = 0.0;
      bool boxed = false;  // some name is too long for a circle
      for (std::size_t k = 0; k < m; ++k) {
        names[k] = QString::fromStdString(set.names[drawn[k]]);
        boxes[k] = BubbleBox(texts.Small(), names[k]);
        boxed = boxed || boxes[k].width() > boxes[k].height();
        pitch = std::max(pitch, Along(out, boxes[k]) + 2.0);
      }
      // The rows that lie inside the view: the lines' ends all lie alike across the view.
      int rows = BubbleRows;
      {
        const QPointF anchor = centreOf(drawn[originK]) + end;
        double room = std::numeric_limits<double>::infinity();
        if (out.x() > 1e-9) room = std::min(room, (width - anchor.x()) / out.x());
        if (out.x() < -1e-9) room = std::min(room, -anchor.x() / out.x());
        if (out.y() > 1e-9) room = std::min(room, (height - anchor.y()) / out.y());
        if (out.y() < -1e-9) room = std::min(room, -anchor.y() / out.y());
        const double fit = std::floor((room - BubbleGap - extra) / pitch);
        rows = static_cast<int>(std::clamp(fit, 1.0, static_cast<double>(BubbleRows)));
      }
      // Each bubble prefers the first row where it clears the bubble before it in that row, which
      // staggers evenly spaced neighbours regularly. With more bubbles than the rows can hold,
      // only every q-th drawn face asks for one (and the origin face and the ends), so that those
      // shown stay evenly spread.
      const bool increasing = DotScreen(step, lateral) >= 0.0;
      // Where the rows outside the set cannot hold them all (long names on close lines), the
      // bubbles go on inwards over the line's own end, as far as its middle, so that every line
      // still carries its name at this end; these rows are taken only once those outside are.
      int inward = 0;
      if (extra <= 0.0) {
        const double half = length / 2.0 - BubbleGap;
        inward = static_cast<int>(std::clamp(std::floor(half / pitch), 0.0, static_cast<double>(InwardRows)));
      }
      // Staggered long names keep within the set's width: the bubbles of the outer lines lean
      // inwards instead of reaching past the set, where those of a crossing set stand.
      bool leanIn = false;
      double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
      for (std::size_t k = 0; k < m; ++k) {
        lowest = std::min(lowest, DotScreen(centreOf(drawn[k]), lateral));
        highest = std::max(highest, DotScreen(centreOf(drawn[k]), lateral));
      }
      auto lean = [&](std::size_t k) {
        const double raw = DotScreen(centreOf(drawn[k]), lateral);
        const double half = Along(lateral, boxes[k]) / 2.0;
        if (!leanIn || highest - lowest < 2.0 * half) return 0.0;
        return std::clamp(raw, lowest + half, highest - half) - raw;
      };
      // How many bubbles find no row when every drawn face asks for one.
      auto unplaced = [&](int allRows) {
        std::vector<double> rowEdge(static_cast<std::size_t>(allRows), -std::numeric_limits<double>::infinity());
        std::size_t failed = 0;
        for (std::size_t k = 0; k < m; ++k) {
          const double at = (DotScreen(centreOf(drawn[k]), lateral) + lean(k)) * (increasing ? 1.0 : -1.0);
          const double half = Along(lateral, boxes[k]) / 2.0;
          bool placed = false;
          for (int row = 0; row < allRows && !placed; ++row)
            if (at - half >= rowEdge[static_cast<std::size_t>(row)] + 2.0) {
              placed = true;
              rowEdge[static_cast<std::size_t>(row)] = at + half;
            }
          failed += placed ? 0 : 1;
        }
        return failed;
      };
      // Only long names that need the rows over the lines lean, and only where they all still
      // find a row then.
      if (boxed && inward > 0 && unplaced(rows) > 0) {
        leanIn = true;
        leanIn = unplaced(rows + inward) == 0;
      }
      int allRows = rows + inward;
      std::vector<bool> asks(m, true);
      std::vector<int> preferred(m, 0);
      bool crowded = false;  // not every face gets a bubble: the set yields to those that fit
      for (std::size_t every = 1;;) {
        std::vector<double> rowEdge(static_cast<std::size_t>(allRows), -std::numeric_limits<double>::infinity());
        std::size_t asked = 0, failed = 0;
        for (std::size_t k = 0; k < m; ++k) {
          const std::size_t i = drawn[k];
          const std::size_t distance = (i > reference ? i - reference : reference - i) / stride;
          asks[k] = distance % every == 0 || group[k] == 0 || group[k] == 2;
          if (!asks[k]) continue;
          ++asked;
          // Along the set, whichever way the lateral direction points: both ends stagger alike.
          const double at = (DotScreen(centreOf(i), lateral) + lean(k)) * (increasing ? 1.0 : -1.0);
          const double half = Along(lateral, boxes[k]) / 2.0;
          preferred[k] = -1;
          for (int row = 0; row < allRows && preferred[k] < 0; ++row)
            if (at - half >= rowEdge[static_cast<std::size_t>(row)] + 2.0) {
              preferred[k] = row;
              rowEdge[static_cast<std::size_t>(row)] = at + half;
            }
          if (preferred[k] < 0) {
            ++failed;
            preferred[k] = 0;
          }
        }
        // A few bubbles without a row of their own find a place among the others, or are
        // dropped; more than that and the set is too dense for all its bubbles.
        // The rows over the lines are for giving every face its bubble; a set too dense for that
        // keeps its bubbles outside, evenly thinned.
        if (failed > 0 && allRows > rows) {
          allRows = rows;
          continue;
        }
        if (failed * 8 <= asked || every >= m) {
          crowded = failed > 0 || every > 1;
          break;
        }
        every *= 2;
      }
      for (std::size_t k = 0; k < m; ++k) {
        if (!asks[k]) continue;
        const std::size_t i = drawn[k];
        const QPointF anchor = centreOf(i) + end;
        const QPointF leaning = lateral * lean(k);
        std::vector<QRectF> candidates;
        candidates.reserve(static_cast<std::size_t>(allRows));
        auto rowRect = [&](int row) {
          if (row >= rows)
            return VORWbViewTexts::At(anchor + leaning - out * (BubbleGap + pitch / 2.0 + (row - rows) * pitch), boxes[k],
                                      Qt::AlignCenter);
          return VORWbViewTexts::At(anchor + leaning + out * (BubbleGap + extra + pitch / 2.0 + row * pitch), boxes[k],
                                    Qt::AlignCenter);
        };
        candidates.push_back(rowRect(preferred[k]));
        for (int row = 0; row < allRows; ++row)
          if (row != preferred[k]) candidates.push_back(rowRect(row));
        texts.Add({VORWbTextKind::Bubble, names[k], set.name, FaceColour(look, set.subsetOf[i]), anchor},
                  VORWbTextBand::Priority(VORWbTextBand::Bubble, group[k] + (crowded ? 4 : 0), rank[k]),
                  std::move(candidates));
      }
    }
    return;
  }

  // Names of faces: at a corner of each square, or past the end of each grid line.
  for (std::size_t k = 0; k < m; ++k) {
    const std::size_t i = drawn[k];
    const QString text = QString::fromStdString(set.names[i]);
    const QSizeF box = TextBox(texts.Small(), text);
    const QPointF centre = centreOf(i);
    std::vector<QRectF> candidates;
    if (edgeOn) {
      const double length = Length(finishEnd - startEnd);
      const QPointF out = length > 1e-9 ? (finishEnd - startEnd) / length : QPointF(0.0, -1.0);
      candidates.push_back(VORWbViewTexts::At(centre + finishEnd + out * (BubbleGap + Along(out, box) / 2.0), box, Qt::AlignCenter));
    } else {
      const QPointF anchor = centre + corners[0];
      candidates.push_back(VORWbViewTexts::At(anchor + QPointF(3, -3), box, Qt::AlignLeft | Qt::AlignBottom));
      // The faces that must stay named may move to another side of their corner.
      if (group[k] < 3) {
        candidates.push_back(VORWbViewTexts::At(anchor + QPointF(3, 3), box, Qt::AlignLeft | Qt::AlignTop));
        candidates.push_back(VORWbViewTexts::At(anchor + QPointF(-3, -3), box, Qt::AlignRight | Qt::AlignBottom));
        candidates.push_back(VORWbViewTexts::At(anchor + QPointF(-3, 3), box, Qt::AlignRight | Qt::AlignTop));
      }
    }
    texts.Add({VORWbTextKind::Face, text, set.name, textColour, centre},
              VORWbTextBand::Priority(VORWbTextBand::Face, group[k], rank[k]), std::move(candidates));
  }
}

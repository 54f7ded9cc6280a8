#include "VORWbGridDrawing.h"

#include "VORWbCamera.h"
#include "VORWbGeometry.h"
#include "VORWbScene.h"
#include "drawing/VORDrawingLayout.h"
#include "drawing/VORDrawingLength.h"
#include "features/VORGridSetFeature.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <string_view>

using namespace VORWb;

namespace {
// Above this many drawn faces the faces are drawn without antialiasing, which keeps a repaint fast.
constexpr std::size_t SmoothFaceLimit = 400;
constexpr std::size_t FilledFaceLimit = 64;
// Grid lines are drawn dash-dotted, as on a drawing, up to this many.
constexpr std::size_t PatternedLineLimit = 200;
constexpr double MergePixels = 2.0;
constexpr std::size_t MaxDrawnFaces = 1200;
// Pixels between a set and its chain (out of the plan).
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

}  // namespace

namespace {
void ProjectedCorners(const VORWbCamera& camera, const VORWbSceneGridSet& set, QPointF (&corners)[4]) {
  const QPointF origin = camera.Project(set.origin);
  const auto square = set.square.Corners(0.0);
  for (int k = 0; k < 4; ++k) corners[k] = camera.Project(square[k]) - origin;
}

// A set seen at an angle, on screen. Every face is the same square moved along the axis, and the
// projection is linear: the corners are projected once, and a face's centre is the origin plus
// its position times the screen step of one millimetre.
struct SetOnScreen {
  const VORWbSceneGridSet& set;
  QPointF origin, step;
  QPointF corners[4];
  std::size_t reference = 0;  // the face the others are counted from
  std::size_t stride = 1;     // every stride-th face from the reference is drawn
  std::vector<std::size_t> drawn;

  SetOnScreen(const VORWbCamera& camera, const VORWbSceneGridSet& s)
      : set(s), origin(camera.Project(s.origin)), step(camera.Project(Add(s.origin, s.unit)) - origin) {
    ProjectedCorners(camera, set, corners);
  }
  QPointF Centre(std::size_t i) const { return origin + set.positions[i] * step; }
  std::size_t Distance(std::size_t i) const { return i > reference ? i - reference : reference - i; }
};

// Chooses the faces to draw: those in view, thinned evenly.
void ChooseDrawn(const VORWbCamera& camera, SetOnScreen& on) {
  const VORWbSceneGridSet& set = on.set;
  const std::size_t n = set.positions.size();
  // The face the others are counted from: the origin face, else the one nearest to the origin.
  on.reference = set.originFace;
  if (on.reference >= n) {
    on.reference = 0;
    for (std::size_t i = 1; i < n; ++i)
      if (std::fabs(set.positions[i]) < std::fabs(set.positions[on.reference])) on.reference = i;
  }
  // Faces whose square lies wholly outside the view are not drawn at all.
  double left = 0.0, right = 0.0, top = 0.0, bottom = 0.0;
  for (const QPointF& corner : on.corners) {
    left = std::min(left, corner.x());
    right = std::max(right, corner.x());
    top = std::min(top, corner.y());
    bottom = std::max(bottom, corner.y());
  }
  const QSize viewport = camera.Viewport();
  const double width = viewport.width(), height = viewport.height();
  auto visible = [&](std::size_t i) {
    const QPointF centre = on.Centre(i);
    return !(centre.x() + right < 0.0 || centre.x() + left > width || centre.y() + bottom < 0.0 ||
             centre.y() + top > height);
  };
  std::size_t shown = 0;
  for (std::size_t i = 0; i < n; ++i) shown += visible(i) ? 1 : 0;
  // Faces closer on screen than a pixel or two would draw the same lines again, and more faces
  // than the eye can follow cost time for nothing: every stride-th face counted from the
  // reference is drawn (a power of two, from the average spacing on screen), so that what is
  // drawn, and named, stays evenly spread; the reference face and the ends of the set always are.
  const double stepLength = Length(on.step);
  const double average = n > 1 ? std::fabs(set.positions.back() - set.positions.front()) * stepLength / (n - 1)
                               : std::numeric_limits<double>::infinity();
  on.stride = 1;
  while (on.stride < n && (on.stride * average < MergePixels || shown / on.stride > MaxDrawnFaces)) on.stride *= 2;
  std::vector<std::size_t>& drawn = on.drawn;
  std::size_t firstShown = n, lastShown = n;
  for (std::size_t i = 0; i < n; ++i) {
    if (!visible(i)) continue;
    if (firstShown == n) firstShown = i;
    lastShown = i;
    if (on.Distance(i) % on.stride == 0 || i == 0 || i + 1 == n) drawn.push_back(i);
  }
  // The first and last face in view close the drawing where the set leaves the view.
  if (firstShown < n && (drawn.empty() || drawn.front() != firstShown)) drawn.insert(drawn.begin(), firstShown);
  if (lastShown < n && drawn.back() != lastShown) drawn.push_back(lastShown);
}

// The faces' squares. Faces are parallel and ordered along the axis: drawing from the far end
// needs no sort.
void PaintSquares(QPainter& painter, const VORWbCamera& camera, const SetOnScreen& on, const VORWbGridLook& look) {
  const std::vector<std::size_t>& drawn = on.drawn;
  const std::size_t m = drawn.size();
  const bool fill = m <= FilledFaceLimit;
  painter.setRenderHint(QPainter::Antialiasing, m <= SmoothFaceLimit);
  const bool farFirst = Dot(on.set.unit, camera.Forward()) > 0.0;
  QPolygonF polygon(4);
  for (std::size_t k = 0; k < m; ++k) {
    const std::size_t i = drawn[farFirst ? m - 1 - k : k];
    const QPointF centre = on.Centre(i);
    QColor colour = FaceColour(look, on.set.subsetOf[i]);
    const bool originFace = i == on.set.originFace;
    const bool strong = look.state == VORWbGridState::Selected || look.state == VORWbGridState::Active ||
                        look.state == VORWbGridState::Preview;
    // A cosmetic pen of one pixel takes the rasteriser's fast path, which matters for squares
    // that reach far outside the view when zoomed in.
    for (int c = 0; c < 4; ++c) polygon[c] = centre + on.corners[c];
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
}

// Which texts stay when there is no room for all: the origin face's, the secondary faces', the
// ends', then every k-th face's counted from the origin face, so that those shown are evenly
// spread.
void RankNames(const SetOnScreen& on, std::vector<std::uint64_t>& group, std::vector<std::uint64_t>& rank) {
  const std::size_t m = on.drawn.size();
  group.assign(m, 0);
  rank.assign(m, 0);
  std::size_t secondary = 0;
  for (std::size_t k = 0; k < m; ++k) {
    const std::size_t i = on.drawn[k];
    if (i == on.reference) {
      group[k] = 0;
    } else if (on.set.subsetOf[i] != 0) {
      group[k] = 1;
      rank[k] = VORWbLabelLayout::SpreadRank(secondary++);
    } else if (k == 0 || k + 1 == m) {
      group[k] = 2;
    } else {
      group[k] = 3;
      rank[k] = VORWbLabelLayout::SpreadRank(on.Distance(i) / on.stride);
    }
  }
}

// The dimension chain runs beside the set, below it (left of it when the set runs up the
// screen), past the farthest corner of the faces on that side.
void PaintChain(QPainter& painter, const SetOnScreen& on, const VORWbGridLook& look, const QColor& textColour,
                VORWbViewTexts& texts) {
  const std::vector<std::size_t>& drawn = on.drawn;
  const VORWbSceneGridSet& set = on.set;
  const std::size_t m = drawn.size();
  std::size_t originK = 0;
  for (std::size_t k = 0; k < m; ++k)
    if (drawn[k] <= on.reference) originK = k;
  const QPointF e = on.step / Length(on.step);
  QPointF across(-e.y(), e.x());
  if (std::fabs(across.y()) > 0.3 ? across.y() < 0.0 : across.x() > 0.0) across = -across;
  double reach = 0.0;
  for (const QPointF& corner : on.corners) reach = std::max(reach, DotScreen(corner, across));
  const QPointF chainShift = across * (reach + ChainOffset);
  const QPointF overallShift = across * (reach + OverallOffset);
  const QPointF tick = (e + across) * 3.5;
  QPen pen(look.state == VORWbGridState::Stale ? StaleColour : DimensionColour, 1.0);
  const QColor dimensionText = look.state == VORWbGridState::Stale ? textColour : DimensionColour;
  pen.setCosmetic(true);
  painter.setPen(pen);
  painter.setRenderHint(QPainter::Antialiasing, m <= SmoothFaceLimit);
  const QPointF first = on.Centre(drawn.front()), last = on.Centre(drawn.back());
  painter.drawLine(first + chainShift, last + chainShift);
  painter.drawLine(first + overallShift, last + overallShift);
  for (const QPointF& end : {first, last})
    painter.drawLine(end + across * (reach + 4.0), end + overallShift + across * 4.0);
  for (std::size_t k = 0; k < m; ++k) {
    const QPointF at = on.Centre(drawn[k]) + chainShift;
    painter.drawLine(at - tick, at + tick);
  }
  for (const QPointF& end : {first, last}) painter.drawLine(end + overallShift - tick, end + overallShift + tick);

  for (std::size_t k = 0; k + 1 < m; ++k) {
    const QPointF a = on.Centre(drawn[k]), b = on.Centre(drawn[k + 1]);
    const QString text = QString::fromStdString(
        VORDrawingLength::Text(set.positions[drawn[k + 1]] - set.positions[drawn[k]], look.unit));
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
      VORDrawingLength::Text(set.positions[drawn.back()] - set.positions[drawn.front()], look.unit));
  const QSizeF box = TextBox(texts.Small(), overall);
  const QPointF middle = (first + last) / 2.0 + overallShift;
  texts.Add({VORWbTextKind::Dimension, overall, set.name, dimensionText, middle},
            VORWbTextBand::Priority(VORWbTextBand::Overall),
            {VORWbViewTexts::At(middle + across * (2.0 + Along(across, box) / 2.0), box, Qt::AlignCenter),
             VORWbViewTexts::At(middle - across * (2.0 + Along(across, box) / 2.0), box, Qt::AlignCenter)});
}

// Names of faces: at a corner of each square.
void AddFaceNames(const SetOnScreen& on, const QColor& textColour, VORWbViewTexts& texts) {
  std::vector<std::uint64_t> group, rank;
  RankNames(on, group, rank);
  for (std::size_t k = 0; k < on.drawn.size(); ++k) {
    const std::size_t i = on.drawn[k];
    const QString text = QString::fromStdString(on.set.names[i]);
    const QSizeF box = TextBox(texts.Small(), text);
    const QPointF centre = on.Centre(i);
    std::vector<QRectF> candidates;
    const QPointF anchor = centre + on.corners[0];
    candidates.push_back(VORWbViewTexts::At(anchor + QPointF(3, -3), box, Qt::AlignLeft | Qt::AlignBottom));
    // The faces that must stay named may move to another side of their corner.
    if (group[k] < 3) {
      candidates.push_back(VORWbViewTexts::At(anchor + QPointF(3, 3), box, Qt::AlignLeft | Qt::AlignTop));
      candidates.push_back(VORWbViewTexts::At(anchor + QPointF(-3, -3), box, Qt::AlignRight | Qt::AlignBottom));
      candidates.push_back(VORWbViewTexts::At(anchor + QPointF(-3, 3), box, Qt::AlignRight | Qt::AlignTop));
    }
    texts.Add({VORWbTextKind::Face, text, on.set.name, textColour, centre},
              VORWbTextBand::Priority(VORWbTextBand::Face, group[k], rank[k]), std::move(candidates));
  }
}
}  // namespace

bool VORWbGridDrawing::IsEdgeOn(const VORWbCamera& camera, const VORWbSceneGridSet& set) {
  return std::fabs(Dot(set.unit, camera.Forward())) < EdgeOnSine;
}

void VORWbGridDrawing::Paint(QPainter& painter, const VORWbCamera& camera, const VORWbSceneGridSet& set,
                             const VORWbGridLook& look, VORWbViewTexts& texts) {
  // Seen edge-on, the set is part of the plan (PaintPlan).
  if (set.positions.empty() || IsEdgeOn(camera, set)) return;
  SetOnScreen on(camera, set);
  ChooseDrawn(camera, on);
  if (on.drawn.empty()) return;
  PaintSquares(painter, camera, on, look);
  const QColor textColour = look.state == VORWbGridState::Stale ? StaleColour.lighter(130) : Normal;
  const double stepLength = Length(on.step);
  if (look.dimensions && on.drawn.size() >= 2 &&
      stepLength * std::fabs(set.positions[on.drawn.back()] - set.positions[on.drawn.front()]) > 4.0)
    PaintChain(painter, on, look, textColour, texts);
  AddFaceNames(on, textColour, texts);
}

QPointF VORWbGridDrawing::OnScreen(const VORWbCamera& camera, const VORDrawingPoint& p) {
  const VORMathPoint& t = camera.Target();
  const VORMathVector target(t.x, t.y, t.z);
  const double s = camera.Scale();
  return {camera.Viewport().width() / 2.0 + p.x - s * Dot(target, camera.Right()),
          camera.Viewport().height() / 2.0 - p.y + s * Dot(target, camera.Up())};
}

std::size_t VORWbGridDrawing::BubblesPerFace(unsigned char setting) {
  switch (static_cast<VORGridBubbles>(setting)) {
    case VORGridBubbles::Both: return 2;
    case VORGridBubbles::Start:
    case VORGridBubbles::End: return 1;
    case VORGridBubbles::None: break;
  }
  return 0;
}

VORWbPlan VORWbGridDrawing::Plan(const VORWbCamera& camera, const std::vector<VORWbSceneGridSet>& sets,
                                 const std::string& unit, const std::string& active, const VORWbTextMetrics& metrics) {
  VORDrawingStyle style;
  style.textSize = style.dimensionSize = metrics.Em();
  // A screen's bubbles tighter than a sheet's, so that the lines of a set of some fifty faces
  // fitted into the view all keep theirs: a circle holds about three characters.
  style.radiusPerText = 0.95;
  style.gap = 1.5;
  style.unit = unit;
  style.chains = VORDrawingStyle::Chains::AsSetsSay;
  style.active = active;
  // The bubbles stand inside the view, a few pixels from its sides, as the fit wants them.
  const VORMathPoint& t = camera.Target();
  const VORMathVector target(t.x, t.y, t.z);
  const double s = camera.Scale(), inset = 4.0;
  const double x0 = s * Dot(target, camera.Right()) - camera.Viewport().width() / 2.0;
  const double y0 = s * Dot(target, camera.Up()) - camera.Viewport().height() / 2.0;
  style.within.Add(VORDrawingPoint{x0 + inset, y0 + inset});
  style.within.Add(VORDrawingPoint{x0 + camera.Viewport().width() - inset, y0 + camera.Viewport().height() - inset});
  const VORDrawingAxes axes{camera.Right(), camera.Up(), camera.Forward()};
  // The bubbles the small sets seen edge-on should have.
  std::set<std::string_view> small;
  std::size_t wanted = 0;
  for (const VORWbSceneGridSet& set : sets)
    if (set.positions.size() <= SmallSetFaces && VORDrawingLayout::IsEdgeOn(set, axes)) {
      small.insert(set.name);
      wanted += set.positions.size() * BubblesPerFace(set.bubbles);
    }
  VORWbPlan best;
  const int steps = wanted > 0 ? static_cast<int>(std::size(BubblePoints)) : 1;
  for (int step = 0; step < steps; ++step) {
    VORWbPlan plan;
    plan.smaller = step;
    plan.textScale = BubblePoints[step] / BubblePoints[0];
    style.textSize = metrics.Em() * plan.textScale;
    plan.drawing = VORDrawingLayout::Make(sets, axes, camera.Scale(), style, metrics);
    std::size_t kept = 0;
    for (const VORDrawingBubble& bubble : plan.drawing.bubbles) kept += small.count(bubble.owner);
    plan.missing = wanted > kept ? wanted - kept : 0;
    if (step == 0 || plan.missing < best.missing) best = std::move(plan);
    if (best.missing == 0) break;
  }
  return best;
}

std::optional<VORDrawingOutline> VORWbGridDrawing::OutlineOnScreen(const VORWbCamera& camera, const VORDrawingBubble& bubble) {
  if (!bubble.Oblique()) return std::nullopt;
  const QPointF a = OnScreen(camera, bubble.End(-1.0)), b = OnScreen(camera, bubble.End(1.0));
  return VORDrawingOutline{{a.x(), a.y()}, {b.x(), b.y()}, bubble.radius};
}

QRectF VORWbGridDrawing::ScreenBox(const VORWbCamera& camera, const VORDrawingBox& box) {
  return QRectF(OnScreen(camera, {box.left, box.top}), OnScreen(camera, {box.right, box.bottom}));
}

void VORWbGridDrawing::PaintPlan(QPainter& painter, const VORWbCamera& camera, const VORWbPlan& laidOut,
                                 const std::function<VORWbGridLook(const std::string&)>& lookOf, VORWbViewTexts& texts,
                                 std::vector<VORWbDrawnLine>& lines) {
  const VORDrawing& plan = laidOut.drawing;
  lines.clear();
  // Lines closer on screen than a pixel or two would draw the same pixels again: of those, the
  // first is drawn (the ends of each set and its origin face always are).
  // A line that carries a bubble is always drawn.
  std::set<std::pair<std::string_view, std::size_t>> bubbled;
  for (const VORDrawingBubble& bubble : plan.bubbles) bubbled.emplace(bubble.owner, bubble.faceIndex);
  std::vector<const VORDrawingLine*> shown;
  VORDrawingPoint last;
  for (std::size_t k = 0; k < plan.lines.size(); ++k) {
    const VORDrawingLine& line = plan.lines[k];
    const bool first = k == 0 || plan.lines[k - 1].owner != line.owner;
    const bool end = k + 1 == plan.lines.size() || plan.lines[k + 1].owner != line.owner ||
                     bubbled.count({line.owner, line.faceIndex});
    // A set's lines start on one line across them: how far apart their starts lie is how far
    // apart they are.
    if (first || end || line.originFace || std::hypot(line.from.x - last.x, line.from.y - last.y) >= MergePixels) {
      shown.push_back(&line);
      last = line.from;
    }
  }
  painter.setRenderHint(QPainter::Antialiasing, shown.size() <= SmoothFaceLimit);
  std::string owner;
  VORWbGridLook look;
  for (const VORDrawingLine* line : shown) {
    if (line->owner != owner) {
      owner = line->owner;
      look = lookOf(owner);
    }
    const bool strong = look.state == VORWbGridState::Selected || look.state == VORWbGridState::Active ||
                        look.state == VORWbGridState::Preview;
    QPen pen(FaceColour(look, line->subset), line->originFace || strong ? 2.0 : 1.0,
             shown.size() <= PatternedLineLimit ? Qt::DashDotLine : Qt::SolidLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    const QPointF from = OnScreen(camera, line->from), to = OnScreen(camera, line->to);
    painter.drawLine(from, to);
    lines.push_back({line->owner, line->face, from, to});
  }
  owner.clear();
  for (const VORDrawingSegment& segment : plan.dimensions) {
    if (segment.owner != owner) {
      owner = segment.owner;
      look = lookOf(owner);
      QPen pen(look.state == VORWbGridState::Stale ? StaleColour : DimensionColour, 1.0);
      pen.setCosmetic(true);
      painter.setPen(pen);
    }
    painter.drawLine(OnScreen(camera, segment.from), OnScreen(camera, segment.to));
  }
  // The texts are placed already: each has the one place the plan gives it, and gives way only
  // to what the view adds (the arrow, the points).
  for (const VORDrawingText& text : plan.texts) {
    if (text.kind == VORDrawingTextKind::Bubble) continue;
    const VORWbGridLook textLook = lookOf(text.owner);
    const QColor colour = textLook.state == VORWbGridState::Stale ? StaleColour.lighter(130) : DimensionColour;
    const QPointF centre = OnScreen(camera, text.centre);
    texts.Add({VORWbTextKind::Dimension, QString::fromStdString(text.text), text.owner, colour, centre},
              VORWbTextBand::Priority(text.kind == VORDrawingTextKind::Overall ? VORWbTextBand::Overall : VORWbTextBand::Spacing),
              {ScreenBox(camera, text.box)});
  }
  for (const VORDrawingBubble& bubble : plan.bubbles) {
    const VORDrawingText& text = plan.texts[bubble.text];
    const QPointF centre = OnScreen(camera, bubble.centre);
    const double length = 2.0 * (bubble.straight + bubble.radius), across = 2.0 * bubble.radius;
    texts.Add({VORWbTextKind::Bubble, QString::fromStdString(text.text), bubble.owner,
               FaceColour(lookOf(bubble.owner), bubble.subset), centre, text.angle, QSizeF(length, across),
               laidOut.textScale},
              VORWbTextBand::Priority(VORWbTextBand::Bubble), {ScreenBox(camera, bubble.Box())}, OutlineOnScreen(camera, bubble));
  }
}

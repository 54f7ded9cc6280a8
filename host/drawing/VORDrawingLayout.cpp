#include "drawing/VORDrawingLayout.h"

#include "drawing/VORBubbleRows.h"
#include "drawing/VORDimensionChain.h"
#include "drawing/VORDrawingFrame.h"
#include "drawing/VORDrawingSpace.h"
#include "features/VORGridSetFeature.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {
double Dot(const VORMathVector& a, const VORMathVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Dot(const VORDrawingPoint& a, const VORDrawingPoint& b) { return a.x * b.x + a.y * b.y; }
double Cross(const VORDrawingPoint& a, const VORDrawingPoint& b) { return a.x * b.y - a.y * b.x; }

// Directions closer than that (sine) are parallel.
constexpr double ParallelSine = 1e-6;

struct Projection {
  const VORDrawingAxes& axes;
  double scale;
  VORDrawingPoint Point(const VORMathPoint& p) const {
    const VORMathVector v(p.x, p.y, p.z);
    return {scale * Dot(v, axes.right), scale * Dot(v, axes.up)};
  }
  VORDrawingPoint Vector(const VORMathVector& v) const { return {scale * Dot(v, axes.right), scale * Dot(v, axes.up)}; }
};

VORDrawingFrame FrameOf(const VORDrawingGridSet& set, const Projection& projection) {
  VORDrawingFrame frame;
  frame.set = &set;
  frame.origin = projection.Point(set.origin);
  frame.step = projection.Vector(set.unit);
  const double length = std::hypot(frame.step.x, frame.step.y);
  frame.axis = {frame.step.x / length, frame.step.y / length};
  // The lines run across the axis; their start is their left end, or the lower end of an
  // upright line.
  frame.along = {-frame.axis.y, frame.axis.x};
  if (std::fabs(frame.along.x) >= std::fabs(frame.along.y) ? frame.along.x < 0.0 : frame.along.y < 0.0)
    frame.along = {-frame.along.x, -frame.along.y};
  frame.low = std::numeric_limits<double>::infinity();
  frame.high = -frame.low;
  for (const VORMathPoint& corner : set.square.Corners(0.0)) {
    const VORDrawingPoint p = projection.Point(corner);
    const double t = Dot({p.x - frame.origin.x, p.y - frame.origin.y}, frame.along);
    frame.low = std::min(frame.low, t);
    frame.high = std::max(frame.high, t);
  }
  for (std::size_t face : {std::size_t(0), set.positions.size() - 1}) {
    frame.extent.Add(frame.At(face, frame.low));
    frame.extent.Add(frame.At(face, frame.high));
    frame.span.Add(frame.Centre(face));
  }
  return frame;
}

std::size_t Root(std::vector<std::size_t>& parent, std::size_t i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

// The fields: sets that cross, and the sets that cross those, share one, which reaches over the
// faces of them all; a set that crosses none keeps the extent of its own faces' squares.
std::vector<VORDrawingField> Fields(std::vector<VORDrawingFrame>& frames, double margin) {
  std::vector<std::size_t> parent(frames.size());
  std::iota(parent.begin(), parent.end(), 0);
  for (std::size_t a = 0; a < frames.size(); ++a)
    for (std::size_t b = a + 1; b < frames.size(); ++b)
      if (std::fabs(Cross(frames[a].axis, frames[b].axis)) > VORDrawingLayout::CrossingSine &&
          frames[a].extent.Overlaps(frames[b].extent, margin))
        parent[Root(parent, a)] = Root(parent, b);
  std::vector<VORDrawingField> fields;
  std::vector<std::size_t> fieldOf(frames.size(), frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    std::size_t& field = fieldOf[Root(parent, i)];
    if (field == frames.size()) {
      field = fields.size();
      fields.emplace_back();
    }
    frames[i].field = field;
    fields[field].sets.push_back(frames[i].set->name);
  }
  for (const VORDrawingFrame& frame : frames)
    fields[frame.field].box.Add(fields[frame.field].sets.size() > 1 ? frame.span : frame.extent);
  for (VORDrawingField& field : fields) {
    field.box.left -= margin;
    field.box.bottom -= margin;
    field.box.right += margin;
    field.box.top += margin;
  }
  return fields;
}

int Group(const VORDrawingGridSet& set, std::size_t face, std::size_t reference) {
  if (face == reference) return 0;
  if (face == 0 || face + 1 == set.positions.size()) return 1;
  return set.subsetOf[face] != 0 ? 2 : 3;
}

class Layout {
public:
  Layout(const VORDrawingStyle& style, const VORTextMetrics& metrics, VORDrawing& drawing)
      : style_(style), metrics_(metrics), drawing_(drawing), space_(style.gap / 2, 4.0 * style.textSize),
        radius_(style.radiusPerText * style.textSize) {}

  double Margin() const { return 2.0 * radius_ + style_.gap; }
  // Room for the bubbles and texts of that many faces, which at most stand at both their ends.
  void Reserve(std::size_t faces) {
    space_.Reserve(faces);
    drawing_.bubbles.reserve(faces);
    drawing_.texts.reserve(faces + 16);
  }

  // The sets of one field whose lines run the same way: they share the rows past the lines'
  // ends, their chains stacked one beyond the other.
  void Bank(std::vector<VORDrawingFrame*>& bank) {
    const VORDrawingBox& box = drawing_.fields[bank.front()->field].box;
    const VORDrawingPoint along = bank.front()->along;
    double base = std::numeric_limits<double>::infinity(), top = -base;
    for (const VORDrawingPoint& corner : {VORDrawingPoint{box.left, box.bottom}, VORDrawingPoint{box.right, box.bottom},
                                          VORDrawingPoint{box.left, box.top}, VORDrawingPoint{box.right, box.top}}) {
      base = std::min(base, Dot(corner, along));
      top = std::max(top, Dot(corner, along));
    }
    // A set that crosses none runs its lines over its own faces' squares, whichever way it is
    // turned: an oblique set's upright box would reach far past its lines' ends.
    if (drawing_.fields[bank.front()->field].sets.size() == 1) {
      const VORDrawingFrame& frame = *bank.front();
      const double centre = Dot(frame.Centre(0), along);
      base = centre + frame.low - Margin();
      top = centre + frame.high + Margin();
    }
    ReachPastCrossingSets(bank, base, top);
    double depth = 0.0;
    for (VORDrawingFrame* frame : bank) {
      frame->base = base;
      frame->top = top;
      frame->startReach.assign(frame->set->positions.size(), 0.0);
      frame->finishReach.assign(frame->set->positions.size(), 0.0);
      if (Chained(*frame->set)) depth = VORDimensionChain::Add(*frame, depth, style_, metrics_, space_, drawing_);
    }
    BubblesAndLines(bank, depth);
  }

  // The frames of every set, so that a bank knows the sets crossing it.
  void Frames(const std::vector<VORDrawingFrame>& frames) { frames_ = &frames; }

private:
  // Where a set crossing the bank's lines is oblique to the field's box, the box's reach is not
  // enough: the lines would end, and their bubbles stand, inside the band between that set's
  // first and last faces, where its lines run over them. The bank's lines run on until every one
  // has left the band of every set crossing it by a bubble's room, so that the bubbles beyond
  // them stand clear of all crossing lines. Between square sets this is the box's own reach.
  void ReachPastCrossingSets(const std::vector<VORDrawingFrame*>& bank, double& base, double& top) const {
    if (!frames_) return;
    const VORDrawingFrame& front = *bank.front();
    const double margin = Margin();
    for (const VORDrawingFrame& other : *frames_) {
      if (other.field != front.field || std::fabs(Cross(other.axis, front.axis)) <= VORDrawingLayout::CrossingSine) continue;
      double low = std::numeric_limits<double>::infinity(), high = -low;
      for (std::size_t face : {std::size_t(0), other.set->positions.size() - 1}) {
        const double a = Dot(other.Centre(face), other.axis);
        low = std::min(low, a - margin);
        high = std::max(high, a + margin);
      }
      // Along a line of the bank the band's coordinate changes by `rate` a unit (at least the
      // crossing sine, as the sets cross).
      const double rate = Dot(front.along, other.axis);
      for (const VORDrawingFrame* frame : bank)
        for (std::size_t face : {std::size_t(0), frame->set->positions.size() - 1}) {
          const VORDrawingPoint centre = frame->Centre(face);
          const double at = Dot(centre, other.axis), alongAt = Dot(centre, front.along);
          const double t1 = (low - at) / rate, t2 = (high - at) / rate;
          base = std::min(base, alongAt + std::min(t1, t2));
          top = std::max(top, alongAt + std::max(t1, t2));
        }
    }
  }

  bool Chained(const VORDrawingGridSet& set) const {
    return style_.chains == VORDrawingStyle::Chains::Every || set.dimensions || set.name == style_.active;
  }

  struct Candidate {
    VORDrawingFrame* frame;
    std::size_t face;
    double width, straight;
  };

  // A slot lies along its line, so that long names on close lines still find room, its name
  // reading from left to right or from the bottom up. On an oblique line a slot written across
  // the page or up it reads as the others do, and as tools that take the text out of a drawing
  // find it: it stands so wherever that leaves no face's bubble out.
  void BubblesAndLines(std::vector<VORDrawingFrame*>& bank, double startDepth) {
    const VORDrawingPoint along = bank.front()->along;
    double angle = std::atan2(along.y, along.x);
    if (angle > std::numbers::pi / 2 + 1e-9) angle -= std::numbers::pi;
    if (angle <= -std::numbers::pi / 2 + 1e-9) angle += std::numbers::pi;
    const double square = std::fabs(angle) <= std::numbers::pi / 4 ? 0.0 : std::numbers::pi / 2;
    std::size_t total = 0;
    for (const VORDrawingFrame* frame : bank) total += frame->set->positions.size();
    if (std::fabs(angle - square) > 1e-9 && total <= SquareTrialFaces) {
      const Placed before = Save(bank);
      const std::size_t squareLeft = Bubbles(bank, startDepth, square);
      if (squareLeft != 0) {
        Restore(bank, before);
        const std::size_t alongLeft = Bubbles(bank, startDepth, angle);
        if (alongLeft >= squareLeft) {
          Restore(bank, before);
          Bubbles(bank, startDepth, square);
        }
      }
    } else {
      Bubbles(bank, startDepth, angle);
    }
    for (VORDrawingFrame* frame : bank) Lines(*frame, Chained(*frame->set) ? startDepth : 0.0);
  }

  // Oblique banks of up to this many faces try their slots written square to the page first.
  static constexpr std::size_t SquareTrialFaces = 5000;

  // What placing a bank's bubbles changes, to go back to when another way is tried.
  struct Placed {
    VORDrawingSpace space;
    std::size_t bubbles, texts;
    bool oneRow;
    double rowShortfall;
    std::vector<std::vector<double>> startReach, finishReach;
  };
  Placed Save(const std::vector<VORDrawingFrame*>& bank) const {
    Placed placed{space_, drawing_.bubbles.size(), drawing_.texts.size(), drawing_.oneRow, drawing_.rowShortfall, {}, {}};
    for (const VORDrawingFrame* frame : bank) {
      placed.startReach.push_back(frame->startReach);
      placed.finishReach.push_back(frame->finishReach);
    }
    return placed;
  }
  void Restore(std::vector<VORDrawingFrame*>& bank, const Placed& placed) {
    space_ = placed.space;
    drawing_.bubbles.resize(placed.bubbles);
    drawing_.texts.resize(placed.texts);
    drawing_.oneRow = placed.oneRow;
    drawing_.rowShortfall = placed.rowShortfall;
    for (std::size_t i = 0; i < bank.size(); ++i) {
      bank[i]->startReach = placed.startReach[i];
      bank[i]->finishReach = placed.finishReach[i];
    }
  }

  // The bank's bubbles with their slots at that angle; how many of those the sets ask for found
  // no room.
  std::size_t Bubbles(std::vector<VORDrawingFrame*>& bank, double startDepth, double angle) {
    const VORDrawingPoint axis = bank.front()->axis, along = bank.front()->along;
    direction_ = {std::cos(angle), std::sin(angle)};
    angle_ = angle * 180.0 / std::numbers::pi;
    const double acrossSlot = std::fabs(Dot(direction_, axis)), alongSlot = std::fabs(Dot(direction_, along));
    std::size_t total = 0;
    for (const VORDrawingFrame* frame : bank) total += frame->set->positions.size();
    std::size_t left = 0;
    std::vector<Candidate> candidates;
    std::vector<VORBubbleCandidate> rows;
    candidates.reserve(total);
    rows.reserve(total);
    std::size_t running = 0;
    double pitch = 0.0;
    // The sets' places by their number of faces, fewer first.
    std::vector<std::size_t> sizes;
    for (const VORDrawingFrame* frame : bank) sizes.push_back(frame->set->positions.size());
    std::sort(sizes.begin(), sizes.end());
    for (VORDrawingFrame* frame : bank) {
      const std::size_t setOrder = static_cast<std::size_t>(
          std::lower_bound(sizes.begin(), sizes.end(), frame->set->positions.size()) - sizes.begin());
      const VORDrawingGridSet& set = *frame->set;
      if (static_cast<VORGridBubbles>(set.bubbles) == VORGridBubbles::None) continue;
      const std::size_t reference = frame->Reference();
      std::size_t secondary = 0;
      for (std::size_t i = 0; i < set.positions.size(); ++i) {
        const double width = metrics_.Width(set.names[i], style_.textSize);
        // A circle holds a short name; a longer one stretches it into a slot.
        const double straight = width <= 1.9 * radius_ ? 0.0 : width / 2 - 0.45 * radius_;
        const int group = Group(set, i, reference);
        const std::size_t distance = group == 2 ? ++secondary : i > reference ? i - reference : reference - i;
        candidates.push_back({frame, i, width, straight});
        rows.push_back({Dot(frame->Centre(i), axis), straight * acrossSlot + radius_,
                        VORBubbleRows::Priority(group, setOrder, distance, running++)});
        pitch = std::max(pitch, 2.0 * (straight * alongSlot + radius_) + style_.gap);
      }
    }
    std::vector<std::size_t> order;
    const std::vector<signed char> row = VORBubbleRows::Choose(rows, style_.gap, order, RowsWithin(bank, startDepth, pitch));
    for (std::size_t k : order) {
      const Candidate& c = candidates[k];
      const auto bubbles = static_cast<VORGridBubbles>(c.frame->set->bubbles);
      const bool start = bubbles != VORGridBubbles::End, finish = bubbles != VORGridBubbles::Start;
      if (row[k] < 0) {
        left += std::size_t(start) + std::size_t(finish);
        continue;
      }
      const double u = style_.gap + row[k] * pitch + pitch / 2;
      if (start && !Place(c, true, startDepth + u)) ++left;
      if (finish && !Place(c, false, u)) ++left;
    }
    return left;
  }

  // How many rows of bubbles of that pitch the room past the lines' ends holds (at least one).
  int RowsWithin(const std::vector<VORDrawingFrame*>& bank, double startDepth, double pitch) const {
    const VORDrawingBox& within = style_.within;
    if (within.Empty()) return VORBubbleRows::Rows;
    const VORDrawingFrame& frame = *bank.front();
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const VORDrawingPoint& corner : {VORDrawingPoint{within.left, within.bottom}, VORDrawingPoint{within.right, within.bottom},
                                          VORDrawingPoint{within.left, within.top}, VORDrawingPoint{within.right, within.top}}) {
      low = std::min(low, Dot(corner, frame.along));
      high = std::max(high, Dot(corner, frame.along));
    }
    bool starts = false, finishes = false;
    for (const VORDrawingFrame* f : bank) {
      const auto bubbles = static_cast<VORGridBubbles>(f->set->bubbles);
      starts = starts || bubbles == VORGridBubbles::Both || bubbles == VORGridBubbles::Start;
      finishes = finishes || bubbles == VORGridBubbles::Both || bubbles == VORGridBubbles::End;
    }
    double room = std::numeric_limits<double>::infinity();
    if (starts) room = std::min(room, frame.base - startDepth - low);
    if (finishes) room = std::min(room, high - frame.top);
    int rows = VORBubbleRows::Rows;
    while (rows > 1 && style_.gap + rows * pitch > room) --rows;
    drawing_.oneRow = drawing_.oneRow || rows < VORBubbleRows::Rows;
    if (rows < VORBubbleRows::Rows)
      drawing_.rowShortfall = std::max(drawing_.rowShortfall, style_.gap + VORBubbleRows::Rows * pitch - room);
    return rows;
  }

  // How far from a bubble's centre its line, at that cosine to the slot, meets its outline: the
  // line ends there, whether the slot lies along it or across it.
  double Exit(double straight, double cosine) const {
    const double sine = std::sqrt(std::max(0.0, 1.0 - cosine * cosine));
    if (sine < 1e-9) return straight + radius_;
    if (radius_ * cosine / sine <= straight) return radius_ / sine;
    return cosine * straight + std::sqrt(std::max(0.0, radius_ * radius_ - straight * straight * sine * sine));
  }

  // A bubble u beyond the field at one end of its line, when it finds room.
  bool Place(const Candidate& c, bool atStart, double u) {
    VORDrawingFrame& frame = *c.frame;
    const double centreAlong = Dot(frame.Centre(c.face), frame.along);
    const VORDrawingPoint centre = frame.At(c.face, (atStart ? frame.base - u : frame.top + u) - centreAlong);
    VORDrawingBubble bubble{frame.set->name, c.face, frame.set->subsetOf[c.face], centre, radius_, c.straight, direction_, 0, atStart};
    const VORDrawingOutline outline{bubble.End(-1.0), bubble.End(1.0), radius_};
    // On paper a circle on an oblique line is kept apart by its round outline too: its box
    // would keep neighbours along a slanting row far apart. The view keeps circles' rectangles
    // apart, as its texts are.
    const bool obliqueLine = std::fabs(frame.along.x) > 1e-9 && std::fabs(frame.along.y) > 1e-9;
    const bool byOutline = bubble.Oblique() || (obliqueLine && style_.within.Empty());
    if (byOutline ? !space_.Free(outline) : !space_.Free(bubble.Box())) return false;
    if (byOutline) {
      space_.Take(outline);
    } else {
      space_.Take(bubble.Box());
    }
    bubble.text = drawing_.texts.size();
    const double half = VORDrawingLayout::TextHalfHeight(style_.textSize);
    const double cosine = std::fabs(direction_.x), sine = std::fabs(direction_.y);
    drawing_.texts.push_back({VORDrawingTextKind::Bubble, frame.set->names[c.face], frame.set->name, centre,
                              style_.textSize, c.straight > 0.0 ? angle_ : 0.0,
                              c.straight > 0.0 ? VORDrawingBox::Around(centre, cosine * c.width / 2 + sine * half, sine * c.width / 2 + cosine * half)
                                               : VORDrawingBox::Around(centre, c.width / 2, half)});
    const double reach = u - Exit(c.straight, std::fabs(Dot(direction_, frame.along)));
    (atStart ? frame.startReach : frame.finishReach)[c.face] = reach;
    drawing_.bubbles.push_back(bubble);
    return true;
  }

  // Every line across the field, on to its bubbles, and through the chain where there is one.
  void Lines(const VORDrawingFrame& frame, double chainDepth) const {
    const VORDrawingGridSet& set = *frame.set;
    for (std::size_t i = 0; i < set.positions.size(); ++i) {
      const double centreAlong = Dot(frame.Centre(i), frame.along);
      const double from = frame.base - std::max(chainDepth, frame.startReach[i]);
      const double to = frame.top + frame.finishReach[i];
      drawing_.lines.push_back({set.name, set.names[i], i, set.subsetOf[i], i == set.originFace,
                                frame.At(i, from - centreAlong), frame.At(i, to - centreAlong)});
    }
  }

  const VORDrawingStyle& style_;
  const VORTextMetrics& metrics_;
  VORDrawing& drawing_;
  VORDrawingSpace space_;
  double radius_;
  const std::vector<VORDrawingFrame>* frames_ = nullptr;
  VORDrawingPoint direction_{1.0, 0.0};  // of the slots of the bank at hand
  double angle_ = 0.0;                   // the same in degrees
};
}  // namespace

std::size_t VORDrawingFrame::Reference() const {
  if (set->originFace < set->positions.size()) return set->originFace;
  const auto nearest = std::min_element(set->positions.begin(), set->positions.end(),
                                        [](double a, double b) { return std::fabs(a) < std::fabs(b); });
  return static_cast<std::size_t>(nearest - set->positions.begin());
}

bool VORDrawingLayout::IsEdgeOn(const VORDrawingGridSet& set, const VORDrawingAxes& axes) {
  return !set.positions.empty() && std::fabs(Dot(set.unit, axes.forward)) < EdgeOnSine;
}

VORDrawing VORDrawingLayout::Make(const std::vector<VORDrawingGridSet>& sets, const VORDrawingAxes& axes,
                                  double paperPerMillimetre, const VORDrawingStyle& style,
                                  const VORTextMetrics& metrics) {
  VORDrawing drawing;
  drawing.paperPerMillimetre = paperPerMillimetre;
  const Projection projection{axes, paperPerMillimetre};
  std::vector<VORDrawingFrame> frames;
  for (const VORDrawingGridSet& set : sets)
    if (IsEdgeOn(set, axes)) frames.push_back(FrameOf(set, projection));
  if (frames.empty()) return drawing;
  std::size_t faces = 0;
  for (const VORDrawingFrame& frame : frames) faces += frame.set->positions.size();
  drawing.lines.reserve(faces);
  Layout layout(style, metrics, drawing);
  layout.Reserve(faces);
  drawing.fields = Fields(frames, layout.Margin());
  layout.Frames(frames);
  std::vector<bool> done(frames.size(), false);
  for (std::size_t a = 0; a < frames.size(); ++a) {
    if (done[a]) continue;
    std::vector<VORDrawingFrame*> bank;
    for (std::size_t b = a; b < frames.size(); ++b)
      if (!done[b] && frames[b].field == frames[a].field && std::fabs(Cross(frames[a].along, frames[b].along)) < ParallelSine) {
        done[b] = true;
        bank.push_back(&frames[b]);
      }
    layout.Bank(bank);
  }
  for (const VORDrawingLine& line : drawing.lines) {
    drawing.bounds.Add(line.from);
    drawing.bounds.Add(line.to);
  }
  for (const VORDrawingBubble& bubble : drawing.bubbles) drawing.bounds.Add(bubble.Box());
  for (const VORDrawingText& text : drawing.texts) drawing.bounds.Add(text.box);
  for (const VORDrawingSegment& segment : drawing.dimensions) {
    drawing.bounds.Add(segment.from);
    drawing.bounds.Add(segment.to);
  }
  return drawing;
}

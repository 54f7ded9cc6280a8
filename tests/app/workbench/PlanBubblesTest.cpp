// The plan's bubbles as the top view draws them, for the documents a grid user brings: crossing
// sets of short and long names, sets of 25 and 50 faces with long names on close lines, upright
// and across the screen, a reversed set, oblique sets, three sets in one field (two parallel), a
// dense set beside a small site, levels. At two window sizes: no two texts overlap (by their
// outlines: an oblique slot is no upright box), every bubble stands at the end of its own line
// and outside the field of every set crossing its set, and every face of a set of up to 50 faces
// keeps both its bubbles.
#include "WorkbenchFixture.h"

#include "features/VORGridLabelStyle.h"

#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <map>
#include <numbers>

namespace {

struct SetSpec {
  double degrees;  // the set's direction in the plan, from x
  int faces;
  double spacing;
  const char* prefix;
  VORGridLabelKind labels = VORGridLabelKind::Spec;
  bool reversed = false;
  double x = 0.0, y = 0.0;  // its origin
  int field = 0;            // sets of one field cross; sets of another stand beside them
  bool upward = false;      // a set of levels, along z
};

struct Case {
  const char* name;
  std::vector<SetSpec> sets;
  // The windows that hold every face's two bubbles (at the smallest bubble text, if need be): in
  // the others the faces are left out evenly, the ends kept.
  enum class Holds { Both, Larger, Neither } holds = Holds::Both;
};

double Distance(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double length = QPointF::dotProduct(ab, ab);
  const double t = length > 0.0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length, 0.0, 1.0) : 0.0;
  const QPointF d = p - (a + ab * t);
  return std::hypot(d.x(), d.y());
}

double Cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }

// Between two segments: 0 when they cross.
double Distance(QPointF a, QPointF b, QPointF c, QPointF d) {
  const double d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a), d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0))) return 0.0;
  return std::min({Distance(a, c, d), Distance(b, c, d), Distance(c, a, b), Distance(d, a, b)});
}

// A bubble as drawn: the segment between its half circles' centres and their radius.
struct Capsule {
  QPointF a, b;
  double radius;
};

Capsule CapsuleOf(const VORWbDrawnText& text) {
  const QPointF centre = text.rect.center();
  double length = std::max(text.rect.width(), text.rect.height()), width = std::min(text.rect.width(), text.rect.height());
  double angle = text.rect.width() >= text.rect.height() ? 0.0 : 90.0;
  if (!text.slot.isEmpty()) {
    length = text.slot.width();
    width = text.slot.height();
    angle = text.angle;
  }
  const double a = angle * std::numbers::pi / 180.0;
  const QPointF half = QPointF(std::cos(a), -std::sin(a)) * ((length - width) / 2.0);
  return {centre - half, centre + half, width / 2.0};
}

QPainterPath Outline(const VORWbDrawnText& text) {
  QPainterPath path;
  if (text.kind != VORWbTextKind::Bubble) {
    path.addRect(text.rect);
    return path;
  }
  const Capsule capsule = CapsuleOf(text);
  const QPointF along = capsule.b - capsule.a;
  const double length = std::hypot(along.x(), along.y());
  QPainterPath local;
  local.addRoundedRect(QRectF(-length / 2.0 - capsule.radius, -capsule.radius, length + 2.0 * capsule.radius,
                              2.0 * capsule.radius),
                       capsule.radius, capsule.radius);
  QTransform turn;
  turn.translate(text.rect.center().x(), text.rect.center().y());
  turn.rotate(std::atan2(along.y(), along.x()) * 180.0 / std::numbers::pi);
  return turn.map(local);
}

class PlanBubbles : public WorkbenchTest {
protected:
  VORGridSetFeature_var Make(const SetSpec& spec, int index) {
    VORDocument& document = *VORDocument::Current();
    VORDocumentEditor editor(document);
    const std::string tag = std::to_string(index);
    const double a = spec.degrees * std::numbers::pi / 180.0;
    EXPECT_TRUE(editor.CreatePoint("O" + tag, {spec.x, spec.y, 0}));
    EXPECT_TRUE(editor.CreateLine("D" + tag, {spec.x, spec.y, 0},
                                  spec.upward ? VORMathVector{0, 0, 1} : VORMathVector{std::cos(a), std::sin(a), 0}));
    VORIZELFactory_var factory = document.GetFeatureFactory();
    VORIZELDirection_var direction = factory->CreateDirection(VORISpecObject_var(document.Find("D" + tag)));
    VORGridSetFeature_var gridSet = factory->CreateGridSet(VORISpecObject_var(document.Find("O" + tag)), direction, 1);
    EXPECT_TRUE(gridSet);
    if (!gridSet) return gridSet;
    EXPECT_GE(document.Insert(VORISpecObject_var(gridSet)), 0);
    std::vector<double> positions;
    VORListValVORUnicodeString prefixes;
    const int before = (spec.faces - 1) / 2;
    for (int k = -before; k < spec.faces - before; ++k) {
      positions.push_back(k * spec.spacing);
      prefixes.Append(VORUnicodeString(spec.prefix));
    }
    EXPECT_EQ(gridSet->SetValuesAndNames(VORRawColldouble(positions), prefixes), VOR_S_OK);
    if (spec.labels != VORGridLabelKind::Spec) {
      VORGridLabelStyle style;
      style.kind = spec.labels;
      if (spec.labels == VORGridLabelKind::Letters) style.prefix = spec.prefix;
      EXPECT_EQ(gridSet->SetLabelStyle(style), "");
    }
    if (spec.reversed) gridSet->SetOrientation(0);
    return gridSet;
  }

  // The checks on one drawing of the top view.
  void Check(const std::vector<SetSpec>& specs, const std::vector<VORGridSetFeature_var>& sets, bool everyFace) {
    VORWbView3D& view = *window_->View();
    const std::vector<VORWbDrawnText>& texts = view.DrawnTexts();
    const std::vector<VORWbDrawnLine>& lines = view.DrawnLines();
    std::vector<QPainterPath> outlines;
    for (const VORWbDrawnText& text : texts) outlines.push_back(Outline(text));
    for (std::size_t a = 0; a < texts.size(); ++a) {
      EXPECT_TRUE(QRectF(view.rect()).contains(texts[a].rect)) << texts[a].text << " leaves the view";
      for (std::size_t b = a + 1; b < texts.size(); ++b)
        if (texts[a].rect.intersects(texts[b].rect)) {
          EXPECT_FALSE(outlines[a].intersects(outlines[b])) << texts[a].text << " over " << texts[b].text;
        }
    }
    std::map<std::string, std::size_t> setOf;
    for (std::size_t s = 0; s < sets.size(); ++s) setOf[sets[s]->GetName().str()] = s;
    // Each set's lines, and for each pair of crossing sets the region where their lines cross.
    std::map<std::string, std::vector<const VORWbDrawnLine*>> linesOf;
    for (const VORWbDrawnLine& line : lines) linesOf[line.owner].push_back(&line);
    auto crosses = [&](std::size_t s, std::size_t t) {
      return s != t && specs[s].field == specs[t].field && !specs[s].upward && !specs[t].upward &&
             std::fabs(std::remainder(specs[s].degrees - specs[t].degrees, 180.0)) > 10.0;
    };
    std::map<std::string, std::map<std::string, int>> bubbles;
    for (std::size_t k = 0; k < texts.size(); ++k) {
      const VORWbDrawnText& bubble = texts[k];
      if (bubble.kind != VORWbTextKind::Bubble) continue;
      ++bubbles[bubble.owner][bubble.text];
      const Capsule capsule = CapsuleOf(bubble);
      const std::size_t s = setOf.at(bubble.owner);
      bool atItsLine = false;
      for (const VORWbDrawnLine* line : linesOf[bubble.owner])
        if (line->face == bubble.text)
          atItsLine = atItsLine || Distance(line->from, capsule.a, capsule.b) <= capsule.radius + 1.5 ||
                      Distance(line->to, capsule.a, capsule.b) <= capsule.radius + 1.5;
      EXPECT_TRUE(atItsLine) << bubble.text << " is not at its line's end";
      for (std::size_t t = 0; t < sets.size(); ++t) {
        if (!crosses(s, t)) continue;
        const std::vector<const VORWbDrawnLine*>& other = linesOf[sets[t]->GetName().str()];
        for (const VORWbDrawnLine* line : other)
          EXPECT_GT(Distance(line->from, line->to, capsule.a, capsule.b), capsule.radius)
              << bubble.text << " is crossed by " << line->face;
        // The region where the two sets' lines cross: no bubble of either stands inside it.
        const std::vector<const VORWbDrawnLine*>& own = linesOf[bubble.owner];
        if (own.size() < 2 || other.size() < 2) continue;
        QPolygonF region;
        for (const auto& [p, q] : {std::pair{own.front(), other.front()}, std::pair{own.front(), other.back()},
                                   std::pair{own.back(), other.back()}, std::pair{own.back(), other.front()}}) {
          QPointF at;
          if (QLineF(p->from, p->to).intersects(QLineF(q->from, q->to), &at) != QLineF::NoIntersection) region << at;
        }
        QPainterPath field;
        field.addPolygon(region);
        EXPECT_FALSE(field.intersects(outlines[k])) << bubble.text << " stands inside the field of " << sets[t]->GetName().str();
      }
    }
    for (std::size_t s = 0; s < sets.size(); ++s) {
      if (specs[s].faces > 50 || specs[s].upward) continue;
      const std::string name = sets[s]->GetName().str();
      const std::vector<std::string> labels = sets[s]->Labels();
      std::string missing;
      for (std::size_t k = 0; k < labels.size(); ++k)
        if ((everyFace || k == 0 || k + 1 == labels.size()) && bubbles[name][labels[k]] != 2)
          missing += " " + labels[k] + "(" + std::to_string(bubbles[name][labels[k]]) + ")";
      EXPECT_EQ(missing, "") << name << ": faces without both bubbles";
    }
  }
};

const Case Cases[] = {
    {"short crossing", {{0, 8, 6000, "", VORGridLabelKind::Letters}, {90, 6, 7500, "", VORGridLabelKind::Numbers}}},
    {"long upright 25", {{0, 25, 600, "Bulkhead"}}},
    // 50 slots upright on lines 600 mm apart, their faces' squares as tall as the set is wide: in a
    // window of 1024 x 700 the lines lie closer than a bubble even at the smallest text.
    {"long upright 50", {{0, 50, 600, "Frame"}}, Case::Holds::Larger},
    {"long across 25", {{90, 25, 600, "Row line"}}},
    {"long across 50", {{90, 50, 600, "Column line"}}},
    {"long crossing", {{0, 25, 600, "Bulkhead"}, {90, 25, 800, "Row line"}}},
    // 50 upright lines 600 mm apart across 50 rows 800 mm apart: to hold two rows of bubbles, the
    // upright lines want 8.4 pixels between them even at 6 pt, for which the rows' field and the
    // four rows of slots above and below it are taller than the view.
    {"long crossing 50", {{0, 50, 600, "Frame"}, {90, 50, 800, "Row line"}}, Case::Holds::Neither},
    // Rows all on one side of the bulkheads' origin: the bulkheads' faces reach as far the other
    // way, but the plan is only the field, which the view centres.
    {"long crossing off the origin", {{0, 50, 2500, "Bulkhead"}, {90, 25, 3000, "Row line", VORGridLabelKind::Spec, false, 0, 36000}}},
    {"lettered crossing", {{0, 20, 6000, "Column line.", VORGridLabelKind::Letters}, {90, 30, 4000, "Row line"}}},
    {"reversed", {{0, 25, 600, "Frame", VORGridLabelKind::Spec, true}, {90, 6, 3000, "Row line", VORGridLabelKind::Spec, true}}},
    {"oblique 7", {{45, 7, 3000, "Column line"}}},
    {"oblique 25", {{45, 25, 1200, "Frame"}}},
    {"oblique 60 reversed", {{120, 25, 1200, "Bulkhead", VORGridLabelKind::Spec, true}}},
    {"three crossing", {{0, 7, 6000, "Col"}, {90, 6, 6000, "Row line"}, {0, 5, 9000, "Frame", VORGridLabelKind::Spec, false, 1500}}},
    {"three crossing, one oblique", {{0, 7, 6000, "Col"}, {90, 6, 6000, "Row line"}, {45, 5, 6000, "Diagonal"}}},
    {"three crossing, one oblique reversed", {{0, 6, 6000, "", VORGridLabelKind::Letters}, {90, 5, 6000, "", VORGridLabelKind::Numbers}, {150, 7, 4000, "Skew", VORGridLabelKind::Spec, true}}},
    {"dense beside a site",
     {{0, 3001, 10, "T"},
      {0, 5, 6000, "", VORGridLabelKind::Letters, false, 60000, 0, 1},
      {90, 7, 6000, "Row line", VORGridLabelKind::Spec, false, 60000, 0, 1}}},
    {"levels", {{0, 6, 6000, "Frame"}, {90, 5, 6000, "Row line"}, {0, 8, 3200, "Level", VORGridLabelKind::Spec, false, 0, 0, 0, true}}},
};

class PlanBubblesOf : public PlanBubbles, public ::testing::WithParamInterface<Case> {};

TEST_P(PlanBubblesOf, EveryFaceOfSmallSetsKeepsBothBubblesAtItsLinesEndsOutsideTheCrossingField) {
  const Case& c = GetParam();
  std::vector<VORGridSetFeature_var> sets;
  for (const SetSpec& spec : c.sets) sets.push_back(Make(spec, static_cast<int>(sets.size())));
  Settle();
  for (const QSize size : {QSize(1280, 800), QSize(1024, 700)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    window_->resize(size);
    Settle();
    window_->View()->SetStandardView(VORWbStandardView::Top);
    window_->View()->grab();
    Check(c.sets, sets, c.holds == Case::Holds::Both || (c.holds == Case::Holds::Larger && size.height() >= 800));
    if (std::getenv("PLAN_SHOTS")) Screenshot(std::string("plan-") + c.name + "-" + std::to_string(size.width()));
  }
}

INSTANTIATE_TEST_SUITE_P(Documents, PlanBubblesOf, ::testing::ValuesIn(Cases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

}  // namespace

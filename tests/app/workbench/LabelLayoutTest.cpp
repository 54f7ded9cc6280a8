// The label layout on its own: the rectangles it places, never pixels. No two placed texts
// overlap, none covers an obstacle or leaves the view; priorities decide who stays; a row of
// texts too close for all keeps every k-th one counted from its reference text.
#include "VORWbLabelLayout.h"

#include <gtest/gtest.h>

#include <random>

namespace {

VORWbLabelRequest Text(std::uint64_t priority, std::vector<QRectF> candidates) {
  VORWbLabelRequest request;
  request.priority = priority;
  request.candidates = std::move(candidates);
  return request;
}

// Every pair of placed rectangles, and every placed rectangle against the obstacles.
void ExpectNoOverlap(const VORWbLabelLayout& layout, const std::vector<QRectF>& obstacles, const QRectF& bounds) {
  std::vector<QRectF> placed;
  for (std::size_t i = 0; i < layout.Size(); ++i)
    if (layout.Placed(i) >= 0) placed.push_back(layout.PlacedRect(i));
  for (std::size_t a = 0; a < placed.size(); ++a) {
    EXPECT_TRUE(bounds.contains(placed[a]));
    for (std::size_t b = a + 1; b < placed.size(); ++b)
      EXPECT_FALSE(placed[a].intersects(placed[b])) << a << " and " << b;
    for (const QRectF& obstacle : obstacles) EXPECT_FALSE(placed[a].intersects(obstacle)) << a;
  }
}

TEST(LabelLayout, PlacedTextsNeverOverlapEachOtherTheObstaclesOrTheEdge) {
  const QRectF bounds(0, 0, 640, 480);
  std::mt19937 random(7);
  std::uniform_real_distribution<double> x(-40, 660), y(-20, 500), w(8, 120), h(8, 20);
  for (int round = 0; round < 5; ++round) {
    VORWbLabelLayout layout;
    layout.Reset(bounds);
    const std::vector<QRectF> obstacles = {QRectF(300, 200, 40, 40), QRectF(0, 400, 80, 80), QRectF(600, -10, 80, 30)};
    for (const QRectF& obstacle : obstacles) layout.AddObstacle(obstacle);
    for (int i = 0; i < 1500; ++i) {
      std::vector<QRectF> candidates;
      const QPointF at(x(random), y(random));
      const QSizeF size(w(random), h(random));
      for (int c = 0; c < 4; ++c) candidates.emplace_back(at + QPointF(c * 7.0, -c * 5.0), size);
      layout.Add(Text(static_cast<std::uint64_t>(i % 3), candidates));
    }
    layout.Run();
    std::size_t placed = 0;
    for (std::size_t i = 0; i < layout.Size(); ++i) placed += layout.Placed(i) >= 0 ? 1 : 0;
    EXPECT_GT(placed, 50u) << "texts that have room are placed";
    ExpectNoOverlap(layout, obstacles, bounds);
  }
}

TEST(LabelLayout, PriorityDecidesWhoStaysAndAFallbackPlaceIsTakenWhenTheFirstIsBusy) {
  VORWbLabelLayout layout;
  layout.Reset(QRectF(0, 0, 400, 300));
  const QRectF spot(100, 100, 60, 12), other(100, 130, 60, 12);
  // Added first but less important: the origin face's text (priority 0) takes the spot.
  const std::size_t minor = layout.Add(Text(9, {spot}));
  const std::size_t major = layout.Add(Text(0, {spot}));
  const std::size_t moved = layout.Add(Text(5, {spot, other}));
  // An empty rectangle or one leaving the view is never taken.
  const std::size_t outside = layout.Add(Text(1, {QRectF(390, 10, 30, 12), QRectF(10, 10, 0, 12)}));
  layout.Run();
  EXPECT_EQ(layout.Placed(major), 0);
  EXPECT_EQ(layout.Placed(minor), -1);
  EXPECT_EQ(layout.Placed(moved), 1);
  EXPECT_EQ(layout.PlacedRect(moved), other);
  EXPECT_EQ(layout.Placed(outside), -1);
}

TEST(LabelLayout, TextsTooCloseForAllKeepEveryKthCountedFromTheReference) {
  // 81 texts 30 pixels wide every 9 pixels, the reference in the middle: there is room for one
  // in four. Ranked by SpreadRank, the shown ones are those at a multiple of four from it.
  struct Case {
    double spacing;
    std::size_t every;
  };
  for (const Case c : {Case{9.0, 4}, Case{17.0, 2}, Case{33.0, 1}, Case{5.0, 8}}) {
    VORWbLabelLayout layout;
    layout.Reset(QRectF(0, 0, 3000, 100));
    const std::size_t count = 81, reference = 40;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t distance = i > reference ? i - reference : reference - i;
      layout.Add(Text(VORWbLabelLayout::SpreadRank(distance), {QRectF(10.0 + i * c.spacing, 40, 30, 12)}));
    }
    layout.Run();
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t distance = i > reference ? i - reference : reference - i;
      EXPECT_EQ(layout.Placed(i) >= 0, distance % c.every == 0) << "spacing " << c.spacing << ", text " << i;
    }
  }
}

TEST(LabelLayout, SpreadRankPutsLargerPowersOfTwoFirst) {
  EXPECT_EQ(VORWbLabelLayout::SpreadRank(0), 0u);
  EXPECT_LT(VORWbLabelLayout::SpreadRank(64), VORWbLabelLayout::SpreadRank(32));
  EXPECT_LT(VORWbLabelLayout::SpreadRank(32), VORWbLabelLayout::SpreadRank(96 + 2));
  EXPECT_EQ(VORWbLabelLayout::SpreadRank(3), VORWbLabelLayout::SpreadRank(5));
  EXPECT_EQ(VORWbLabelLayout::SpreadRank(12), VORWbLabelLayout::SpreadRank(4));
}

}  // namespace

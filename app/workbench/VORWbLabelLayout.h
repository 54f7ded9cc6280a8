// VORWbLabelLayout: the one placement step for every text the 3D view draws. Each text comes
// with the rectangles it may take, best first, and a priority; the step places them by priority
// (then in the order given), each in the first of its rectangles that lies inside the view and
// overlaps neither a text placed before it nor an obstacle (the direction arrow, the points).
// A text with no such rectangle is dropped. Placed rectangles are kept in a grid
// of buckets, so the step costs about one look-up per rectangle tried: it grows linearly with the
// number of texts.
#pragma once

#include "drawing/VORDrawingOutline.h"

#include <QRectF>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class VORWbTextKind { Face, Bubble, Feature, Tag, Dimension };

// The word the view's dump writes for a kind ("face", "bubble", ...).
const char* VORWbTextKindWord(VORWbTextKind kind);

struct VORWbLabelRequest {
  VORWbTextKind kind = VORWbTextKind::Face;
  std::uint64_t priority = 0;     // smaller first
  std::vector<QRectF> candidates; // best first
  int tag = -1;                   // the caller's own reference to the text
  // A bubble's own outline in pixels, where its rectangles are only the room around it (a slot
  // turned along an oblique line): what it is kept apart from others by.
  std::optional<VORDrawingOutline> outline;
};

class VORWbLabelLayout {
public:
  // Texts between placed rectangles and around obstacles keep at least this gap, in pixels.
  static constexpr double Gap = 1.0;

  void Reset(const QRectF& bounds);
  void AddObstacle(const QRectF& rectangle);
  // Adds a text to place; answers its index in Requests().
  std::size_t Add(VORWbLabelRequest request);

  // Places every text added since Reset. Placed(i) then answers the index of the candidate text
  // i took, or -1 when it was dropped.
  void Run();
  int Placed(std::size_t index) const { return chosen_[index]; }
  const QRectF& PlacedRect(std::size_t index) const {
    return requests_[index].candidates[static_cast<std::size_t>(chosen_[index])];
  }
  const std::vector<VORWbLabelRequest>& Requests() const { return requests_; }
  std::size_t Size() const { return requests_.size(); }

  // The rank that spreads drops evenly along a row of texts, the drawing layout's
  // (VORBubbleRows): of the texts at distance d from a row's reference text, those at a multiple
  // of a larger power of two rank first (smaller), so that when there is room for only every
  // k-th text, every k-th text is what stays.
  static unsigned SpreadRank(std::size_t distance);

private:
  struct Taken {
    QRectF rect;
    std::optional<VORDrawingOutline> outline;
  };
  bool Fits(const QRectF& rectangle, const std::optional<VORDrawingOutline>& outline) const;
  void Insert(const QRectF& rectangle, const std::optional<VORDrawingOutline>& outline = std::nullopt);
  // The range of buckets a rectangle covers (inclusive), clamped to the grid.
  void Buckets(const QRectF& rectangle, int& c0, int& r0, int& c1, int& r1) const;
  std::vector<std::size_t>& Bucket(int row, int column) {
    return buckets_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)];
  }
  const std::vector<std::size_t>& Bucket(int row, int column) const {
    return buckets_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)];
  }

  static constexpr double BucketSize = 48.0;
  QRectF bounds_;
  int columns_ = 1, rows_ = 1;
  std::vector<Taken> taken_;
  std::vector<std::vector<std::size_t>> buckets_;  // indices in taken_
  std::vector<VORWbLabelRequest> requests_;
  std::vector<int> chosen_;
};

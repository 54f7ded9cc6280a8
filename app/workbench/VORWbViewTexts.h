// VORWbViewTexts: the texts of one repaint of the 3D view. Whoever draws geometry adds its texts
// here with where they may go; once everything is drawn, the label layout places them all at
// once and the texts that found room are painted (and kept for the view's dump).
#pragma once

#include "VORWbLabelLayout.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QPainter;

struct VORWbTextItem {
  VORWbTextKind kind = VORWbTextKind::Face;
  QString text;
  std::string owner;  // the grid set or the feature the text belongs to
  QColor colour;
  QPointF anchor;     // a bubble's leader starts there (the end of its grid line)
  // A slot that lies along an oblique line: its angle (degrees, counter-clockwise on screen) and
  // its own length and width; the rectangle the layout places is the room it takes.
  double angle = 0.0;
  QSizeF slot = QSizeF();
  // Of its font to the small font: a plan's bubbles may be written smaller to keep them all.
  double scale = 1.0;
};

// What the view drew of one text: for the dump and the tests.
struct VORWbDrawnText {
  VORWbTextKind kind = VORWbTextKind::Face;
  std::string text;
  std::string owner;
  QRectF rect;
  // An oblique slot's outline (centred on rect): its angle and its own length and width.
  double angle = 0.0;
  QSizeF slot = QSizeF();
};

// Priority bands, most important first; within a band the drawer's rank orders the texts.
namespace VORWbTextBand {
constexpr std::uint64_t Tag = 0, Bubble = 1, Feature = 2, Overall = 3, Spacing = 4, Face = 5;
// A band, a class inside it (the origin face, secondary faces, ends, others) and a rank.
constexpr std::uint64_t Priority(std::uint64_t band, std::uint64_t group = 0, std::uint64_t rank = 0) {
  return (band << 56) | (group << 48) | (rank << 40);
}
}  // namespace VORWbTextBand

class VORWbViewTexts {
public:
  VORWbViewTexts();

  void Reset(const QRectF& bounds);
  VORWbLabelLayout& Layout() { return layout_; }

  // Fonts and their metrics: small for faces, bubbles and dimensions, normal for features, bold
  // for the selectors' tags.
  const QFont& SmallFont() const { return small_; }
  const QFont& NormalFont() const { return normal_; }
  const QFont& TagFont() const { return tag_; }
  const QFontMetricsF& Small() const { return smallMetrics_; }
  const QFontMetricsF& Normal() const { return normalMetrics_; }
  const QFontMetricsF& Tag() const { return tagMetrics_; }

  // outline: a bubble's own, in pixels, where its one rectangle is only the room around it.
  void Add(VORWbTextItem item, std::uint64_t priority, std::vector<QRectF> candidates,
           std::optional<VORDrawingOutline> outline = std::nullopt);

  // Places every text, paints those that found room and keeps what was painted.
  void PlaceAndPaint(QPainter& painter);
  const std::vector<VORWbDrawnText>& Drawn() const { return drawn_; }

  // The rectangle of a text whose box has this size, with one corner or the centre at a point.
  static QRectF At(QPointF point, QSizeF size, Qt::Alignment corner);

private:
  QFont small_, normal_, tag_;
  QFontMetricsF smallMetrics_, normalMetrics_, tagMetrics_;
  VORWbLabelLayout layout_;
  std::vector<VORWbTextItem> items_;
  std::vector<VORWbDrawnText> drawn_;
};

/*
 * Collects the texts of a repaint, has the label layout choose a rectangle for each, and paints
 * those that got one. The order of calls is Reset, then Add for each text, then PlaceAndPaint.
 * Each layout request carries in its tag the index of its item, which ties the two lists together
 * while painting.
 */
#include "VORWbViewTexts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
QFont Sized(double points, bool bold = false) {
  QFont font;
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

const QColor TagBackground(20, 40, 60, 215);
// Opaque, unlike the tags' background, because it has to hide the leaders already painted beneath
// it.
const QColor BubbleBackground(28, 32, 42);
}  // namespace

// The metrics are built from the fonts, so the fonts must stay declared before them in the class.
VORWbViewTexts::VORWbViewTexts()
    : small_(Sized(7.5)), normal_(Sized(8.5)), tag_(Sized(8.5, true)), smallMetrics_(small_),
      normalMetrics_(normal_), tagMetrics_(tag_) {}

void VORWbViewTexts::Reset(const QRectF& bounds) {
  // Both are emptied together, since a request's tag is an index into items_. The drawn texts stay
  // readable until the next PlaceAndPaint.
  layout_.Reset(bounds);
  items_.clear();
}

void VORWbViewTexts::Add(VORWbTextItem item, std::uint64_t priority, std::vector<QRectF> candidates,
                         std::optional<VORDrawingOutline> outline) {
  VORWbLabelRequest request;
  request.outline = outline;
  request.kind = item.kind;
  request.priority = priority;
  request.candidates = std::move(candidates);
  // The size before the push is the index the item is about to get.
  request.tag = static_cast<int>(items_.size());
  items_.push_back(std::move(item));
  layout_.Add(std::move(request));
}

// Each direction is settled on its own, and without an edge flag the box is centred on the point.
// For point (100, 50) and size 40 x 10, left with bottom spans x 100 to 140 and y 40 to 50;
// centred both ways it spans 80 to 120 and 45 to 55.
QRectF VORWbViewTexts::At(QPointF point, QSizeF size, Qt::Alignment corner) {
  QRectF rect(QPointF(0, 0), size);
  if (corner & Qt::AlignLeft) {
    rect.moveLeft(point.x());
  } else if (corner & Qt::AlignRight) {
    rect.moveRight(point.x());
  } else {
    rect.moveLeft(point.x() - size.width() / 2.0);
  }
  if (corner & Qt::AlignTop) {
    rect.moveTop(point.y());
  } else if (corner & Qt::AlignBottom) {
    rect.moveBottom(point.y());
  } else {
    rect.moveTop(point.y() - size.height() / 2.0);
  }
  return rect;
}

void VORWbViewTexts::PlaceAndPaint(QPainter& painter) {
  layout_.Run();
  drawn_.clear();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // The leaders first: the bubbles, opaque, cover the leaders that pass under them.
  for (std::size_t i = 0; i < layout_.Size(); ++i) {
    // A negative placement means the text found no room, so it gets no leader either.
    if (layout_.Placed(i) < 0 || layout_.Requests()[i].kind != VORWbTextKind::Bubble) continue;
    const VORWbTextItem& item = items_[static_cast<std::size_t>(layout_.Requests()[i].tag)];
    painter.setPen(QPen(item.colour, 1.0));
    // The leader runs to the bubble's centre; the fill painted in the next loop hides its inner
    // end.
    painter.drawLine(item.anchor, layout_.PlacedRect(i).center());
  }
  for (std::size_t i = 0; i < layout_.Size(); ++i) {
    if (layout_.Placed(i) < 0) continue;
    const QRectF rect = layout_.PlacedRect(i);
    const VORWbTextItem& item = items_[static_cast<std::size_t>(layout_.Requests()[i].tag)];
    drawn_.push_back({item.kind, item.text.toStdString(), item.owner, rect, item.angle, item.slot});
    switch (item.kind) {
      case VORWbTextKind::Bubble: {
        // The remainder is the distance to the nearest quarter turn: 179.8 gives -0.2 and counts
        // as straight, 30 gives 30 and is oblique.
        const bool oblique = !item.slot.isEmpty() && std::fabs(std::remainder(item.angle, 90.0)) > 0.5;
        const double radius = std::min(rect.width(), rect.height()) / 2.0;
        painter.setPen(QPen(item.colour, 1.0));
        painter.setBrush(BubbleBackground);
        // Half a pixel inwards keeps the one-pixel outline inside the placed rectangle. An oblique
        // slot skips this, as its rectangle is only the room around it.
        if (!oblique) painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        if (item.scale != 1.0) {
          QFont smaller = small_;
          smaller.setPointSizeF(small_.pointSizeF() * item.scale);
          painter.setFont(smaller);
        } else {
          painter.setFont(small_);
        }
        painter.setPen(item.colour.lighter(125));
        if (oblique) {
          // An oblique slot, its name along its line.
          painter.save();
          painter.translate(rect.center());
          // QPainter turns clockwise for positive angles while the item's angle is
          // counter-clockwise, hence the sign. The origin was moved to the centre first, so the
          // slot turns about its own middle.
          painter.rotate(-item.angle);
          const QRectF slot(-item.slot.width() / 2.0, -item.slot.height() / 2.0, item.slot.width(), item.slot.height());
          painter.setPen(QPen(item.colour, 1.0));
          const double round = item.slot.height() / 2.0;
          painter.drawRoundedRect(slot.adjusted(0.5, 0.5, -0.5, -0.5), round, round);
          painter.setPen(item.colour.lighter(125));
          painter.drawText(slot, Qt::AlignCenter, item.text);
          painter.restore();
        } else if (rect.height() > rect.width() + 0.5) {
          // An upright slot: its name reads from the bottom up, along its line.
          painter.save();
          painter.translate(rect.center());
          painter.rotate(-90.0);
          // Width and height change places because the axes are turned: a 16 x 40 rectangle
          // becomes a 40 x 16 box around the origin.
          painter.drawText(QRectF(-rect.height() / 2.0, -rect.width() / 2.0, rect.height(), rect.width()), Qt::AlignCenter,
                           item.text);
          painter.restore();
        } else {
          painter.drawText(rect, Qt::AlignCenter, item.text);
        }
        break;
      }
      case VORWbTextKind::Tag:
        painter.setPen(item.colour);
        painter.setBrush(TagBackground);
        painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setFont(tag_);
        painter.drawText(rect, Qt::AlignCenter, item.text);
        break;
      case VORWbTextKind::Feature:
        painter.setFont(normal_);
        painter.setPen(item.colour);
        painter.drawText(rect, Qt::AlignCenter, item.text);
        break;
      case VORWbTextKind::Face:
      case VORWbTextKind::Dimension:
        painter.setFont(small_);
        painter.setPen(item.colour);
        painter.drawText(rect, Qt::AlignCenter, item.text);
        break;
    }
  }
  // Gives the caller back its own pen, brush, font and render hints.
  painter.restore();
}

// VORWbSelectorField: the Qt face of a feature selector's field.
#pragma once

#include <QLineEdit>
#include <QPoint>

// The field of a feature selector: shows the feature, reports clicks and the context menu. A name
// longer than the field shows its start and its end with an ellipsis in the middle; text() and
// the tooltip keep the whole name.
class VORWbSelectorField : public QLineEdit {
  Q_OBJECT

public:
  explicit VORWbSelectorField(QWidget* parent = nullptr);
  void SetHighlighted(bool highlighted);
  bool IsHighlighted() const { return highlighted_; }
  // The text as drawn: the name, shortened in the middle when it does not fit.
  QString DisplayedText() const;

signals:
  void Clicked();
  void ContextMenuAsked(QPoint globalPosition);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  QRect TextArea() const;
  bool highlighted_ = false;
};

// VORWbSelectorField: the Qt face of a feature selector's field.
#pragma once

#include <QLineEdit>
#include <QPoint>

// The field of a feature selector: shows the feature, reports clicks and the context menu.
class VORWbSelectorField : public QLineEdit {
  Q_OBJECT

public:
  explicit VORWbSelectorField(QWidget* parent = nullptr);
  void SetHighlighted(bool highlighted);
  bool IsHighlighted() const { return highlighted_; }

signals:
  void Clicked();
  void ContextMenuAsked(QPoint globalPosition);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  bool highlighted_ = false;
};

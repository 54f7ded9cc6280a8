// VORWbGridPointDialog: Insert > Point at Grid...: a name and two or three grid references
// ("Col.2+350", "Rows:3"), each field completing the document's face names, and a preview of
// where the point will stand, or why the references do not meet. OK is offered only while they
// meet.
#pragma once

#include "VORMath.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class VORDocument;

class VORWbGridPointDialog : public QDialog {
  Q_OBJECT

public:
  VORWbGridPointDialog(VORDocument& document, QWidget* parent = nullptr);

  std::string Name() const;
  // The references typed, the empty fields left out.
  std::vector<std::string> References() const;
  // For tests and callers that fill the dialog themselves.
  void SetValues(const std::string& name, const std::vector<std::string>& references);
  // What the preview says: where the point will stand, or why it cannot.
  QString Preview() const;
  bool CanAccept() const;
  // Told where the point would stand each time the references change (none when they do not
  // meet), so that the view can show it.
  void OnPreview(std::function<void(const std::optional<VORMathPoint>&)> preview);

private:
  void UpdatePreview();

  VORDocument& document_;
  QLineEdit* name_;
  QLineEdit* references_[3];
  QLabel* preview_;
  QPushButton* ok_ = nullptr;
  std::function<void(const std::optional<VORMathPoint>&)> onPreview_;
};

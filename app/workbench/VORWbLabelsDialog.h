// VORWbLabelsDialog: the tree's Labels… for one grid set: the style, its options and a live
// example of what the faces will be called ("A, B, C … H (I and O left out)"); for given names,
// a table of the faces to type them into. OK stays off while the choice cannot label the faces,
// and the example line says why.
#pragma once

#include "features/VORGridLabelStyle.h"
#include "features/VORGridSetFeature.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

class VORWbLabelsDialog : public QDialog {
  Q_OBJECT

public:
  VORWbLabelsDialog(const VORGridSetFeature& gridSet, QWidget* parent = nullptr);

  // The style chosen, or nullopt (with the reason) when it cannot label the faces.
  std::optional<VORGridLabelStyle> Style(std::string& refusal) const;

  // The most faces whose names the table offers to type: more is a job for a file or a macro.
  static constexpr int LargestTable = 20000;

private:
  void ShowStyle(const VORGridLabelStyle& style);
  void FillNames(const std::vector<std::string>& names);
  // Enables the options of the chosen style, shows the example or the refusal.
  void Refresh();

  std::vector<std::string> commandNames_;
  std::vector<double> positions_;
  std::vector<std::string> labels_;  // as the faces are called now
  QComboBox* style_;
  QLineEdit* from_;
  QLineEdit* prefix_;
  QCheckBox* descending_;
  QCheckBox* keepIO_;
  QCheckBox* lower_;
  QSpinBox* width_;
  QLabel* example_;
  QTableWidget* names_;
  QPushButton* ok_ = nullptr;
};

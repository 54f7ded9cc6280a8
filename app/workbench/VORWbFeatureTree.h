// VORWbFeatureTree: the feature tree. One line per feature in tree order; a grid set shows its
// subsets and, below each, its faces by name (filled when the subset is opened, so that a grid
// set of a hundred thousand faces costs nothing until the user looks at it). F2 renames a
// feature. What is open and what is selected survive a rebuild.
#pragma once

#include <QTreeWidget>

#include <string>

class VORDocument;
class VORGridPointFeature;

class VORWbFeatureTree : public QTreeWidget {
  Q_OBJECT

public:
  static constexpr int NameRole = Qt::UserRole + 1;  // the feature's name (top-level lines)
  static constexpr int SubsetRole = Qt::UserRole + 2;  // the subset's index (subset lines)
  static constexpr int HiddenRole = Qt::UserRole + 3;  // true on a hidden feature's line (greyed, in italics)
  static constexpr int BrokenRole = Qt::UserRole + 4;  // true on a broken point on the grid (a warning icon)

  explicit VORWbFeatureTree(QWidget* parent = nullptr);

  void Rebuild(const VORDocument* document);
  // The line of a top-level feature, or null.
  QTreeWidgetItem* ItemOf(const std::string& name) const;
  // Selects the feature's line as the user's click does (FeatureSelected is emitted).
  bool SelectFeature(const std::string& name);
  std::string SelectedFeature() const;

signals:
  // The user selected a feature's line (a click or the keyboard).
  void FeatureSelected(const QString& name);
  // The user double-clicked a feature's line.
  void FeatureActivated(const QString& name);
  void RenameRequested(const QString& oldName, const QString& newName);

protected:
  void mousePressEvent(QMouseEvent* event) override;

private:
  void FillFaces(QTreeWidgetItem* subsetItem);
  // A point on the grid's line: its references in the tooltip, and whether it is broken.
  void MarkGridPoint(QTreeWidgetItem& item, const VORGridPointFeature& point);

  const VORDocument* document_ = nullptr;
  bool rebuilding_ = false;
};

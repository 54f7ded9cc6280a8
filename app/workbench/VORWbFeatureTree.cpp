/*
 * Turns a document into lines of a tree widget and the user's clicks and edits into signals that
 * carry feature names. Rebuild throws away the lines and makes them anew from the document, while
 * face lines are made later by FillFaces, which looks the feature up again by name. Lines are tied
 * to features through the data roles, not through their text, which the user can edit. The
 * rebuilding_ flag keeps the tree's own changes from going out as picks or renames, so code that
 * alters lines must hold it.
 */
#include "VORWbFeatureTree.h"

#include "features/VORDocument.h"
#include "features/VORFeatureKind.h"
#include "features/VORGridPointFeature.h"
#include "features/VORGridSetFeature.h"

#include "VORWbIcons.h"
#include "knowledge/VORKvxLengthDisplay.h"
#include "knowledge/VORKvxLengthMagnitude.h"
#include "services/VORSettings.h"

#include <QHeaderView>
#include <QStyle>
#include <QMouseEvent>

#include <set>

namespace {

QIcon KindIcon(VORFeatureKind kind) {
  switch (kind) {
    case VORFeatureKind::Point: return VORWbIcon(nullptr, "point");
    case VORFeatureKind::Line: return VORWbIcon(nullptr, "line");
    case VORFeatureKind::Plane: return VORWbIcon(nullptr, "plane");
    case VORFeatureKind::AxisSystem: return VORWbIcon(nullptr, "axes");
    case VORFeatureKind::GridSet: return VORWbIcon(nullptr, "gridset");
    // These kinds have no picture and fall through to the empty icon.
    case VORFeatureKind::Direction:
    case VORFeatureKind::GridSubset:
    case VORFeatureKind::GridFace: break;
  }
  return QIcon();
}

// A face's position from the origin in the user's unit, with the decimals the model tolerance
// needs.
std::string PositionText(double millimetres) {
  // An unknown unit in the settings falls back to mm, and if that is not found either, to the
  // plain number with "mm" after it.
  const VORKvxLengthUnit* unit = VORKvxLengthMagnitude::Instance().FindLengthUnit(VORSettings::Current().unit.c_str());
  if (!unit) unit = VORKvxLengthMagnitude::Instance().FindLengthUnit("mm");
  if (!unit) return std::to_string(millimetres) + "mm";
  // FormatValue is given metres: a face at 2500 mm is passed as 2.5.
  return VORKvxShortestLengthText(unit->FormatValue(millimetres / 1000.0, 0).str(), VORSettings::Current().distanceTolerance);
}

}  // namespace

VORWbFeatureTree::VORWbFeatureTree(QWidget* parent) : QTreeWidget(parent) {
  setObjectName("FeatureTree");
  setColumnCount(1);
  header()->hide();
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Only the edit key opens the editor, which leaves the double click free for FeatureActivated.
  setEditTriggers(QAbstractItemView::EditKeyPressed);
  connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
    // Clearing the tree and selecting the line again in Rebuild also change the selection; without
    // this test each refresh would look like a pick by the user.
    if (rebuilding_) return;
    const std::string name = SelectedFeature();
    if (!name.empty()) emit FeatureSelected(QString::fromStdString(name));
  });
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
    while (item && item->parent()) item = item->parent();
    if (item) emit FeatureActivated(item->data(0, NameRole).toString());
  });
  connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
    // Tests that the role is present, not its value, because the first subset has index 0. Feature
    // lines lack the role and are passed over.
    if (item->data(0, SubsetRole).isValid()) FillFaces(item);
  });
  connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
    // Setting icons, fonts or roles on a line raises this signal too, so only a change outside a
    // rebuild, on a top-level line, can be a rename.
    if (rebuilding_ || item->parent()) return;
    const QString oldName = item->data(0, NameRole).toString();
    const QString newName = item->text(0);
    // The line's text is already the new name while NameRole still holds the old one. This only
    // asks for the rename; NameRole changes with the next Rebuild.
    if (newName != oldName) emit RenameRequested(oldName, newName);
  });
}

void VORWbFeatureTree::mousePressEvent(QMouseEvent* event) {
  QTreeWidgetItem* under = itemAt(event->position().toPoint());
  // Read before the base class handles the press, since that selects the line and would make every
  // click look like a repeated one.
  const bool wasSelected = under && under->isSelected();
  QTreeWidget::mousePressEvent(event);
  // A click on the line that is already selected changes no selection, yet the user picks it
  // again (after an undo of the pick, say).
  if (!wasSelected || event->button() != Qt::LeftButton) return;
  while (under->parent()) under = under->parent();
  emit FeatureSelected(under->data(0, NameRole).toString());
}

void VORWbFeatureTree::Rebuild(const VORDocument* document) {
  rebuilding_ = true;
  // Kept for FillFaces, which runs when a subset is opened later, so the document must stay alive
  // until the next Rebuild. A null document leaves the tree empty.
  document_ = document;
  // Must be read before clear(). A selected subset or face counts as its feature, so after the
  // rebuild the feature's own line is selected.
  const std::string selected = SelectedFeature();
  // Holds the name of each open feature, and name/index for each open subset: with the first
  // subset of "G" open, "G" and "G/0".
  std::set<QString> open;
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QTreeWidgetItem* top = topLevelItem(i);
    if (top->isExpanded()) open.insert(top->data(0, NameRole).toString());
    for (int j = 0; j < top->childCount(); ++j)
      if (top->child(j)->isExpanded())
        open.insert(top->data(0, NameRole).toString() + "/" + top->child(j)->data(0, SubsetRole).toString());
  }
  clear();
  if (document) {
    for (const VORFeature_var& feature : document->Features()) {
      const QString name = QString::fromStdString(feature->GetName().c_str());
      auto* item = new QTreeWidgetItem(this, QStringList{name});
      item->setData(0, NameRole, name);
      item->setFlags(item->flags() | Qt::ItemIsEditable);
      item->setToolTip(0, QString::fromUtf8(std::string(VORFeatureKindWord(feature->Kind())).c_str()));
      item->setIcon(0, KindIcon(feature->Kind()));
      if (feature->IsHidden()) {
        // A hidden feature keeps its line, greyed and in italics, and says so.
        item->setData(0, HiddenRole, true);
        item->setForeground(0, palette().brush(QPalette::Disabled, QPalette::Text));
        QFont font = item->font(0);
        font.setItalic(true);
        item->setFont(0, font);
        item->setToolTip(0, item->toolTip(0) + tr(" (hidden)"));
      }
      // Comes after the general icon and tooltip because it replaces them, which is why it adds
      // the hidden note again.
      if (auto* onGrid = dynamic_cast<const VORGridPointFeature*>(feature.get())) MarkGridPoint(*item, *onGrid);
      auto* gridSet = dynamic_cast<const VORGridSetFeature*>(feature.get());
      if (!gridSet) continue;
      const VORGridFaceTable& table = gridSet->Table();
      for (std::size_t s = 0; s < table.prefixes.size(); ++s) {
        // The faces of a subset are one contiguous range, so the distance between its ends is
        // their number: 12 faces under prefix "X" read "X (12)".
        const std::size_t count =
            static_cast<std::size_t>(table.SubsetFacesEnd(s) - table.SubsetFacesBegin(s));
        auto* subset = new QTreeWidgetItem(item, QStringList{QString::fromStdString(table.prefixes[s]) +
                                                             QString(" (%1)").arg(count)});
        subset->setData(0, SubsetRole, static_cast<int>(s));
        subset->setFlags(subset->flags() & ~Qt::ItemIsEditable);
        subset->setIcon(0, VORWbIcon(nullptr, "faces"));
        // The subset has no child lines yet, so without this Qt would show no arrow to open it by.
        if (count > 0) subset->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
      }
      if (open.count(name)) item->setExpanded(true);
      for (int j = 0; j < item->childCount(); ++j)
        if (open.count(name + "/" + item->child(j)->data(0, SubsetRole).toString())) {
          // Filled before it is expanded; the itemExpanded handler then finds children and does
          // nothing more.
          FillFaces(item->child(j));
          item->child(j)->setExpanded(true);
        }
    }
  }
  if (QTreeWidgetItem* again = ItemOf(selected)) again->setSelected(true);
  rebuilding_ = false;
}

void VORWbFeatureTree::MarkGridPoint(QTreeWidgetItem& item, const VORGridPointFeature& point) {
  QStringList references;
  for (const std::string& reference : point.References()) references << QString::fromStdString(reference);
  QString tip = tr("point at %1").arg(references.join(", "));
  if (point.IsBroken()) {
    // A broken point keeps its line and says why; it comes back by itself once its references
    // resolve again.
    item.setData(0, BrokenRole, true);
    item.setIcon(0, style()->standardIcon(QStyle::SP_MessageBoxWarning));
    tip += tr(" (broken: %1)").arg(QString::fromStdString(point.BrokenReason()));
  }
  if (point.IsHidden()) tip += tr(" (hidden)");
  item.setToolTip(0, tip);
}

void VORWbFeatureTree::FillFaces(QTreeWidgetItem* subsetItem) {
  // Faces are filled once per rebuild; opening the subset again keeps the lines it has.
  if (subsetItem->childCount() > 0 || !document_) return;
  const QTreeWidgetItem* top = subsetItem->parent();
  if (!top) return;
  VORFeature_var feature = document_->Find(top->data(0, NameRole).toString().toStdString());
  auto* gridSet = dynamic_cast<const VORGridSetFeature*>(feature.get());
  if (!gridSet) return;
  const VORGridFaceTable& table = gridSet->Table();
  const std::size_t subset = static_cast<std::size_t>(subsetItem->data(0, SubsetRole).toInt());
  // The index was stored when the line was made, so it is checked against the table as it is now.
  if (subset >= table.prefixes.size()) return;
  // Rebuild calls this halfway through its own work, so the earlier value is put back at the end;
  // a plain false would let signals out for the rest of the rebuild.
  const bool wasRebuilding = rebuilding_;
  rebuilding_ = true;
  QList<QTreeWidgetItem*> faces;
  // The range holds face indices, which lead to the label, the command name and the position.
  for (const std::uint32_t* face = table.SubsetFacesBegin(subset); face != table.SubsetFacesEnd(subset); ++face) {
    // The face's label, with the command's name beside it in the tooltip when they differ.
    const std::string& label = gridSet->Label(*face);
    const std::string& commandName = gridSet->CommandName(*face);
    auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(label)});
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    const std::string named = label == commandName ? label : label + " (" + commandName + ")";
    item->setToolTip(0, QString::fromStdString(named + " at " + PositionText(table.positions[*face])));
    faces << item;
  }
  // The lines are made without a parent and handed over together, and from then on the subset line
  // owns them.
  subsetItem->addChildren(faces);
  rebuilding_ = wasRebuilding;
}

// Compares NameRole rather than the text, so a line whose text was just edited is still found
// under its old name.
QTreeWidgetItem* VORWbFeatureTree::ItemOf(const std::string& name) const {
  if (name.empty()) return nullptr;
  const QString wanted = QString::fromStdString(name);
  for (int i = 0; i < topLevelItemCount(); ++i)
    if (topLevelItem(i)->data(0, NameRole).toString() == wanted) return topLevelItem(i);
  return nullptr;
}

bool VORWbFeatureTree::SelectFeature(const std::string& name) {
  QTreeWidgetItem* item = ItemOf(name);
  if (!item) return false;
  // A click on the line already selected is a pick again.
  if (item->isSelected()) {
    emit FeatureSelected(QString::fromStdString(name));
    return true;
  }
  // Changes the selection, so FeatureSelected goes out through the constructor's handler and is
  // not emitted here as well.
  setCurrentItem(item);
  return true;
}

// Climbs from a subset or face to its feature; empty when nothing is selected, which ItemOf
// answers with null.
std::string VORWbFeatureTree::SelectedFeature() const {
  const QList<QTreeWidgetItem*> items = selectedItems();
  if (items.isEmpty()) return {};
  const QTreeWidgetItem* item = items.front();
  while (item->parent()) item = item->parent();
  return item->data(0, NameRole).toString().toStdString();
}

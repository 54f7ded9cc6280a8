/*
 * Passes each question of the Qt view straight to the toolkit list and keeps no copy of its cells.
 * Since nothing here notices a change in the list, its owner must call Reload after one, and
 * Forget before the list is destroyed.
 */
#include "VORWbListModel.h"

#include "VORDlgMultiList.h"
#include "knowledge/VORKvxLengthDisplay.h"
#include "services/VORSettings.h"

#include <algorithm>

VORWbListModel::VORWbListModel(VORDlgMultiList* list, QObject* parent) : QAbstractTableModel(parent), list_(list) {}

// The table is flat: a valid parent is a cell, and cells have no children.
int VORWbListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !list_ ? 0 : list_->GetLineCount();
}

int VORWbListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || !list_ ? 0 : std::max(1, list_->GetVisibleColumnCount());
}

QVariant VORWbListModel::data(const QModelIndex& index, int role) const {
  if (!list_ || !index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  const std::string cell = list_->GetCell(index.row(), index.column()).c_str();
  // Lengths read with the decimals the model tolerance needs; the tooltip holds the full text.
  if (role == Qt::ToolTipRole) return QString::fromStdString(cell);
  return QString::fromStdString(VORKvxShortestLengthText(cell, VORSettings::Current().distanceTolerance));
}

QVariant VORWbListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!list_ || orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return QString::fromUtf8(list_->GetColumnTitle(section).c_str());
}

// The empty reset makes attached views drop their indexes and ask again for counts and cells.
void VORWbListModel::Reload() {
  beginResetModel();
  endResetModel();
}

void VORWbListModel::Forget() {
  beginResetModel();
  // Cleared inside the reset, so that views asking again at its end already find no rows.
  list_ = nullptr;
  endResetModel();
}

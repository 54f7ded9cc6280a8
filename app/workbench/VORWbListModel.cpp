#include "VORWbListModel.h"

#include "VORDlgMultiList.h"

#include <algorithm>

VORWbListModel::VORWbListModel(VORDlgMultiList* list, QObject* parent) : QAbstractTableModel(parent), list_(list) {}

int VORWbListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !list_ ? 0 : list_->GetLineCount();
}

int VORWbListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || !list_ ? 0 : std::max(1, list_->GetVisibleColumnCount());
}

QVariant VORWbListModel::data(const QModelIndex& index, int role) const {
  if (!list_ || !index.isValid() || role != Qt::DisplayRole) return {};
  return QString::fromUtf8(list_->GetCell(index.row(), index.column()).c_str());
}

QVariant VORWbListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!list_ || orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return QString::fromUtf8(list_->GetColumnTitle(section).c_str());
}

void VORWbListModel::Reload() {
  beginResetModel();
  endResetModel();
}

void VORWbListModel::Forget() {
  beginResetModel();
  list_ = nullptr;
  endResetModel();
}

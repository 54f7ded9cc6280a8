// VORWbListModel: a toolkit multi-column list seen as a Qt table model. Cells are read from the
// list when the view asks for them, so that a list of a hundred thousand lines costs only the
// lines on screen.
#pragma once

#include <QAbstractTableModel>

class VORDlgMultiList;

class VORWbListModel : public QAbstractTableModel {
  Q_OBJECT

public:
  VORWbListModel(VORDlgMultiList* list, QObject* parent);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // The list's lines or columns changed: the view reads them anew.
  void Reload();
  // The list is going: the model answers nothing from now on.
  void Forget();

private:
  VORDlgMultiList* list_;
};

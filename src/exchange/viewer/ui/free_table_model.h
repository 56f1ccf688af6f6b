#pragma once
// The rows of a free table as a grid: one column per field, a deleted row marked "*" in its header; an edit
// is written to the file at once, or told why not and dropped.
#include <QAbstractTableModel>

#include "exchange/viewer/free_table_file.h"

namespace pelt::exchange::viewer::ui {

class FreeTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FreeTableModel(FreeTableFile& file, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    FreeTableFile& file_;
};

}  // namespace pelt::exchange::viewer::ui

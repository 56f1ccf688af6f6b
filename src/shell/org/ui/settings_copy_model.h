#pragma once
// The card's settings grid: "Параметр" (the description, read-only) and "Значение" (the value).
#include <QAbstractTableModel>
#include <vector>

#include "shell/org/org_card.h"

namespace pelt::shell {

class SettingsCopyModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // `rows` must outlive the model.
    explicit SettingsCopyModel(std::vector<SettingCopy>& rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    std::vector<SettingCopy>& rows_;
};

}  // namespace pelt::shell

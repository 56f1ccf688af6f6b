#pragma once
// energo_kekv: ticks the book rows a consolidated print covers; every row starts ticked.
#include <QDialog>
#include <QListWidget>
#include <string>

#include "platform/db/table.h"

namespace pelt::reports::energy::ui {

class EnergyRowPicker : public QDialog {
    Q_OBJECT

public:
    EnergyRowPicker(const db::Table& book, QWidget* parent = nullptr);

    QListWidget& list() { return *list_; }
    // The keys of the ticked rows, each followed by ","; empty when cancelled or nothing is ticked.
    std::string result() const;

private:
    QListWidget* list_ = nullptr;
};

}  // namespace pelt::reports::energy::ui

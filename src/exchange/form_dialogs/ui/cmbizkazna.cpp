#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>

#include "exchange/form_dialogs/ui/dialog_frame.h"
#include "exchange/form_dialogs/ui/form_dialogs.h"

namespace pelt::exchange::form_dialogs::ui {

namespace {

QTableWidget* grid(QWidget* parent, const char* name, const QStringList& headers,
                   const std::vector<std::vector<std::string>>& rows) {
    auto* table = new QTableWidget(static_cast<int>(rows.size()), headers.size(), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < headers.size(); ++c)
            table->setItem(r, c, new QTableWidgetItem(QString::fromStdString(rows[r][c])));
    if (!rows.empty()) table->setCurrentCell(0, 0);
    return table;
}

}  // namespace

std::string cmbizkazna(QWidget* parent, const std::vector<FundRow>& funds,
                       const std::vector<BudgetRow>& budgets, bool fundOnly) {
    DialogFrame d(parent, "Выберети фонд из казны", "Выбрать", QString());
    std::vector<std::vector<std::string>> fundRows, budgetRows;
    for (const FundRow& f : funds) fundRows.push_back({f.fond, f.fondname});
    for (const BudgetRow& b : budgets) budgetRows.push_back({b.budgetname});
    QTableWidget* fundGrid = grid(&d, "funds", {"№", "Название"}, fundRows);
    QTableWidget* budgetGrid = grid(&d, "budgets", {"Бюджет"}, budgetRows);
    auto* materials = new QCheckBox("Ден. \\ Мат. средства", &d);
    materials->setObjectName("materials");
    auto* year = new QSpinBox(&d);
    year->setObjectName("year");
    year->setRange(1950, 2050);
    year->setValue(QDate::currentDate().year());
    auto* yearLabel = new QLabel("Рік", &d);
    d.fields()->addRow(fundGrid);
    d.fields()->addRow(budgetGrid);
    d.fields()->addRow(materials);
    d.fields()->addRow(yearLabel, year);
    for (QWidget* w : std::initializer_list<QWidget*>{budgetGrid, materials, year, yearLabel})
        w->setVisible(!fundOnly);
    if (d.exec() != QDialog::Accepted) return {};
    const int f = fundGrid->currentRow(), b = budgetGrid->currentRow();
    return kaznaChoice(f >= 0 ? funds[static_cast<std::size_t>(f)].pkey : std::string(),
                       b >= 0 ? budgets[static_cast<std::size_t>(b)].pkey : std::string(),
                       materials->isChecked(), year->value());
}

}  // namespace pelt::exchange::form_dialogs::ui

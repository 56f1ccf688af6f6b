/*
 * Turns a list of reports into a grid of check boxes and the ticks back into report pointers. The
 * constructor settles from the period kind which boxes can be ticked. The ticks are kept nowhere
 * else: the widgets are read on request, through the pairs of choice and box stored while the grid
 * is built.
 */
#include "exchange/transfer/ui/report_choice_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "framework/base/ui/qt_text.h"

namespace pelt::exchange::transfer::ui {

namespace {
// Also the grid row of the OK button: the boxes use rows 0 to 12, so row 13 is the first one below
// them.
constexpr int kRowsPerColumn = 13;
}

ReportChoiceDialog::ReportChoiceDialog(PeriodKind kind, const std::vector<ChoiceBox>& boxes,
                                       const QString& name, QWidget* parent)
    : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(QStringLiteral("Выбор"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setModal(true);
    auto* grid = new QGridLayout(this);
    int index = 0;
    for (const ChoiceBox& choice : boxes) {
        auto* box = new QCheckBox(framework::qText(choice.caption), this);
        box->setEnabled(offeredFor(*choice.report, kind));
        // Fills downwards, then to the right: index 12 lands in row 12 of column 0, index 13 in
        // row 0 of column 1.
        grid->addWidget(box, index % kRowsPerColumn, index / kRowsPerColumn);
        boxes_.emplace_back(choice, box);
        ++index;
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    grid->addWidget(ok, kRowsPerColumn, 0, 1, -1, Qt::AlignCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Keeps the order in which the boxes were given. A disabled box is left out even if code has
// checked it.
std::vector<const TransferReport*> ReportChoiceDialog::chosen() const {
    std::vector<const TransferReport*> out;
    for (const auto& [choice, box] : boxes_)
        if (box->isEnabled() && box->isChecked()) out.push_back(choice.report);
    return out;
}

// Gives the first box with exactly this caption, or null when there is none.
QCheckBox* ReportChoiceDialog::box(std::string_view caption) const {
    for (const auto& [choice, box] : boxes_)
        if (choice.caption == caption) return box;
    return nullptr;
}

}  // namespace pelt::exchange::transfer::ui

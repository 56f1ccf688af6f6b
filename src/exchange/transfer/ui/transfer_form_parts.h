#pragma once
// Controls the two transfer windows share: the period-kind options, the send and take buttons and the
// reading of the folder and report date they act on.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/transfer/transfer_reports.h"
#include "platform/text/date.h"

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace pelt::exchange::transfer::ui {

// "Квартальна", "Місячна", "Річна" in row `row`, `initial` checked.
QButtonGroup* addPeriodKinds(QWidget* owner, QGridLayout* grid, int row, PeriodKind initial);

// The controls of the "Друк звітів" dialogs: "Отчет" (nothing chosen), "Дата:" (mask dd/mm/yyyy, the
// date filled in), the period kinds (quarterly checked), "OK" and "Отмена".
struct ReportDateKind {
    QComboBox* report;
    QLineEdit* date;
    QButtonGroup* kind;
    QPushButton* ok;
    QPushButton* cancel;
};
ReportDateKind addReportDateKind(QWidget* owner, QGridLayout* grid, const std::vector<std::string>& titles,
                                 text::Date date);

struct TransferButtons {
    QPushButton* send;
    QPushButton* take;
    QPushButton* exit;
};
// "Передать", "Взять" and "Вихід" in row `row`, the exit button in column `exitColumn`.
TransferButtons addTransferButtons(QWidget* owner, QGridLayout* grid, int row, int exitColumn);

// The month end of the typed date; nullopt after telling why (an empty folder, an invalid date).
std::optional<text::Date> typedReportDate(QLineEdit* folder, QLineEdit* date, std::string_view title,
                                          std::string_view noFolder);

}  // namespace pelt::exchange::transfer::ui

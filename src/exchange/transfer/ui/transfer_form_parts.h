#pragma once
// Controls the two transfer windows share: the period-kind options, the send and take buttons and the
// reading of the folder and report date they act on.
#include <optional>
#include <string_view>

#include "exchange/transfer/transfer_reports.h"
#include "platform/text/date.h"

class QButtonGroup;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace pelt::exchange::transfer::ui {

// "Квартальна", "Місячна", "Річна" in row `row`, `initial` checked.
QButtonGroup* addPeriodKinds(QWidget* owner, QGridLayout* grid, int row, PeriodKind initial);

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

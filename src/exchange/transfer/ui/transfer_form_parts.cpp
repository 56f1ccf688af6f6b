/*
 * Builds the control groups that transfer forms have in common and reads the folder and date typed
 * into them. Each widget gets the caller's form as its parent, so Qt deletes it with that form and
 * the returned pointers own nothing. No signals are connected here; that is left to the caller.
 */
#include "exchange/transfer/ui/transfer_form_parts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "exchange/transfer/transfer_send.h"
#include "framework/base/ui/qt_text.h"
#include "framework/text/last_day.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::exchange::transfer::ui {

QButtonGroup* addPeriodKinds(QWidget* owner, QGridLayout* grid, int row, PeriodKind initial) {
    auto* kinds = new QButtonGroup(owner);
    int column = 0;
    // The numbers become the button ids and must match the PeriodKind values, since callers cast
    // checkedId back to that type.
    for (auto [caption, value] : {std::pair{"Квартальна", 1}, {"Місячна", 2}, {"Річна", 3}}) {
        auto* option = new QRadioButton(QString::fromUtf8(caption), owner);
        kinds->addButton(option, value);
        grid->addWidget(option, row, column++);
    }
    // The initial kind must be one of the three ids above, as button() gives null for an unknown
    // id.
    kinds->button(static_cast<int>(initial))->setChecked(true);
    return kinds;
}

ReportDateKind addReportDateKind(QWidget* owner, QGridLayout* grid, const std::vector<std::string>& titles,
                                 text::Date date) {
    grid->addWidget(new QLabel(QStringLiteral("Отчет"), owner), 0, 0);
    auto* report = new QComboBox(owner);
    for (const auto& title : titles) report->addItem(framework::qText(title));
    // Qt makes the first item added to an empty combo box current, so the choice is cleared after
    // the loop. Until the user picks a title, the index reads -1.
    report->setCurrentIndex(-1);
    grid->addWidget(report, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Дата:"), owner), 1, 0);
    auto* typed = new QLineEdit(framework::qText(text::toDayMonthYear(date)), owner);
    typed->setInputMask(QStringLiteral("99/99/9999"));
    grid->addWidget(typed, 1, 1);
    auto* kind = addPeriodKinds(owner, grid, 2, PeriodKind::Quarter);
    auto* ok = new QPushButton(QStringLiteral("OK"), owner);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), owner);
    grid->addWidget(ok, 3, 1);
    grid->addWidget(cancel, 3, 2);
    // Filled by position. The two buttons have the same type, so swapping them would compile
    // without an error.
    return {report, typed, kind, ok, cancel};
}

// Send and take occupy columns 0 and 1, so exitColumn has to be 2 or more. The three buttons are
// told apart only by their position in the initialiser.
TransferButtons addTransferButtons(QWidget* owner, QGridLayout* grid, int row, int exitColumn) {
    TransferButtons buttons{new QPushButton(QStringLiteral("Передать"), owner),
                            new QPushButton(QStringLiteral("Взять"), owner),
                            new QPushButton(QStringLiteral("Вихід"), owner)};
    buttons.send->setObjectName(QStringLiteral("cmdArch"));
    buttons.send->setToolTip(QStringLiteral("Архивирование БД в архив"));
    buttons.take->setObjectName(QStringLiteral("cmdUnArch"));
    buttons.take->setToolTip(QStringLiteral("Восстановление БД из архива"));
    buttons.exit->setObjectName(QStringLiteral("cmdExit"));
    grid->addWidget(buttons.send, row, 0);
    grid->addWidget(buttons.take, row, 1);
    grid->addWidget(buttons.exit, row, exitColumn);
    return buttons;
}

// Checks the folder before the date, so with both missing the user hears about the folder first.
// The folder text is only tested here; the caller reads it again for itself.
std::optional<text::Date> typedReportDate(QLineEdit* folder, QLineEdit* date, std::string_view title,
                                          std::string_view noFolder) {
    // A folder of blanks alone counts as empty.
    if (text::trimBlanks(framework::utf8(folder->text())).empty()) {
        shell::messages().show(shell::MessageIcon::Exclamation, title, noFolder);
        folder->setFocus();
        return std::nullopt;
    }
    // last_day serves purely as a validity test here; the date returned comes from reportDateOf,
    // which is reached only with text that passed.
    if (!framework::text::last_day(framework::utf8(date->text()))) return std::nullopt;
    return reportDateOf(framework::utf8(date->text()));
}

}  // namespace pelt::exchange::transfer::ui

#include "exchange/transfer/ui/transfer_form_parts.h"

#include <QButtonGroup>
#include <QGridLayout>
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
    for (auto [caption, value] : {std::pair{"Квартальна", 1}, {"Місячна", 2}, {"Річна", 3}}) {
        auto* option = new QRadioButton(QString::fromUtf8(caption), owner);
        kinds->addButton(option, value);
        grid->addWidget(option, row, column++);
    }
    kinds->button(static_cast<int>(initial))->setChecked(true);
    return kinds;
}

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

std::optional<text::Date> typedReportDate(QLineEdit* folder, QLineEdit* date, std::string_view title,
                                          std::string_view noFolder) {
    if (text::trimBlanks(framework::utf8(folder->text())).empty()) {
        shell::messages().show(shell::MessageIcon::Exclamation, title, noFolder);
        folder->setFocus();
        return std::nullopt;
    }
    if (!framework::text::last_day(framework::utf8(date->text()))) return std::nullopt;
    return reportDateOf(framework::utf8(date->text()));
}

}  // namespace pelt::exchange::transfer::ui

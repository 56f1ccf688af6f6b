/*
 * Provides the two dialogs that printrep runs before a print. The first turns a button press into
 * a kind number. The second lets the user pick a KPK and edit the year, two texts and the change
 * date; it starts from the values in the ini file and writes them back on closing. Its results
 * reach the caller through references and through that file.
 */
#include "reports/estimate/ui/print_choice_dialogs.h"

#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"

namespace pelt::reports::estimate::ui {

int runPrintChoice(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("k_print"));
    dialog.setWindowTitle(QStringLiteral("Тип отчета"));
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(&dialog);
    // The order is part of the contract with printrep, which tests the numbers. The third button
    // has i = 2 and returns 3, the kind for changes to the estimate.
    const char* kinds[] = {"Обычный формат",          "Формат Ворлен-бухгалтерии",
                           "Изменения к смете",       "Книга обліку асигнувань та прийнятих зобов.",
                           "План Асигнувань (общий)", "План Асигнувань (змін.)"};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kinds[i]), &dialog);
        layout->addWidget(b);
        // `i` is captured by value, because the loop variable is gone when the button is pressed.
        QObject::connect(b, &QPushButton::clicked, &dialog, [&dialog, i] { dialog.done(i + 1); });
    }
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), &dialog);
    layout->addWidget(cancel);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(0); });
    // Closing by Esc or the title bar rejects the dialog, which also gives 0.
    return dialog.exec();
}

KpkSelectDialog::KpkSelectDialog(const framework::params::ListEntries& kpks, std::int64_t& selKpk,
                                 int& selYear, std::filesystem::path ini, QWidget* parent)
    : QDialog(parent), selKpk_(selKpk), selYear_(selYear), ini_(std::move(ini)), kpks_(kpks) {
    setObjectName(QStringLiteral("k_kpk_select"));
    setWindowTitle(QStringLiteral("Отчет в формате Ворлен-бухгалтерия"));
    // Uses ini_, since the parameter `ini` has been moved from. The year shown comes from these
    // stored values and not from the selYear passed in.
    const KpkSelValues stored = readKpkSel(ini_, QDate::currentDate().year());
    list_ = new QListWidget(this);
    for (const auto& entry : kpks_) list_->addItem(framework::qText(entry.text));
    const int chosen = framework::params::indexOfValue(kpks_, std::to_string(selKpk));
    // Runs before the row signal is connected. If the KPK is not in the list, selKpk keeps its
    // value until a row is picked.
    if (chosen >= 0) list_->setCurrentRow(chosen);
    year_ = new QSpinBox(this);
    year_->setRange(0, 9999);
    year_->setValue(stored.year);
    dlg_ = new QPlainTextEdit(framework::qText(stored.dlg), this);
    zatver_ = new QPlainTextEdit(framework::qText(stored.zatver), this);
    datz_ = new QDateEdit(this);
    datz_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    datz_->setSpecialValueText(QStringLiteral("  /  /    "));
    // The minimum date stands for "no date": at 01/01/1900 the field shows the blank text set
    // above, and store turns it back into an empty date.
    datz_->setMinimumDate(QDate(1900, 1, 1));
    datz_->setDate(stored.datz.isEmpty() ? datz_->minimumDate()
                                         : QDate(stored.datz.year, stored.datz.month, stored.datz.day));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Выберете КПК"), this), 0, 0, 1, 2);
    layout->addWidget(list_, 1, 0, 1, 2);
    layout->setRowStretch(1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Введите год"), this), 2, 0);
    layout->addWidget(year_, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("Должность"), this), 3, 0);
    layout->addWidget(dlg_, 3, 1);
    layout->addWidget(new QLabel(QStringLiteral("Затверджено"), this), 4, 0);
    layout->addWidget(zatver_, 4, 1);
    layout->addWidget(new QLabel(QStringLiteral("Дата зміни"), this), 5, 0);
    layout->addWidget(datz_, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 6, 0, 1, 2);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Written as soon as a row is picked and not undone by cancelling, so the caller must
        // check the exit code. The entry's value must be numeric text, or stoll throws.
        if (row >= 0) selKpk_ = std::stoll(kpks_[static_cast<std::size_t>(row)].value);
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // finished is emitted for accept and reject alike and before exec returns, so the caller can
    // read the ini file straight afterwards.
    connect(this, &QDialog::finished, this, &KpkSelectDialog::store);
    year_->setFocus();
}

void KpkSelectDialog::store() {
    selYear_ = year_->value();
    const QDate d = datz_->date();
    // 05/03/2024 becomes {2024, 3, 5}, while the minimum date becomes an empty Date.
    const text::Date datz =
        d == datz_->minimumDate() ? text::Date{} : text::Date{d.year(), d.month(), d.day()};
    writeKpkSel(ini_, {.year = selYear_,
                       .dlg = framework::utf8(dlg_->toPlainText()),
                       .zatver = framework::utf8(zatver_->toPlainText()),
                       .datz = datz});
}

}  // namespace pelt::reports::estimate::ui

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "exchange/form_dialogs/ui/dialog_frame.h"
#include "exchange/form_dialogs/ui/form_dialogs.h"

namespace pelt::exchange::form_dialogs::ui {

namespace {

QLineEdit* addText(DialogFrame& d, const char* name, const QString& label, const std::string& value,
                   const QString& hint = {}) {
    auto* edit = new QLineEdit(QString::fromStdString(value), &d);
    edit->setObjectName(name);
    if (hint.isEmpty()) {
        d.fields()->addRow(label, edit);
        return edit;
    }
    auto* box = new QWidget(&d);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit);
    layout->addWidget(new QLabel(hint, box));
    d.fields()->addRow(label, box);
    return edit;
}

}  // namespace

bool import_from_vorlen(QWidget* parent, VorlenAccounts& values) {
    DialogFrame d(parent, "Для импорта необходимо ввести следующие данные");
    QLineEdit* bs = addText(d, "cBs", "Б/с", values.cBs);
    bs->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 ]{0,3}"), bs));
    QLineEdit* ss = addText(d, "cSs", "С/с", values.cSs);
    ss->setMaxLength(2);
    QLineEdit* lot =
        addText(d, "cLotOfBs", "Балансовые счета", values.cLotOfBs, "(в формате 363/ 2,361/ 3,)");
    QLineEdit* zat = addText(d, "cBsZat", "Б/счета затрат", values.cBsZat, "(в формате 801/  ,801/ 1,)");
    QLineEdit* ndoch = addText(d, "cLotOfBsNdoch", "Б/счета для нар. дох.", values.cLotOfBsNdoch,
                               "(в формате 363/ 2,361/ 3,)");
    if (d.exec() != QDialog::Accepted) return false;
    values = {bs->text().toStdString(), ss->text().toStdString(), lot->text().toStdString(),
              zat->text().toStdString(), ndoch->text().toStdString()};
    return true;
}

bool import7_from_vorlen(QWidget* parent, int& nIst) {
    DialogFrame d(parent, "Импорт данных из программы Ворлен-бухгалтерия");
    auto* source = new QSpinBox(&d);
    source->setObjectName("nIst");
    source->setRange(0, 99);
    source->setValue(nIst);
    auto* row = new QWidget(&d);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(source);
    layout->addWidget(new QLabel("(0 - все)", row));
    d.fields()->addRow("Источник", row);
    if (d.exec() != QDialog::Accepted) return false;
    nIst = source->value();
    return true;
}

}  // namespace pelt::exchange::form_dialogs::ui

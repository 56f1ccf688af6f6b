#include "shell/config/ui/access_code_change_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "shell/config/ui/dialog_parts.h"
#include "shell/core/messages.h"

namespace pelt::shell::config::ui {

AccessCodeChangeDialog::AccessCodeChangeDialog(AccessCodeStore store, QWidget* parent)
    : QDialog(parent, kDialogFlags),
      store_(std::move(store)),
      code_(new QComboBox(this)),
      current_(maskedEdit(this, QStringLiteral("txtCurrent"))),
      new_(maskedEdit(this, QStringLiteral("txtNew"))),
      repeated_(maskedEdit(this, QStringLiteral("txtRepeat"))) {
    setObjectName(QStringLiteral("access_code_change"));
    setWindowTitle(QStringLiteral("Зміна коду доступу"));
    setModal(true);

    code_->setObjectName(QStringLiteral("cboCode"));
    for (const AccessCodeDecl& decl : accessCodeDecls())
        code_->addItem(QString::fromUtf8(decl.title.data(), static_cast<qsizetype>(decl.title.size())));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Код:"), code_);
    form->addRow(QStringLiteral("Поточний код:"), current_);
    form->addRow(QStringLiteral("Новий код:"), new_);
    form->addRow(QStringLiteral("Повтор нового коду:"), repeated_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(
        okCancelRow(this, QStringLiteral("Змінити"), QStringLiteral("Скасувати"), [this] { change(); }));
}

void AccessCodeChangeDialog::change() {
    const AccessCodeDecl& decl = accessCodeDecls()[static_cast<std::size_t>(code_->currentIndex())];
    const auto error = store_.change(decl.code, current_->text().toStdString(), new_->text().toStdString(),
                                     repeated_->text().toStdString());
    if (error) {
        messages().show(MessageIcon::Exclamation, "Увага!", *error);
        return;
    }
    messages().show(MessageIcon::Information, "Зміна коду доступу", "Код доступу змінено.");
    accept();
}

}  // namespace pelt::shell::config::ui

#include "shell/config/ui/root_key_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "shell/config/ui/dialog_parts.h"

namespace pelt::shell::config::ui {

RootKeyDialog::RootKeyDialog(QWidget* parent)
    : QDialog(parent, kDialogFlags), key_(maskedEdit(this, QStringLiteral("txtKey"))) {
    setObjectName(QStringLiteral("root_key"));
    setWindowTitle(QStringLiteral("Введите ключ для входа в ОПАСНЫЙ РЕЖИМ"));
    setWindowIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(key_);
    layout->addLayout(
        okCancelRow(this, QStringLiteral("OK"), QStringLiteral("Отмена"), [this] { accept(); }));
    setMinimumWidth(360);
}

std::string RootKeyDialog::typedKey() const { return key_->text().toStdString(); }

RootKeyResult root_key(QWidget* parent) {
    RootKeyDialog dialog(parent);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    return {confirmed, dialog.typedKey()};
}

bool askAccessCode(const AccessCodeStore& store, AccessCode which, QWidget* parent) {
    const RootKeyResult result = root_key(parent);
    return result.confirmed && store.accepts(which, result.text);
}

bool askAccessCode(AccessCode which, QWidget* parent) {
    return askAccessCode(installationAccessCodes(), which, parent);
}

}  // namespace pelt::shell::config::ui

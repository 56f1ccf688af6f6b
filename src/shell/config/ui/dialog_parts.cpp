#include "shell/config/ui/dialog_parts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace pelt::shell::config::ui {

QLineEdit* maskedEdit(QWidget* parent, const QString& objectName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QHBoxLayout* okCancelRow(QDialog* dialog, const QString& okText, const QString& cancelText,
                         std::function<void()> onOk) {
    auto* ok = new QPushButton(okText, dialog);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(cancelText, dialog);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    QObject::connect(ok, &QPushButton::clicked, dialog, std::move(onOk));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

}  // namespace pelt::shell::config::ui

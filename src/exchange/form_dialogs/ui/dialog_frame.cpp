#include "exchange/form_dialogs/ui/dialog_frame.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelt::exchange::form_dialogs::ui {

DialogFrame::DialogFrame(QWidget* parent, const QString& caption, const QString& okText,
                         const QString& cancelText)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      fields_(new QFormLayout) {
    setWindowTitle(caption);
    setModal(true);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(okText, QDialogButtonBox::AcceptRole);
    ok->setObjectName("ok");
    ok->setDefault(true);
    if (!cancelText.isEmpty())
        buttons->addButton(cancelText, QDialogButtonBox::RejectRole)->setObjectName("cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields_);
    layout->addWidget(buttons);
}

}  // namespace pelt::exchange::form_dialogs::ui

/*
 * Asks in a modal dialog how many of the last rows should move onto the signatures page. The
 * answer is held in the dialog, where askSignatureRows() reads it once the dialog has closed.
 */
#include "framework/print/ui/signature_page_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace pelt::print::ui {

SignaturePageDialog::SignaturePageDialog(QWidget* parent) : QDialog(parent), count_(new QSpinBox(this)) {
    setWindowTitle(QStringLiteral("Вид отчета"));
    setModal(true);
    auto* text =
        new QLabel(QStringLiteral("Если у вас в отчете на последний лист попали только подписи, то в "
                                  "этом случае на строницу с подписями можно перенести несколько "
                                  "последних записей из отчета"),
                   this);
    text->setWordWrap(true);
    // The spin box keeps the number within 0 to 9; 0 moves nothing.
    count_->setRange(0, 9);
    auto* prompt = new QHBoxLayout;
    prompt->addWidget(new QLabel(QStringLiteral("Введите кол-во переносимых записей"), this));
    prompt->addWidget(count_);
    auto* apply = new QPushButton(QStringLiteral("Применить"), this);
    auto* asIs = new QPushButton(QStringLiteral("Печатать как есть"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(apply);
    buttons->addWidget(asIs);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(prompt);
    layout->addLayout(buttons);
    connect(apply, &QPushButton::clicked, this, [this] {
        // The only place that sets the answer, and it does so before the dialog closes. A 3 typed
        // in and then left by the other button or by closing still gives 0.
        moved_ = count_->value();
        accept();
    });
    connect(asIs, &QPushButton::clicked, this, &QDialog::reject);
}

int askSignatureRows(QWidget* parent) {
    SignaturePageDialog dialog(parent);
    dialog.exec();
    // The result of exec() is not needed, since moved() stays 0 unless the rows were applied.
    return dialog.moved();
}

}  // namespace pelt::print::ui

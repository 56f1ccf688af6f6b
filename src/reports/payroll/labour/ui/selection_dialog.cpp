/*
 * Builds a modal form from a declared list of boxes, fills them from the settings file and hands
 * their current texts to a callback each time the button is pressed. The callback knows a value
 * only by its position, so the order of the declarations is a contract with whoever supplies it.
 * decl_ and boxes_ grow in step: index i in one is index i in the other, and closing relies on
 * that to pair each key with its text.
 */
#include "reports/payroll/labour/ui/selection_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/styled_controls.h"
#include "platform/text/ini_file.h"
#include "reports/payroll/labour/labour_settings.h"

namespace pelt::reports::payroll::labour::ui {

SelectionDialog::SelectionDialog(const char* name, std::vector<SelectionBox> boxes,
                                 std::filesystem::path vuzIni, Run run, QWidget* parent)
    : vqform(parent), decl_(std::move(boxes)), vuzIni_(std::move(vuzIni)) {
    setObjectName(QString::fromUtf8(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (const SelectionBox& b : decl_) {
        grid->addWidget(new QLabel(QString::fromUtf8(b.caption), this), row, 0);
        auto* box = new framework::vqtextbox(this);
        box->setObjectName(QString::fromUtf8(b.name));
        // The mask is set before the text so that the stored value is fitted to it. Its separators
        // remain in text(): an empty "99/99/9999" box gives "//", not an empty string.
        if (*b.mask != '\0') box->setInputMask(QString::fromUtf8(b.mask));
        box->setText(
            QString::fromStdString(text::ReadFileIni(vuzIni_, kTrudSection, b.key).value_or(b.fallback)));
        grid->addWidget(box, row++, 1);
        boxes_.push_back(box);
    }
    auto* choose = new framework::vqcommandbutton(QStringLiteral("Выбрать"), this);
    choose->setObjectName(QStringLiteral("Vqcommandbutton1"));
    choose->setAction([this, run = std::move(run)] {
        std::vector<std::string> values;
        for (const QLineEdit* b : boxes_) values.push_back(b->text().toStdString());
        run(values);
    });
    grid->addWidget(choose, row, 1);
    // Focus waits for the event loop, after the caller has shown the form; with the box as
    // context, the call is dropped if the box is gone by then.
    if (!boxes_.empty()) QTimer::singleShot(0, boxes_.front(), [box = boxes_.front()] { box->setFocus(); });
}

void SelectionDialog::closeEvent(QCloseEvent* event) {
    // Loaded again at closing, so the boxes' keys are set over the file's present content, not
    // over what it held at opening.
    text::IniFile file = text::IniFile::load(vuzIni_);
    for (std::size_t i = 0; i < decl_.size(); ++i)
        file.setValue(kTrudSection, trudKey(decl_[i].key).key, boxes_[i]->text().toStdString());
    try {
        file.save(vuzIni_);
    } catch (const std::exception&) {
    }
    vqform::closeEvent(event);
}

}  // namespace pelt::reports::payroll::labour::ui

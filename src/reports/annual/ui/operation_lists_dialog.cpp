/*
 * Shows the code lists of one ini section in text boxes and writes them back on "Ok". The order of
 * the captions ties everything together: list i is loaded into box i, and store() collects the
 * boxes in that same order. The dialog keeps a reference to the declaration, which must therefore
 * outlive it.
 */
#include "reports/annual/ui/operation_lists_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/styled_controls.h"
#include "shell/core/messages.h"

namespace pelt::reports::annual::ui {

OperationListsDialog::OperationListsDialog(const OperationListsDecl& decl, std::filesystem::path vuzIni,
                                           QWidget* parent)
    : QDialog(parent), decl_(decl), vuzIni_(std::move(vuzIni)) {
    setWindowTitle(framework::qText(decl.title));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    // One list is requested per caption and the loop indexes the result without a test, so
    // storedLists must return at least that many entries, blank ones included.
    const std::vector<std::string> stored =
        storedLists(vuzIni_, decl.section, static_cast<int>(decl.captions.size()));
    for (std::size_t i = 0; i < decl.captions.size(); ++i) {
        const int row = static_cast<int>(i);
        // There may be fewer items than captions: with 2 items and 3 captions the third row leaves
        // column 0 empty.
        if (i < decl.items.size()) form->addWidget(new QLabel(framework::qText(decl.items[i]), this), row, 0);
        form->addWidget(new QLabel(framework::qText(decl.captions[i]), this), row, 1);
        auto* box = new framework::vqtextbox(this);
        // Object names count from 1, so the first box is "edit1".
        box->setObjectName(QStringLiteral("edit%1").arg(i + 1));
        box->setText(framework::qText(stored[i]));
        form->addWidget(box, row, 2);
        boxes_.push_back(box);
    }
    layout->addLayout(form);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName("ok");
    connect(ok, &QPushButton::clicked, this, &OperationListsDialog::store);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

void OperationListsDialog::store() {
    std::vector<std::string> lists;
    for (const QLineEdit* box : boxes_) lists.push_back(framework::utf8(box->text()));
    // A failed write shows the message, and the dialog then closes as it does after a good one.
    if (!storeLists(vuzIni_, decl_.section, lists))
        shell::messages().show(shell::MessageIcon::Exclamation, decl_.title,
                               "Не вдалося записати списки кодів у " + vuzIni_.string() + ".");
    accept();
}

void runOperationLists(const OperationListsDecl& decl, const std::filesystem::path& vuzIni, QWidget* parent) {
    // exec() blocks until the dialog closes, so the references passed in need to last no longer
    // than this call. Its result is not used: the caller cannot tell "Ok" from a cancel.
    OperationListsDialog dialog(decl, vuzIni, parent);
    dialog.exec();
}

}  // namespace pelt::reports::annual::ui

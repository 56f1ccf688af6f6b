/*
 * Asks for the path of a table file and shows that table in an editable grid. Picking a file only
 * fills the path box; reading starts with the show button. The file object, the dialog and the
 * model live just for one call of show_table, so each showing reads the file afresh.
 */
#include "exchange/viewer/ui/from_file_window.h"

#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "exchange/viewer/free_table_file.h"
#include "exchange/viewer/ui/free_table_model.h"
#include "framework/base/ui/qt_text.h"
#include "shell/core/messages.h"

namespace pelt::exchange::viewer::ui {

FromFileWindow::FromFileWindow(QWidget* parent) : vqform(parent) {
    setObjectName(QStringLiteral("from_file"));
    setWindowTitle(QString());
    runBrowse = [](QDialog& dialog) { dialog.exec(); };
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Путь к фалу:"), this), 0, 0);
    path_ = new QLineEdit(this);
    path_->setObjectName(QStringLiteral("txtPath"));
    grid->addWidget(path_, 0, 1);
    auto* pick = new QPushButton(QStringLiteral("..."), this);
    grid->addWidget(pick, 0, 2);
    auto* show = new QPushButton(QStringLiteral("Показать"), this);
    grid->addWidget(show, 1, 2);
    connect(pick, &QPushButton::clicked, this, [this] {
        QFileDialog dialog(this, QStringLiteral("Выберете фаел БД:"), path_->text(), QStringLiteral("*.dbf"));
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Получение базы данных"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Leaving the file dialog without a choice keeps the path already typed.
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path_->setText(dialog.selectedFiles().front());
    });
    connect(show, &QPushButton::clicked, this, &FromFileWindow::show_table);
}

void FromFileWindow::show_table() {
    const std::string path = framework::utf8(path_->text());
    if (path.empty()) return;
    try {
        // Declared before the dialog so that it is destroyed after it: the model, owned by the
        // view and through it by the dialog, holds a reference to this object.
        FreeTableFile file(path);
        QDialog browse(this);
        browse.setWindowTitle(path_->text());
        auto* layout = new QVBoxLayout(&browse);
        auto* view = new QTableView(&browse);
        auto* model = new FreeTableModel(file, view);
        view->setModel(model);
        layout->addWidget(view);
        browse.resize(800, 500);
        // Has to return only when browsing is over, because the dialog and the file are locals of
        // this call. A replacement must not keep the dialog reference.
        runBrowse(browse);
    } catch (const ViewerError& error) {
        // Reached when the table cannot be opened. Refused edits do not arrive here, as the model
        // catches their ViewerError itself.
        shell::messages().show(shell::MessageIcon::Exclamation, "Увага!", error.what());
    }
}

}  // namespace pelt::exchange::viewer::ui

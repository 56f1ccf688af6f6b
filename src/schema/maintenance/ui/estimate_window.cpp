/*
 * Offers an export and an import of the estimate, built as two sections of the same shape. Each
 * section has its own folder box, and its run button sends that box through one shared routine
 * that handles the wait cursor, the closing message and errors. The window owns the open report
 * database, and both directions work on it. The opening function makes sure that the database and
 * its koshto table are there before a window is made.
 */
#include "schema/maintenance/ui/estimate_window.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "schema/maintenance/estimate_transfer.h"
#include "schema/maintenance/ui/report_database.h"
#include "shell/core/messages.h"

namespace pelt::schema::maintenance::ui {

namespace {

// One section: the label, the folder box with its "..." button and the run button.
QPushButton* section(QWidget* owner, QVBoxLayout* layout, const QString& title, const QString& label,
                     QLineEdit*& box) {
    // The new line edit goes out through `box`, a reference to the caller's member, and the run
    // button is returned so that the caller can connect it to its own work.
    auto* group = new QGroupBox(title, owner);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(label, group), 0, 0, 1, 2);
    box = new QLineEdit(group);
    grid->addWidget(box, 1, 0);
    auto* browse = new QPushButton(QStringLiteral("..."), group);
    grid->addWidget(browse, 1, 1);
    auto* run = new QPushButton(QStringLiteral("Выполнить"), group);
    grid->addWidget(run, 2, 1);
    layout->addWidget(group);
    // The click handler outlives this call, so it captures a copy of the pointer and not the
    // reference parameter `box`.
    QLineEdit* target = box;
    QObject::connect(browse, &QPushButton::clicked, owner, [owner, target] {
        const QString folder = QFileDialog::getExistingDirectory(
            owner, QStringLiteral("Выбор каталога для экспорта"), QDir::rootPath());
        // A cancelled dialog gives an empty string and leaves the box as it was. Otherwise a
        // separator is added at the end: on Windows, C:/exp becomes C:\exp\.
        if (!folder.isEmpty()) target->setText(QDir::toNativeSeparators(folder) + QDir::separator());
    });
    return run;
}

}  // namespace

// `report` must not be null, since both run buttons dereference it when clicked. The window keeps
// it open until it is destroyed.
ImportOldKoshtoWindow::ImportOldKoshtoWindow(std::unique_ptr<db::Container> report, QWidget* parent)
    : vqform(parent), report_(std::move(report)) {
    setObjectName(QStringLiteral("import_old_koshto"));
    setWindowTitle(QStringLiteral("Экспорт/импорт кошториса"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setAutoCenter(true);
    auto* layout = new QVBoxLayout(this);
    export_ = section(this, layout, QStringLiteral("Экспорт"),
                      QStringLiteral("Путь к каталогу, который будет содержать файл экспорта"), exportBox_);
    import_ = section(this, layout, QStringLiteral("Импорт"),
                      QStringLiteral("Путь к каталогу, который содержит файл экспорта"), importBox_);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    connect(cancel, &QPushButton::clicked, this, &vqform::release);
    // The handler reads the box at the click, so a typed folder counts as much as a browsed one.
    connect(export_, &QPushButton::clicked, this, [this] {
        transfer(exportBox_, [this](std::string_view folder) { exportEstimate(*report_, folder); });
    });
    connect(import_, &QPushButton::clicked, this, [this] {
        transfer(importBox_, [this](std::string_view folder) { importEstimate(*report_, folder); });
    });
}

// `work` receives a view of a temporary string that lasts only for the call, so it must not keep
// the folder text afterwards.
template <typename Transfer>
void ImportOldKoshtoWindow::transfer(QLineEdit* box, Transfer work) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        work(framework::utf8(box->text()));
        // Override cursors stack, so each path has to undo the one set above exactly once. It is
        // done before the message, or the user would face the message box with a wait cursor.
        QApplication::restoreOverrideCursor();
        shell::messages().show(shell::MessageIcon::Information, "Сообщение", "Готово!");
    } catch (const std::exception& error) {
        QApplication::restoreOverrideCursor();
        shell::messages().show(shell::MessageIcon::Information, "Сообщение", error.what());
        // The focus goes back to the folder box so that the path can be corrected and the run
        // repeated.
        box->setFocus();
    }
}

framework::vqform* openImportOldKoshto(QWidget* parent) {
    auto report = openReportDatabase();
    if (!report) return nullptr;
    // Checked here so that the user learns of a missing table before filling in a folder.
    // Returning null also destroys `report`, which closes the database.
    if (!report->hasTable("koshto")) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Сообщение",
                               "Таблиця koshto ще не створена в базі даних звітів");
        return nullptr;
    }
    return new ImportOldKoshtoWindow(std::move(report), parent);
}

}  // namespace pelt::schema::maintenance::ui

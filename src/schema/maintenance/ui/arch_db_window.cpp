/*
 * Builds the archive window and passes its buttons on to the packing and restoring functions. The
 * path box is the one source of the archive name: the file dialog only fills it, and both
 * operations read it at the moment of the click. Each operation first refuses a folder shared with
 * another organisation, then hands over the folder, the archive name and the callback that
 * releases the other windows. The step that comes back decides whether the focus returns to the
 * path box.
 */
#include "schema/maintenance/ui/arch_db_window.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "framework/base/ui/qt_text.h"
#include "platform/text/ini_file.h"
#include "schema/imports/import_context.h"
#include "schema/maintenance/database_archive.h"
#include "schema/repair/backup_archive.h"
#include "shell/core/app_state.h"
#include "shell/core/folder_owners.h"
#include "shell/core/messages.h"

namespace pelt::schema::maintenance::ui {
namespace {

// The new button belongs to `parent`, which deletes it; the caller only places it in the layout.
// Without a tip no tooltip is set.
QPushButton* button(QWidget* parent, const char* name, const char* caption, const char* tip = nullptr) {
    auto* created = new QPushButton(framework::qText(caption), parent);
    created->setObjectName(name);
    if (tip) created->setToolTip(framework::qText(tip));
    return created;
}

}  // namespace

ArchDbWindow::ArchDbWindow(std::function<void()> closeOthers, QWidget* parent)
    : framework::vqform(parent), closeOthers_(std::move(closeOthers)) {
    setObjectName("frmArchDB");
    setWindowTitle(framework::qText("Архівація БД"));
    // While this window is open, the program's other windows take no input, so the user cannot go
    // on working in them beside an archive run.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(framework::qText("Путь к БД:"), this), 0, 0);
    // The label is filled once, here; packing and restoring read DB_R_PATH again when clicked.
    lblPathToDb_ = new QLabel(framework::qText(imports::folderText(shell::appState().DB_R_PATH)), this);
    lblPathToDb_->setObjectName("lblPathToDb");
    QFont header = lblPathToDb_->font();
    header.setBold(true);
    lblPathToDb_->setFont(header);
    grid->addWidget(lblPathToDb_, 0, 1, 1, 2);
    grid->addWidget(new QLabel(framework::qText("Архів:"), this), 1, 0);
    txtPathToArch_ = new QLineEdit(this);
    txtPathToArch_->setObjectName("txtPathToArch");
    grid->addWidget(txtPathToArch_, 1, 1);
    auto* cmdSel = button(this, "cmdSel", "...");
    grid->addWidget(cmdSel, 1, 2);
    auto* cmdArch = button(this, "cmdArch", "Упакувати БД в архів", "Архивирование БД в архив");
    auto* cmdUnArch = button(this, "cmdUnArch", "Розпакувати БД із архіва", "Восстановление БД из архива");
    auto* cmdExit = button(this, "cmdExit", "Вихід");
    grid->addWidget(cmdArch, 2, 0, 1, 3);
    grid->addWidget(cmdUnArch, 3, 0, 1, 3);
    grid->addWidget(cmdExit, 4, 0, 1, 3);
    connect(cmdSel, &QPushButton::clicked, this, &ArchDbWindow::chooseClicked);
    connect(cmdArch, &QPushButton::clicked, this, &ArchDbWindow::packClicked);
    connect(cmdUnArch, &QPushButton::clicked, this, &ArchDbWindow::restoreClicked);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    setMinimumWidth(480);
}

std::string ArchDbWindow::archiveText() const { return framework::utf8(txtPathToArch_->text()); }

void ArchDbWindow::setArchiveText(const std::string& text) {
    txtPathToArch_->setText(framework::qText(text));
}

void ArchDbWindow::chooseClicked() {
    // Cancel leaves the text that is already in the box.
    if (const auto chosen = chooseArchive()) setArchiveText(*chosen);
}

// The current organisation works in another's folder: packing or restoring it would be that one's.
bool ArchDbWindow::refusedAsShared(std::string_view title) const {
    std::optional<std::string> shared;
    try {
        shared = shell::currentSharedFolderText();
    } catch (const std::exception&) {
        return false;  // without a readable tree the folder is taken as the current organisation's
    }
    if (!shared) return false;
    shell::messages().show(shell::MessageIcon::Exclamation, title,
                           *shared +
                               "\nАрхивировать или восстанавливать его как каталог этой организации "
                               "невозможно.");
    return true;
}

void ArchDbWindow::packClicked() {
    if (refusedAsShared("Архивирование БД")) return;
    // The callback is passed on rather than called here, so packDatabaseFolder is what decides
    // whether and when the other windows are released.
    const auto step = packDatabaseFolder(shell::appState().DB_R_PATH, archiveText(), closeOthers_);
    // Only these two results concern the typed path, so only they bring the user back to the box;
    // other results leave the focus alone.
    if (step == ArchiveStep::NoPath || step == ArchiveStep::BadPath) txtPathToArch_->setFocus();
}

void ArchDbWindow::restoreClicked() {
    // The check comes before anything is read or released, so a refusal leaves the windows and the
    // folder as they were.
    if (refusedAsShared("Восстановление БД из архива")) return;
    const auto& state = shell::appState();
    // The unpacking limit is read from the ini file on each click, so a changed setting takes
    // effect without reopening the window. A missing key is passed on as empty text, and
    // unpackMegabytesOf settles what that means.
    const auto step = restoreDatabaseFolder(
        state.PROJ_PATH, state.DB_R_PATH, archiveText(), closeOthers_, repair::localNow(),
        fs::unpackMegabytesOf(text::ReadFileIni(state.lcfileini, "CONF", "unpackMB").value_or("")));
    if (step == ArchiveStep::NoPath || step == ArchiveStep::BadPath) txtPathToArch_->setFocus();
}

std::optional<std::string> ArchDbWindow::chooseArchive() {
    QFileDialog dialog(this, framework::qText("Архивирование БД"));
    // Qt's own dialog is requested because a native one may ignore the label texts set below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The filter lists the first volume of a split zip, `.zip.001`, but not the later ones. No
    // file mode is set, so Qt's default also accepts a name that does not exist yet, which a new
    // archive needs.
    dialog.setNameFilter(framework::qText("Архіви (*.zip *.zip.001 *.rar)"));
    dialog.setLabelText(QFileDialog::FileName, framework::qText("Имя архива: "));
    dialog.setLabelText(QFileDialog::Accept, framework::qText("Выбрать"));
    // The empty check protects `front()` below, which needs at least one element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return framework::utf8(dialog.selectedFiles().front());
}

}  // namespace pelt::schema::maintenance::ui

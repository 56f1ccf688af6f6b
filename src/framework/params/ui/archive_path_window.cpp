/*
 * Lays out a folder line with a browse, an action and an exit button, and leaves the action to the
 * derived window. The browse button runs chooseFolder and puts its outcome into the line through
 * folderTextAfterChoice. The folder is kept in the line edit alone, so typing, choosing and
 * setFolderText all change what folderText returns.
 */
#include "framework/params/ui/archive_path_window.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "framework/base/ui/qt_text.h"

namespace pelt::framework::params {

ArchivePathWindow::ArchivePathWindow(const ArchivePathCaptions& captions, QWidget* parent) : QWidget(parent) {
    setWindowTitle(qText(captions.window));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(qText(captions.label), this), 0, 0, 1, 3);
    txtPath_ = new QLineEdit(qText(captions.startPath), this);
    txtPath_->setObjectName("txtPath");
    auto* cmdCheck = new QPushButton(QStringLiteral("..."), this);
    cmdCheck->setObjectName("cmdCheck");
    auto* cmdDo = new QPushButton(qText(captions.action), this);
    cmdDo->setObjectName("cmdDo");
    auto* cmdExit = new QPushButton(qText(captions.exit), this);
    cmdExit->setObjectName("cmdExit");
    grid->addWidget(txtPath_, 1, 0, 1, 2);
    grid->addWidget(cmdCheck, 1, 2);
    grid->addWidget(cmdDo, 2, 0);
    grid->addWidget(cmdExit, 2, 1, 1, 2);
    connect(cmdCheck, &QPushButton::clicked, this, &ArchivePathWindow::chooseFolderClicked);
    // The lambda calls the virtual at click time, when the derived window's runAction is in place.
    connect(cmdDo, &QPushButton::clicked, this, [this] { runAction(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    setMinimumWidth(420);
}

std::string ArchivePathWindow::folderText() const { return utf8(txtPath_->text()); }

void ArchivePathWindow::setFolderText(const std::string& text) { txtPath_->setText(qText(text)); }

void ArchivePathWindow::chooseFolderClicked() {
    // The prompt passed is the default one; a derived window changes it by overriding
    // chooseFolder.
    setFolderText(folderTextAfterChoice(folderText(), chooseFolder({})));
}

std::optional<std::string> ArchivePathWindow::chooseFolder(const FolderPrompt& prompt) {
    QFileDialog dialog(this, qText(prompt.title), qText(prompt.startAt));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The label is set on Qt's own dialog; a native one need not show it.
    dialog.setLabelText(QFileDialog::LookIn, qText(prompt.prompt));
    // An accepted dialog with nothing selected counts as Cancel, which also keeps front() off an
    // empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return utf8(dialog.selectedFiles().front());
}

}  // namespace pelt::framework::params

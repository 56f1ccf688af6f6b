/*
 * The dialog holds a template path and one check box, and its buttons pass their current state to
 * the engine's functions for running, testing and editing. The start values come from dialogStart,
 * which weighs the caller's arguments with the settings file, and a newly chosen template is
 * remembered for later. showReportDialog is the way in: it installs the Qt hooks before any widget
 * is made and blocks until the dialog closes.
 */
#include "lotrix/ui/report_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "lotrix/engine/core/host_hooks.h"
#include "lotrix/engine/core/library_settings.h"
#include "lotrix/engine/core/report_dialog_logic.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "lotrix/engine/core/version.h"
#include "lotrix/ui/qt_hooks.h"
#include "lotrix/ui/qt_text.h"

namespace lotrix::ui {
namespace {

QStringList nameFilters() {
    QStringList filters;
    // The patterns are separated by ";" in the table, but Qt expects spaces inside the brackets:
    // "*.a;*.b" becomes "*.a *.b". Both arguments go in with one arg call, so a "%" sequence in a
    // label is not taken for a placeholder.
    for (const TemplateFilter& filter : kTemplateFilters)
        filters << QStringLiteral("%1 (%2)").arg(toQString(filter.label),
                                                 toQString(filter.patterns).replace(';', ' '));
    return filters;
}

QPushButton* addButton(QDialogButtonBox* box, const char* text, void (ReportDialog::*slot)(),
                       ReportDialog* dialog) {
    // The action role does not close the dialog, so it stays open after a run and another can
    // follow.
    QPushButton* button = box->addButton(QString::fromUtf8(text), QDialogButtonBox::ActionRole);
    QObject::connect(button, &QPushButton::clicked, dialog, slot);
    return button;
}

}  // namespace

ReportDialog::ReportDialog(const QString& templatePath, int flags, QWidget* parent)
    : QDialog(parent),
      path_(new QLineEdit(this)),
      inTemplateFolder_(new QCheckBox(QStringLiteral("Работа в папке шаблона"), this)) {
    setWindowTitle(QStringLiteral("Вывод отчета"));
    const DialogStart start = dialogStart(templatePath.toStdString(), flags, librarySettingsFile());
    path_->setText(toQString(start.templatePath));
    inTemplateFolder_->setChecked(start.workInTemplateFolder);

    auto* choose = new QToolButton(this);
    choose->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    choose->setToolTip(QStringLiteral("Вибрати шаблон"));
    connect(choose, &QToolButton::clicked, this, &ReportDialog::chooseTemplate);

    auto* info = new QToolButton(this);
    info->setText(QStringLiteral("?"));
    info->setPopupMode(QToolButton::InstantPopup);
    // setMenu does not take ownership, so the menu gets the tool button as its parent and is
    // deleted with it.
    auto* menu = new QMenu(info);
    menu->addAction(QStringLiteral("Справка"), this, &ReportDialog::showHelp);
    menu->addAction(QStringLiteral("&O Программе..."), this, &ReportDialog::showAbout);
    info->setMenu(menu);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(path_, 1);
    pathRow->addWidget(choose);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* run = addButton(buttons, "&Выполнить", &ReportDialog::runTemplate, this);
    run->setDefault(true);
    addButton(buttons, "&Тест", &ReportDialog::testTemplate, this);
    addButton(buttons, "&Шаблон", &ReportDialog::editTemplate, this);
    QPushButton* close = buttons->addButton(QStringLiteral("&Закрыть"), QDialogButtonBox::RejectRole);
    // The box's own rejected signal is connected to nothing; this connection is what makes the
    // button close the dialog.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(inTemplateFolder_, 1);
    bottomRow->addWidget(info);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Для отчета будет использован шаблон"), this));
    layout->addLayout(pathRow);
    layout->addLayout(bottomRow);
    layout->addWidget(buttons);
    setMinimumWidth(480);
}

QString ReportDialog::templatePath() const { return path_->text(); }

bool ReportDialog::workInTemplateFolder() const { return inTemplateFolder_->isChecked(); }

void ReportDialog::runTemplate() {
    // Of the run flags only the working folder is passed, as the check box stands now; the
    // constructor's flags count only through its first state. The empty last argument means no
    // connection text.
    GenerateFromTemplate(templatePath().toStdString(), workInTemplateFolder() ? kWorkInTemplateFolder : 0,
                         {});
}

void ReportDialog::testTemplate() { RunTemplateTest(templatePath().toStdString()); }

void ReportDialog::editTemplate() {
    // The qualified name is needed, because the member of the same name hides the engine's
    // function here. No, Cancel and closing the question all count as a refusal.
    lotrix::editTemplate(templatePath().toStdString(), [this] {
        return QMessageBox::question(this, toQString(libraryName()), toQString(kCreateTemplateQuestion),
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) ==
               QMessageBox::Yes;
    });
}

void ReportDialog::chooseTemplate() {
    QFileDialog choice(this, QString(), toQString(savedTemplateFolder()));
    // Any file name is accepted, even of a file that does not exist yet, so a template still to be
    // created can be named.
    choice.setFileMode(QFileDialog::AnyFile);
    choice.setAcceptMode(QFileDialog::AcceptOpen);
    choice.setNameFilters(nameFilters());
    if (choice.exec() != QDialog::Accepted || choice.selectedFiles().isEmpty()) return;
    const QString path = choice.selectedFiles().constFirst();
    // The path is set before it is saved, so the choice holds for this dialog even when the
    // settings file cannot be written.
    path_->setText(path);
    if (!rememberTemplateChoice(path.toStdString()))
        showMessage("Не вдалося зберегти вибір шаблону в " + librarySettingsFile().string());
}

void ReportDialog::showHelp() {
    const std::string page = helpPage().string();
    if (!openDocument(page)) showMessage("Не вдалося відкрити сторінку довідки " + page);
}

void ReportDialog::showAbout() { showMessage(aboutCaption(), aboutText()); }

void ReportDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show event can come more than once, but the choice is offered at the first one at most; a
    // dialog that opens with a path uses up the offer too.
    if (choiceOffered_) return;
    choiceOffered_ = true;
    // The zero timer puts the file dialog off until control is back in the event loop, so this
    // dialog's show is finished first. With this as its context, the call is dropped if the dialog
    // is gone by then.
    if (templatePath().isEmpty()) QTimer::singleShot(0, this, &ReportDialog::chooseTemplate);
}

bool showReportDialog(std::string_view templatePath, int flags) {
    // The check comes before the dialog is constructed, because Qt aborts when a widget is made
    // without a QApplication.
    if (!installQtHooks()) {
        showMessage("Діалог виводу звіту відкривається лише у вікні програми");
        return false;
    }
    ReportDialog dialog(toQString(templatePath), flags, QApplication::activeWindow());
    dialog.exec();
    return true;
}

}  // namespace lotrix::ui

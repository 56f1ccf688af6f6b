/*
 * Lets the user pick one programme group in a modal dialog and returns its code as text.
 * runProgrammeGroupPicker fills the dialog from the KPK book and waits in exec; the save button
 * stores the text shown in chosen_, which chosen then hands out.
 */
#include "framework/params/ui/programme_group_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "framework/base/ui/qt_text.h"
#include "framework/params/programme_groups.h"
#include "framework/params/report_books.h"

namespace pelt::framework::params {

ProgrammeGroupDialog::ProgrammeGroupDialog(const std::vector<std::string>& groups, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Оберіть КПК"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("КПК"), this));
    groups_ = new QComboBox(this);
    groups_->setObjectName("cboKpk");
    for (const auto& group : groups) groups_->addItem(qText(group));
    layout->addWidget(groups_, 1);

    auto* save = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QString(), this);
    save->setObjectName("cmdSave");
    auto* cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    cancel->setObjectName("cmdCancel");
    layout->addWidget(save);
    layout->addWidget(cancel);
    connect(save, &QPushButton::clicked, this, [this] {
        // Set before accept and nowhere else, so Cancel or closing the window leaves chosen_
        // empty.
        chosen_ = utf8(groups_->currentText());
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::string runProgrammeGroupPicker(QWidget* parent) {
    // When the books cannot be read, the empty text passed last stands for no choice.
    return withCurrentBooks(
        [&](ReportBooks& books) {
            ProgrammeGroupDialog dialog(programmeGroups(books.kpk()), parent);
            dialog.exec();
            // The lambda returns a copy, as chosen refers to a member of the dialog that dies
            // here.
            return dialog.chosen();
        },
        std::string());
}

}  // namespace pelt::framework::params

/*
 * Shows one row picker as a modal dialog over a PickerSession. runRowPicker builds the lists from
 * the current books, runs the dialog and returns its result. Combo box changes go to the session
 * at once, and the confirm button asks the session whether the dialog may close.
 */
#include "framework/params/ui/row_picker_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "framework/base/ui/qt_text.h"
#include "framework/params/org_settings.h"
#include "framework/params/report_books.h"
#include "framework/params/ui/list_combo.h"

namespace pelt::framework::params {
namespace {

QComboBox* addList(QGridLayout& grid, std::string_view label, const ListEntries& entries,
                   std::string_view value, const char* name, QWidget* parent) {
    // Read before anything is added, since the label would raise the count and the combo box must
    // share its row.
    const int row = grid.rowCount();
    if (!label.empty()) grid.addWidget(new QLabel(qText(label), parent), row, 0);
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setMinimumWidth(420);
    fillCombo(*combo, entries, value);
    grid.addWidget(combo, row, 1, 1, 2);
    return combo;
}

}  // namespace

RowPickerDialog::RowPickerDialog(PickerSession session, QWidget* parent)
    : QDialog(parent), session_(std::move(session)) {
    const auto& decl = session_.decl();
    setWindowTitle(qText(decl.caption));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    auto* grid = new QGridLayout(this);
    const auto& lists = session_.lists();
    // Goes by hasCodeList, not by the label: picker "i" has a code list with an empty label.
    if (decl.hasCodeList) {
        codes_ = addList(*grid, decl.codeLabel, lists.codes, result().zachtoKey, "cboCode", this);
        // Connected after addList has filled the box: Qt selects the first item while filling, and
        // the session would take that as the user's choice.
        connect(codes_, &QComboBox::currentIndexChanged, this, [this](int i) { session_.chooseCode(i); });
    }
    if (!decl.kpkLabel.empty()) {
        auto* kpks = addList(*grid, decl.kpkLabel, lists.kpks, result().kpk, "cboKpk", this);
        connect(kpks, &QComboBox::currentIndexChanged, this, [this](int i) { session_.chooseKpk(i); });
    }
    auto* confirm = new QPushButton(qText(decl.confirmCaption), this);
    confirm->setObjectName("cmdConfirm");
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName("cmdCancel");
    const int row = grid->rowCount();
    grid->addWidget(confirm, row, 1);
    grid->addWidget(cancel, row, 2);
    connect(confirm, &QPushButton::clicked, this, &RowPickerDialog::confirmClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void RowPickerDialog::confirmClicked() {
    if (session_.confirm()) {
        accept();
    } else if (codes_ != nullptr) {
        // The session refuses when a code is still to be chosen, so the focus goes to that list.
        codes_->setFocus();
    }
}

PickerResult runRowPicker(PickerKind kind, std::string_view rowColumn, std::string kpk, QWidget* parent) {
    PickerResult unread;
    // Copied before the lambda moves kpk away, so unreadable books give the caller's KPK back
    // unconfirmed.
    unread.kpk = kpk;
    return withCurrentBooks(
        [&](ReportBooks& books) {
            auto lists = pickerLists(kind, books.zachto(), books.kpk(), rowColumn,
                                     OrgSettings::fromAppState().codeSet);
            RowPickerDialog dialog(PickerSession(kind, std::move(lists), std::move(kpk)), parent);
            dialog.exec();
            return dialog.result();
        },
        std::move(unread));
}

}  // namespace pelt::framework::params

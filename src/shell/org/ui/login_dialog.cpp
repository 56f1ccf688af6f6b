/*
 * Shows the organisations of the system database and lets the user pick one. The constructor opens
 * the database and fills the list; ok passes the selection to login_ok and turns its result into
 * closing or staying open, while reject closes only after a confirmation. runLogin runs the window
 * and turns an exception into a message and false.
 */
#include "shell/org/ui/login_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/db/container.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"
#include "shell/org/ui/org_list_view.h"
#include "shell/org/ui/window_frame.h"

namespace pelt::shell {

LoginDialog::LoginDialog(LoginMode mode, std::function<void()> closeOthers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      mode_(mode),
      closeOthers_(std::move(closeOthers)),
      system_(std::make_unique<db::Container>(appState().DB_SYS_PATH / kSystemDatabase)) {
    setObjectName("login");
    setWindowTitle(QStringLiteral("Вибір організації"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("З даними якої організації ви бажаете працювати?"), this));
    auto* list = new QListView(this);
    list->setMinimumSize(420, 300);
    layout->addWidget(list);
    layout->addWidget(new QLabel(qText(kSearchHint), this));

    auto* buttons = new QHBoxLayout;
    auto* okButton =
        pictureButton(this, "cmdOk", QStyle::SP_DialogOkButton, QStringLiteral("Вход в программу"));
    auto* cancelButton =
        pictureButton(this, "cmdCancel", QStyle::SP_DialogCancelButton, QStringLiteral("Отмена"));
    okButton->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);

    view_ = new OrgListView(this, list);
    view_->setList(openLoginList(*system_, mode_));
    connect(okButton, &QPushButton::clicked, this, &LoginDialog::ok);
    // Escape reaches the same override through QDialog, so both ways out ask for confirmation.
    connect(cancelButton, &QPushButton::clicked, this, &LoginDialog::reject);
    connect(list, &QListView::doubleClicked, this, &LoginDialog::ok);
    list->setFocus();
}

// Defined here because the header only declares db::Container, and unique_ptr needs the complete
// type to delete it.
LoginDialog::~LoginDialog() = default;

void LoginDialog::ok() {
    // Ignored while a search runs, since the selection is not settled until it ends.
    if (view_->searching()) return;
    try {
        switch (login_ok(*system_, mode_, view_->list(), closeOthers_)) {
            case LoginResult::StayOpen:
                findChild<QListView*>("lst")->setFocus();
                return;
            case LoginResult::Declined:
                // Uses done, because reject would ask the leaving question of login_cancel as
                // well.
                done(Rejected);
                return;
            case LoginResult::Chosen:
                done(Accepted);
                return;
        }
    } catch (const std::exception& e) {
        // The exception must not pass from a slot into Qt's event loop; after the message the
        // window is still open.
        messages().show(MessageIcon::Stop, kLoginTitle, e.what());
    }
}

void LoginDialog::reject() {
    if (!view_->searching() && login_cancel()) done(Rejected);
}

bool runLogin(int mode, QWidget* parent, std::function<void()> closeOthers) {
    try {
        // Any mode other than 0 counts as a change of organisation.
        LoginDialog dialog(mode == 0 ? LoginMode::StartUp : LoginMode::Change, std::move(closeOthers),
                           parent);
        return dialog.exec() == QDialog::Accepted;
    } catch (const std::exception& e) {
        messages().show(MessageIcon::Stop, kLoginTitle, e.what());
        return false;
    }
}

}  // namespace pelt::shell

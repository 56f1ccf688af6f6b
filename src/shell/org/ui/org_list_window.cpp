/*
 * Shows the organisations of the system database and opens a card for the chosen one. The rows are
 * read by reload, once from the constructor and again whenever a card opened here is destroyed, so
 * that edits made in it reach the list. OrgListView holds the selection and runs the searches, and
 * the window refuses to close while one is running.
 */
#include "shell/org/ui/org_list_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/container.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"
#include "shell/org/org_card.h"
#include "shell/org/org_choice.h"
#include "shell/org/ui/org_card_window.h"
#include "shell/org/ui/org_list_view.h"
#include "shell/org/ui/window_frame.h"

namespace pelt::shell {

OrgListWindow::OrgListWindow(ShowWindow showWindow, menu::ToolbarController* toolbars, QWidget* parent)
    : vqform(parent, Creation::Bare), showWindow_(std::move(showWindow)), toolbars_(toolbars) {
    setObjectName(kOrgListWindowName);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(
        QStringLiteral("Справочник организаций (выбор организации для просмотра или редактирования даннх)"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Выберете организацию"), this));
    auto* list = new QListView(this);
    list->setMinimumSize(420, 300);
    layout->addWidget(list, 1);
    layout->addWidget(new QLabel(qText(kSearchHint), this));
    auto* buttons = new QHBoxLayout;
    auto* show = textButton(this, "cmdShow", QStringLiteral("Показать"),
                            QStringLiteral("Просмотр или редактирование информации выбранной организации"));
    auto* cancel =
        textButton(this, "cmdCancel", QStringLiteral("Отмена"), QStringLiteral("Отмена т.е. выход :-)"));
    buttons->addStretch();
    buttons->addWidget(show);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // The layout has to be in place by now, as the view adds its wait label to it; reload and
    // selectKey below work through view_.
    view_ = new OrgListView(this, list);
    connect(show, &QPushButton::clicked, this, &OrgListWindow::showCard);
    connect(list, &QListView::doubleClicked, this, &OrgListWindow::showCard);
    connect(cancel, &QPushButton::clicked, this, &OrgListWindow::release);

    reload();
    view_->selectKey(appState().CURRENT_ORG);
    list->setFocus();
}

void OrgListWindow::reload() {
    try {
        db::Container system(appState().DB_SYS_PATH / kSystemDatabase, db::OpenMode::ReadOnly);
        // The rows are read in full before setRows is called, so when the read fails the list
        // keeps the rows it had.
        view_->setRows(orgBookRows(system, listOrderGrouped(appState().lcfileini)));
    } catch (const std::exception& e) {
        messages().show(MessageIcon::Stop, kOrgBookTitle, e.what());
    }
}

// A search processes events as it goes, so a close request can arrive in its middle. With
// WA_DeleteOnClose an accepted close means the deletion of this window together with the view that
// is searching.
void OrgListWindow::closeEvent(QCloseEvent* event) {
    if (view_->searching())
        event->ignore();
    else
        vqform::closeEvent(event);
}

void OrgListWindow::showCard() {
    const auto key = selectedOrgOrWarn(view_->list(), kOrgBookTitle);
    if (!key) {
        // OrgListView gave the list this object name in its constructor.
        findChild<QListView*>("lst")->setFocus();
        return;
    }
    QWidget* card = createOrgCardWindow(*key, nullptr, toolbars_);
    // The failure has been reported already, so nothing is shown here.
    if (card == nullptr) return;
    // With this window as the receiver, Qt drops the connection if the list goes first; a card may
    // therefore outlive it.
    connect(card, &QObject::destroyed, this, &OrgListWindow::reload);
    if (showWindow_)
        showWindow_(card);
    else
        card->show();
}

QWidget* createOrgListWindow(QWidget* parent, ShowWindow showWindow, menu::ToolbarController* toolbars) {
    return new OrgListWindow(std::move(showWindow), toolbars, parent);
}

}  // namespace pelt::shell

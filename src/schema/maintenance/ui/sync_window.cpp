/*
 * Lists the reports that can be synchronised and runs the synchronisation for the selected ones.
 * The entries come from the system database, while the changes are made through the report
 * database, which the window keeps open for its lifetime.
 */
#include "schema/maintenance/ui/sync_window.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "platform/db/db_error.h"
#include "schema/maintenance/ui/report_database.h"
#include "shell/core/messages.h"

namespace pelt::schema::maintenance::ui {

SyncVuzZachtoWindow::SyncVuzZachtoWindow(std::unique_ptr<db::Container> report,
                                         std::vector<SyncEntry> entries, QWidget* parent)
    : vqform(parent), report_(std::move(report)), entries_(std::move(entries)) {
    setObjectName(QStringLiteral("sync_vuz_zachto"));
    setWindowTitle(QStringLiteral("Синхронизация отчетов с справочником zachto"));
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // List row n stands for `entries_[n]`; the click handler relies on this, so the list must not
    // be sorted or filtered apart from the vector.
    for (const SyncEntry& entry : entries_) list_->addItem(framework::qText(entry.title));
    layout->addWidget(list_, 1);
    sync_ = new QPushButton(QStringLiteral("Синхронизировать"), this);
    layout->addWidget(sync_);
    connect(sync_, &QPushButton::clicked, this, [this] {
        std::vector<SyncEntry> selected;
        for (int row = 0; row < list_->count(); ++row)
            if (list_->item(row)->isSelected()) selected.push_back(entries_[static_cast<std::size_t>(row)]);
        try {
            // An empty selection is passed on as well. Success shows no message from here, only a
            // DbError does.
            synczachtoandrep(*report_, selected);
        } catch (const db::DbError& error) {
            shell::messages().show(shell::MessageIcon::Stop, "Синхронизация", error.what());
        }
    });
}

framework::vqform* openSyncVuzZachto(QWidget* parent) {
    // The system database is needed just to read the entries and closes on return. Opening it
    // first means that its failure ends the attempt with a single message.
    auto system = openSystemDatabase();
    if (!system) return nullptr;
    auto report = openReportDatabase();
    if (!report) return nullptr;
    return new SyncVuzZachtoWindow(std::move(report), syncEntries(*system), parent);
}

}  // namespace pelt::schema::maintenance::ui

#pragma once
// sync_vuz_zachto: the catalogued reports whose rows come from the row book, several selectable, and
// the button that brings the chosen report tables into line with zachto.
#include <memory>
#include <vector>

#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"
#include "schema/maintenance/zachto_sync.h"

class QListWidget;
class QPushButton;

namespace pelt::schema::maintenance::ui {

class SyncVuzZachtoWindow : public framework::vqform {
    Q_OBJECT
public:
    SyncVuzZachtoWindow(std::unique_ptr<db::Container> report, std::vector<SyncEntry> entries,
                        QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }
    QPushButton* syncButton() const { return sync_; }

private:
    std::unique_ptr<db::Container> report_;
    std::vector<SyncEntry> entries_;
    QListWidget* list_;
    QPushButton* sync_;
};

// The window over the current organisation's databases; null (after telling why) when they cannot open.
framework::vqform* openSyncVuzZachto(QWidget* parent = nullptr);

}  // namespace pelt::schema::maintenance::ui

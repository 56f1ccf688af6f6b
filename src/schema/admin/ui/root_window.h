#pragma once
// The administrator window root: the list of its items, each run by a double click, and the way in from
// the menu behind the dangerous-mode access code. The unattended run needs no window (runUnattended).
#include <functional>
#include <optional>

#include "framework/base/ui/vq_form.h"
#include "schema/admin/admin_items.h"
#include "schema/admin/ui/metadata_host.h"
#include "shell/config/access_codes.h"

class QListWidget;
class QListWidgetItem;

namespace pelt::schema::admin::ui {

// The operations with this folder's and the reference books' windows filled in where the caller left
// them unset; the windows open through `show`.
AdminOperations withOwnWindows(AdminOperations ops, const ShowWindow& show);

class RootWindow : public framework::vqform {
    Q_OBJECT
public:
    // `context` gives the import context of the current organisation at the time an item runs.
    RootWindow(AdminOperations ops, std::function<imports::ImportContext()> context,
               QWidget* parent = nullptr);

    QListWidget* lst() const { return lst_; }
    // The action code of the selected row, nullopt when none is selected.
    std::optional<AdminAction> value() const;
    // Runs the selected row's operation; false when nothing ran.
    bool runSelected();
    // Enables every row whose operation can run now and gives the others their reason as a tip.
    void refreshItems();

private:
    AdminOperations ops_;
    std::function<imports::ImportContext()> context_;
    QListWidget* lst_;
};

// The context of the current organisation with an input box over `parent`.
imports::ImportContext interactiveContext(QWidget* parent);

// The menu bar "НЕБЕЗПЕЧНИЙ РЕЖИМ": root_key, then root with an empty folder when the code is right.
// Gives the window, already shown through `show`, or null when the code was wrong or cancelled.
RootWindow* enterAdministratorMode(const shell::config::AccessCodeStore& store, const AdminOperations& ops,
                                   const ShowWindow& show, QWidget* parent);

}  // namespace pelt::schema::admin::ui

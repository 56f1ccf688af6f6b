#pragma once
// Registers the VAT declaration's window sets: the declarations (nds), their row book (nds_spr) and
// annex 5 (nal5).
#include <memory>
#include <utility>

#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "reports/tax/ui/tax_pages.h"
#include "shell/core/messages.h"

namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerVatForms(FormRegistry& forms, MainWindow& window);

// What the tax window sets take from the running program and the current organisation.
reports::tax::ui::TaxHooks taxHooks(MainWindow& window);
// The current organisation's report database.
std::shared_ptr<db::Container> reportDatabase();

// Opens a window set; a report database it cannot open is told in one message.
template <class Open>
QWidget* opened(Open open) {
    try {
        return open();
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    }
    return nullptr;
}

}  // namespace pelt::app

#include "app/annual_forms.h"

#include <array>
#include <memory>

#include "app/form_registry.h"
#include "app/main_window.h"
#include "framework/rowbook/ui/row_book_window.h"
#include "platform/db/db_error.h"
#include "schema/report_schema.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::app {

namespace {

using framework::rowbook::RowBookDecl;

constexpr std::array<RowBookDecl, 5> kRowBooks{{
    {"d_14y_spr", "Справочник - форма №5"},
    {"d_15y_spr", "Справочник - форма №6"},
    {"d_22y_spr", "Справочник - форма №9"},
    {"d_26y_n_spr", "Довідник - форма №14"},
    {"d_2y_spr", "Справочник - форма №15"},
}};

// The book the annual windows read: the one of the report database under PATH_MAIN_DB.
QWidget* openRowBook(const RowBookDecl& book, MainWindow& window) {
    try {
        const db::TableDecl* decl = schema::reportSchema().find(book.table);
        if (decl == nullptr) throw db::DbError("Таблицю " + std::string(book.table) + " не оголошено");
        auto reports =
            std::make_shared<db::Container>(shell::reportDatabaseOf(shell::appState().PATH_MAIN_DB));
        auto* editor = new framework::rowbook::RowBookWindow(std::move(reports), *decl, book);
        editor->setToolbars(&window.toolbars());
        return editor;
    } catch (const db::DbError& error) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", error.what());
        return nullptr;
    }
}

}  // namespace

void registerAnnualForms(FormRegistry& forms, MainWindow& window) {
    for (const RowBookDecl& book : kRowBooks)
        forms.registerForm(std::string(book.table),
                           [&book, &window](const auto&, QWidget*) { return openRowBook(book, window); });
}

}  // namespace pelt::app

/*
 * Looks up the schema declaration of a row book's table, opens the report database of the data
 * folder, and gives both to a new editor window that borrows the main window's toolbars.
 */
#include "app/row_book_opener.h"

#include <memory>
#include <string>

#include "app/main_window.h"
#include "framework/rowbook/ui/row_book_window.h"
#include "platform/db/db_error.h"
#include "schema/report_schema.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::app {

QWidget* openRowBook(const framework::rowbook::RowBookDecl& book, const std::filesystem::path& dataFolder,
                     MainWindow& window) {
    try {
        const db::TableDecl* decl = schema::reportSchema().find(book.table);
        // Thrown as a DbError so that an undeclared table ends in the same message and nullptr as
        // a database failure.
        if (decl == nullptr) throw db::DbError("Таблицю " + std::string(book.table) + " не оголошено");
        auto reports = std::make_shared<db::Container>(shell::reportDatabaseOf(dataFolder));
        auto* editor = new framework::rowbook::RowBookWindow(std::move(reports), *decl, book);
        editor->setToolbars(&window.toolbars());
        return editor;
    } catch (const db::DbError& error) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", error.what());
        return nullptr;
    }
}

}  // namespace pelt::app

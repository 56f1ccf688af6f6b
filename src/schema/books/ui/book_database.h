#pragma once
// The databases of the current organisation that the reference-book windows open for themselves.
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/table.h"

class QWidget;

namespace pelt::schema::books::ui {

// A window's own connections with the tables it opened; the tables go before the connections.
struct OpenedBooks {
    std::vector<std::unique_ptr<db::Container>> containers;
    std::vector<std::unique_ptr<db::Table>> tables;
    db::Table& operator[](std::size_t index) const { return *tables[index]; }
    // Appends the other set's tables after these, with their connections.
    void take(OpenedBooks&& other);
};

enum class BookDatabase { Report, System };

// A table to open: by its declaration, or as stored when it has columns the declaration does not name.
struct BookTable {
    std::string name;
    db::TableDecl (*decl)() = nullptr;
};

// Opens the tables of the current organisation's report or system database; on a missing file or
// table it tells the user why and gives nullopt.
std::optional<OpenedBooks> openBooks(BookDatabase database, const std::vector<BookTable>& tables);

}  // namespace pelt::schema::books::ui

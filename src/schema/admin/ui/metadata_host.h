#pragma once
// What the metadata windows share: their own connection to the system database with the editor's
// tables, a grid over one of them, and the way a window opens another beside itself.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/db/container.h"
#include "schema/admin/report_metadata.h"
#include "schema/books/ui/book_grid_model.h"

class QLineEdit;
class QTableView;
class QWidget;

namespace pelt::schema::admin::ui {

// Places a window the editor opens; without one it opens as a window of its own.
using ShowWindow = std::function<void(QWidget* window)>;
void showBeside(const ShowWindow& show, QWidget* window);

// A window's own connection and the editor over it; the editor goes before the connection.
struct MetadataSession {
    std::unique_ptr<db::Container> container;
    std::unique_ptr<ReportMetadata> metadata;
};

// The current installation's system database; on a missing file or table it says why and gives nullopt.
std::optional<MetadataSession> openMetadata();
// The session over a database already open elsewhere (tests, a second window on one file).
MetadataSession openMetadata(const std::filesystem::path& systemDatabase);

// A grid view over a model, one row selected at a time.
QTableView* metadataGrid(books::ui::BookGridModel* model, QWidget* parent);
// The record of the current grid row, or nullptr.
const db::Record* currentRecord(const QTableView* grid, const books::ui::BookGridModel* model);

// An entry box for a number of up to four digits, and its value (0 when empty).
QLineEdit* numberBox(QWidget* parent);
std::int64_t numberIn(const QLineEdit* box);

// After an add button: shows the refusal under `title`, or reloads the list, proposes the table's next
// number and puts the cursor into `focus`. True when the row was stored.
bool afterAdd(std::string_view title, const std::optional<std::string>& refusal,
              books::ui::BookGridModel* model, const db::Table& table, QLineEdit* number, QWidget* focus);

}  // namespace pelt::schema::admin::ui

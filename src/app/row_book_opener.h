#pragma once
// The row-book editor over a book of the report database in a data folder.
#include <filesystem>

#include "framework/rowbook/row_book.h"

class QWidget;

namespace pelt::app {

class MainWindow;

// A book the schema does not declare, or a database that does not open, is shown and gives nullptr.
QWidget* openRowBook(const framework::rowbook::RowBookDecl& book, const std::filesystem::path& dataFolder,
                     MainWindow& window);

}  // namespace pelt::app

#pragma once
// Registers the self-supporting institutions' statement windows (Forms 2, 2-m, 1-m, 3, 4 and annex 6) and the
// editors of their row books.
namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerSelfSupportingForms(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app

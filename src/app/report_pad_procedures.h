#pragma once
// The procedures of the report pads' own bars: the report still being developed, and the energy pad's
// reference book and report, which go live once the energy windows are registered.
namespace pelt::app {

class CommandHandler;
class FormRegistry;
class MainWindow;

void registerReportPadProcedures(FormRegistry& forms, CommandHandler& commands, MainWindow& window);

}  // namespace pelt::app

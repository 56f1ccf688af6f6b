#pragma once
// Registers the branch report launcher and the branch report windows it opens (the labour report).
namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerBranchForms(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app

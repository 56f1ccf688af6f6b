#pragma once
// Registers the balance windows: the launcher "bal_pre_form" and the balance Form 1 "balance2".
namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerBalanceForms(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app

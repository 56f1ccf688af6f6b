#pragma once
// Registers the balance windows: the launcher "bal_pre_form", the balance Form 1 "balance2" and the
// annual-statement annexes ("d_32y", "d_30").
namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerBalanceForms(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app

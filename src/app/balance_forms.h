#pragma once
// Registers the balance windows: the launcher "bal_pre_form", the balance Form 1 "balance2" and the
// annual-statement annexes ("d_32y", "d_30", "d_groshi_y", "d_232y", "d_akb_y").
namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerBalanceForms(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app

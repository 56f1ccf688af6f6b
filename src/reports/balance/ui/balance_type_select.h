#pragma once
// The kind choice "Выбор типа": "Бюджет" (1, chosen at the start) or "Хозрасчет" (2). OK shows the chosen
// number in a message and hands it back; "Отмена" or Esc hands back -1.
#include <QDialog>
#include <QRadioButton>

namespace pelt::reports::balance::ui {

class BalanceTypeSelect : public QDialog {
    Q_OBJECT

public:
    explicit BalanceTypeSelect(QWidget* parent = nullptr);

    QRadioButton& budget() { return *budget_; }
    QRadioButton& selfSupporting() { return *selfSupporting_; }
    // The chosen kind after OK, -1 otherwise.
    int choice() const { return choice_; }
    void confirm();

private:
    QRadioButton* budget_ = nullptr;
    QRadioButton* selfSupporting_ = nullptr;
    int choice_ = -1;
};

// Runs the dialog modally: 1, 2 or -1.
int bal_type_select(QWidget* parent);

}  // namespace pelt::reports::balance::ui

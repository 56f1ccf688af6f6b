#pragma once
// Two branch books: the cost groups "Довідник - Групи витрат" (a section and a name with "Добавить",
// the groups by section with name and row code edited in place) and the technical-economic indicators
// "Довідник техніко-економічних показників" (number, name and section with "Додати", every row in stored
// order, marked ones among them, every field edited in place). Both mark a row or restore it.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "reports/branch/ui/book_window_base.h"

namespace pelt::reports::branch::ui {

class CostGroupWindow : public BookWindowBase {
    Q_OBJECT

public:
    explicit CostGroupWindow(std::shared_ptr<db::Container> branch, QWidget* parent = nullptr);

    QComboBox& sectionList() { return *section_; }
    QLineEdit& nameBox() { return *name_; }
    void addRow() override;

private:
    QComboBox* section_;
    QLineEdit* name_;
};

// The cost kinds "Довідник - Види витрат": a group, name, row number and group flag with "Добавить", the
// kinds by row number with their printed number, bold flag and ten formulas edited in place, group rows
// painted.
class CostKindWindow : public BookWindowBase {
    Q_OBJECT

public:
    explicit CostKindWindow(std::shared_ptr<db::Container> branch, QWidget* parent = nullptr);

    QComboBox& groupList() { return *group_; }
    QLineEdit& nameBox() { return *name_; }
    QLineEdit& numberBox() { return *number_; }
    QCheckBox& groupFlag() { return *isGroup_; }
    void addRow() override;

private:
    db::Table groups_;
    QComboBox* group_;
    QLineEdit *name_, *number_;
    QCheckBox* isGroup_;
};

class IndicatorBookWindow : public BookWindowBase {
    Q_OBJECT

public:
    explicit IndicatorBookWindow(std::shared_ptr<db::Container> branch, QWidget* parent = nullptr);

    QLineEdit& numberBox() { return *number_; }
    QLineEdit& nameBox() { return *name_; }
    QComboBox& sectionList() { return *section_; }
    void addRow() override;

private:
    QLineEdit *number_, *name_;
    QComboBox* section_;
};

}  // namespace pelt::reports::branch::ui

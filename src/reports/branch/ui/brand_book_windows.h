#pragma once
// The books of the production analysis by coal brand: "Довідник марок вугілля" (number, code and name
// with "Додати", the brands in stored order, every cell edited in place) and "Марка продукції" (number
// and name with "Додати", the rows' 148 formulas on six pages whose number and name stay in view, one
// current row for all pages, and "Позначення для минулих років"). Both mark a row or restore it.
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "framework/rowbook/ui/column_pages.h"
#include "reports/branch/ui/book_window_base.h"

namespace pelt::reports::branch::ui {

class CoalBrandWindow : public BookWindowBase {
    Q_OBJECT

public:
    explicit CoalBrandWindow(std::shared_ptr<db::Container> branch, QWidget* parent = nullptr);

    QLineEdit& numberBox() { return *number_; }
    QLineEdit& codeBox() { return *code_; }
    QLineEdit& nameBox() { return *name_; }
    void addRow() override;

private:
    QLineEdit *number_, *code_, *name_;
};

class BrandBookWindow : public framework::vqform {
    Q_OBJECT

public:
    // `legend` opens the previous-years legend; throws db::DbError without the book.
    BrandBookWindow(std::shared_ptr<db::Container> branch, std::function<void()> legend,
                    QWidget* parent = nullptr);

    QLineEdit& numberBox() { return *number_; }
    QLineEdit& nameBox() { return *name_; }
    framework::rowbook::ColumnPages& pages() { return *pages_; }
    QPushButton& legendButton() { return *legend_; }
    void addRow();
    void toggleCurrentMark();

private:
    std::shared_ptr<db::Container> branch_;
    db::Table table_;
    QLineEdit *number_, *name_;
    framework::rowbook::ColumnPages* pages_ = nullptr;
    QPushButton* legend_ = nullptr;
};

}  // namespace pelt::reports::branch::ui

#pragma once
// "Заявка на выдачу налички" (form vudacha): one cash-withdrawal request on three pages, written back
// as each page or grid is left and when the window closes, with the checks, expense lines and print.
#include <map>
#include <memory>
#include <string>

#include "framework/base/ui/vq_form.h"
#include "reports/estimate/cash_request.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace pelt::reports::estimate::ui {

class RequestGridModel;

class RequestWindow : public framework::vqform {
    Q_OBJECT
public:
    RequestWindow(std::unique_ptr<RequestBooks> books, bool newrec, std::string key, text::Date date,
                  QWidget* parent = nullptr);
    ~RequestWindow() override;

    CashRequest& request() { return request_; }
    QTabWidget* pages() const { return pages_; }
    // The box of a page-1, page-2 or page-3 field ("p1:udk", "p2:god", "p3:z_g").
    QLineEdit* box(const std::string& name) const;
    QTableView* sectionOneGrid() const { return gridOne_; }
    QTableView* sectionTwoGrid() const { return gridTwo_; }
    QTableView* sectionThreeGrid() const { return gridThree_; }
    QTableView* expenseGrid() const { return gridExpenses_; }
    QPushButton* button(const QString& name) const;

    void checkSectionOne();
    void checkSectionThree();
    void addExpenseLine();
    void print();
    // "Применить": every page written back, then the window closes.
    void applyAndClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* pageOne();
    QWidget* pageTwo();
    QWidget* pageThree();
    QLineEdit* addBox(QWidget* page, const char* prefix, RequestBoxes& boxes, const std::string& field);
    QTableView* addGrid(QWidget* page, RequestGridModel* model);
    void leavePage(int index);
    void writeBack();

    std::unique_ptr<RequestBooks> books_;
    CashRequest request_;
    QTabWidget* pages_ = nullptr;
    int currentPage_ = 0;
    bool written_ = false;
    std::map<std::string, QLineEdit*> boxes_;
    RequestGridModel *modelOne_ = nullptr, *modelTwo_ = nullptr, *modelThree_ = nullptr,
                     *modelExpenses_ = nullptr;
    QTableView *gridOne_ = nullptr, *gridTwo_ = nullptr, *gridThree_ = nullptr, *gridExpenses_ = nullptr;
};

}  // namespace pelt::reports::estimate::ui

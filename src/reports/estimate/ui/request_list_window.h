#pragma once
// "Отчет" (form vudacha_head): the cash-withdrawal requests by date, with creation for a date, opening,
// deletion with all rows and the date filter.
#include <functional>
#include <memory>
#include <string>

#include "framework/base/ui/vq_form.h"
#include "reports/estimate/request_list.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace pelt::reports::estimate::ui {

class RequestListWindow : public framework::vqform {
    Q_OBJECT
public:
    // Opens the request window: the new-request flag, the request key and its date.
    using RequestOpener = std::function<void(bool newrec, const std::string& key, text::Date date)>;

    RequestListWindow(std::unique_ptr<RequestBooks> books, RequestOpener open, QWidget* parent = nullptr);
    ~RequestListWindow() override;

    QLineEdit* dateBox() const { return date_; }
    QListWidget* list() const { return list_; }
    QPushButton* button(const QString& name) const;

    void create();
    void edit();
    void remove();
    void refresh();
    void filter();
    void clearFilter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill(text::Date date);
    // The date typed, the empty date for an empty box; nullopt, after the message, for text that is no date.
    std::optional<text::Date> typedDate() const;
    std::string chosenKey() const;

    std::unique_ptr<RequestBooks> books_;
    RequestList requests_;
    RequestOpener open_;
    QLineEdit* date_;
    QListWidget* list_;
};

}  // namespace pelt::reports::estimate::ui

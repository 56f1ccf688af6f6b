#pragma once
// The list window of a window set of documents kept by period: "Создать" from "С" and "по" (and, where
// the documents carry one, a department group), the documents newest first, "Редактировать",
// "Обновить" and "Удалить". The window only collects the choice; its set does the work.
#include <QSpinBox>
#include <functional>
#include <optional>
#include <string>

#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/styled_controls.h"
#include "framework/base/ui/vq_form.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::tax::ui {

using framework::vqcommandbutton;
using framework::vqtextbox;

struct PeriodListDecl {
    std::string caption;
    bool group = false;  // the "Група відділу" box
    std::function<std::string(const db::Record& head)> line;
    std::string noStartDate;     // the refusal of "Создать" without a start date
    std::string deletedMessage;  // shown once a document is deleted; empty: none
};

// What the set does with the choice: create from the dates (false when the write was refused), show a
// document, show it before the delete question, delete it (false when refused).
struct PeriodListActions {
    std::function<bool(const text::Date& from, const text::Date& to)> create;
    std::function<void(std::int64_t recno)> edit;
    std::function<void(std::int64_t recno)> aboutToDelete = {};
    std::function<bool(const std::string& key)> remove;
};

class PeriodListWindow : public framework::vqform {
    Q_OBJECT
public:
    PeriodListWindow(PeriodListDecl decl, const db::Table& heads, PeriodListActions actions,
                     QWidget* parent = nullptr);
    void refresh();
    std::optional<std::string> chosen() const;
    // The buttons' work.
    void create();
    void edit();
    void remove();

    QSpinBox* spnGroup = nullptr;  // null without a group
    vqtextbox* txtFrom = nullptr;
    vqtextbox* txtTo = nullptr;
    vqcommandbutton* cmdCreate = nullptr;
    framework::vqlistbox* lstRepList = nullptr;
    vqcommandbutton* cmdEdit = nullptr;
    vqcommandbutton* cmdRefresh = nullptr;
    vqcommandbutton* cmdDel = nullptr;

private:
    std::optional<db::Record> chosenHead() const;

    PeriodListDecl decl_;
    const db::Table& heads_;
    PeriodListActions actions_;
};

}  // namespace pelt::reports::tax::ui

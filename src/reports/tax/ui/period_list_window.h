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

namespace pelt::reports::tax::ui {

using framework::vqcommandbutton;
using framework::vqtextbox;

struct PeriodListDecl {
    std::string caption;
    bool group = false;  // the "Група відділу" box
    std::function<std::string(const db::Record& head)> line;
};

class PeriodListWindow : public framework::vqform {
    Q_OBJECT
public:
    PeriodListWindow(PeriodListDecl decl, const db::Table& heads, QWidget* parent = nullptr);
    void refresh();
    std::optional<std::string> chosen() const;

    QSpinBox* spnGroup = nullptr;  // null without a group
    vqtextbox* txtFrom = nullptr;
    vqtextbox* txtTo = nullptr;
    vqcommandbutton* cmdCreate = nullptr;
    framework::vqlistbox* lstRepList = nullptr;
    vqcommandbutton* cmdEdit = nullptr;
    vqcommandbutton* cmdRefresh = nullptr;
    vqcommandbutton* cmdDel = nullptr;

private:
    PeriodListDecl decl_;
    const db::Table& heads_;
};

}  // namespace pelt::reports::tax::ui

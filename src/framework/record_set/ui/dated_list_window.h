#pragma once
// The list window of a dated-document window set: "Создать" from one date (or a period of two), the
// documents by date newest first with "Редактировать" (a double click does the same), "Обновить" and
// delete after confirmation. The window only collects the choice; its set does the work.
#include <functional>
#include <optional>
#include <string>

#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/styled_controls.h"
#include "framework/base/ui/vq_form.h"
#include "framework/record_set/record_set.h"

namespace pelt::framework::record_set {

struct DatedListDecl {
    std::string caption;
    bool twoDates = false;  // "С" and "По"
    std::string noEditChoice = "Выберете пожалуйста на какую дату вы хотите просмотреть отчет!";
    std::string noDeleteChoice;
    std::string deleteQuestion;  // followed by the date (dd/mm/yyyy) and "?", when dateInQuestion
    std::string deletedMessage;  // empty: none shown
    std::string deleteTitle = "Запрос на подтверждение действия";
    bool dateInQuestion = true;
    std::string badDate = {};  // the refusal of a text that is no date; empty: it is named in the message
    bool hideOnCreate = true;  // the list window hides once a document is created
};

struct DatedListActions {
    // Creates from the boxes' dates; gives false when the write was refused.
    std::function<bool(const text::Date& from, const text::Date& to)> create;
    std::function<void(const std::string& key)> edit;
    // Marks the document with its rows; false when the write was refused.
    std::function<bool(const std::string& key)> remove;
};

class DatedListWindow : public vqform {
    Q_OBJECT
public:
    DatedListWindow(DatedListDecl decl, RecordSet& documents, DatedListActions actions,
                    QWidget* parent = nullptr);

    // Reads the list again.
    void refresh();

    vqtextbox* txtDate = nullptr;   // "С"
    vqtextbox* txtDate2 = nullptr;  // "По", when the set takes two dates
    vqcommandbutton* cmdCreate = nullptr;
    vqlistbox* lstRepList = nullptr;
    vqcommandbutton* cmdEdit = nullptr;
    vqcommandbutton* cmdRefresh = nullptr;
    vqcommandbutton* cmdDel = nullptr;

private:
    void create();
    void edit();
    void remove();
    std::optional<std::string> chosen() const;
    // The box's date or the message that refuses it.
    std::variant<text::Date, std::string> date(const vqtextbox& box) const;

    DatedListDecl decl_;
    RecordSet& documents_;
    DatedListActions actions_;
};

}  // namespace pelt::framework::record_set

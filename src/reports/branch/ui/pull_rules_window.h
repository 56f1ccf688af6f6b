#pragma once
// The rule editor "Настройка рекомендаций": the rules, the forms and the columns of the current form;
// a rule composed from a form, a column and a row number into the left and right boxes, its readable
// text generated, inserted or put in place of the current rule; forms and columns added and deleted.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/base/ui/vq_form.h"
#include "reports/branch/pull_rules_editor.h"

namespace pelt::reports::branch::ui {

class PullRulesWindow : public framework::vqform {
    Q_OBJECT

public:
    // `preview` shows a print job, with its printing and saving as PDF.
    explicit PullRulesWindow(std::shared_ptr<db::Container> branch,
                             std::function<void(const print::PrintJob&)> preview = {},
                             QWidget* parent = nullptr);
    ~PullRulesWindow() override;

    struct Controls {
        QTableWidget *rules, *forms, *columns;
        QPlainTextEdit *left, *right;
        QLineEdit *text, *row, *formName, *formDesc, *colName, *colDesc;
        QPushButton *takeLeft, *takeRight, *plus, *minus, *generate, *insert, *replace, *deleteRule, *addForm,
            *deleteForm, *addColumn, *deleteColumn, *clearAll, *print, *close;
    };
    const Controls& controls() const { return c_; }

    void refresh();

private:
    void showColumns();
    // The key of the form the forms list shows; nullopt when it shows none.
    std::optional<std::string> currentFormKey() const;
    std::string reference() const;
    std::int64_t recnoAt(const QTableWidget* grid) const;
    void copyRule(int row);
    void clearRuleBoxes();
    // A cell typed in place goes to its row's field.
    void cellEdited(QTableWidgetItem* item);

    std::shared_ptr<db::Container> branch_;
    RuleEditor editor_;
    std::function<void(const print::PrintJob&)> preview_;
    bool filling_ = false;
    Controls c_{};
};

}  // namespace pelt::reports::branch::ui

#pragma once
// The rule editor "Настройка рекомендаций": the rules, the forms and the columns of the current form;
// a rule composed from a form, a column and a row number into the left and right boxes, its readable
// text generated, inserted or put in place of the current rule; forms and columns added and deleted.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <memory>
#include <optional>
#include <string>

#include "framework/base/ui/vq_form.h"
#include "reports/branch/pull_rules_editor.h"

namespace pelt::reports::branch::ui {

class PullRulesWindow : public framework::vqform {
    Q_OBJECT

public:
    explicit PullRulesWindow(std::shared_ptr<db::Container> branch, QWidget* parent = nullptr);
    ~PullRulesWindow() override;

    struct Controls {
        QTableWidget *rules, *forms, *columns;
        QPlainTextEdit *left, *right;
        QLineEdit *text, *row, *formName, *formDesc, *colName, *colDesc;
        QPushButton *takeLeft, *takeRight, *plus, *minus, *generate, *insert, *replace, *deleteRule, *addForm,
            *deleteForm, *addColumn, *deleteColumn, *clearAll, *close;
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

    std::shared_ptr<db::Container> branch_;
    RuleEditor editor_;
    Controls c_{};
};

}  // namespace pelt::reports::branch::ui

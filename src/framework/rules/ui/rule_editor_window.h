#pragma once
// The window "Настройка рекомендаций": the rules of the current organisation for the quarter or
// the year, the composer that builds formulas from the books of forms and columns, and both books.
#include <optional>

#include "framework/base/ui/vq_form.h"
#include "framework/rules/rule_editor.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

class QLineEdit;
class QPlainTextEdit;

namespace pelt::framework {

class vqcombobox;
class vqoptiongroup;

namespace rules {

class RecordGrid;

class RuleEditorWindow : public vqform {
    Q_OBJECT
public:
    // `reports` is the current organisation's own report database; it outlives the window.
    RuleEditorWindow(db::Container& reports, text::Date curDate, QWidget* parent = nullptr);

    // The composer's buttons.
    void addReference(QPlainTextEdit& formula);
    void generateDescription();
    void insertRule();
    void replaceCurrentRule();
    void deleteCurrentRule();
    void clearComposer();
    void addFormFromFields();
    void addColumnFromFields();
    void deleteCurrentForm();
    void deleteCurrentColumn();
    void printRules();
    // Shows the year's (true) or the quarter's rules.
    void showPeriod(bool year);

private:
    void buildControls();
    void refreshRules();
    void refreshForms();
    void refreshColumns();
    void loadRule();
    RuleFields composed() const;
    std::string currentFormKey() const;

    db::Container& reports_;
    std::optional<db::Table> rules_;
    db::Table forms_;
    db::Table columns_;
    std::optional<std::int64_t> currentRule_;

    vqoptiongroup* period_ = nullptr;
    RecordGrid* ruleGrid_ = nullptr;
    RecordGrid* formGrid_ = nullptr;
    RecordGrid* columnGrid_ = nullptr;
    QLineEdit* rowNumber_ = nullptr;
    QPlainTextEdit* left_ = nullptr;
    QPlainTextEdit* right_ = nullptr;
    QLineEdit* desc_ = nullptr;
    vqcombobox* type_ = nullptr;
    QLineEdit* formName_ = nullptr;
    QLineEdit* formDesc_ = nullptr;
    QLineEdit* columnName_ = nullptr;
    QLineEdit* columnDesc_ = nullptr;
};

}  // namespace rules
}  // namespace pelt::framework

#pragma once
// "Выбор типа" (vuz_type_select): the report type, report and year of an estimate. An accepted OK
// becomes the dialog's result, closes the dialog and, unless the type is -1, opens an estimate editor
// on it (a modal dialog left open would stand in front of the editor it opened).
#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "framework/params/list_entry.h"

class QComboBox;
class QSpinBox;

namespace pelt::reports::estimate::ui {

class EstimateTypeDialog : public QDialog {
    Q_OBJECT
public:
    using OpenEditor = std::function<void(const std::string& argument)>;

    // An empty `openEditor` serves a caller that wants the choice only.
    EstimateTypeDialog(const framework::params::ListEntries& types,
                       const framework::params::ListEntries& reports, OpenEditor openEditor,
                       QWidget* parent = nullptr);

    // The last choice accepted by OK; nullopt when none was.
    const std::optional<std::string>& result() const { return result_; }

    QComboBox* typeList() const { return types_; }
    QComboBox* reportList() const { return reports_; }
    QSpinBox* yearSpinner() const { return year_; }
    void pressOk();

private:
    QComboBox* types_;
    QComboBox* reports_;
    QSpinBox* year_;
    OpenEditor openEditor_;
    std::optional<std::string> result_;
};

// The dialog over the current organisation's types and the installation's catalogue, run modally;
// nullopt when it closed without an accepted choice (or the books could not be read, after a message).
std::optional<std::string> runEstimateTypeSelect(const EstimateTypeDialog::OpenEditor& openEditor,
                                                 QWidget* parent);

}  // namespace pelt::reports::estimate::ui

/*
 * Supplies the Qt side of the reference-book imports. runImportOf takes the paths from the
 * application state and passes runImport a set of callbacks; these open the two modal dialogs,
 * show messages and switch the wait window. Each dialog gives an empty optional unless accepted,
 * and runImport stops on that before anything is written.
 */
#include "exchange/refbooks/ui/import_dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "exchange/form_dialogs/ui/dialog_frame.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"
#include "shell/startup/wait_window.h"

namespace pelt::exchange::refbooks::ui {

using form_dialogs::ui::DialogFrame;

namespace {

// OK passes only with a report type chosen.
class EstimateDialog : public DialogFrame {
public:
    EstimateDialog(QWidget* parent, const std::vector<ReportType>& types)
        : DialogFrame(parent, "Сопоставление типов отчетов"),
          types_(new QComboBox(this)),
          fund_(new QLineEdit("0", this)) {
        types_->setObjectName("types");
        types_->setEditable(false);
        // The uid travels as item data, so target() reads it without parsing the caption: uid 7
        // named X shows as "7 | X" and gives back 7.
        for (const ReportType& t : types)
            types_->addItem(QString::fromStdString(std::to_string(t.uid) + " | " + t.name),
                            QVariant::fromValue<qlonglong>(t.uid));
        // A combo box selects its first item as soon as one is added; clearing that forces a
        // deliberate choice, which accept() checks for.
        types_->setCurrentIndex(-1);
        fund_->setObjectName("fund");
        fund_->setMaxLength(1);
        // With the length limit of 1 this leaves a single digit or an empty box; target() reads
        // the empty box as 0.
        fund_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]"), fund_));
        fields()->addRow(new QLabel("Выберете тип отчета:", this));
        fields()->addRow(types_);
        auto* fundRow = new QHBoxLayout;
        fundRow->addWidget(fund_);
        fundRow->addWidget(new QLabel("0 - бюджет 1 - спецсчет", this));
        fields()->addRow(new QLabel("Идентификатор типа отчета в Ворлен-бухгалтерии:", this));
        fields()->addRow(fundRow);
    }

    EstimateTarget target() const {
        return {types_->currentData().toLongLong(), fund_->text().isEmpty() ? 0 : fund_->text().toInt()};
    }

    // Returning without the base call keeps the dialog open, so an accepted dialog has a current
    // item for target() to read.
    void accept() override {
        if (types_->currentIndex() < 0) {
            shell::messages().show(shell::MessageIcon::Exclamation, "Ввод данных", "Вы ввели не все данные!");
            types_->setFocus();
            return;
        }
        DialogFrame::accept();
    }

private:
    QComboBox* types_;
    QLineEdit* fund_;
};

}  // namespace

std::optional<ImportMode> import_data(QWidget* parent, ImportMode preset) {
    DialogFrame d(parent, "Импорт данных из программы Ворлен-бухгалтерия");
    auto* box = new QGroupBox(&d);
    auto* column = new QVBoxLayout(box);
    auto* group = new QButtonGroup(&d);
    // Enum values double as button ids, so checkedId() casts straight back to the mode. `preset`
    // has to be one of the three listed, or no button starts checked and checkedId() can be -1.
    const std::pair<ImportMode, const char*> options[] = {
        {ImportMode::AddAll, "Добавить все данные (в случае если справочник у вас пустой)"},
        {ImportMode::AddNew, "Добавить только новые данные"},
        {ImportMode::AddAndUpdate, "Добавить новые данные, а существующие обновить"}};
    for (const auto& [mode, caption] : options) {
        auto* option = new QRadioButton(caption, box);
        option->setObjectName(QString("mode%1").arg(static_cast<int>(mode)));
        option->setChecked(mode == preset);
        group->addButton(option, static_cast<int>(mode));
        column->addWidget(option);
    }
    d.fields()->addRow(box);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return static_cast<ImportMode>(group->checkedId());
}

std::optional<EstimateTarget> eq_adi_tp_and_vqfond(QWidget* parent, const std::vector<ReportType>& types) {
    EstimateDialog d(parent, types);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.target();
}

void runImportOf(ReferenceBook book, QWidget* parent) {
    const auto& state = shell::appState();
    const ImportPlaces places{state.lcfileini, state.DB_R_PATH};
    runImport(book, places,
              {.askMode = [parent](ImportMode preset) { return import_data(parent, preset); },
               .askEstimate = [parent, &places]() -> std::optional<EstimateTarget> {
                   try {
                       return eq_adi_tp_and_vqfond(parent, reportTypesOf(places.dataFolder));
                   } catch (const std::exception& error) {
                       shell::messages().show(shell::MessageIcon::Exclamation, "Импорт данных", error.what());
                       return std::nullopt;
                   }
               },
               .warn =
                   [](const std::string& title, const std::string& text) {
                       shell::messages().show(shell::MessageIcon::Exclamation, title, text);
                   },
               .beginWait = [] { shell::begin_wait(); },
               .endWait = [] { shell::end_wait(); }});
}

}  // namespace pelt::exchange::refbooks::ui

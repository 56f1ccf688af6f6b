/*
 * Builds an annex's window from its declaration and turns its buttons into calls on the report.
 * The constructor settles once which buttons show, which columns hide and which handlers replace
 * those of the base frame. Insertion, list filling, printing and sending first commit the open
 * cell edit, so that the report works on what the user sees; the deletions do not. A hook in
 * extras_ goes before the declared behaviour, and the grid is refreshed where rows may have
 * changed. Every print ends in showPrint, which renders the job and hands the result to the
 * preview.
 */
#include "reports/annexes/ui/annex_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/annex/annex_lines.h"
#include "framework/params/ui/row_picker_dialog.h"
#include "framework/print/consolidated_lines.h"
#include "framework/print/print_service.h"
#include "platform/db/db_error.h"
#include "platform/text/date.h"
#include "shell/core/messages.h"

namespace pelt::reports::annexes::ui {
namespace {

using framework::annex::AnnexDeclaration;

// Makes one grid column per declared column, in the same order; the constructor relies on that
// order when it hides columns by index. The header is the caption, a dashed line and the column
// number: caption "A" with number 3 gives "A", the dashes and "3" on three lines, while an empty
// caption gives just "3". A column is editable unless its field is among readOnlyFields.
std::vector<framework::report::ui::GridColumn> gridColumns(const AnnexDeclaration& annex) {
    std::vector<framework::report::ui::GridColumn> columns;
    for (const auto& column : annex.form.columns) {
        const bool readOnly =
            std::ranges::find(annex.readOnlyFields, column.field) != annex.readOnlyFields.end();
        std::string header = column.caption;
        if (!header.empty()) header += "\n----------\n";
        header += std::to_string(column.number);
        columns.push_back({column.field, QString::fromStdString(header), !readOnly});
    }
    return columns;
}

// Runs the row picker for the form's table and nkpk and reduces its result to what the report
// frame takes: whether the choice was confirmed, and its key.
framework::report::RowPick pickRow(const framework::report::ReportForm& form, QWidget* parent) {
    const framework::params::PickerResult picked =
        framework::params::runRowPicker(framework::params::PickerKind::I2, form.decl().c_str_name,
                                        std::to_string(form.identity().nkpk), parent);
    return {.confirmed = picked.confirmed, .zachtoKey = picked.zachtoKey};
}

}  // namespace

// The base class is built before the members, so it reads the form through the parameter `report`,
// which is moved into report_ only afterwards. The pick lambda may hold `this` that early because
// it uses it only when a row is picked.
AnnexWindow::AnnexWindow(std::unique_ptr<AnnexReport> report, AnnexDialogs dialogs, AnnexExtras extras,
                         QWidget* parent)
    : ReportFormWindow(
          report->form(), [this](const auto& f) { return pickRow(f, this); },
          gridColumns(report->form().annex()), parent),
      report_(std::move(report)),
      dialogs_(std::move(dialogs)),
      extras_(std::move(extras)) {
    const AnnexDeclaration& annex = form().annex();
    setObjectName(QString::fromStdString(annex.form.formName));
    // The annual caption needs both mk 3 and a caption declared for it; otherwise the ordinary
    // caption stands.
    const bool annual = form().identity().mk == 3 && !annex.annualCaption.empty();
    setWindowTitle(QString::fromStdString(annual ? annex.annualCaption : annex.caption));
    const framework::annex::ButtonProfile& shown = annex.buttons;
    cmdInsert->setVisible(shown.insert);
    cmdDel->setVisible(shown.deleteOne);
    cmdAddList->setVisible(shown.addList);
    cmdCorrect->setEnabled(shown.correct);
    cmdDoSum->setEnabled(shown.doSum);
    // The profile alone is not enough here: the annex must also declare the print that the button
    // starts, or the button stays disabled.
    cmdSvTotalStr->setEnabled(shown.svTotalStr && annex.subordinatePrint);
    cmdPrintKpkTotalStr->setVisible(shown.kpkTotalStr);
    // Visibility follows the profile only. To be enabled the button also needs a declared kpkPrint
    // and a form whose nkpk is -1, so for another nkpk it is seen but greyed.
    cmdPrintKpkTotalStr->setEnabled(shown.kpkTotalStr && annex.kpkPrint && form().identity().nkpk == -1);
    cmduv->setVisible(shown.uv);
    // Index i in the declaration is also the grid's column index. Columns are hidden, not left
    // out, so the indexes of the others do not shift.
    if (form().identity().mk == 3)
        for (std::size_t i = 0; i < annex.form.columns.size(); ++i)
            if (std::ranges::find(annex.annualHidden, annex.form.columns[i].field) !=
                annex.annualHidden.end())
                grid().setColumnHidden(static_cast<int>(i), true);
    if (annex.form.cellRule.evaluate) setCellRule(annex.form.cellRule);
    // The base frame's handler stays only for Insertion::Picker without an insert hook. Otherwise
    // all receivers of the click are disconnected first; without that both handlers would run and
    // one click could insert twice.
    if (annex.insertion != framework::annex::Insertion::Picker || extras_.insert) {
        disconnect(cmdInsert, &QPushButton::clicked, nullptr, nullptr);
        connect(cmdInsert, &QPushButton::clicked, this, &AnnexWindow::insertRow);
    }
    // A declaration with seed rows fills the list from them instead of through the base frame's
    // handler.
    if (!annex.seeds.rows.empty()) {
        disconnect(cmdAddList, &QPushButton::clicked, nullptr, nullptr);
        connect(cmdAddList, &QPushButton::clicked, this, [this] {
            commitEdit();
            form().seed();
            refresh();
        });
    }
    // This has to come after the seed block: where an annex has both seeds and an addList hook,
    // the disconnect here removes the seed handler and the hook wins.
    if (extras_.addList) {
        disconnect(cmdAddList, &QPushButton::clicked, nullptr, nullptr);
        connect(cmdAddList, &QPushButton::clicked, this, [this] {
            commitEdit();
            extras_.addList(*report_);
            refresh();
        });
    }
    if (extras_.more) {
        cmdE->setText(QString::fromStdString(extras_.moreCaption));
        cmdE->setEnabled(true);
        // The hook gets the report itself and may change its rows, hence the commit before it and
        // the refresh after it.
        connect(this, &ReportFormWindow::moreRequested, this, [this] {
            commitEdit();
            extras_.more(*report_);
            refresh();
        });
    }
    if (extras_.headerText) addHeaderText();
    connect(this, &ReportFormWindow::printRequested, this, &AnnexWindow::printReport);
    connect(this, &ReportFormWindow::svTotalStrRequested, this, &AnnexWindow::printBySubordinate);
    connect(this, &ReportFormWindow::printKpkTotalStrRequested, this, &AnnexWindow::printByProgramme);
}

AnnexWindow::~AnnexWindow() = default;

// Puts the label and text box in a row of their own at index 0 of the window's vertical layout,
// above what is already there. With another kind of layout no box is added.
void AnnexWindow::addHeaderText() {
    auto* frame = qobject_cast<QVBoxLayout*>(layout());
    if (frame == nullptr) return;
    auto* row = new QHBoxLayout;
    auto* box = new QLineEdit(QString::fromStdString(extras_.headerText->text), this);
    box->setObjectName("headerText");
    row->addWidget(new QLabel(QString::fromStdString(extras_.headerText->label), this));
    row->addWidget(box, 1);
    frame->insertLayout(0, row);
    // Pressing Enter also ends editing, even with the text unchanged, so save can be called with
    // two equal texts. header.text moves on only when save succeeds: after a failure the next
    // attempt still passes the last stored text as `before`.
    connect(box, &QLineEdit::editingFinished, this, [this, box] {
        auto& header = *extras_.headerText;
        const std::string now = box->text().toStdString();
        if (header.save(header.text, now))
            header.text = now;
        else
            shell::messages().show(shell::MessageIcon::Stop, "Помилка",
                                   "Не вдалося записати \"" + header.label + "\" у файл налаштувань.");
    });
}

void AnnexWindow::insertRow() {
    commitEdit();
    if (extras_.insert)
        extras_.insert(*report_);
    else
        form().insertRow();
    refresh();
    grid().setFocus();
}

// With no current cell the row is -1. Nothing is deleted unless the model gives a record for the
// row, and the grid is reread only when the form reports a deletion.
void AnnexWindow::deleteRow() {
    const int at = grid().currentIndex().row();
    if (const db::Record* r = model().recordAt(at)) {
        if (form().deleteOneRow(r->recno())) refresh();
    }
    grid().setFocus();
}

// The button states are set anew through enable_tbr only after a deletion that took place; the
// focus goes back to the grid in either case.
void AnnexWindow::deleteAll() {
    if (form().deleteAllRows()) {
        form().enable_tbr(switches());
        refresh();
    }
    grid().setFocus();
}

void AnnexWindow::closeEvent(QCloseEvent* event) {
    // Edits in the grid do not count: only the delete-all button makes the closing carry the report up.
    form().is_save = form().deleteAllPressed();
    ReportFormWindow::closeEvent(event);
}

// A failed rendering shows its error and opens no preview. Without a preview dialog the rendered
// result is dropped silently.
void AnnexWindow::showPrint(const print::PrintJob& job) {
    const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
    if (!result.ok) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", result.error);
        return;
    }
    if (dialogs_.preview) dialogs_.preview(result.html);
}

// The formPrint hook comes first and skips the date question. Next the date is asked if the annex
// wants one, and then the sheets hook is preferred to the declared print.
void AnnexWindow::printReport() {
    commitEdit();
    if (extras_.formPrint) {
        showPrint(extras_.formPrint(*report_));
        refresh();
        grid().setFocus();
        return;
    }
    std::optional<text::Date> printDate;
    if (form().annex().formPrint.asksPrintDate) {
        // An annex that asks for a date cannot be printed without the dialog that asks it.
        if (!dialogs_.askText) return;
        const auto answer = dialogs_.askText("Введите дату", "Дата для печати?",
                                             text::toDayMonthYear(form().identity().ddate));
        // Cancelling ends the print without a message, while a date that cannot be read, or is
        // empty, is reported. In both cases nothing is printed.
        if (!answer) return;
        printDate = text::parseDayMonthYear(*answer);
        if (!printDate || printDate->isEmpty()) {
            shell::messages().show(shell::MessageIcon::Stop, "Помилка", "Ви ввели некоректну дату!");
            return;
        }
    }
    // Each sheet is rendered and previewed by itself, so one that fails shows its error and the
    // following ones are still shown.
    if (extras_.sheets)
        for (const print::PrintJob& job : extras_.sheets(*report_)) showPrint(job);
    else
        showPrint(report_->formPrint(printDate));
    refresh();
    grid().setFocus();
}

// An absent result means there is nothing to print and ends with a message. Database errors from
// collecting the lines or making the print are caught here and shown.
void AnnexWindow::printBySubordinate() {
    commitEdit();
    try {
        auto lines = report_->subordinateLines();
        if (!lines) {
            shell::messages().show(shell::MessageIcon::Information, "", "Нет данных");
            return;
        }
        // A yes keeps the empty lines; a no removes them from this print's own copy of the lines.
        if (!shell::messages().ask(print::kEmptyLinesTitle, print::kEmptyLinesQuestion))
            framework::annex::dropEmptyAnnexLines(*lines);
        showPrint(report_->subordinatePrint(*lines));
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    }
}

void AnnexWindow::do_send_to_k() {
    commitEdit();
    if (extras_.sendToK) extras_.sendToK(*report_);
}

// The same question about empty lines as in the print by subordinates, but the lines always come
// as a list, so there is no "no data" case.
void AnnexWindow::printByProgramme() {
    commitEdit();
    std::vector<framework::annex::AnnexLine> lines = report_->programmeLines();
    if (!shell::messages().ask(print::kEmptyLinesTitle, print::kEmptyLinesQuestion))
        framework::annex::dropEmptyAnnexLines(lines);
    showPrint(report_->programmePrint(lines));
}

}  // namespace pelt::reports::annexes::ui

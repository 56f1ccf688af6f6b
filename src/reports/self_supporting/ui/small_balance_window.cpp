/*
 * Builds the small balance window on the report frame and sends its data out as a file. Columns
 * come from two sources: the report's own fields, and three texts looked up through the form for
 * each row. Moving the current row decides whether cells can be edited, because headings carry no
 * amounts to type. Printing, filling the list and sending each store the open edit before they go
 * on.
 */
#include "reports/self_supporting/ui/small_balance_window.h"

#include "framework/report/header_caption.h"
#include "framework/transfer/sent_notice.h"
#include "platform/text/trim.h"
#include "reports/self_supporting/small_balance_file.h"
#include "shell/core/messages.h"

namespace pelt::reports::self_supporting::ui {
namespace {

std::vector<framework::report::ui::GridColumn> gridColumns() {
    return {{"nord", "Код рядка\n----------\n2", false},
            {"beg", "За звітний період\n----------\n3", true},
            {"end", "За аналогічний період попереднього року\n----------\n4", true}};
}

// The entry's side, group and name before the report's own columns.
std::vector<framework::GridColumnDecl> withEntryNames(const SmallBalanceForm& form,
                                                      std::vector<framework::GridColumnDecl> columns) {
    using Names = SmallBalanceForm::EntryNames;
    // Builds a column with no field behind it: its text is worked out from the row by namesOf, and
    // `part` picks which of the names to show. The form is captured by reference, so it must live
    // as long as the columns are used.
    const auto named = [&form](const char* caption, std::string Names::*part) {
        return framework::GridColumnDecl{
            .field = {},
            .caption = QString::fromStdString(framework::report::gridHeaderText(caption)),
            .width = 80,
            .editable = false,
            .text = [&form, part](const db::Record& row) { return form.namesOf(row).*part; }};
    };
    // Put in front, the three names become columns 0 to 2 and the row code moves to column 3.
    columns.insert(columns.begin(), {named("Актив / Пассив", &Names::side), named("Группа", &Names::group),
                                     named("Наименование\n----------\n1", &Names::name)});
    return columns;
}

}  // namespace

SmallBalanceWindow::SmallBalanceWindow(std::unique_ptr<SmallBalanceReport> report,
                                       SmallBalanceActions actions, QWidget* parent)
    : ReportFormWindow(
          report->form(), [](const auto&) { return framework::report::RowPick{}; }, gridColumns(), parent),
      report_(std::move(report)),
      actions_(std::move(actions)) {
    setObjectName("m_1");
    setWindowTitle("Форма 1-м");
    cmdImport->setVisible(false);
    cmdInsert->setVisible(false);
    cmdCorrect->setVisible(false);
    for (QPushButton* button : {cmdSvExcel, cmdSvTotalStr, cmdE}) button->setEnabled(false);
    cmdGetRep->setEnabled(static_cast<bool>(actions_.print));
    // The handler reads actions_ when it runs, so it tests the callback again even though the
    // button is disabled without one.
    connect(this, &ReportFormWindow::printRequested, this, [this] {
        if (!actions_.print) return;
        commitEdit();
        actions_.print(*report_);
    });
    // Starts from the columns the base has already made out of gridColumns, so it can run only
    // after the base is built.
    model().setColumns(withEntryNames(form(), model().columns()));
    // Both amounts are closed while a heading is the current row.
    connect(grid().selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& at) {
                // With no current row the record is null and counts as no heading. The answer is
                // captured by value, so the test keeps it until the current row changes again.
                const db::Record* row = model().recordAt(at.row());
                const bool heading = row != nullptr && form().isHeading(*row);
                model().setEditableTest([heading](const framework::GridColumnDecl&) { return !heading; });
            });
    cmdAddList->disconnect(this);
    connect(cmdAddList, &QPushButton::clicked, this, [this] {
        commitEdit();
        // A refusal ends here with the rows as they were, though the edit above is already stored.
        if (!shell::messages().ask("Вставка списком", "Вставить данные из справочника?")) return;
        form().addList();
        refresh();
        grid().setFocus();
    });
    refresh();
}

void SmallBalanceWindow::do_send_to_k() {
    commitEdit();
    const std::string folder = actions_.sendFolder ? actions_.sendFolder() : std::string();
    // An unset callback, a cancelled choice and a folder of blanks all end here without a file or
    // a message.
    if (text::trimBlanks(folder).empty()) return;
    try {
        // An exception from writing the file or from announcing it is shown to the user instead of
        // leaving the button's handler.
        framework::transfer::announceSent(
            writeSmallBalanceFile(form(), std::string(text::trimBlanks(folder)), actions_.codeSet));
    } catch (const std::exception& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Передача", e.what());
    }
}

}  // namespace pelt::reports::self_supporting::ui

/*
 * Runs one kind of report window for several reports: a LetterMapWindowDecl supplies columns, grey
 * rule, prints and options, and a LetterMapReport supplies the data and the calculations. Two
 * declarations are given here, and the constructor builds the model and the buttons from whichever
 * it receives. Typed values and choices go straight to the report by line key; larger steps mostly
 * run inside keepingLine(), which reloads the grid and looks for the former line again. The print
 * functions stand outside the class and need only a print, a signature group, a database, a date
 * and the hooks.
 */
#include "reports/branch/ui/letter_map_window.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>

#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/window_keys.h"
#include "framework/consolidation/consolidation_error.h"
#include "platform/text/trim.h"
#include "reports/branch/cost_report.h"
#include "reports/branch/prints/cost_prints.h"
#include "reports/branch/prints/tep_prints.h"
#include "shell/core/messages.h"
#include "shell/menu/toolbar_controller.h"

namespace pelt::reports::branch::ui {

namespace {

using B = shell::menu::ToolbarButton;

// enable_tbr() and disable_tbr() both go through this list, so a button added here is switched in
// both. The column copy buttons are left out because they also depend on the declaration and on
// the copy buffer.
constexpr std::array<B, 6> kOwnButtons = {B::cmdSumAll,  B::cmdMinusAll, B::cmdRound,
                                          B::cmdDiv1000, B::cmdSetNull,  B::cmdSearch};

}  // namespace

// The declaration is built on the first call and lives until the program ends, so references to it
// stay valid for any window. In a column the third item marks a value column, which is what column
// copying accepts, and the fourth names the book whose rows refresh() offers in a combo box.
const LetterMapWindowDecl& indicatorsWindow() {
    static const LetterMapWindowDecl decl{
        .name = "tep_zvit",
        .title = "Техніко-економічні показники",
        .columns = {{"№", "nstr"},
                    {"Код", "kod"},
                    {"Найменування показників", "cname"},
                    {"Марка вугілля", "vid_marka_spr", false, "vid_marka_spr"},
                    {"пред рік ____________________ факт", "sum_fakt"},
                    {"пред. рік ____________________  факт, пит. вага, %", "fpyt_vaga"},
                    {"план", "sum_plan", true},
                    {"план, пит. вага, %", "ppyt_vaga", true},
                    {"звіт", "sum_zvit", true},
                    {"звіт, пит. вага, %", "zpyt_vaga", true},
                    {"відхил. від плану _____________________ %", "vp_p", true},
                    {"відхил. від плану ___________________ абсолютне", "vp_a", true},
                    {"відхил. від плану _________________ відносне", "vp_v", true},
                    {"відхил. від пред. року _________________ %", "vr_p", true},
                    {"відхил. від пред. року _________________ абсолютне", "vr_a", true},
                    {"відхил. від пред. року _________________ відносне", "vr_v", true},
                    {"залишки на кінець зв.", "zal", true}},
        .grey = [](const db::Record& line) { return !text::trimBlanks(line["kod"].text()).empty(); },
        .periodPrint = printIndicatorsPeriod,
        .subordinatesPrint = listed(printIndicatorsSubordinates),
        .signatureGroup = 3,
        .helpPage = "ugol/topic8.html"};
    return decl;
}

// Lines computed by formulas are grey here but declared editable through greyLinesEdit. The period
// print ignores the report date it is handed and works from the period.
const LetterMapWindowDecl& costWindow() {
    static const LetterMapWindowDecl decl{
        .name = "zatr_vuz",
        .title = "Звіт - Витрати",
        .columns = {{"Розділ", "section"},
                    {"Группа", "group"},
                    {"Наименование", "name"},
                    {"Код рядка", "nstr"},
                    {"План ------------------------------- Сума витрат усього", "psum_all", true},
                    {"План ------------------------- Сума змін.витрати", "psum_zmin", true},
                    {"План -------------------- % змін.витрати", "pproc_zmin", true},
                    {"План -------------------- сума пост.витрати", "psum_post", true},
                    {"План -------------------- % пост.витрати", "pproc_post", true},
                    {"Факт --------------------------- сума витрат усього", "fsum_all", true},
                    {"Факт -------------------- сума змін.витрати", "fsum_zmin", true},
                    {"Факт -------------------- % змін.витрат", "fproc_zmin", true},
                    {"Факт -------------------- сума пост.витрат", "fsum_post", true},
                    {"Факт -------------------- % пост.витрат", "fproc_post", true}},
        .grey =
            [](const db::Record& line) {
                // One non-blank formula in any of the cost columns is enough to make the line
                // grey; a formula field holding only blanks counts as empty.
                for (const auto& column : kCostColumns)
                    if (!text::trimBlanks(line[column.formula].text()).empty()) return true;
                return false;
            },
        .greyLinesEdit = true,
        .periodPrint =
            [](db::Container& branch, text::Date, const PrintPeriod& period,
               const BranchPrintContext& context) {
                // printCostPeriod() gives one template or none, while the declaration wants a
                // list, so the result has one element or is empty; an empty list simply runs
                // nothing.
                std::vector<std::filesystem::path> templates;
                if (auto templ = printCostPeriod(branch, period, context))
                    templates.push_back(std::move(*templ));
                return templates;
            },
        .subordinatesPrint = listed(printCostSubordinates),
        .signatureGroup = 1,
        .helpPage = "ugol/topic6.html"};
    return decl;
}

// The model's callbacks go through report_, and .stored points at a list obtained from it, so the
// report has to be in place before the model and outlive it. hasSubordinates_ is fixed at opening,
// while the list is read anew for each consolidation.
LetterMapWindow::LetterMapWindow(std::shared_ptr<db::Container> branch,
                                 std::unique_ptr<LetterMapReport> report, const LetterMapWindowDecl& decl,
                                 OrgList subordinates, shell::menu::ToolbarController* toolbars,
                                 QWidget* parent)
    : ReportWindowShell(parent),
      branch_(std::move(branch)),
      report_(std::move(report)),
      decl_(decl),
      subordinates_(std::move(subordinates)),
      hasSubordinates_(subordinates_ && !subordinates_().empty()),
      model_(decl.columns,
             {.read = [this] { return report_->gridSet(); },
              .write = [this](std::string_view key, std::string_view field,
                              const db::Decimal& value) { report_->write(key, field, value); },
              .stored = &report_->valueFields(),
              .grey = decl.grey,
              .greyLinesEdit = decl.greyLinesEdit},
             this),
      grid_(new QTableView(this)) {
    setObjectName(QString::fromUtf8(decl.name));
    setWindowTitle(QString::fromUtf8(decl.title));
    addDateInfo(report_->date());
    using namespace framework::report::ui;
    constexpr auto top = CommandDecl::Place::Top;
    cmdDoSum = addCommand(sharedCommand(
        SharedCommand::Totals, [this] { evaluate(); }, top));
    // The print button is made only if the declaration has that print; otherwise cmdRep is not
    // assigned here. The summary sheet button follows the same rule.
    if (decl.periodPrint)
        cmdRep = addCommand(sharedCommand(
            SharedCommand::Print, [this] { printrep(); }, top));
    cmdAddList = addCommand(sharedCommand(
        SharedCommand::AddList, [this] { addList(); }, top));
    cmdDel = addCommand(pictured(sharedCommand(
                                     SharedCommand::Delete, [this] { deleteRow(); }, top),
                                 style()->standardIcon(QStyle::SP_DialogDiscardButton)));
    cmdDelAll = addCommand(pictured(sharedCommand(
                                        SharedCommand::DeleteAll, [this] { deleteAll(); }, top),
                                    style()->standardIcon(QStyle::SP_TrashIcon)));
    if (decl.subordinatesPrint)
        cmdSvTotalStr = addCommand(sharedCommand(
            SharedCommand::SummarySheet, [this] { printsvtotalstr(); }, top));
    // The button is there in every window. For a report without a pull it is disabled and carries
    // the declaration's own caption instead.
    cmdE = addCommand({.caption = report_->hasPull() ? "ПЛАН" : decl.noPullCaption,
                       .run = [this] { pull(); },
                       .enabled = report_->hasPull(),
                       .place = top});
    if (decl.excelButton)
        addCommand(pictured(sharedCommand(SharedCommand::Excel, {}, top),
                            style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
    grid_->setModel(&model_);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    grid_->verticalHeader()->hide();
    setBody(grid_);
    setToolbars(toolbars);
    // The first refresh() comes before the column sizing, so that the widths are measured on
    // loaded lines.
    refresh();
    grid_->resizeColumnsToContents();
    // Every caption shows whole at the opening size.
    for (int c = 0; c < model_.columnCount(); ++c)
        grid_->setColumnWidth(c,
                              std::max(grid_->columnWidth(c), grid_->horizontalHeader()->sectionSizeHint(c)));
}

LetterMapWindow::~LetterMapWindow() = default;

// Needed after any change to the report's lines. It does three things in order: reloads the lines,
// puts combo boxes into the choice columns of the new lines, and takes the summed flag from the
// first line, false when there are no lines.
void LetterMapWindow::refresh() {
    model_.reload();
    for (int r = 0; r < model_.rowCount(); ++r)
        for (int c = 0; c < model_.columnCount(); ++c)
            if (!model_.declared(c).choiceBook.empty()) addChoice(r, c);
    l_uorg_sum_ = model_.rowCount() > 0 && model_.rowAt(0)->operator[]("is_sum").logical();
    toolbarsChanged();
}

// The cell's field stores the pkey of a book row, while the user sees its kod, so each item
// carries the key as its data. The book is read again for every cell, which lets a refresh pick up
// changes in it.
void LetterMapWindow::addChoice(int row, int column) {
    const auto& decl = model_.declared(column);
    const std::string field(decl.field);
    const std::string chosen(model_.rowAt(row)->operator[](field).text());
    auto rows = db::Table::stored(*branch_, decl.choiceBook).fetch({.fields = {"pkey", "kod"}});
    // Codes are compared as text, so "10" comes before "2"; equal codes keep the order in which
    // they were fetched.
    std::stable_sort(rows.begin(), rows.end(), [](const db::Record& a, const db::Record& b) {
        return a["kod"].text() < b["kod"].text();
    });
    auto* box = new QComboBox(grid_);
    // The blank item carries an empty key. It lets the user clear the choice, and it stays current
    // when the stored key is empty or is not among the book's rows.
    box->addItem(QString(), QString());
    for (const auto& brand : rows) {
        box->addItem(QString::fromStdString(std::string(brand["kod"].text())),
                     QString::fromStdString(std::string(brand["pkey"].text())));
        if (brand["pkey"].text() == chosen) box->setCurrentIndex(box->count() - 1);
    }
    const auto key = model_.keyAt(row);
    // Connected only after the items are filled and the stored choice is selected, because both
    // steps change the current index and would otherwise write to the report while the grid is
    // loading. The line is captured by key, not by row number, so the write does not depend on the
    // line's position.
    connect(box, &QComboBox::currentIndexChanged, this, [this, box, key, field] {
        report_->writeText(key, field, framework::utf8(box->currentData().toString()));
    });
    grid_->setIndexWidget(model_.index(row, column), box);
}

// Wraps a step that may add, drop or reorder lines. The current line is remembered by the text of
// its first column, because a row number may mean another line after the reload. If several lines
// show the same text, the first one becomes current; if none does, no line is selected here. The
// step runs before the reload, so messages it shows appear over the old values.
void LetterMapWindow::keepingLine(const std::function<void()>& step) {
    const int row = grid_->currentIndex().row();
    const QString nstr = row < 0 ? QString() : model_.index(row, 0).data().toString();
    step();
    refresh();
    for (int r = 0; r < model_.rowCount(); ++r)
        if (model_.index(r, 0).data().toString() == nstr) {
            grid_->setCurrentIndex(model_.index(r, 0));
            break;
        }
    grid_->setFocus();
}

void LetterMapWindow::evaluate() {
    keepingLine([this] {
        const auto result = report_->evaluate();
        // Failures do not stop the calculation's closing message: the user sees the list of
        // failures first and then the notice that summing has ended.
        if (!result.failures.empty())
            shell::messages().show(shell::MessageIcon::Stop, "Увага!", result.message());
        shell::messages().show(shell::MessageIcon::Information, "Увага!", "Підсумовування завершено!");
    });
}

void LetterMapWindow::pull() {
    keepingLine([this] {
        const auto result = report_->pull();
        // Only the names that could not be resolved are reported; a complete pull ends without a
        // message.
        if (!result.unresolved.empty())
            shell::messages().show(shell::MessageIcon::Stop, "Увага!", unresolvedMessage(result.unresolved));
    });
}

void LetterMapWindow::addList() {
    // Declining skips the insertion alone; the refresh and the focus follow either way.
    // do_sum_uorg() also comes through here when the report has no lines.
    if (shell::messages().ask("Вставка списком", "Вставить данные из справочника?")) report_->addFromBook();
    refresh();
    grid_->setFocus();
}

void LetterMapWindow::deleteRow() {
    // The line is removed by its key; an empty key means there is nothing to delete, and the
    // question is skipped.
    const auto key = model_.keyAt(grid_->currentIndex().row());
    if (!key.empty() && shell::messages().ask("Удаление", "Удалить?")) {
        report_->removeLine(key);
        refresh();
    }
    grid_->setFocus();
}

void LetterMapWindow::deleteAll() {
    if (model_.rowCount() > 0 &&
        shell::messages().ask("Удаление", "Удалить?\nБУДУТ УДАЛЕНЫ ВСЕ ЗАПИСИ ИЗ ОТЧЕТА!")) {
        report_->removeAll();
        refresh();
    }
    grid_->setFocus();
}

// Cancelling the prompt changes nothing, and a search without a hit leaves the current cell alone.
// A hit keeps the current column, so repeated searches move down the same column.
void LetterMapWindow::search(bool further) {
    const auto typed =
        askText(QStringLiteral("Поиск"), QStringLiteral("Введите подстроку, которую нужно найти: "),
                search_.proposal(further));
    if (!typed) return;
    const auto found = search_.next(*typed, further, model_.rowCount(), [this](int r) {
        // A declaration with its own searchText replaces the whole line text, so the shown cells
        // are then not searched.
        if (decl_.searchText) return QString::fromStdString(decl_.searchText(*model_.rowAt(r)));
        QString line;
        for (int c = 0; c < model_.columnCount(); ++c) {
            const QModelIndex cell = model_.index(r, c);
            // In a choice column the combo box's text is searched, since that is the kod the user
            // sees, whereas the field holds a key. The '|' after each cell keeps a typed text from
            // matching across two cells: cells "12" and "3" give "12|3|", which does not contain
            // "123".
            const auto* choice = qobject_cast<const QComboBox*>(grid_->indexWidget(cell));
            line += (choice != nullptr ? choice->currentText() : cell.data().toString()) + '|';
        }
        return line;
    });
    if (found) grid_->setCurrentIndex(model_.index(*found, std::max(grid_->currentIndex().column(), 0)));
}

void LetterMapWindow::setHelp(std::function<void()> help) {
    framework::bindKey(this, QKeySequence(Qt::Key_F1), std::move(help));
}

// Does nothing unless the print, the period prompt and the context hook are all set. A period with
// a problem is reported before any template is made. The context is asked for by signature group,
// since the declarations use different ones: 3 for the indicators and 1 for the costs.
void runPeriodPrint(const PeriodPrint& print, int signatureGroup, db::Container& branch, text::Date date,
                    const LetterMapPrintHooks& hooks) {
    if (!print || !hooks.askPeriod || !hooks.context) return;
    const PrintPeriod period = splitPeriod(hooks.askPeriod());
    if (const auto problem = periodProblem(period)) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", *problem);
        return;
    }
    try {
        // Making the context, making the templates and running them share one try, so a failure at
        // any of these points ends the print with its message. Without a run hook the templates
        // are made but not run.
        for (const auto& templ : print(branch, date, period, hooks.context(signatureGroup)))
            if (hooks.run) hooks.run(templ);
    } catch (const std::exception& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", e.what());
    }
}

// The counterpart of runPeriodPrint() for the report's single date: no period is asked for, so the
// askPeriod hook may be unset.
void runSubordinatesPrint(const SubordinatesPrint& print, int signatureGroup, db::Container& branch,
                          text::Date date, const LetterMapPrintHooks& hooks) {
    if (!print || !hooks.context) return;
    try {
        for (const auto& templ : print(branch, date, hooks.context(signatureGroup)))
            if (hooks.run) hooks.run(templ);
    } catch (const std::exception& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", e.what());
    }
}

void LetterMapWindow::printrep() {
    runPeriodPrint(decl_.periodPrint, decl_.signatureGroup, *branch_, report_->date(), print_);
}

void LetterMapWindow::printsvtotalstr() {
    runSubordinatesPrint(decl_.subordinatesPrint, decl_.signatureGroup, *branch_, report_->date(), print_);
}

// The order counts: the loop turns on the whole own list, and the next two lines then narrow
// adding and subtracting. With subordinates exactly one of the two is on, depending on the summed
// flag; without them only adding is. Pasting also needs a remembered column.
void LetterMapWindow::enable_tbr(shell::menu::ToolbarSwitches& switches) {
    vqform::enable_tbr(switches);
    for (const B button : kOwnButtons) switches.setEnabled(button, true);
    switches.setEnabled(B::cmdSumAll, !hasSubordinates_ || !l_uorg_sum_);
    switches.setEnabled(B::cmdMinusAll, hasSubordinates_ && l_uorg_sum_);
    switches.setEnabled(B::cmdCopyColBuf, decl_.columnCopy);
    switches.setEnabled(B::cmdCopyColTo, decl_.columnCopy && !buffer_.empty());
}

void LetterMapWindow::disable_tbr(shell::menu::ToolbarSwitches& switches) {
    vqform::disable_tbr(switches);
    for (const B button : kOwnButtons) switches.setEnabled(button, false);
    switches.setEnabled(B::cmdCopyColBuf, false);
    switches.setEnabled(B::cmdCopyColTo, false);
}

// An empty report is first offered the book's lines, and the consolidation goes on even if the
// user declines. No result, or a ConsolidationError, ends the method before the grid is reloaded,
// whereas formula failures are shown and the rest still runs.
void LetterMapWindow::do_sum_uorg(int op) {
    if (report_->noRows()) addList();
    try {
        const auto result =
            report_->sumSubordinates(subordinates_ ? subordinates_() : OrgList::result_type{}, op);
        if (!result) return;
        if (!result->failures.empty())
            shell::messages().show(shell::MessageIcon::Stop, "Увага!", result->message());
    } catch (const framework::consolidation::ConsolidationError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", e.what());
        return;
    }
    // The sums are already stored, so the step is empty and only the reload and the return to the
    // former line are wanted.
    keepingLine([] {});
    if (report_->evaluatesAfterSums())
        shell::messages().show(shell::MessageIcon::Information, "Увага!", "Підсумовування завершено!");
}

void LetterMapWindow::do_round(int decimals) {
    keepingLine([&] { report_->round(decimals); });
}

void LetterMapWindow::do_div_1000() {
    keepingLine([this] { report_->divideBy1000(); });
}

void LetterMapWindow::set_null() {
    keepingLine([this] { report_->setNull(); });
}

// Remembers the field's name, not the values, so a paste copies what the report holds at that
// time. A column not marked as a value, or no current cell, empties the buffer, and
// toolbarsChanged() then lets the paste button follow it.
void LetterMapWindow::DoCopyColBuf() {
    if (!decl_.columnCopy) return;
    const int column = grid_->currentIndex().column();
    const auto& shown = column < 0 ? nullptr : &decl_.columns[static_cast<std::size_t>(column)];
    buffer_ = shown && shown->value ? std::string(shown->field) : std::string();
    toolbarsChanged();
}

void LetterMapWindow::DoCopyColTo() {
    const int column = grid_->currentIndex().column();
    if (!decl_.columnCopy || column < 0 || buffer_.empty()) return;
    const auto& target = decl_.columns[static_cast<std::size_t>(column)];
    // The report has the last word: copyColumn() may refuse a pair of value columns, and the user
    // then gets the same message as for a text column. In both cases the grid is not reloaded.
    if (!target.value || !report_->copyColumn(buffer_, target.field)) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Копирование колонки",
                               "Невозможно скопировать колонку. Несовпадение типов.");
        return;
    }
    // Read before the reload; afterwards the same row number is made current in the filled column.
    const int row = grid_->currentIndex().row();
    refresh();
    grid_->setCurrentIndex(model_.index(std::max(row, 0), column));
}

}  // namespace pelt::reports::branch::ui

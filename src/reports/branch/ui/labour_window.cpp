/*
 * Shows the labour rows of one date in an editable grid and carries out the toolbar and button
 * commands on them. LabourReport holds the data: the model reads its lines through linesOf() and
 * writes typed values straight back by row key. Commands that change the data go to the report or
 * to consolidateLabour(), then call refresh(), which reloads the model, takes the summed flag from
 * the first line and has the toolbars switched again. The two prints work through hooks set from
 * outside and do nothing while the hooks they need are absent.
 */
#include "reports/branch/ui/labour_window.h"

#include <QHeaderView>
#include <QStyle>

#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/window_keys.h"
#include "framework/consolidation/consolidation_error.h"
#include "reports/branch/prints/labour_list.h"
#include "shell/core/messages.h"
#include "shell/menu/toolbar_controller.h"

namespace pelt::reports::branch::ui {

namespace {

using B = shell::menu::ToolbarButton;

// The three text columns before the ten values.
constexpr int kFirstValue = 3;
// The value columns must follow kLabourValues in order, starting at kFirstValue, because
// DoCopyColTo() turns a grid column into a value by subtraction: grid column 5 is
// kLabourValues[2]. Inserting a text column means changing kFirstValue too.
const GridColumnDecl kColumns[] = {{"№№", "nstr"},
                                   {"Найменування показників", "cname"},
                                   {"Один. виміру", "edizm"},
                                   {"План", kLabourValues[0], true},
                                   {"Звіт", kLabourValues[1], true},
                                   {"Сума шахт\nПлан", kLabourValues[2], true},
                                   {"Сума шахт\nЗвіт", kLabourValues[3], true},
                                   {"Апарат управління\nПлан", kLabourValues[4], true},
                                   {"Апарат управління\nЗвіт", kLabourValues[5], true},
                                   {"Збагачення\nПлан", kLabourValues[6], true},
                                   {"Збагачення\nЗвіт", kLabourValues[7], true},
                                   {"Інші галузі\nПлан", kLabourValues[8], true},
                                   {"Інші галузі\nЗвіт", kLabourValues[9], true}};

// The report's rows as the grid's lines.
std::vector<db::Record> linesOf(const std::vector<LabourRow>& rows) {
    // Fields that are not grid columns are carried as well: pkey names the row, and is_sum is what
    // refresh() reads from the first line. One layout is shared by the lines.
    std::vector<std::string> fields = {"pkey", "nstr", "cname", "edizm", "is_sum"};
    fields.insert(fields.end(), kLabourValues.begin(), kLabourValues.end());
    const auto layout = std::make_shared<const db::Layout>("work_zvit", fields);
    std::vector<db::Record> lines;
    for (const LabourRow& row : rows) {
        db::Record& line = lines.emplace_back(layout);
        line["pkey"] = db::Value(row.pkey);
        line["nstr"] = db::Value(row.nstr);
        line["cname"] = db::Value(row.cname);
        line["edizm"] = db::Value(row.edizm);
        line["is_sum"] = db::Value(row.isSum);
        for (std::size_t i = 0; i < kLabourValues.size(); ++i)
            line[kLabourValues[i]] = db::Value(row.values[i]);
    }
    return lines;
}

}  // namespace

// The model's callbacks and its pointer to the value fields reach into report_, so report_ has to
// stay declared before model_. From here on branch_ is used, since the parameter has been moved
// from. hasSubordinates_ is settled once, at opening, although the list itself is read again for
// every consolidation.
LabourWindow::LabourWindow(std::shared_ptr<db::Container> branch, text::Date date,
                           SubordinateList subordinates, shell::menu::ToolbarController* toolbars,
                           QWidget* parent)
    : ReportWindowShell(parent),
      branch_(std::move(branch)),
      report_(*branch_, date),
      subordinates_(std::move(subordinates)),
      hasSubordinates_(subordinates_ && !subordinates_().empty()),
      model_(kColumns,
             {.read = [this] { return linesOf(report_.rows()); },
              .write = [this](std::string_view key, std::string_view field,
                              const db::Decimal& value) { report_.write(key, field, value); },
              .stored = &report_.valueFields(),
              .grey =
                  [](const db::Record& line) { return isRatioRow(static_cast<int>(line["nstr"].integer())); },
              .wrappedCaptions = false},
             this),
      grid_(new QTableView(this)) {
    setObjectName(QStringLiteral("work_zvit"));
    setWindowTitle(QStringLiteral("Звіт з праці"));
    addDateInfo(date);
    using namespace framework::report::ui;
    constexpr auto top = CommandDecl::Place::Top;
    getRep_ = addCommand(sharedCommand(
        SharedCommand::Print, [this] { printrep(); }, top));
    addList_ = addCommand(sharedCommand(
        SharedCommand::AddList, [this] { addList(); }, top));
    delete_ = addCommand(pictured(sharedCommand(
                                      SharedCommand::Delete, [this] { deleteRow(); }, top),
                                  style()->standardIcon(QStyle::SP_DialogDiscardButton)));
    deleteAll_ = addCommand(pictured(sharedCommand(
                                         SharedCommand::DeleteAll, [this] { deleteAll(); }, top),
                                     style()->standardIcon(QStyle::SP_TrashIcon)));
    svTotalStr_ = addCommand(sharedCommand(
        SharedCommand::SummarySheet, [this] { printsvtotalstr(); }, top));
    grid_->setModel(&model_);
    grid_->verticalHeader()->hide();
    grid_->setColumnWidth(0, 50);
    grid_->setColumnWidth(1, 320);
    // The kind columns are there only for an organisation with subordinates.
    for (int c = kFirstValue + 2; c < model_.columnCount(); ++c) grid_->setColumnHidden(c, !hasSubordinates_);
    setBody(grid_);
    setToolbars(toolbars);
    refresh();
    // Has to follow refresh(), which sets the same flag from the first line and would overwrite
    // this answer.
    l_uorg_sum_ = report_.anySummed();
}

LabourWindow::~LabourWindow() = default;

void LabourWindow::setHelp(std::function<void()> help) {
    framework::bindKey(this, QKeySequence(Qt::Key_F1), std::move(help));
}

// Brings grid, flag and toolbars back in step with the report; call it after any change made past
// the model. The first line's is_sum stands for the whole report, and an empty report counts as
// not summed.
void LabourWindow::refresh() {
    model_.reload();
    l_uorg_sum_ = model_.rowCount() > 0 && model_.rowAt(0)->operator[]("is_sum").logical();
    toolbarsChanged();
}

void LabourWindow::keepRow(int row) {
    // The row is kept by number, limited to the last one: row 7 of a report that now has 5 rows
    // becomes row 4. An empty grid gets the focus alone.
    if (model_.rowCount() > 0) grid_->setCurrentIndex(model_.index(std::min(row, model_.rowCount() - 1), 0));
    grid_->setFocus();
}

void LabourWindow::addList() {
    if (!shell::messages().ask("Вставка списком", "Вставить данные из справочника?")) return;
    report_.addFromBook();
    refresh();
    grid_->setFocus();
}

void LabourWindow::deleteRow() {
    // An empty key means there is no line to delete, so no question is asked.
    const std::string key = model_.keyAt(grid_->currentIndex().row());
    if (!key.empty() && shell::messages().ask("Удаление", "Удалить?")) {
        report_.removeRow(key);
        refresh();
    }
    grid_->setFocus();
}

void LabourWindow::deleteAll() {
    if (model_.rowCount() > 0 &&
        shell::messages().ask("Удаление", "Удалить?\nБУДУТ УДАЛЕНЫ ВСЕ ЗАПИСИ ИЗ ОТЧЕТА!")) {
        report_.removeAll();
        l_uorg_sum_ = false;
        refresh();
    }
    grid_->setFocus();
}

// The period is checked before the request is built and before the question about empty rows, so a
// bad period ends the print with a single message. The run hook is optional: without it the
// templates are still made, but not run.
void LabourWindow::printrep() {
    if (!print_.askPeriod || !print_.request) return;
    const PrintPeriod period = splitPeriod(print_.askPeriod());
    if (const auto problem = periodProblem(period)) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", *problem);
        return;
    }
    LabourPrintRequest request = print_.request(period);
    request.printEmptyRows = shell::messages().ask("Увага", "Друкувати порожні рядки?");
    try {
        // One try covers both making the templates and running them, so an exception from a run
        // also stops the templates after it and is shown as a message.
        for (const auto& templ : printLabourPeriod(*branch_, request))
            if (print_.run) print_.run(templ);
    } catch (const std::exception& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", e.what());
    }
}

void LabourWindow::printsvtotalstr() {
    if (!print_.byIord || !print_.preview) return;
    try {
        // No job means there is nothing to list for the date; the user is told so and no preview
        // opens.
        const auto job = labourListJob(print_.byIord(), report_.date(), branch_->path());
        if (!job) {
            shell::messages().show(shell::MessageIcon::Information, "", kNoSubordinateData);
            return;
        }
        print_.preview(*job);
    } catch (const framework::consolidation::ConsolidationError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", e.what());
    }
}

// Keeps the column number, not its values, so a later paste takes the values the report has at
// that time. A text column, or no current cell (column -1), clears what was remembered.
void LabourWindow::DoCopyColBuf() {
    const int column = grid_->currentIndex().column();
    copied_ = column >= kFirstValue ? std::optional<int>(column) : std::nullopt;
    toolbarsChanged();
}

// The order of the checks matters: with nothing copied the command ends silently, and the type
// message appears only when there is a copy but the target is a text column.
void LabourWindow::DoCopyColTo() {
    const int to = grid_->currentIndex().column();
    if (!copied_) return;
    if (to < kFirstValue) {
        shell::messages().show(shell::MessageIcon::Stop, "Копирование колонки",
                               "Невозможно скопировать колонку. Несовпадение типов.");
        return;
    }
    const int row = grid_->currentIndex().row();
    const auto field = kLabourValues[static_cast<std::size_t>(to - kFirstValue)];
    // With column 4 copied and column 6 current, values[1] of each row goes into the field
    // kLabourValues[3].
    const auto from = static_cast<std::size_t>(*copied_ - kFirstValue);
    // The values come from the report's rows rather than from the grid's texts, and are written
    // under each row's own key.
    for (const auto& r : report_.rows()) report_.write(r.pkey, field, r.values[from]);
    refresh();
    // The row is read before refresh() and set again after the reload, in the column just filled.
    grid_->setCurrentIndex(model_.index(std::max(row, 0), to));
}

void LabourWindow::do_search() { search(true); }
void LabourWindow::do_new_search() { search(false); }

// A cancelled prompt or a search without a hit leaves the current cell where it was; a hit keeps
// the current column, or takes column 0 when there is none.
void LabourWindow::search(bool further) {
    const auto typed =
        askText(QStringLiteral("Поиск"), QStringLiteral("Введите подстроку, которую нужно найти: "),
                search_.proposal(further));
    if (!typed) return;
    // The cells are joined with blanks, so a typed text may run from one cell into the next, such
    // as a code followed by the start of its name. Hidden value columns and the row key take part
    // too, so a hit may rest on something the grid does not show.
    const auto found = search_.next(*typed, further, model_.rowCount(), [this](int r) {
        QString line;
        for (int c = 0; c < model_.columnCount(); ++c) line += model_.index(r, c).data().toString() + ' ';
        return line + QString::fromStdString(model_.keyAt(r));
    });
    if (found) grid_->setCurrentIndex(model_.index(*found, std::max(grid_->currentIndex().column(), 0)));
}

// The base class goes first, and the window's own switches are laid over its result. With
// subordinates, adding and subtracting exclude each other: before summing only cmdSumAll is on,
// afterwards only cmdMinusAll. Without subordinates cmdSumAll stays on and cmdMinusAll off.
void LabourWindow::enable_tbr(shell::menu::ToolbarSwitches& switches) {
    vqform::enable_tbr(switches);
    switches.setEnabled(B::cmdSumAll, !hasSubordinates_ || !l_uorg_sum_);
    switches.setEnabled(B::cmdMinusAll, hasSubordinates_ && l_uorg_sum_);
    for (const B button : {B::cmdRound, B::cmdDiv1000, B::cmdSearch, B::cmdFindBeg, B::cmdCopyColBuf})
        switches.setEnabled(button, true);
    switches.setEnabled(B::cmdCopyColTo, copied_.has_value());
}

void LabourWindow::disable_tbr(shell::menu::ToolbarSwitches& switches) {
    vqform::disable_tbr(switches);
    for (const B button : {B::cmdSumAll, B::cmdMinusAll, B::cmdRound, B::cmdDiv1000, B::cmdSearch,
                           B::cmdFindBeg, B::cmdCopyColBuf, B::cmdCopyColTo})
        switches.setEnabled(button, false);
}

// When consolidateLabour() returns false or throws a ConsolidationError, the method leaves before
// the reload and the grid stays as it was. The subordinates are read at this moment, and an unset
// list counts as an empty one.
void LabourWindow::do_sum_uorg(int op) {
    const int row = grid_->currentIndex().row();
    try {
        if (!consolidateLabour(*branch_, report_.date(),
                               subordinates_ ? subordinates_() : std::vector<LabourSubordinate>{}, op))
            return;
    } catch (const framework::consolidation::ConsolidationError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", e.what());
        return;
    }
    l_uorg_sum_ = op == 0;
    refresh();
    keepRow(row);
}

void LabourWindow::do_round(int decimals) {
    // Taken before the reload so that keepRow() can return to the same row number.
    const int row = grid_->currentIndex().row();
    report_.round(decimals);
    refresh();
    keepRow(row);
}

void LabourWindow::do_div_1000() {
    const int row = grid_->currentIndex().row();
    report_.divideBy1000();
    refresh();
    keepRow(row);
}

}  // namespace pelt::reports::branch::ui

/*
 * Shows one report's lines as several tabbed pages over a stored table and its book, and runs the
 * report's commands on them. Most changes go through command, which commits the cell being typed,
 * runs the step and reloads the pages; formulas and subordinates' sums go through totalled, which
 * also restores the line order and reports the outcome. The refreshed signal brings back the flag
 * telling whether the subordinates are already added, and the toolbar switches are derived from it
 * and from the copied column's name.
 */
#include "reports/branch/ui/pages_window.h"

#include <QStyle>

#include "framework/base/ui/window_keys.h"
#include "framework/consolidation/consolidation_error.h"
#include "reports/branch/report_dates.h"
#include "shell/core/messages.h"
#include "shell/startup/wait_window.h"

namespace pelt::reports::branch::ui {

namespace {

using B = shell::menu::ToolbarButton;
namespace report = framework::report;

// Buttons switched on and off together with the window. cmdMinusAll and cmdCopyColTo are left out
// because they depend on state; cmdSumAll is in, but enable_tbr then narrows it.
constexpr std::array<B, 7> kAlways = {B::cmdRound,  B::cmdDiv1000, B::cmdSetNull, B::cmdCopyColBuf,
                                      B::cmdSumAll, B::cmdSearch,  B::cmdFindBeg};
const QString kSearchTitle = QStringLiteral("Поиск");
const QString kSearchPrompt = QStringLiteral("Введите подстроку, которую нужно найти: ");
constexpr std::string_view kDone = "Підсумовування завершено!";
constexpr int kMinWidth = 743;
constexpr int kMinHeight = 438;

}  // namespace

// The later initialisers read report_ and subordinates_, since the parameters have been moved
// from. Whether there are subordinates is asked once here and fixed for the window's life; the
// empty-function test comes first because calling an empty std::function throws.
PagesWindow::PagesWindow(const std::shared_ptr<db::Container>& branch,
                         std::unique_ptr<LetterMapReport> report, const PagesWindowDecl& decl,
                         report::ColumnSetDecl pages, OrgList subordinates,
                         shell::menu::ToolbarController* toolbars, QWidget* parent)
    : ReportWindowShell(parent),
      branch_(branch),
      report_(std::move(report)),
      decl_(decl),
      table_(db::Table::stored(*branch_, decl.table)),
      book_(db::Table::stored(*branch_, decl.book)),
      pages_(table_, book_, std::move(pages), rowsOfDate(report_->date())),
      view_(new report::ui::ColumnSetView(pages_, this)),
      subordinates_(std::move(subordinates)),
      hasSubordinates_(subordinates_ && !subordinates_().empty()) {
    setObjectName(QString::fromUtf8(decl.name));
    setWindowTitle(QStringLiteral("Марки продукції"));
    addDateInfo(report_->date());
    setBody(view_);
    addCommands();
    setDesignedSize({kMinWidth, kMinHeight});
    setMinimumSize(kMinWidth, kMinHeight);

    // The flag follows the stored data: it is read from the is_sum of the refreshed page's first
    // row, and a page without rows gives false.
    connect(view_, &report::ui::ColumnSetView::refreshed, this, [this](int page) {
        const auto& model = view_->model(page);
        l_uorg_sum_ = model.rowCount() > 0 && (*model.rowAt(0))["is_sum"].logical();
        toolbarsChanged();
    });
    // Qt reports -1 when no tab is left, and there is no grid to focus then.
    connect(view_, &QTabWidget::currentChanged, this, [this](int page) {
        if (page >= 0) view_->grid(page).setFocus();
    });
    setToolbars(toolbars);
    // Comes after the connections above, so that the first load already sets the flag and the
    // toolbar.
    view_->refreshAll();
    view_->setCurrentIndex(0);
    view_->grid(0).setFocus();
}

void PagesWindow::addCommands() {
    using report::ui::CommandDecl;
    using report::ui::SharedCommand;
    constexpr auto right = CommandDecl::Place::Right;
    const auto icon = [this](QStyle::StandardPixmap picture) { return style()->standardIcon(picture); };
    // A report without pull rules keeps the button, disabled and under the declared caption.
    cmdE = addCommand({.caption = report_->hasPull() ? "ПЛАН" : decl_.noPullCaption,
                       .run = [this] { pull(); },
                       .enabled = report_->hasPull(),
                       .place = CommandDecl::Place::Top});
    // The hook is looked up at the click, so it may be set after construction; an unset one makes
    // the button do nothing.
    cmdGetRep = addCommand(report::ui::sharedCommand(SharedCommand::Print, [this] {
        if (prints_.period) prints_.period();
    }));
    cmdSvTotalStr = addCommand(report::ui::sharedCommand(SharedCommand::SummarySheet, [this] {
        if (prints_.subordinates) prints_.subordinates();
    }));
    cmdAddList = addCommand(report::ui::sharedCommand(SharedCommand::AddList, [this] { addList(); }));
    cmdDel = addCommand(
        report::ui::pictured(report::ui::sharedCommand(SharedCommand::Delete, [this] { deleteRow(); }),
                             icon(QStyle::SP_DialogDiscardButton)));
    cmdDelAll = addCommand(
        report::ui::pictured(report::ui::sharedCommand(SharedCommand::DeleteAll, [this] { deleteAll(); }),
                             icon(QStyle::SP_TrashIcon)));
    cmdImport = addCommand({.caption = "З Ворлен-Бухгалтерії"});
    cmdSvExcel = addCommand(report::ui::pictured(report::ui::sharedCommand(SharedCommand::Excel, {}),
                                                 icon(QStyle::SP_FileDialogDetailedView)));
    cmdCorrect =
        addCommand({.caption = "Коректувати", .tip = "Додавання не виявлених кеквов", .place = right});
    cmdDoSum = addCommand(report::ui::pictured(report::ui::sharedCommand(
                                                   SharedCommand::Totals, [this] { evaluate(); }, right),
                                               icon(QStyle::SP_DialogApplyButton)));
}

PagesWindow::~PagesWindow() = default;

void PagesWindow::setHelp(std::function<void()> help) {
    framework::bindKey(this, QKeySequence(Qt::Key_F1), std::move(help));
}

// The commit must come first, or the step would work on stored data lacking the value still being
// typed. The reload follows the step because the step changes the report and not the pages.
void PagesWindow::command(const std::function<void()>& step) {
    view_->commitPending();
    step();
    view_->refreshAll();
    view_->grid(view_->currentIndex()).setFocus();
}

void PagesWindow::evaluate() {
    view_->commitPending();
    totalled([this] { return std::optional(report_->evaluate()); }, true);
}

// A run that returns no result ends quietly: no reload, no message. Otherwise failures are shown
// first and the completion notice, if asked for, comes after them.
void PagesWindow::totalled(const std::function<std::optional<framework::formula::RunResult>()>& run,
                           bool announce) {
    // Each page's current nstr is noted before the run, since the reload replaces the rows. A page
    // without a current row keeps an empty entry, so that index p still matches page p.
    std::vector<std::optional<db::Value>> current;
    for (int p = 0; p < view_->count(); ++p) {
        const db::Record* row = view_->currentRow(p);
        current.push_back(row ? std::optional((*row)["nstr"]) : std::nullopt);
    }
    std::optional<framework::formula::RunResult> result;
    {
        // The inner block ends the wait scope before a message box opens.
        const shell::WaitScope wait;
        result = run();
        if (result) {
            view_->refreshAll();
            for (int p = 0; p < view_->count(); ++p)
                view_->orderBy(p, "nstr", current[static_cast<std::size_t>(p)]);
        }
    }
    if (!result) return;
    if (!result->failures.empty())
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", result->message());
    if (announce) shell::messages().show(shell::MessageIcon::Information, "Увага!", kDone);
    view_->grid(view_->currentIndex()).setFocus();
}

// The names that could not be resolved are reported inside the step, ahead of the reload; whatever
// was pulled is still shown by it.
void PagesWindow::pull() {
    command([this] {
        const auto result = report_->pull();
        if (!result.unresolved.empty())
            shell::messages().show(shell::MessageIcon::Stop, "Увага!", unresolvedMessage(result.unresolved));
    });
}

void PagesWindow::addList() {
    command([this] {
        if (shell::messages().ask("Вставка списком", "Вставить данные из справочника?"))
            report_->addFromBook();
    });
}

// The commit precedes the row lookup because it may change the rows. The key is copied out as a
// string, so the removal does not depend on the row pointer staying valid through command's own
// commit.
void PagesWindow::deleteRow() {
    view_->commitPending();
    const db::Record* row = view_->currentRow(view_->currentIndex());
    if (row == nullptr) return;
    const std::string key((*row)["pkey"].text());
    if (!shell::messages().ask("Удаление", "Удалить?")) return;
    command([&] { report_->removeLine(key); });
}

// Committing first lets a value just typed count in the test for rows. An empty report is left
// without a question.
void PagesWindow::deleteAll() {
    view_->commitPending();
    if (report_->noRows()) return;
    if (!shell::messages().ask("Удаление", "Удалить?\nБУДУТ УДАЛЕНЫ ВСЕ ЗАПИСИ ИЗ ОТЧЕТА!")) return;
    command([this] { report_->removeAll(); });
    // With no lines left there is no added sum to subtract, so the toolbar goes back to offering
    // addition.
    l_uorg_sum_ = false;
    toolbarsChanged();
}

// An empty report is first offered the lines of the book. If it is still empty, for instance
// because the user declined, nothing is summed, and the formulas run only for a report that
// evaluates after sums.
void PagesWindow::do_sum_uorg(int op) {
    view_->commitPending();
    if (report_->noRows()) addList();
    const bool evaluates = report_->evaluatesAfterSums();
    if (report_->noRows()) {
        if (evaluates) evaluate();
        return;
    }
    // A consolidation error leaves totalled before its reload and its completion notice, so only
    // the error text is shown.
    try {
        totalled(
            [&] {
                return report_->sumSubordinates(subordinates_ ? subordinates_() : OrgList::result_type{}, op);
            },
            evaluates);
    } catch (const framework::consolidation::ConsolidationError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", e.what());
    }
}

// Rounding, division and zeroing rewrite stored values, so they run through command to include the
// cell still being typed.
void PagesWindow::do_round(int decimals) {
    command([&] { report_->round(decimals); });
}

void PagesWindow::do_div_1000() {
    command([this] { report_->divideBy1000(); });
}

void PagesWindow::set_null() {
    command([this] { report_->setNull(); });
}

// Continuing a search proposes the last text; a new one proposes it only when the declaration has
// newSearchKept, else an empty box. A cancelled prompt searches nothing, but the grid still gets
// the focus back.
void PagesWindow::search(bool further) {
    view_->commitPending();
    const QString proposed =
        further || decl_.newSearchKept ? QString::fromStdString(view_->lastSearch()) : QString();
    if (const auto text = askText(kSearchTitle, kSearchPrompt, proposed)) {
        if (further)
            view_->searchNext(*text);
        else
            view_->searchFromStart(*text, decl_.newSearchKept);
    }
    view_->grid(view_->currentIndex()).setFocus();
}

void PagesWindow::do_search() { search(true); }

void PagesWindow::do_new_search() { search(false); }

// Stores the name and not the values: field "a1" of table "t" gives "t.a1", and what is pasted
// later is the column's content at that time. Without an active field the buffer is emptied, which
// disables pasting.
void PagesWindow::DoCopyColBuf() {
    view_->commitPending();
    const std::string field = view_->activeField();
    buffer_ = field.empty() ? std::string() : std::string(decl_.table) + "." + field;
    toolbarsChanged();
}

void PagesWindow::DoCopyColTo() {
    view_->commitPending();
    const int page = view_->currentIndex();
    if (page < 0 || !view_->grid(page).currentIndex().isValid() || buffer_.empty()) return;
    const std::string target = view_->activeField();
    // Cuts the table off at the first dot, "t.a1" giving "a1", as copyColumn takes bare field
    // names.
    const std::string source = buffer_.substr(buffer_.find('.') + 1);
    if (target.empty() || !report_->copyColumn(source, target)) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Копирование колонки",
                               "Невозможно скопировать колонку. Несовпадение типов.");
        return;
    }
    // The copy was made from the current page, so only that one is reloaded.
    view_->refresh(page);
}

// The order matters: the cmdSumAll line overrides what the loop has just set. With subordinates
// exactly one of adding and subtracting is on: a set flag gives cmdMinusAll, a clear one
// cmdSumAll. Without them adding stays on and subtracting off.
void PagesWindow::enable_tbr(shell::menu::ToolbarSwitches& switches) {
    vqform::enable_tbr(switches);
    for (const B b : kAlways) switches.setEnabled(b, true);
    switches.setEnabled(B::cmdSumAll, !hasSubordinates_ || !l_uorg_sum_);
    switches.setEnabled(B::cmdMinusAll, hasSubordinates_ && l_uorg_sum_);
    switches.setEnabled(B::cmdCopyColTo, !buffer_.empty());
}

// Must switch off whatever enable_tbr can switch on, including the two buttons outside kAlways.
void PagesWindow::disable_tbr(shell::menu::ToolbarSwitches& switches) {
    vqform::disable_tbr(switches);
    for (const B b : kAlways) switches.setEnabled(b, false);
    switches.setEnabled(B::cmdMinusAll, false);
    switches.setEnabled(B::cmdCopyColTo, false);
}

}  // namespace pelt::reports::branch::ui

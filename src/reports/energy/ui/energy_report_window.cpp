/*
 * Shows one report in a grid and runs the operations on it, from seeding rows to copying columns.
 * Changes go through run(), which finishes the open cell edit first and turns errors into
 * messages. They act on the stored tables and not on the grid's model, so refresh() has to follow
 * to make them visible. refresh() also sets the pink columns and l_uorg_sum_, from which
 * enable_tbr() decides which toolbar buttons work. The copy buffer and the search position are
 * members, so they last from one toolbar call to the next.
 */
#include "reports/energy/ui/energy_report_window.h"

#include <QHeaderView>
#include <algorithm>

#include "framework/base/ui/qt_text.h"
#include "framework/consolidation/consolidating_report_form.h"
#include "framework/consolidation/consolidation_error.h"
#include "framework/consolidation/subordinate_holdings.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "reports/energy/energy_period.h"
#include "reports/energy/energy_sums.h"
#include "reports/energy/grid_headers.h"
#include "shell/core/messages.h"

namespace pelt::reports::energy::ui {
namespace {

using shell::menu::ToolbarButton;

constexpr const char* kPinkNote = "У рожеві стовпці цифри не ставити!";

// The value -1 is captioned without looking in the book, and a code the book lacks shows as "0".
// The const_cast lets stored() take the container; only a fetch follows.
std::string kpkShown(const db::Container& reports, std::int64_t kpk) {
    if (kpk == -1) return kpkCaption(kpk);
    const db::Table book = db::Table::stored(const_cast<db::Container&>(reports), "kpk");
    const auto rows =
        book.fetch({.where = "kpk = :kpk", .params = {{.name = "kpk", .value = db::Decimal(kpk)}}});
    return rows.empty() ? "0" : std::string(text::trimBlanks(rows.front()["kpk"].decimal().toString(0)));
}

}  // namespace

// The layout is kept by reference, so it must outlive the window. refresh() compares its address
// with layout2010(), so a copy of that layout would be handled as the other kind.
EnergyReportWindow::EnergyReportWindow(std::shared_ptr<db::Container> reports, const EnergyLayout& layout,
                                       text::Date date, std::string kpkText, EnergyWindowServices services,
                                       QWidget* parent)
    : ReportWindowShell(parent, Creation::Bare),
      reports_(std::move(reports)),
      layout_(layout),
      id_{date, 0},
      kpkText_(std::move(kpkText)),
      services_(std::move(services)),
      report_(db::Table::stored(*reports_, layout.table)),
      book_(db::Table::stored(*reports_, "energo_spr")) {
    // Must precede the model, which copies id_ when it is built and would otherwise fetch for KPK
    // 0.
    id_.kpk = kpkValue(kpkText_);
    setWindowTitle(QString::fromStdString(layout.caption));
    setObjectName(QString::fromStdString(layout.table));
    const ReportTables t = tables();
    cursorDecl_ = workCursorDecl(t);
    addDateInfo(date);
    kpk_ = addInfo("КПК:", QString::fromStdString(kpkShown(*reports_, id_.kpk)));
    model_ = new EnergyGridModel(t, id_, cursorDecl_, gridHeaders(layout, date), this);
    grid_ = new QTableView(this);
    grid_->setModel(model_);
    grid_->horizontalHeader()->setMinimumHeight(141);
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    framework::applyColumnWidths(*grid_, *model_);
    setBody(grid_);
    addNote(new QLabel(kPinkNote, this));
    // Wraps a caller's print so that it runs as other operations do, with the pending edit
    // finished first and errors shown. If the caller set no function, only the edit is finished.
    const auto service = [this](const std::function<void(EnergyReportWindow&)>& print) {
        return [this, print] {
            run([this, print] {
                if (print) print(*this);
            });
        };
    };
    using namespace framework::report::ui;
    cmdGetRep = addCommand(sharedCommand(SharedCommand::Print, service(services_.printrep)));
    cmdAddList = addCommand(sharedCommand(SharedCommand::AddList, [this] { addList(); }));
    cmdDel = addCommand(sharedCommand(SharedCommand::Delete, [this] { deleteRow(); }));
    cmdDelAll = addCommand(sharedCommand(SharedCommand::DeleteAll, [this] { deleteAll(); }));
    cmdSvExcel = addCommand(sharedCommand(SharedCommand::Excel, service(services_.printsvexcel)));
    cmdSvTotalStr =
        addCommand(sharedCommand(SharedCommand::SummarySheet, service(services_.printsvtotalstr)));
    cmdDoSum = addCommand(sharedCommand(
        SharedCommand::Totals, [this] { compute(); }, CommandDecl::Place::Right));
    resize(900, 520);
    // Needs the grid and the model in place, and gives the first pink columns and toolbar state.
    refresh();
    grid_->setFocus();
}

// The grid goes first: a cell editor still open commits into the model while the report it writes lives.
EnergyReportWindow::~EnergyReportWindow() { delete grid_; }

void EnergyReportWindow::refresh() {
    // Read before the reload, which replaces the rows this position refers to.
    const QModelIndex at = grid_->currentIndex();
    model_->reload();
    // For the 2010 layout the set starts from the columns already pink and only grows, so a column
    // once found computed stays pink while the window is open. Other layouts take the set from
    // their column declarations each time.
    std::set<std::string> pink = &layout_ == &layout2010() ? model_->pink() : std::set<std::string>{};
    if (&layout_ == &layout2010()) {
        std::vector<db::Record> rows;
        for (int r = 0; r < model_->rowCount(); ++r) rows.push_back(*model_->rowAt(r));
        for (const std::string& f : computedColumns(layout_, rows)) pink.insert(f);
    } else {
        for (const ValueColumn& c : layout_.columns)
            if (c.pink) pink.insert(c.field);
    }
    model_->setPink(std::move(pink));
    // The first row's is_sum stands for the whole report; with no rows the flag is false.
    l_uorg_sum_ = model_->rowCount() > 0 && model_->rowAt(0)->operator[]("is_sum").logical();
    // Keeps the position but clamps the row: if row 7 was current and seven rows remain, row 6
    // becomes current.
    if (at.isValid() && model_->rowCount() > 0)
        grid_->setCurrentIndex(model_->index(std::min(at.row(), model_->rowCount() - 1), at.column()));
    toolbarsChanged();
}

// If the open edit cannot be finished, the change is not run at all. The listed exceptions end
// here as a message, so callers carry on with their refresh() after a failure too. Exceptions of
// other types pass through.
void EnergyReportWindow::run(const std::function<void()>& change) {
    if (!finishEdit()) return;
    try {
        change();
    } catch (const framework::consolidation::ConsolidationError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    } catch (const std::runtime_error& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    }
}

// Formulas that fail do not stop the run; they are collected in the result and shown in one
// message.
void EnergyReportWindow::compute() {
    run([this] {
        const framework::formula::RunResult result = computeReport(tables(), id_);
        if (!result.failures.empty())
            shell::messages().show(shell::MessageIcon::Exclamation, "Формули", result.message());
    });
    refresh();
    // Column 3 is the first value column, after nstr, kod and cname.
    if (model_->rowCount() > 0) grid_->setCurrentIndex(model_->index(0, 3));
    grid_->setFocus();
}

void EnergyReportWindow::addList() {
    // The question is asked inside run(), so the pending edit is already finished when it appears.
    run([this] {
        if (shell::messages().ask("Вставка списком", "Вставить данные из справочника?"))
            seedRows(tables(), id_);
    });
    refresh();
    grid_->setFocus();
}

// Gives nothing when the grid has no current row, and the delete operations then ask no question.
std::optional<std::string> EnergyReportWindow::currentKey() const {
    const db::Record* row = model_->rowAt(grid_->currentIndex().row());
    if (!row) return std::nullopt;
    return std::string(row->operator[]("pkey").text());
}

void EnergyReportWindow::deleteRow() {
    if (const auto key = currentKey()) {
        if (shell::messages().ask("Удаление", "Удалить?")) {
            // The namespace is needed because the member function of the same name hides the free
            // one.
            run([&] { energy::deleteRow(report_, *key); });
            refresh();
        }
    }
    grid_->setFocus();
}

void EnergyReportWindow::deleteAll() {
    if (!currentKey()) return;
    if (shell::messages().ask("Удаление", "Удалить?\nБУДУТ УДАЛЕНЫ ВСЕ ЗАПИСИ ИЗ ОТЧЕТА!")) {
        run([this] { deleteReport(report_, id_); });
        refresh();
        l_uorg_sum_ = false;
        toolbarsChanged();
    }
    grid_->setFocus();
}

void EnergyReportWindow::enable_tbr(shell::menu::ToolbarSwitches& s) {
    s.setEnabled(ToolbarButton::cmdSearch, true);
    s.setEnabled(ToolbarButton::cmdFindBeg, true);
    s.setEnabled(ToolbarButton::cmdSumForAllKpk, id_.kpk == -1);
    // With subordinates exactly one of the two buttons is on: adding while l_uorg_sum_ is false,
    // subtracting once it is true. Without subordinates adding stays on and subtracting stays off.
    s.setEnabled(ToolbarButton::cmdSumAll, !services_.hasSubordinates || !l_uorg_sum_);
    s.setEnabled(ToolbarButton::cmdMinusAll, services_.hasSubordinates && l_uorg_sum_);
    for (ToolbarButton b : {ToolbarButton::cmdRound, ToolbarButton::cmdDiv1000, ToolbarButton::cmdSetNull,
                            ToolbarButton::cmdCopyColBuf})
        s.setEnabled(b, true);
    // Pasting is possible only while DoCopyColBuf() has left a field name in the buffer.
    s.setEnabled(ToolbarButton::cmdCopyColTo, !copied_.empty());
    s.setEnabled(ToolbarButton::cmdSendToK, false);
    s.setEnabled(ToolbarButton::cmdParus, false);
}

void EnergyReportWindow::disable_tbr(shell::menu::ToolbarSwitches& s) {
    for (std::size_t b = 0; b < shell::menu::kToolbarButtonCount; ++b)
        s.setEnabled(static_cast<ToolbarButton>(b), false);
}

// Needs only the date of this report; enable_tbr() offers the button just for the window whose KPK
// is -1.
void EnergyReportWindow::do_sum_for_all_kpk() {
    run([this] { buildAllKpk(tables(), id_.date); });
    refresh();
}

void EnergyReportWindow::do_sum_uorg(int op) {
    // Both are set inside run() and read after it. If run() stops early they keep these values,
    // and the code below takes the plain refresh path.
    bool nothingToAdd = false;
    std::string notAdded;
    run([&] {
        if (report_.count() == 0) addList();
        if (report_.count() == 0) return;
        const auto subordinates = services_.subordinates ? services_.subordinates()
                                                         : std::vector<framework::consolidation::OrgLink>{};
        // An op of 0 adds, and any other value subtracts.
        const SumOp sum = op == 0 ? SumOp::Add : SumOp::Subtract;
        nothingToAdd = addsNothing(tables(), id_, subordinates, sum);
        if (!nothingToAdd && !subordinates.empty())
            notAdded = sumSubordinates(tables(), id_, subordinates, sum).notAdded;
    });
    if (!nothingToAdd) {
        refresh();
        framework::consolidation::ConsolidatingReportForm::showNotAdded(notAdded);
        return;
    }
    // When there is nothing to add, the user is told so and the report is computed from its own
    // figures; compute() does the refresh.
    framework::consolidation::sayNoSubordinateReport(id_.date, true);
    compute();
}

// Like the division and the zeroing below, this changes the stored report, so the grid shows the
// new figures only after refresh().
void EnergyReportWindow::do_round(int decimals) {
    run([&] { roundReport(tables(), id_, decimals); });
    refresh();
}

void EnergyReportWindow::do_div_1000() {
    run([this] { divideByThousand(tables(), id_); });
    refresh();
}

void EnergyReportWindow::set_null() {
    run([this] { zeroReport(tables(), id_); });
    refresh();
}

// Remembers the field name and not the values, so a later paste takes the figures current at that
// time. A position outside the value columns empties the buffer, and toolbarsChanged() lets the
// paste button follow.
void EnergyReportWindow::DoCopyColBuf() {
    const int section = grid_->currentIndex().column();
    copied_.clear();
    if (section >= 3 && section < model_->columnCount()) copied_ = model_->column(section).field;
    toolbarsChanged();
}

// Copies the buffered column into the current one, row by row. The first three columns are refused
// as a target, as is a grid without a current cell, whose column is -1.
void EnergyReportWindow::DoCopyColTo() {
    const int section = grid_->currentIndex().column();
    if (copied_.empty() || section < 3) return;
    const std::string target = model_->column(section).field;
    const db::FieldDecl& from = report_.decl().field(copied_);
    const db::FieldDecl& to = report_.decl().field(target);
    // Type, width and decimals must all agree, so a value fits the target without conversion.
    if (from.type != to.type || from.width != to.width || from.decimals != to.decimals) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Копирование колонки",
                               "Невозможно скопировать колонку. Несовпадение типов.");
        return;
    }
    run([&] {
        // One transaction spans the rows, and the commit comes only after the last of them. Values
        // are read from the loaded model while storeValue() writes to the report, so the model is
        // reloaded only afterwards.
        db::Transaction tx(*reports_);
        for (int r = 0; r < model_->rowCount(); ++r) {
            const db::Record& row = *model_->rowAt(r);
            storeValue(tables(), std::string(row["pkey"].text()), target, row[copied_]);
        }
        tx.commit();
    });
    refresh();
}

// Compares upper-cased displayed text, so case does not matter and numbers match as they are
// shown.
void EnergyReportWindow::search(bool fromTop) {
    const auto typed =
        askText("Поиск", "Введите подстроку, которую нужно найти: ", QString::fromStdString(searched_));
    if (!typed) return;
    const QString wanted = QString::fromStdString(*typed).toUpper();
    // A new text or an explicit new search starts at the top; repeating the same text goes on from
    // the last hit.
    if (*typed != searched_ || fromTop) searchFrom_ = 0;
    searched_ = *typed;
    for (int r = searchFrom_; r < model_->rowCount(); ++r)
        for (int c = 0; c < model_->columnCount(); ++c)
            if (model_->data(model_->index(r, c)).toString().toUpper().contains(wanted)) {
                grid_->setCurrentIndex(model_->index(r, c));
                // The next search starts one row down: after a hit in row 4 it begins at row 5, so
                // further matches in row 4 are skipped.
                searchFrom_ = r + 1;
                return;
            }
    // With no hit left, the next search starts from the top again.
    searchFrom_ = 0;
}

void EnergyReportWindow::closing() { compute(); }

}  // namespace pelt::reports::energy::ui

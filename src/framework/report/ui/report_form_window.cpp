/*
 * Runs the window of one report form: a grid over the report's table, info labels that follow the
 * current row, and the commands that change the report. The menu operations share runHook, which
 * finishes the open edit, lets the form work on its table and calls refresh; that reads the rows
 * again, restores the cursor and updates the labels. setCellRule adds the delegate that judges
 * cells, and the labels also work before it is set. At closing, the form's answer decides whether
 * a check is asked for.
 */
#include "framework/report/ui/report_form_window.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <QDate>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QTimer>

#include "framework/base/ui/column_fit.h"
#include "framework/print/ui/print_document.h"
#include "framework/report/cells.h"
#include "framework/report/column_commands.h"
#include "framework/report/ui/report_cell_delegate.h"
#include "platform/text/date.h"
#include "shell/core/messages.h"

namespace pelt::framework::report::ui {
namespace {

constexpr std::string_view kNoRowsMessage =
    "Звіт не має рядків, тож нічого не змінено. Спершу додайте рядки.";

// The designed size: the window is never made smaller.
constexpr Size kDesignedSize{780, 540};
// Where the window goes in the main window.
constexpr QPoint kTopLeft{2, 0};

}  // namespace

namespace {

// A picture of the program's res folder, or none.
QIcon picture(const char* file) {
    const QIcon icon(QStringLiteral("res/") + QString::fromLatin1(file));
    return icon.isNull() ? QIcon() : icon;
}

}  // namespace

ReportFormWindow::ReportFormWindow(ReportForm& form, RowPicker picker, std::vector<GridColumn> columns,
                                   QWidget* parent)
    : ReportWindowShell(parent),
      form_(form),
      picker_(std::move(picker)),
      model_(form.table(), std::move(columns), this) {
    const BaseButtons& shown = form_.buttons();
    addDateInfo(form_.identity().ddate);
    lblCode_ = addInfo(QStringLiteral("Код економічноЇ класифікаціЇ видатків:"));
    lblCode_->setObjectName(QStringLiteral("lblCode"));
    lblKpk_ = addInfo(QString::fromStdString(shown.kpkCaption));
    lblKpk_->setObjectName(QStringLiteral("lblKpk"));
    lblcname_ = addInfo({});
    lblRow_ = addInfo(QStringLiteral("Строка:"));

    grid_ = new FrozenTableView(this);
    grid_->setModel(&model_);
    setBody(grid_);
    // The selection model exists only once setModel has run, so this connection has to follow it.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { refreshInfo(); });
    // A refused entry keeps the cursor on its cell, however the edit was left.
    connect(&model_, &ReportGridModel::editRefused, this, [this](const QString&, int row, int column) {
        grid_->setCurrentIndex(model_.index(row, column));
    });
    // A cell written from the grid changes the report, so the closing carries it up.
    connect(&model_, &ReportGridModel::dataChanged, this, [this] {
        form_.is_save = true;
        widenToValues();
    });

    using Place = CommandDecl::Place;
    const auto withPicture = [](CommandDecl command, const char* file) {
        command.icon = picture(file);
        return command;
    };
    cmdGetRep = addCommand(sharedCommand(SharedCommand::Print, [this] { emit printRequested(); }));
    cmdInsert = addCommand({.caption = "Додати одну",
                            .tip = "Добавление одной записи из справочника",
                            .run = [this] { insertRows(); },
                            .visible = shown.insert});
    cmdDel =
        addCommand(withPicture(sharedCommand(SharedCommand::Delete, [this] { deleteRow(); }), "delete.bmp"));
    CommandDecl list = sharedCommand(SharedCommand::AddList, [this] { addList(); });
    list.visible = shown.addList;
    cmdAddList = addCommand(list);
    cmdDelAll = addCommand(
        withPicture(sharedCommand(SharedCommand::DeleteAll, [this] { deleteAll(); }), "delete_all.bmp"));
    cmdImport =
        addCommand({.caption = "З Ворлен-Бухгалтерії", .run = [this] { importData(); }, .visible = false});
    CommandDecl excel =
        withPicture(sharedCommand(SharedCommand::Excel, [this] { emit svExcelRequested(); }), "icon_1.ico");
    excel.enabled = false;
    cmdSvExcel = addCommand(excel);
    CommandDecl sheet = sharedCommand(SharedCommand::SummarySheet, [this] { emit svTotalStrRequested(); });
    sheet.enabled = false;
    cmdSvTotalStr = addCommand(sheet);
    sheet.caption = "СводКпк";
    sheet.run = [this] { emit printKpkTotalStrRequested(); };
    sheet.visible = false;
    cmdPrintKpkTotalStr = addCommand(sheet);
    cmdE = addCommand({.caption = "Еще", .run = [this] { emit moreRequested(); }, .enabled = false});
    cmduv = addCommand({.caption = "Ув'язки",
                        .run =
                            [this] {
                                doSum();
                                emit checkRequested(false);
                            },
                        .visible = shown.uv});
    cmdCorrect = addCommand({.caption = "Коректувати",
                             .tip = "Додавання не виявлених кеквов",
                             .run = [this] { correct(); },
                             .visible = shown.correct,
                             .place = Place::Right});
    CommandDecl totals = withPicture(sharedCommand(
                                         SharedCommand::Totals, [this] { doSum(); }, Place::Right),
                                     "plus.bmp");
    totals.visible = shown.doSum;
    cmdDoSum = addCommand(totals);

    setDesignedSize(kDesignedSize);
    setMinimumSize(kDesignedSize.width, kDesignedSize.height);
    // Comes last, because refresh fills the labels and sizes the columns of the grid created
    // above; the cell rule is not yet set then, which refreshInfo allows for.
    refresh();
}

namespace {
constexpr int kWidest = 320;  // a caption column wraps beyond this
}  // namespace

void ReportFormWindow::refresh() {
    const text::Date date = form_.identity().ddate;
    setProperty(print::kPrintDateProperty, QDate(date.year, date.month, date.day));
    // The cursor stays on its cell (its record's, where the rows moved) through the rows read again.
    const QModelIndex was = grid_->currentIndex();
    // Taken before the reload: the record number finds a row that moved, and the old position
    // serves when the record is gone.
    const std::optional<std::int64_t> recno = model_.recnoAt(was.row());
    model_.reload(form_.condition(), form_.decl().m == RowMode::Grouped);
    // An emptied report forgets its widths, so the next rows that arrive are fitted anew instead
    // of only widened.
    if (model_.rowCount() == 0) sized_ = false;
    if (model_.rowCount() > 0 && !sized_) {
        // The columns take the width of their headers and values once the report has rows.
        const QHeaderView& header = *grid_->horizontalHeader();
        std::vector<int> headers;
        for (int c = 0; c < model_.columnCount(); ++c) headers.push_back(std::min(header.sectionSizeHint(c), kWidest));
        const std::vector<int> widths = fittedColumnWidths(*grid_, model_, headers, kWidest);
        for (int c = 0; c < model_.columnCount(); ++c) grid_->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
        sized_ = true;
        giveSpareWidthToName();
    } else {
        widenToValues();
    }
    // With no rows the upper bound of std::clamp in keepCursor would be -1, below its lower bound
    // 0, which std::clamp does not allow.
    if (model_.rowCount() > 0) keepCursor(was, recno);
    refreshInfo();
}

// If the last of six rows was current and has been deleted, rowOf finds nothing and the old row 5
// is clamped to 4, the new last row. With no cursor before, -1 becomes row 0 and column 0.
void ReportFormWindow::keepCursor(const QModelIndex& was, std::optional<std::int64_t> recno) {
    int row = recno ? model_.rowOf(*recno) : -1;
    if (row < 0) row = std::clamp(was.row(), 0, model_.rowCount() - 1);
    grid_->setCurrentIndex(model_.index(row, std::max(was.column(), 0)));
}

// Columns only grow here: at 80 wide with 95 needed a column goes to 95, with 60 needed it stays
// at 80. Before the first fitting there is nothing to widen.
void ReportFormWindow::widenToValues() {
    if (!sized_) return;
    std::vector<int> were;
    for (int c = 0; c < model_.columnCount(); ++c) were.push_back(grid_->columnWidth(c));
    const std::vector<int> needed = fittedColumnWidths(*grid_, model_, were, kWidest);
    for (int c = 0; c < model_.columnCount(); ++c)
        if (needed[static_cast<std::size_t>(c)] > were[static_cast<std::size_t>(c)])
            grid_->setColumnWidth(c, needed[static_cast<std::size_t>(c)]);
    giveSpareWidthToName();
}

// In a viewport of 780 with columns adding up to 700, cname grows by 80; a second call then finds
// no spare width and changes nothing. When the columns are wider than the viewport, none of the
// width is taken back.
void ReportFormWindow::giveSpareWidthToName() {
    int name = -1;
    int used = 0;
    for (int c = 0; c < model_.columnCount(); ++c) {
        if (model_.column(c).field == "cname") name = c;
        used += grid_->columnWidth(c);
    }
    const int spare = grid_->viewport()->width() - used;
    if (name >= 0 && spare > 0) grid_->setColumnWidth(name, grid_->columnWidth(name) + spare);
}

void ReportFormWindow::resizeEvent(QResizeEvent* event) {
    ReportWindowShell::resizeEvent(event);
    giveSpareWidthToName();
}

// Relies on the view storing and closing an open editor when its current cell changes. Moving to
// the row's first cell therefore commits the edit and leaves the cursor in column 0, unless a
// refused entry sends it back to its cell.
void ReportFormWindow::commitEdit() {
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid()) return;
    const QModelIndex first = model_.index(current.row(), 0);
    if (current == first) {
        // An edit of the first column itself is left through no cell.
        if (!grid_->isEditing(current)) return;
        // The detour through an invalid index makes this a change of cell; setting the same cell
        // again would be none.
        grid_->setCurrentIndex({});
    }
    grid_->setCurrentIndex(first);
}

bool ReportFormWindow::finishEdit() {
    commitEdit();
    return ReportWindowShell::finishEdit();
}

void ReportFormWindow::refreshInfo() {
    const db::Record* current = model_.recordAt(grid_->currentIndex().row());
    info_ = form_.refreshinfo(current, info_);
    // The code label says "X" where the grid's code column does (Form 4-2's lines up to code 11).
    if (current != nullptr && cells_ != nullptr && current->layout().find("kekv")) {
        const std::int64_t kekv = wholeOf((*current)["kekv"]);
        // Only a label that shows the row's own number is replaced: 5 becomes X when the rule
        // shows code 5 that way, while other text from the form stays.
        if (info_.code == std::to_string(kekv) && cells_->rule().kekvShownAsX(kekv)) info_.code = "X";
    }
    lblCode_->setText(QString::fromStdString(info_.code));
    lblKpk_->setText(QString::fromStdString(info_.kpk));
    lblcname_->setText(QString::fromStdString(info_.name));
    lblRow_->setText(QString::fromStdString(info_.row));
}

// Does nothing without a current row or in a table without the is_plus field. The flag is written
// straight to the table, past the model, so the rows have to be reloaded to show it.
void ReportFormWindow::set_for_is_plus() {
    const db::Record* r = model_.recordAt(grid_->currentIndex().row());
    if (r == nullptr || form_.table().decl().find("is_plus") == nullptr) return;
    form_.table().update(r->recno(), {{"is_plus", true}});
    model_.reload();
}

void ReportFormWindow::setCellRule(const CellRule& rule) {
    cells_ = new ReportCellDelegate(form_, model_, rule, this);
    refreshInfo();
    QTableView& g = *grid_;
    g.setItemDelegate(cells_);
    g.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                      QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    g.setWordWrap(true);
    connect(g.selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                // leave comes before enter: the judgement of the left cell may use the cross state
                // remembered when it was entered, which enter overwrites with the new cell's.
                if (previous.isValid()) cells_->leave(previous);
                cells_->enter(current);
            });
    connect(&g, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& index) { cells_->evaluate(index, CellEvent::Click); });
    // After the move that asked for them has ended, so that the rows read again find the cursor's new cell.
    connect(
        cells_, &ReportCellDelegate::totalsRequested, this,
        [this] {
            form_.DoSum();
            refresh();
        },
        Qt::QueuedConnection);
    // The cell already current sends no change signal, so its cross state is remembered here.
    cells_->enter(g.currentIndex());
}

// Each accepted pick is shown before the next is asked for, and the first one that insert_row
// turns down ends the loop. Without a picker only the correction runs. It comes once, after the
// whole series, and the refresh after it reads its changes.
void ReportFormWindow::insertRows() {
    while (picker_ && form_.insert_row(picker_(form_))) refresh();
    form_.do_corr_for_x();
    refresh();
    grid_->setFocus();
}

void ReportFormWindow::addList() {
    form_.insert_list();
    refresh();
    if (model_.rowCount() > 0) grid_->setCurrentIndex(model_.index(0, 0));
    grid_->setFocus();
}

void ReportFormWindow::deleteRow() {
    if (const db::Record* r = model_.recordAt(grid_->currentIndex().row())) {
        if (form_.deleteRow(r->recno())) refresh();
    }
    grid_->setFocus();
}

void ReportFormWindow::deleteAll() {
    if (form_.deleteAll()) {
        form_.enable_tbr(switches());
        refresh();
    }
    grid_->setFocus();
}

void ReportFormWindow::correct() {
    const int row = grid_->currentIndex().row();
    form_.correct();
    refresh();
    // The cursor goes back to the row position held before, not to the record, which refresh would
    // have followed if rows were added above it.
    if (row >= 0 && row < model_.rowCount()) grid_->setCurrentIndex(model_.index(row, 0));
    grid_->setFocus();
}

void ReportFormWindow::doSum() {
    // The cell still being edited has to be stored first, or the totals would leave it out; a
    // false result stops the command before anything is summed.
    if (!finishEdit()) return;
    form_.DoSum();
    refresh();
}

void ReportFormWindow::importData() {
    shell::messages().show(shell::MessageIcon::Information, "Импорт данных из Ворлен-бухгалтерии",
                           "Для получения этой возможности обратитесь к руководству фирмы.");
}

// The message appears only when the report was empty before the hook and is empty still: a hook
// that fills an empty report, or one that removes the last rows, shows none. An empty command name
// turns the message off.
void ReportFormWindow::runHook(const std::function<void()>& hook, std::string_view command) {
    if (!finishEdit()) return;
    const bool empty = model_.rowCount() == 0;
    hook();
    refresh();
    if (!command.empty() && empty && model_.rowCount() == 0)
        shell::messages().show(shell::MessageIcon::Information, command, kNoRowsMessage);
}

void ReportFormWindow::enable_tbr(shell::menu::ToolbarSwitches& switches) { form_.enable_tbr(switches); }
void ReportFormWindow::disable_tbr(shell::menu::ToolbarSwitches& switches) { form_.disable_tbr(switches); }

void ReportFormWindow::fillFromEstimate(int n) {
    static constexpr std::array<std::string_view, 4> kCommands = {
        "Затвержено кошторисом на рік", "План асигнувань за звітний період",
        "Ліміти асигнувань звітного періоду", "Залишок на початок року"};
    // With n = 3 the message names the third command; outside 1 to 4 do_koshto still runs, but no
    // message can appear.
    runHook([&] { do_koshto(form_, n); }, n >= 1 && n <= 4 ? kCommands[static_cast<std::size_t>(n - 1)] : "");
}

void ReportFormWindow::do_sum_for_all_kpk() {
    runHook([&] { form_.do_sum_for_all_kpk(); }, "Створити звіт по всім КПК за поточний період");
}

void ReportFormWindow::do_sum_uorg(int op) {
    runHook([&] { form_.do_sum_uorg(op); }, op == 0
                                                ? "Підсумовувати з урахуванням даних підзвітних організацій"
                                                : "Відняти дані підзвітних організацій");
    form_.enable_tbr(switches());
}

void ReportFormWindow::do_round(int decimals) {
    runHook([&] { form_.do_round(decimals); }, "Округлити до грн.");
}

void ReportFormWindow::do_div_1000() {
    runHook([&] { form_.do_div_1000(); }, "перевести в тысячи");
}

void ReportFormWindow::set_null() {
    runHook([&] { form_.set_null(); }, "Обнулить отчет");
}

void ReportFormWindow::DoCopyColBuf() {
    // Read before finishEdit, which moves the cursor to column 0.
    const int column = grid_->currentIndex().column();
    if (column < 0 || !finishEdit()) return;
    docopycolbuf(form_, model_.source(column), model_.column(column).editable, switches());
}

void ReportFormWindow::DoCopyColTo() {
    // The hook runs after runHook has finished the edit, when the current column may no longer be
    // the one chosen, so it is captured beforehand.
    const int column = grid_->currentIndex().column();
    if (column < 0) return;
    runHook([&] { docopycolto(form_, model_.source(column)); });
}

void ReportFormWindow::do_send_to_parus() {
    runHook([&] { form_.do_send_to_parus(); });
}

void ReportFormWindow::do_send_to_k() {
    runHook([&] { form_.do_send_to_k(); });
}

void ReportFormWindow::showEvent(QShowEvent* event) {
    ReportWindowShell::showEvent(event);
    // Once the frame has laid the grid out.
    QTimer::singleShot(0, this, [this] { giveSpareWidthToName(); });
    // The window is placed at its first showing only; shown again, it stays where it was moved to.
    if (placed_) return;
    placed_ = true;
    // Inside an MDI area the frame has to move; moving the form itself would shift it within its
    // frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->move(kTopLeft);
    else
        move(kTopLeft);
}

// closed reads the answer kept here, so the check is asked for only once the form's own closing
// work is done.
void ReportFormWindow::closing() { runCheck_ = form_.close(switches()); }

void ReportFormWindow::closed() {
    if (runCheck_) emit checkRequested(true);
}

}  // namespace pelt::framework::report::ui

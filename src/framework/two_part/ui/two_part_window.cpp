/*
 * Shows both parts of a report as grid pages and turns buttons and toolbar calls into operations
 * on TwoPartReport. Nearly every operation goes through run(), which settles the open cell editor,
 * acts, and then reloads both grids and the labels. Edits in a grid mark their part as changed.
 * When the window closes, closing() lets the report finish its steps and closed() then starts the
 * check if one is due.
 */
#include "framework/two_part/ui/two_part_window.h"

#include "framework/base/ui/qt_text.h"
#include "framework/report/column_commands.h"
#include "framework/report/report_form.h"
#include "platform/text/date.h"

namespace pelt::framework::two_part::ui {

namespace {

constexpr Size kDesignedSize{780, 540};

// The third value is the editable flag: false for nstr and cname, true for the rest.
// DoCopyColBuf() later passes it on to the report with the column.
std::vector<report::ui::GridColumn> gridColumns(const report::FormDeclaration& form) {
    std::vector<report::ui::GridColumn> columns;
    for (const report::FormColumn& c : form.columns)
        columns.push_back({c.field, qText(c.caption), c.field != "nstr" && c.field != "cname"});
    return columns;
}

}  // namespace

TwoPartWindow::TwoPartWindow(std::shared_ptr<void> owner, TwoPartReport& report, QString caption,
                             TwoPartActions actions, QWidget* parent)
    : ReportWindowShell(parent), owner_(std::move(owner)), report_(report), actions_(std::move(actions)) {
    setWindowTitle(caption);
    lblKpk_ = addInfo(qText(report_.part(0).buttons().kpkCaption),
                      qText(report::kpkLabel(report_.identity().nkpk)));
    lblDate_ = addDateInfo(report_.identity().ddate);
    lblRow_ = addInfo(QStringLiteral("Строка:"));
    lblcname_ = addInfo({});
    // The labels are created before this, since the signals connected in buildPages() lead to
    // refreshInfo(), which writes to them.
    buildPages();
    setBody(pages_);
    buildButtons();
    setDesignedSize(kDesignedSize);
    setMinimumSize(kDesignedSize.width, kDesignedSize.height);
    refresh();
}

void TwoPartWindow::buildPages() {
    pages_ = new QTabWidget(this);
    pages_->setObjectName("pages");
    for (std::size_t i = 0; i < grids_.size(); ++i) {
        PartForm& part = report_.part(i);
        models_[i] =
            std::make_unique<report::ui::ReportGridModel>(part.table(), gridColumns(part.declaration()));
        grids_[i] = new QTableView(pages_);
        grids_[i]->setObjectName(QStringLiteral("grid%1").arg(i + 1));
        grids_[i]->setModel(models_[i].get());
        // setModel() gives the view a new selection model, so this connection has to come after
        // it.
        connect(grids_[i]->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this] { refreshInfo(); });
        // A cell written from a grid changes the report, so the closing carries it up.
        connect(models_[i].get(), &report::ui::ReportGridModel::dataChanged, this,
                [&part] { part.is_save = true; });
        pages_->addTab(grids_[i], qText(part.part().page));
    }
    // Connected after the loop, so that the first addTab(), which makes its page current, does not
    // call refreshInfo() on a half-built window.
    connect(pages_, &QTabWidget::currentChanged, this, [this] { refreshInfo(); });
}

void TwoPartWindow::buildButtons() {
    using report::ui::SharedCommand;
    // An operation of the report, run over both parts and shown; none leaves its button disabled.
    const auto operation = [this](const std::function<void()>& act) {
        // An empty act must stay empty. Wrapped in the lambda it would count as a set function,
        // and the button would not be disabled.
        return act ? std::function<void()>([this, act] { run(act); }) : nullptr;
    };
    const auto shared = [&](SharedCommand command, const std::function<void()>& act) {
        return addCommand(report::ui::sharedCommand(command, operation(act)));
    };
    const auto own = [&](const char* caption, const std::function<void()>& act) {
        return addCommand({.caption = caption, .run = operation(act)});
    };
    const TwoPartActions& a = actions_;
    cmdGetRep = shared(SharedCommand::Print, a.print);
    cmdInsert = own("Взять формулы", a.takeFormulas);
    cmdAddList = shared(SharedCommand::AddList, [this] { report_.insertList(); });
    cmdE = own("Проставить на начало", a.carryOpening);
    cmdDel = shared(SharedCommand::Delete, [this] {
        // A page without a current row gives nullopt, so one call covers both pages.
        report_.deleteRows({currentRecno(0), currentRecno(1)});
    });
    cmdDelAll = shared(SharedCommand::DeleteAll, [this] {
        report_.deleteAll();
        enable_tbr(switches());
    });
    cmdSvTotalStr = shared(SharedCommand::SummarySheet, a.summarySheet);
    // The totals are computed first, so the check sees up-to-date sums. It calls actions_.check
    // without a test, which is why the button gets it only when that action is set.
    const std::function<void()> check = [this] {
        report_.DoSum();
        actions_.check(false);
    };
    cmduv = own("Ув'язки", a.check ? check : nullptr);
    cmdImport = own("З Ворлен-Бухгалтерії", a.importData);
    // The tables of these reports have no KEKV column: there is nothing to correct.
    cmdCorrect = addCommand({.caption = "Коректувати", .tip = "Додавання не виявлених кеквов"});
    cmdDoSum = shared(SharedCommand::Totals, [this] { report_.DoSum(); });
}

// Any index but 1 counts as the first page, so the -1 of a tab widget without a current page still
// gives a valid array index.
std::size_t TwoPartWindow::shownPage() const { return pages_->currentIndex() == 1 ? 1 : 0; }

std::optional<std::int64_t> TwoPartWindow::currentRecno(std::size_t page) const {
    const QModelIndex current = grids_[page]->currentIndex();
    const db::Record* r = current.isValid() ? models_[page]->recordAt(current.row()) : nullptr;
    return r != nullptr ? std::optional(r->recno()) : std::nullopt;
}

void TwoPartWindow::refresh() {
    for (std::size_t i = 0; i < grids_.size(); ++i) {
        models_[i]->reload(report_.part(i).condition());
        // A grid that still has a current cell keeps it. Only a filled grid without one is moved
        // to its first cell.
        if (models_[i]->rowCount() > 0 && !grids_[i]->currentIndex().isValid())
            grids_[i]->setCurrentIndex(models_[i]->index(0, 0));
    }
    // Needed even when no current cell moved: the reload may have changed the texts of the same
    // row, and then no selection signal comes.
    refreshInfo();
}

void TwoPartWindow::refreshInfo() {
    const QModelIndex current = grids_[0]->currentIndex();
    // The labels last shown go in with the record and the result replaces them. Without a current
    // cell the record is nullptr.
    info_ =
        report_.part(0).refreshinfo(current.isValid() ? models_[0]->recordAt(current.row()) : nullptr, info_);
    lblcname_->setText(qText(info_.name));
    lblRow_->setText(qText(info_.row));
}

// The open editor is settled first, so that the operation works on what the user typed. If
// finishEdit() returns false, neither the operation nor the refresh runs; an exception from the
// operation skips the refresh too.
void TwoPartWindow::run(const std::function<void()>& operation) {
    if (!finishEdit()) return;
    operation();
    refresh();
}

void TwoPartWindow::enable_tbr(shell::menu::ToolbarSwitches& switches) {
    report_.part(0).enable_tbr(switches);
}
void TwoPartWindow::disable_tbr(shell::menu::ToolbarSwitches& switches) {
    report_.part(0).disable_tbr(switches);
}

void TwoPartWindow::fillFromEstimate(int n) {
    // Capturing by reference is enough here and in the calls below, because run() calls the lambda
    // before it returns.
    run([&] { report::do_koshto(report_.part(0), n); });
}

void TwoPartWindow::do_sum_uorg(int op) {
    run([&] { report_.doSumUorg(op); });
    enable_tbr(switches());
}

void TwoPartWindow::do_round(int decimals) {
    run([&] { report_.doRound(decimals); });
}

void TwoPartWindow::do_div_1000() {
    run([&] { report_.doDiv1000(); });
}

void TwoPartWindow::set_null() {
    run([&] { report_.setNull(); });
}

// Does not use run(), since a copy leaves the grids as they are and needs no reload. The column is
// -1 when the page has no current cell, and then nothing is copied.
void TwoPartWindow::DoCopyColBuf() {
    const std::size_t page = shownPage();
    const int column = grids_[page]->currentIndex().column();
    if (column < 0 || !finishEdit()) return;
    report_.copyColumn(page, models_[page]->source(column), models_[page]->column(column).editable,
                       switches());
}

void TwoPartWindow::DoCopyColTo() {
    const std::size_t page = shownPage();
    const int column = grids_[page]->currentIndex().column();
    if (column < 0) return;
    // The paste changes the part's rows, so it goes through run() and the grids are read again.
    run([&] { report_.pasteColumn(page, models_[page]->source(column)); });
}

void TwoPartWindow::do_send_to_k() {
    if (actions_.sendToK) run(actions_.sendToK);
}

// The report's answer is kept in runCheck_ because the check itself has to wait for closed().
void TwoPartWindow::closing() { runCheck_ = report_.close(switches()); }

void TwoPartWindow::closed() {
    // Passes true for runAtOnce, where the button passes false.
    if (runCheck_ && actions_.check) actions_.check(true);
}

}  // namespace pelt::framework::two_part::ui

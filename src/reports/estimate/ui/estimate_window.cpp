/*
 * Shows one estimate in an editable grid and runs the commands on it. The editor holds the choice
 * of type, report and year and changes koshto; the grid model shows the rows that the search area
 * yields. A command therefore changes data through the editor or an import, reloads the model and
 * then puts the cursor back by record number, since row positions may have shifted. set_filter is
 * the step that carries a changed choice into the search area. The toolbar's add and subtract
 * buttons follow uorgSum_.
 */
#include "reports/estimate/ui/estimate_window.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "exchange/form_dialogs/ui/form_dialogs.h"
#include "framework/base/search_text.h"
#include "framework/base/ui/qt_text.h"
#include "framework/consolidation/consolidation_error.h"
#include "framework/consolidation/subordinate_holdings.h"
#include "framework/params/table_values.h"
#include "framework/params/ui/list_combo.h"
#include "platform/db/db_error.h"
#include "reports/estimate/estimate_consolidation.h"
#include "reports/estimate/estimate_import.h"
#include "reports/estimate/ui/estimate_grid_model.h"
#include "reports/estimate/ui/estimate_printing.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"
#include "shell/menu/toolbar_controller.h"

namespace pelt::reports::estimate::ui {

using shell::menu::ToolbarButton;

// editor_ is built from *books_, which works because the header declares books_ before editor_.
// Members are destroyed in reverse, so the editor also goes before the books it refers to.
EstimateWindow::EstimateWindow(std::unique_ptr<EstimateBooks> books, std::string_view argument,
                               QWidget* parent)
    : vqform(parent), books_(std::move(books)), editor_(*books_->koshto, parseEstimateArgument(argument)) {
    setObjectName(QStringLiteral("k"));
    setWindowTitle(QStringLiteral("Плановий кошторис на рік"));
    const EstimateChoice& choice = editor_.choice();

    types_ = new QComboBox(this);
    // The lists and the year are filled before their signals are connected below, so setting the
    // first values does not run set_filter.
    framework::params::fillCombo(*types_, typeEntries(*books_->adiTp), choice.type);
    reports_ = new QComboBox(this);
    framework::params::fillCombo(*reports_, reportEntries(*books_->vuzInfo), choice.report);
    year_ = new QSpinBox(this);
    year_->setRange(2000, 2050);
    year_->setValue(choice.year);
    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel(QStringLiteral("Тип отчета:"), this));
    choices->addWidget(types_, 1);
    choices->addWidget(new QLabel(QStringLiteral("Отчет"), this));
    choices->addWidget(reports_, 2);
    choices->addWidget(new QLabel(QStringLiteral("Год:"), this));
    choices->addWidget(year_);

    info_ = new QLabel(this);
    // The model asks for its rows through this callback, so the search area must be up to date
    // before each reload.
    model_ = new EstimateGridModel(
        *books_->koshto, [this] { return search().shownRows(); }, this);
    grid_ = new QTableView(this);
    grid_->setModel(model_);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    framework::applyColumnWidths(*grid_, *model_);

    auto* buttons = new QHBoxLayout;
    // The object name is what button() searches for, so it must be unique among the window's
    // buttons. The slot may be a member function or a lambda.
    const auto addButton = [this, buttons](const QString& name, const QString& text, auto slot) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    addButton(QStringLiteral("cmdNew"), QStringLiteral("Новий запис"), &EstimateWindow::addRow);
    addButton(QStringLiteral("cmdDel"), QStringLiteral("Вилучити"), &EstimateWindow::toggleMark);
    addButton(QStringLiteral("cmdDelAll"), QStringLiteral("Вилучити всі"), &EstimateWindow::deleteAll);
    addButton(QStringLiteral("cmdSumE"), QStringLiteral("Посчитать сумму на год - по смете"),
              [this] { annualTotal(AnnualSum::Estimate); });
    addButton(QStringLiteral("cmdSumL"), QStringLiteral("Посчитать сумму на год - лимиты"),
              [this] { annualTotal(AnnualSum::Limits); });
    addButton(QStringLiteral("cmdSumP"), QStringLiteral("Посчитать сумму на год - план"),
              [this] { annualTotal(AnnualSum::Plan); });
    addButton(QStringLiteral("cmdPrint"), QStringLiteral("Отчет"), [this] { printrep(*this); });
    addButton(QStringLiteral("cmdKazna"), QStringLiteral("K"), &EstimateWindow::importFromKazna)
        ->setToolTip(QStringLiteral("Взять из Казны"));
    // The default picker opens the real dialog; setKaznaPicker can replace it without changing
    // importFromKazna.
    picker_ = [this](const auto& funds, const auto& budgets) {
        return exchange::form_dialogs::ui::cmbizkazna(this, funds, budgets, false);
    };
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(info_);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);

    // Taken from the editor at the start; later do_sum_uorg sets it from the current row.
    uorgSum_ = editor_.isUorgSum();
    // The first load. currentChanged is not connected yet, but showRecord refreshes the info line
    // itself.
    set_filter();
    connect(types_, &QComboBox::currentIndexChanged, this, [this] {
        editor_.setType(framework::params::comboValue(*types_));
        set_filter();
    });
    connect(reports_, &QComboBox::currentIndexChanged, this, [this] {
        editor_.setReport(framework::params::comboValue(*reports_));
        set_filter();
    });
    connect(year_, &QSpinBox::valueChanged, this, [this](int year) {
        editor_.setYear(year);
        set_filter();
    });
    // The selection model belongs to the model set above. Another setModel call would create a new
    // one and this connection would have to be made again.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { refreshinfo(); });
    // A typed KPK or KEKV moves the row to its place in the order once its editor has closed.
    connect(grid_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        const QModelIndex index = grid_->currentIndex();
        if (!index.isValid()) return;
        // Only these two fields decide the order of the rows, so an edit in another column needs
        // no reload.
        const std::string& field = model_->column(index.column()).field;
        if (field != "kpk" && field != "kekv") return;
        // The record number is taken before the reload, because afterwards the same row index may
        // belong to another record.
        const auto recno = model_->recnoAt(index.row());
        model_->reload();
        showRecord(recno, index.column());
    });
    grid_->setFocus();
}

EstimateWindow::~EstimateWindow() = default;

QPushButton* EstimateWindow::button(const QString& name) const { return findChild<QPushButton*>(name); }

// Without a current cell the index is invalid and its row is -1, so rowAt has to answer nullptr
// for -1.
const db::Record* EstimateWindow::currentRow() const { return model_->rowAt(grid_->currentIndex().row()); }

// Rebuilds the search area from the editor's current query and goes to the first row. Call it
// after each change to the editor's choice or filter; a reload alone would still use the old
// query.
void EstimateWindow::set_filter() {
    const db::Table& koshto = *books_->koshto;
    setSearchArea({.table = &koshto,
                   .searchExpr = framework::gen_search_str(koshto.decl()),
                   .filterExpr = framework::gen_search_str(koshto.decl()),
                   .rows = editor_.viewQuery()});
    model_->reload();
    // An empty grid passes nullopt, which leaves only the info line to be blanked.
    showRecord(model_->rowCount() > 0 ? model_->recnoAt(0) : std::nullopt, 0);
}

// Leaves the search area as it is and only reloads, unlike set_filter.
void EstimateWindow::filterChanged() {
    model_->reload();
    showRecord(model_->rowCount() > 0 ? model_->recnoAt(0) : std::nullopt, 0);
    grid_->setFocus();
}

// Expects a model that is already reloaded. A record no longer in view has no row, so the current
// cell is left alone.
void EstimateWindow::showRecord(std::optional<std::int64_t> recno, int column) {
    const int row = recno ? model_->rowOf(*recno) : -1;
    if (row >= 0) grid_->setCurrentIndex(model_->index(row, column));
    // Called even though a cell change triggers it too: after a reload the current index can stay
    // the same while the record under it differs.
    refreshinfo();
}

void EstimateWindow::refreshinfo() {
    const db::Record* row = currentRow();
    QString text = QStringLiteral("Код економічноЇ класифікаціЇ видатків: %1   КПК: %2   Год: %3");
    if (row == nullptr) {
        // Empty strings take the place of %1, %2 and %3, which would otherwise appear in the
        // label.
        info_->setText(text.arg(QString(), QString(), QString()));
        return;
    }
    using framework::params::numberText;
    // One arg call with three strings replaces all markers in a single pass, so a "%" in a value
    // is not taken for a marker.
    info_->setText(text.arg(framework::qText(numberText((*row)["kekv"])),
                            framework::qText(numberText((*row)["kpk"])),
                            framework::qText(numberText((*row)["myear"]))));
}

void EstimateWindow::addRow() {
    const auto recno = editor_.newRow();
    // No row was added, so the grid stays as it is and the focus goes to the type list.
    if (!recno) {
        types_->setFocus();
        return;
    }
    model_->reload();
    // The new row has KPK 0 and sorts first.
    showRecord(model_->rowCount() > 0 ? model_->recnoAt(0) : std::nullopt, 3);
    grid_->setFocus();
}

void EstimateWindow::toggleMark() {
    const db::Record* row = currentRow();
    if (row == nullptr) return;
    // Copied before the change and the reload, after which `row` may no longer be valid. If marked
    // rows are hidden, the record drops out of view and showRecord finds no row for it.
    const std::int64_t recno = row->recno();
    editor_.toggleMark(recno);
    model_->reload();
    // With no current cell the column is -1, which becomes 0.
    showRecord(recno, std::max(0, grid_->currentIndex().column()));
}

void EstimateWindow::deleteAll() {
    // The reload is needed only when the editor reports that it deleted.
    if (editor_.deleteAll()) model_->reload();
    refreshinfo();
}

void EstimateWindow::annualTotal(AnnualSum sum) {
    const db::Record* row = currentRow();
    // The total is also computed without a current row; then there is no record to return to.
    const auto recno = row != nullptr ? std::optional(row->recno()) : std::nullopt;
    const int column = std::max(0, grid_->currentIndex().column());
    editor_.annualTotal(sum);
    model_->reload();
    showRecord(recno, column);
    grid_->setFocus();
}

// The editor's query changes with this setting, so set_filter has to hand the new one to the
// search area. The cursor moves to the first row.
void EstimateWindow::hideDeleted() {
    editor_.hideDeleted();
    set_filter();
}

void EstimateWindow::importFromKazna() {
    // Done before the files are read, so the marked rows stay hidden even if the import stops.
    hideDeleted();
    const auto files = readTreasuryEstimate(shell::appState().lcfileini);
    const auto stop = [](const framework::imports::ImportStop& s) {
        shell::messages().show(shell::MessageIcon::Exclamation, s.title, s.text);
    };
    // Returning here leaves koshto untouched, because the import has not started.
    if (const auto* stopped = std::get_if<framework::imports::ImportStop>(&files)) return stop(*stopped);
    const auto& tables = std::get<TreasuryEstimateTables>(files);
    const auto pick = parseKaznaPick(picker_(tables.funds, tables.budgets));
    const auto result = importTreasuryEstimate(*books_->koshto, tables, pick, editor_.choice());
    if (const auto* stopped = std::get_if<framework::imports::ImportStop>(&result)) return stop(*stopped);
    // Must come before set_filter, which takes its query from the editor.
    editor_.clearFilter();
    set_filter();
    grid_->setFocus();
}

void EstimateWindow::showFoundRow(const framework::SearchStop& stop) {
    showRecord(stop.recno, std::max(0, grid_->currentIndex().column()));
}

void EstimateWindow::setToolbars(shell::menu::ToolbarController* toolbars) {
    // A copy of the pointer is kept for switches(); the base class still gets the toolbars for its
    // own work.
    bars_ = toolbars;
    vqform::setToolbars(toolbars);
}

shell::menu::ToolbarSwitches& EstimateWindow::switches() {
    // The fallback lets do_sum_uorg set the buttons even when the window has no toolbars.
    return bars_ != nullptr ? bars_->switches() : ownSwitches_;
}

void EstimateWindow::do_sum_uorg(int op) {
    // With no rows in view the command does nothing and shows no message.
    if (model_->rowCount() == 0) return;
    const db::Record* row = currentRow();
    const auto recno = row != nullptr ? std::optional(row->recno()) : std::nullopt;
    const int column = std::max(0, grid_->currentIndex().column());
    constexpr std::string_view kTitle = "Консолідація";
    const shell::AppState& state = shell::appState();
    try {
        const framework::consolidation::OrgTree tree{.system = *books_->system,
                                                     .root = state.MAIN_DB_PATH,
                                                     .thisOrg = state.THIS_ORG,
                                                     .currentOrg = state.CURRENT_ORG};
        // Checked first, so that sumSubordinates is not run when there is nothing to add or
        // subtract.
        if (addsNothing(tree, editor_, op)) {
            framework::consolidation::sayNoSubordinateReport(editor_.choice().year, false);
        } else {
            const std::string unmatched = sumSubordinates(tree, editor_, op).message();
            if (!unmatched.empty())
                shell::messages().show(shell::MessageIcon::Exclamation, kTitle, unmatched);
        }
    } catch (const framework::consolidation::ConsolidationError& e) {
        shell::messages().show(shell::MessageIcon::Stop, kTitle, e.what());
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, kTitle, e.what());
    }
    // Reached after success and after a caught error alike, so the grid and the toolbar are
    // brought up to date in both cases.
    model_->reload();
    showRecord(recno, column);
    // Fetched again because the reload may have replaced the records. The flag comes from the
    // stored is_sum and not from `op`, so a failed run does not switch the toolbar by itself.
    row = currentRow();
    uorgSum_ = row != nullptr && (*row)["is_sum"].logical();
    enable_tbr(switches());
    grid_->setFocus();
}

// Exactly one of the two sum buttons is enabled: with uorgSum_ true, cmdSumAll is off and
// cmdMinusAll is on.
void EstimateWindow::enable_tbr(shell::menu::ToolbarSwitches& switches) {
    for (auto b : {ToolbarButton::cmdSearch, ToolbarButton::cmdFindBeg, ToolbarButton::cmdFilter,
                   ToolbarButton::cmdClearFilter})
        switches.setEnabled(b, true);
    switches.setEnabled(ToolbarButton::cmdSumAll, !uorgSum_);
    switches.setEnabled(ToolbarButton::cmdMinusAll, uorgSum_);
}

// uorgSum_ is left alone, so the next enable_tbr restores the right one of the two sum buttons.
void EstimateWindow::disable_tbr(shell::menu::ToolbarSwitches& switches) {
    for (auto b : {ToolbarButton::cmdSearch, ToolbarButton::cmdFindBeg, ToolbarButton::cmdFilter,
                   ToolbarButton::cmdClearFilter, ToolbarButton::cmdSumAll, ToolbarButton::cmdMinusAll})
        switches.setEnabled(b, false);
}

}  // namespace pelt::reports::estimate::ui

#include "framework/two_part/ui/two_part_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "framework/report/column_commands.h"
#include "framework/report/report_form.h"
#include "platform/text/date.h"
#include "shell/menu/toolbar_controller.h"

namespace pelt::framework::two_part::ui {

namespace {

constexpr Size kDesignedSize{780, 540};

std::vector<report::ui::GridColumn> gridColumns(const report::FormDeclaration& form) {
    std::vector<report::ui::GridColumn> columns;
    for (const report::FormColumn& c : form.columns)
        columns.push_back({c.field, qText(c.caption), c.field != "nstr" && c.field != "cname"});
    return columns;
}

}  // namespace

TwoPartWindow::TwoPartWindow(std::shared_ptr<void> owner, TwoPartReport& report, QString caption,
                             TwoPartActions actions, QWidget* parent)
    : vqform(parent), owner_(std::move(owner)), report_(report), actions_(std::move(actions)) {
    setWindowTitle(caption);
    auto* info = new QGridLayout;
    const auto label = [&](int row, const QString& text, QLabel*& value) {
        info->addWidget(new QLabel(text, this), row, 0);
        value = new QLabel(this);
        info->addWidget(value, row, 1);
    };
    label(0, qText(report_.part(0).buttons().kpkCaption), lblKpk_);
    label(1, QStringLiteral("Дата:"), lblDate_);
    label(2, QStringLiteral("Строка:"), lblRow_);
    label(3, QString(), lblcname_);
    info->setColumnStretch(1, 1);
    lblKpk_->setText(qText(report::kpkLabel(report_.identity().nkpk)));
    lblDate_->setText(qText(text::toDayMonthYear(report_.identity().ddate)));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(info);
    buildPages();
    layout->addWidget(pages_, 1);
    auto* row = new QHBoxLayout;
    buildButtons(*row);
    layout->addLayout(row);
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
        connect(grids_[i]->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this] { refreshInfo(); });
        // A cell written from a grid changes the report, so the closing carries it up.
        connect(models_[i].get(), &report::ui::ReportGridModel::dataChanged, this,
                [&part] { part.is_save = true; });
        pages_->addTab(grids_[i], qText(part.part().page));
    }
    connect(pages_, &QTabWidget::currentChanged, this, [this] { refreshInfo(); });
}

void TwoPartWindow::buildButtons(QLayout& row) {
    const auto button = [&](const char* caption, const char* tip, bool enabled,
                            const std::function<void()>& act) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setToolTip(QString::fromUtf8(tip));
        b->setEnabled(enabled);
        if (act) connect(b, &QPushButton::clicked, this, [this, act] { run(act); });
        row.addWidget(b);
        return b;
    };
    const TwoPartActions& a = actions_;
    cmdGetRep = button("Звіт", "", bool(a.print), a.print);
    cmdInsert = button("Взять формулы", "", bool(a.takeFormulas), a.takeFormulas);
    cmdAddList =
        button("Додати списком", "Добавление списком из справочника", true, [this] { report_.insertList(); });
    cmdE = button("Проставить на начало", "", bool(a.carryOpening), a.carryOpening);
    cmdDel = button("Видалити", "Видалити один запис", true, [this] {
        report_.deleteRows({currentRecno(0), currentRecno(1)});
    });
    cmdDelAll = button("Видалити все", "Видалення УСІХ записив", true, [this] {
        report_.deleteAll();
        enable_tbr(switches());
    });
    cmdSvTotalStr = button("СводСтр", "Отчет по подотчетным огранизациям с итоговыми строками",
                           bool(a.summarySheet), a.summarySheet);
    cmduv = button("Ув'язки", "", bool(a.check), [this] {
        report_.DoSum();
        actions_.check(false);
    });
    cmdImport = button("З Ворлен-Бухгалтерії", "", bool(a.importData), a.importData);
    // The tables of these reports have no KEKV column: there is nothing to correct.
    cmdCorrect = button("Коректувати", "Додавання не виявлених кеквов", false, {});
    cmdDoSum = button("+", "Виконувати підсумовування", true, [this] { report_.DoSum(); });
    for (auto [keys, target] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_F2), cmdGetRep},
                                {QKeySequence(Qt::CTRL | Qt::Key_F3), cmdDoSum}}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, target, &QPushButton::click);
    }
}

void TwoPartWindow::setToolbars(shell::menu::ToolbarController* toolbars) {
    bars_ = toolbars;
    vqform::setToolbars(toolbars);
}

shell::menu::ToolbarSwitches& TwoPartWindow::switches() {
    return bars_ != nullptr ? bars_->switches() : ownSwitches_;
}

std::size_t TwoPartWindow::shownPage() const { return pages_->currentIndex() == 1 ? 1 : 0; }

std::optional<std::int64_t> TwoPartWindow::currentRecno(std::size_t page) const {
    const QModelIndex current = grids_[page]->currentIndex();
    const db::Record* r = current.isValid() ? models_[page]->recordAt(current.row()) : nullptr;
    return r != nullptr ? std::optional(r->recno()) : std::nullopt;
}

void TwoPartWindow::refresh() {
    for (std::size_t i = 0; i < grids_.size(); ++i) {
        models_[i]->reload(report_.part(i).condition());
        if (models_[i]->rowCount() > 0 && !grids_[i]->currentIndex().isValid())
            grids_[i]->setCurrentIndex(models_[i]->index(0, 0));
    }
    refreshInfo();
}

void TwoPartWindow::refreshInfo() {
    const QModelIndex current = grids_[0]->currentIndex();
    info_ =
        report_.part(0).refreshinfo(current.isValid() ? models_[0]->recordAt(current.row()) : nullptr, info_);
    lblcname_->setText(qText(info_.name));
    lblRow_->setText(qText(info_.row));
}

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
    run([&] { report_.pasteColumn(page, models_[page]->source(column)); });
}

void TwoPartWindow::do_send_to_k() {
    if (actions_.sendToK) run(actions_.sendToK);
}

void TwoPartWindow::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        const bool runCheck = report_.close(switches());
        if (bars_ != nullptr) bars_->deactivate(*this);
        if (runCheck && actions_.check) actions_.check(true);
    }
    vqform::closeEvent(event);
}

}  // namespace pelt::framework::two_part::ui

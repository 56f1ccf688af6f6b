#include "reports/branch/ui/labour_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/refusal.h"
#include "framework/consolidation/consolidation_error.h"
#include "reports/branch/prints/labour_list.h"
#include "reports/branch/ui/window_keys.h"
#include "shell/core/messages.h"
#include "shell/menu/toolbar_controller.h"

namespace pelt::reports::branch::ui {

namespace {

using B = shell::menu::ToolbarButton;

// The three text columns before the ten values.
constexpr int kFirstValue = 3;
constexpr const char* kHeaders[] = {"№№",
                                    "Найменування показників",
                                    "Один. виміру",
                                    "План",
                                    "Звіт",
                                    "Сума шахт\nПлан",
                                    "Сума шахт\nЗвіт",
                                    "Апарат управління\nПлан",
                                    "Апарат управління\nЗвіт",
                                    "Збагачення\nПлан",
                                    "Збагачення\nЗвіт",
                                    "Інші галузі\nПлан",
                                    "Інші галузі\nЗвіт"};

QTableWidgetItem* fixedItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

LabourWindow::LabourWindow(std::shared_ptr<db::Container> branch, text::Date date,
                           SubordinateList subordinates, shell::menu::ToolbarController* toolbars,
                           QWidget* parent)
    : vqform(parent),
      branch_(std::move(branch)),
      report_(*branch_, date),
      subordinates_(std::move(subordinates)),
      hasSubordinates_(subordinates_ && !subordinates_().empty()),
      bars_(toolbars),
      grid_(new QTableWidget(0, static_cast<int>(std::size(kHeaders)), this)),
      getRep_(new QPushButton(QStringLiteral("Звіт"), this)),
      addList_(new QPushButton(QStringLiteral("Додати списком"), this)),
      delete_(new QPushButton(this)),
      deleteAll_(new QPushButton(this)),
      svTotalStr_(new QPushButton(QStringLiteral("СводСтр"), this)) {
    setObjectName(QStringLiteral("work_zvit"));
    setWindowTitle(QStringLiteral("Звіт з праці"));
    addList_->setToolTip(QStringLiteral("Добавление списком из справочника"));
    delete_->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    delete_->setToolTip(QStringLiteral("Видалити один запис"));
    deleteAll_->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    deleteAll_->setToolTip(QStringLiteral("Видалення УСІХ записив"));
    QStringList headers;
    for (const char* h : kHeaders) headers << QString::fromUtf8(h);
    grid_->setHorizontalHeaderLabels(headers);
    grid_->verticalHeader()->hide();
    grid_->setColumnWidth(0, 50);
    grid_->setColumnWidth(1, 320);
    // The kind columns are there only for an organisation with subordinates.
    for (int c = kFirstValue + 2; c < grid_->columnCount(); ++c) grid_->setColumnHidden(c, !hasSubordinates_);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Дата:"), this));
    top->addWidget(new QLabel(QString::fromStdString(text::toDayMonthYear(date)), this));
    top->addStretch();
    svTotalStr_->setToolTip(QStringLiteral("Отчет по подотчетным огранизациям с итоговыми строками"));
    for (QPushButton* b : {getRep_, addList_, delete_, deleteAll_, svTotalStr_}) top->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_);

    onCommand(getRep_, [this] { printrep(); });
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_F2), [this] { runCommand([this] { printrep(); }); });
    onCommand(addList_, [this] { addList(); });
    onCommand(svTotalStr_, [this] { printsvtotalstr(); });
    onCommand(delete_, [this] { deleteRow(); });
    onCommand(deleteAll_, [this] { deleteAll(); });
    connect(grid_, &QTableWidget::itemChanged, this, &LabourWindow::cellChanged);
    setToolbars(toolbars);
    gridedit_ = true;
    refresh();
    l_uorg_sum_ = report_.anySummed();
}

LabourWindow::~LabourWindow() = default;

void LabourWindow::setHelp(std::function<void()> help) {
    bindKey(this, QKeySequence(Qt::Key_F1), std::move(help));
}

void LabourWindow::refresh() {
    const bool editing = gridedit_;
    gridedit_ = false;
    const auto rows = report_.rows();
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        grid_->setItem(r, 0, fixedItem(QString::number(row.nstr)));
        grid_->item(r, 0)->setData(Qt::UserRole, QString::fromStdString(row.pkey));
        grid_->setItem(r, 1, fixedItem(QString::fromStdString(row.cname)));
        grid_->setItem(r, 2, fixedItem(QString::fromStdString(row.edizm)));
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            auto* amount = new QTableWidgetItem(QString::fromStdString(row.values[i].toString(2)));
            amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);  // as on paper
            grid_->setItem(r, kFirstValue + static_cast<int>(i), amount);
        }
        const QColor shade = isRatioRow(row.nstr) ? QColor(233, 233, 233) : QColor(Qt::white);
        for (int c = 0; c < grid_->columnCount(); ++c) grid_->item(r, c)->setBackground(shade);
    }
    l_uorg_sum_ = !rows.empty() && rows.front().isSum;
    gridedit_ = editing;
    toolbarsChanged();
}

void LabourWindow::cellChanged(QTableWidgetItem* item) {
    if (!gridedit_ || item->column() < kFirstValue) return;
    const QTableWidgetItem* keyItem = grid_->item(item->row(), 0);
    if (keyItem == nullptr) return;
    const std::string text = framework::utf8(item->text());
    const auto typed = db::Decimal::parse(text);
    const auto field = kLabourValues[static_cast<std::size_t>(item->column() - kFirstValue)];
    if (!typed) {
        framework::refuseLater(*this, framework::refusedNumber(kHeaders[item->column()], text),
                               [this] { refresh(); });
        return;
    }
    report_.write(framework::utf8(keyItem->data(Qt::UserRole).toString()), field, *typed);
}

void LabourWindow::keepRow(int row) {
    if (grid_->rowCount() > 0) grid_->setCurrentCell(std::min(row, grid_->rowCount() - 1), 0);
    grid_->setFocus();
}

void LabourWindow::addList() {
    if (!shell::messages().ask("Вставка списком", "Вставить данные из справочника?")) return;
    report_.addFromBook();
    refresh();
    grid_->setFocus();
}

void LabourWindow::deleteRow() {
    const int row = grid_->currentRow();
    const QTableWidgetItem* keyItem = row < 0 ? nullptr : grid_->item(row, 0);
    if (keyItem != nullptr && shell::messages().ask("Удаление", "Удалить?")) {
        report_.removeRow(framework::utf8(keyItem->data(Qt::UserRole).toString()));
        refresh();
    }
    grid_->setFocus();
}

void LabourWindow::deleteAll() {
    if (grid_->rowCount() > 0 &&
        shell::messages().ask("Удаление", "Удалить?\nБУДУТ УДАЛЕНЫ ВСЕ ЗАПИСИ ИЗ ОТЧЕТА!")) {
        report_.removeAll();
        l_uorg_sum_ = false;
        refresh();
    }
    grid_->setFocus();
}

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
        for (const auto& templ : printLabourPeriod(*branch_, request))
            if (print_.run) print_.run(templ);
    } catch (const std::exception& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", e.what());
    }
}

void LabourWindow::printsvtotalstr() {
    if (!print_.byIord || !print_.preview) return;
    try {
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

void LabourWindow::DoCopyColBuf() {
    const int column = grid_->currentColumn();
    copied_ = column >= kFirstValue ? std::optional<int>(column) : std::nullopt;
    toolbarsChanged();
}

void LabourWindow::DoCopyColTo() {
    const int to = grid_->currentColumn();
    if (!copied_) return;
    if (to < kFirstValue) {
        shell::messages().show(shell::MessageIcon::Stop, "Копирование колонки",
                               "Невозможно скопировать колонку. Несовпадение типов.");
        return;
    }
    const int row = grid_->currentRow();
    const auto field = kLabourValues[static_cast<std::size_t>(to - kFirstValue)];
    const auto from = static_cast<std::size_t>(*copied_ - kFirstValue);
    for (const auto& r : report_.rows()) report_.write(r.pkey, field, r.values[from]);
    refresh();
    grid_->setCurrentCell(std::max(row, 0), to);
}

void LabourWindow::do_search() { search(true); }
void LabourWindow::do_new_search() { search(false); }

void LabourWindow::search(bool further) {
    const auto typed =
        askText(QStringLiteral("Поиск"), QStringLiteral("Введите подстроку, которую нужно найти: "),
                search_.proposal(further));
    if (!typed) return;
    const auto found = search_.next(*typed, further, grid_->rowCount(), [this](int r) {
        QString line;
        for (int c = 0; c < grid_->columnCount(); ++c) line += grid_->item(r, c)->text() + ' ';
        return line + grid_->item(r, 0)->data(Qt::UserRole).toString();
    });
    if (found) grid_->setCurrentCell(*found, std::max(grid_->currentColumn(), 0));
}

void LabourWindow::toolbarsChanged() {
    if (bars_ != nullptr && isActiveWindow()) enable_tbr(bars_->switches());
}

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

void LabourWindow::do_sum_uorg(int op) {
    const int row = grid_->currentRow();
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
    const int row = grid_->currentRow();
    report_.round(decimals);
    refresh();
    keepRow(row);
}

void LabourWindow::do_div_1000() {
    const int row = grid_->currentRow();
    report_.divideBy1000();
    refresh();
    keepRow(row);
}

}  // namespace pelt::reports::branch::ui

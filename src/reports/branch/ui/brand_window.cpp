#include "reports/branch/ui/brand_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include <fmt/format.h>

#include "framework/consolidation/consolidation_error.h"
#include "reports/branch/brand_map.h"
#include "reports/branch/report_dates.h"
#include "shell/core/messages.h"
#include "shell/menu/toolbar_controller.h"

namespace pelt::reports::branch::ui {

namespace {

using B = shell::menu::ToolbarButton;
namespace report = framework::report;

constexpr std::array<B, 7> kAlways = {B::cmdRound,  B::cmdDiv1000, B::cmdSetNull, B::cmdCopyColBuf,
                                      B::cmdSumAll, B::cmdSearch,  B::cmdFindBeg};
const QString kSearchTitle = QStringLiteral("Поиск");
const QString kSearchPrompt = QStringLiteral("Введите подстроку, которую нужно найти: ");
constexpr std::string_view kDone = "Підсумовування завершено!";

int monthAfter(text::Date date) {
    if (date.day < text::lastDayOfMonth(date).day) return date.month;
    return date.month == 12 ? 1 : date.month + 1;
}

QPushButton* button(QWidget* owner, const QString& caption, const QString& tip = {}) {
    auto* b = new QPushButton(caption, owner);
    b->setToolTip(tip);
    return b;
}

}  // namespace

report::ColumnSetDecl brandPagesDecl(text::Date date) {
    report::ColumnSetDecl decl{.book = "marka_spr",
                               .link = "marka_spr",
                               .leading = {{"nstr_plan", "№ п/п", 50}, {"cname", "Найменування", 200}},
                               .reportTail = {"is_sum", "pkey"},
                               .bookTail = {"nstr"},
                               .order = "nstr_plan"};
    for (const auto& page : brandPages()) {
        report::ColumnSetPage columns{.caption = std::string(page.caption)};
        for (const auto& column : page.columns) {
            std::string caption(column.caption);
            if (column.field == "d_f_ostt") caption += fmt::format("{:02}", monthAfter(date));
            columns.fields.push_back({std::string(column.field), caption, 100});
        }
        decl.pages.push_back(std::move(columns));
    }
    return decl;
}

BrandWindow::BrandWindow(std::shared_ptr<db::Container> branch, text::Date date, OrgList subordinates,
                         shell::menu::ToolbarController* toolbars, QWidget* parent)
    : vqform(parent),
      branch_(std::move(branch)),
      report_(*branch_, date),
      table_(db::Table::stored(*branch_, "marka_vuz")),
      book_(db::Table::stored(*branch_, "marka_spr")),
      pages_(table_, book_, brandPagesDecl(date), rowsOfDate(date)),
      view_(new report::ui::ColumnSetView(pages_, this)),
      subordinates_(std::move(subordinates)),
      hasSubordinates_(subordinates_ && !subordinates_().empty()),
      bars_(toolbars) {
    setObjectName(QStringLiteral("marka_zvit"));
    setWindowTitle(QStringLiteral("Марки продукції"));
    cmdDoSum = button(this, {}, QStringLiteral("Виконувати підсумовування"));
    cmdDoSum->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    cmdGetRep = button(this, QStringLiteral("Звіт"));
    cmdSvTotalStr = button(this, QStringLiteral("СводСтр"),
                           QStringLiteral("Отчет по подотчетным огранизациям с итоговыми строками"));
    cmdE = button(this, QStringLiteral("ПЛАН"));
    cmdAddList =
        button(this, QStringLiteral("Додати списком"), QStringLiteral("Добавление списком из справочника"));
    cmdDel = button(this, {}, QStringLiteral("Видалити один запис"));
    cmdDel->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    cmdDelAll = button(this, {}, QStringLiteral("Видалення УСІХ записив"));
    cmdDelAll->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    cmdCorrect = button(this, QStringLiteral("Коректувати"), QStringLiteral("Додавання не виявлених кеквов"));
    cmdImport = button(this, QStringLiteral("З Ворлен-Бухгалтерії"));
    cmdSvExcel = button(this, {}, QStringLiteral("Сводная ведомость в Excel"));
    for (QPushButton* b : {cmdCorrect, cmdImport, cmdSvExcel}) b->setEnabled(false);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Дата:"), this));
    top->addWidget(new QLabel(QString::fromStdString(text::toDayMonthYear(date)), this));
    top->addStretch();
    top->addWidget(cmdE);
    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {cmdGetRep, cmdSvTotalStr, cmdAddList, cmdDel, cmdDelAll, cmdImport, cmdSvExcel})
        bottom->addWidget(b);
    bottom->addStretch();
    bottom->addWidget(cmdCorrect);
    bottom->addWidget(cmdDoSum);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(view_, 1);
    layout->addLayout(bottom);
    setDesignedSize({743, 438});

    connect(cmdDoSum, &QPushButton::clicked, this, &BrandWindow::evaluate);
    connect(cmdE, &QPushButton::clicked, this, &BrandWindow::pull);
    connect(cmdAddList, &QPushButton::clicked, this, &BrandWindow::addList);
    connect(cmdDel, &QPushButton::clicked, this, &BrandWindow::deleteRow);
    connect(cmdDelAll, &QPushButton::clicked, this, &BrandWindow::deleteAll);
    connect(cmdGetRep, &QPushButton::clicked, this, [this] {
        view_->commitPending();
        if (prints_.period) prints_.period();
    });
    connect(cmdSvTotalStr, &QPushButton::clicked, this, [this] {
        view_->commitPending();
        if (prints_.subordinates) prints_.subordinates();
    });
    connect(view_, &report::ui::ColumnSetView::refreshed, this, [this](int page) {
        const auto& model = view_->model(page);
        l_uorg_sum_ = model.rowCount() > 0 && (*model.rowAt(0))["is_sum"].logical();
        toolbarsChanged();
    });
    connect(view_, &report::ui::ColumnSetView::editRefused, this, [](const QString& message) {
        shell::messages().show(shell::MessageIcon::Information, "Увага!", message.toStdString());
    });
    auto* print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2), this);
    connect(print, &QShortcut::activated, cmdGetRep, &QPushButton::click);
    auto* total = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F3), this);
    connect(total, &QShortcut::activated, this, &BrandWindow::evaluate);
    setToolbars(toolbars);
    view_->refreshAll();
    view_->setCurrentIndex(0);
    view_->grid(0).setFocus();
}

BrandWindow::~BrandWindow() = default;

void BrandWindow::setHelp(std::function<void()> help) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f1, &QShortcut::activated, this, std::move(help));
}

void BrandWindow::command(const std::function<void()>& step) {
    view_->commitPending();
    step();
    view_->refreshAll();
    view_->grid(view_->currentIndex()).setFocus();
}

void BrandWindow::evaluate() {
    view_->commitPending();
    totalled([this] { return std::optional(report_.evaluate()); });
}

void BrandWindow::totalled(const std::function<std::optional<framework::formula::RunResult>()>& run) {
    std::vector<std::optional<db::Value>> current;
    for (int p = 0; p < view_->count(); ++p) {
        const db::Record* row = view_->currentRow(p);
        current.push_back(row ? std::optional((*row)["nstr"]) : std::nullopt);
    }
    const auto result = run();
    if (!result) return;
    view_->refreshAll();
    for (int p = 0; p < view_->count(); ++p) view_->orderBy(p, "nstr", current[static_cast<std::size_t>(p)]);
    if (!result->failures.empty())
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", result->message());
    shell::messages().show(shell::MessageIcon::Information, "Увага!", kDone);
    view_->grid(view_->currentIndex()).setFocus();
}

void BrandWindow::pull() {
    command([this] {
        const auto result = report_.pull();
        if (!result.unresolved.empty())
            shell::messages().show(shell::MessageIcon::Stop, "Увага!", unresolvedMessage(result.unresolved));
    });
}

void BrandWindow::addList() {
    command([this] {
        if (shell::messages().ask("Вставка списком", "Вставить данные из справочника?"))
            report_.addFromBook();
    });
}

void BrandWindow::deleteRow() {
    view_->commitPending();
    const db::Record* row = view_->currentRow(view_->currentIndex());
    if (row == nullptr) return;
    const std::string key((*row)["pkey"].text());
    if (!shell::messages().ask("Удаление", "Удалить?")) return;
    command([&] { report_.removeLine(key); });
}

void BrandWindow::deleteAll() {
    view_->commitPending();
    if (report_.noRows()) return;
    if (!shell::messages().ask("Удаление", "Удалить?\nБУДУТ УДАЛЕНЫ ВСЕ ЗАПИСИ ИЗ ОТЧЕТА!")) return;
    command([this] { report_.removeAll(); });
    l_uorg_sum_ = false;
    toolbarsChanged();
}

void BrandWindow::do_sum_uorg(int op) {
    view_->commitPending();
    if (report_.noRows()) addList();
    if (report_.noRows()) return evaluate();
    try {
        totalled([&] {
            return report_.sumSubordinates(subordinates_ ? subordinates_() : OrgList::result_type{}, op);
        });
    } catch (const framework::consolidation::ConsolidationError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", e.what());
    }
}

void BrandWindow::do_round(int decimals) {
    command([&] { report_.round(decimals); });
}

void BrandWindow::do_div_1000() {
    command([this] { report_.divideBy1000(); });
}

void BrandWindow::set_null() {
    command([this] { report_.setNull(); });
}

void BrandWindow::do_search() {
    view_->commitPending();
    if (const auto text = askText(kSearchTitle, kSearchPrompt, QString::fromStdString(view_->lastSearch())))
        view_->searchNext(*text);
    view_->grid(view_->currentIndex()).setFocus();
}

void BrandWindow::do_new_search() {
    view_->commitPending();
    if (const auto text = askText(kSearchTitle, kSearchPrompt, {})) view_->searchFromStart(*text);
    view_->grid(view_->currentIndex()).setFocus();
}

void BrandWindow::DoCopyColBuf() {
    view_->commitPending();
    const std::string field = view_->activeField();
    buffer_ = field.empty() ? std::string() : "marka_vuz." + field;
    toolbarsChanged();
}

void BrandWindow::DoCopyColTo() {
    view_->commitPending();
    const int page = view_->currentIndex();
    if (page < 0 || !view_->grid(page).currentIndex().isValid() || buffer_.empty()) return;
    const std::string target = view_->activeField();
    const std::string source = buffer_.substr(buffer_.find('.') + 1);
    if (target.empty() || !report_.copyColumn(source, target)) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Копирование колонки",
                               "Невозможно скопировать колонку. Несовпадение типов.");
        return;
    }
    view_->refresh(page);
}

void BrandWindow::toolbarsChanged() {
    if (bars_ != nullptr && isActiveWindow()) enable_tbr(bars_->switches());
}

void BrandWindow::enable_tbr(shell::menu::ToolbarSwitches& switches) {
    vqform::enable_tbr(switches);
    for (const B b : kAlways) switches.setEnabled(b, true);
    switches.setEnabled(B::cmdSumAll, !hasSubordinates_ || !l_uorg_sum_);
    switches.setEnabled(B::cmdMinusAll, hasSubordinates_ && l_uorg_sum_);
    switches.setEnabled(B::cmdCopyColTo, !buffer_.empty());
}

void BrandWindow::disable_tbr(shell::menu::ToolbarSwitches& switches) {
    vqform::disable_tbr(switches);
    for (const B b : kAlways) switches.setEnabled(b, false);
    switches.setEnabled(B::cmdMinusAll, false);
    switches.setEnabled(B::cmdCopyColTo, false);
}

}  // namespace pelt::reports::branch::ui

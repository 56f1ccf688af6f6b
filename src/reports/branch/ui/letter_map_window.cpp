#include "reports/branch/ui/letter_map_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/refusal.h"
#include "framework/consolidation/consolidation_error.h"
#include "framework/report/header_caption.h"
#include "platform/text/trim.h"
#include "reports/branch/cost_report.h"
#include "reports/branch/prints/cost_prints.h"
#include "reports/branch/prints/tep_prints.h"
#include "reports/branch/ui/window_keys.h"
#include "shell/core/messages.h"
#include "shell/menu/toolbar_controller.h"

namespace pelt::reports::branch::ui {

namespace {

using B = shell::menu::ToolbarButton;

constexpr std::array<B, 6> kOwnButtons = {B::cmdSumAll,  B::cmdMinusAll, B::cmdRound,
                                          B::cmdDiv1000, B::cmdSetNull,  B::cmdSearch};

QString cellText(const db::Value& value) {
    if (const auto* amount = std::get_if<db::Decimal>(&value.variant()))
        return QString::fromStdString(amount->toString(2));
    return QString::fromStdString(value.toString());
}

// A caption's levels, parted by a run of rules, on lines of their own, its words wrapped.
QString headerText(const char* caption) {
    static const QRegularExpression rules(QStringLiteral("_{3,}"));
    const QString levels = QString::fromUtf8(caption).replace(rules, QStringLiteral("---"));
    return QString::fromStdString(framework::report::gridHeaderText(framework::utf8(levels)));
}

}  // namespace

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
                for (const auto& column : kCostColumns)
                    if (!text::trimBlanks(line[column.formula].text()).empty()) return true;
                return false;
            },
        .greyLinesEdit = true,
        .periodPrint =
            [](db::Container& branch, text::Date, const PrintPeriod& period,
               const BranchPrintContext& context) {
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

LetterMapWindow::LetterMapWindow(std::shared_ptr<db::Container> branch,
                                 std::unique_ptr<LetterMapReport> report, const LetterMapWindowDecl& decl,
                                 OrgList subordinates, shell::menu::ToolbarController* toolbars,
                                 QWidget* parent)
    : vqform(parent),
      branch_(std::move(branch)),
      report_(std::move(report)),
      decl_(decl),
      subordinates_(std::move(subordinates)),
      hasSubordinates_(subordinates_ && !subordinates_().empty()),
      bars_(toolbars),
      grid_(new QTableWidget(0, static_cast<int>(decl.columns.size()), this)) {
    setObjectName(QString::fromUtf8(decl.name));
    setWindowTitle(QString::fromUtf8(decl.title));
    cmdDoSum = new QPushButton(QStringLiteral("+"), this);
    cmdDoSum->setToolTip(QStringLiteral("Виконувати підсумовування"));
    cmdAddList = new QPushButton(QStringLiteral("Додати списком"), this);
    cmdAddList->setToolTip(QStringLiteral("Добавление списком из справочника"));
    cmdDel = new QPushButton(this);
    cmdDel->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    cmdDel->setToolTip(QStringLiteral("Видалити один запис"));
    cmdDelAll = new QPushButton(this);
    cmdDelAll->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    cmdDelAll->setToolTip(QStringLiteral("Видалення УСІХ записив"));
    cmdE = new QPushButton(QString::fromUtf8(report_->hasPull() ? "ПЛАН" : decl.noPullCaption), this);
    cmdE->setEnabled(report_->hasPull());
    if (decl.periodPrint) {
        cmdRep = new QPushButton(QStringLiteral("Звіт"), this);
        bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_F2), [this] { runCommand([this] { printrep(); }); });
        onCommand(cmdRep, [this] { printrep(); });
    }
    if (decl.subordinatesPrint) {
        cmdSvTotalStr = new QPushButton(QStringLiteral("СводСтр"), this);
        cmdSvTotalStr->setToolTip(QStringLiteral("Отчет по подотчетным огранизациям с итоговыми строками"));
        onCommand(cmdSvTotalStr, [this] { printsvtotalstr(); });
    }
    QPushButton* excel = nullptr;
    if (decl.excelButton) {
        excel = new QPushButton(this);
        excel->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        excel->setToolTip(QStringLiteral("Сводная ведомость в Excel"));
        excel->setEnabled(false);
    }
    QStringList headers;
    for (const auto& column : decl.columns) headers << headerText(column.caption);
    grid_->setHorizontalHeaderLabels(headers);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    grid_->verticalHeader()->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Дата:"), this));
    top->addWidget(new QLabel(QString::fromStdString(text::toDayMonthYear(report_->date())), this));
    top->addStretch();
    for (QPushButton* b : {cmdDoSum, cmdRep, cmdAddList, cmdDel, cmdDelAll, cmdSvTotalStr, cmdE, excel})
        if (b) top->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_);

    onCommand(cmdDoSum, [this] { evaluate(); });
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_F3), [this] { runCommand([this] { evaluate(); }); });
    onCommand(cmdAddList, [this] { addList(); });
    onCommand(cmdDel, [this] { deleteRow(); });
    onCommand(cmdDelAll, [this] { deleteAll(); });
    onCommand(cmdE, [this] { pull(); });
    connect(grid_, &QTableWidget::itemChanged, this, &LetterMapWindow::cellChanged);
    setToolbars(toolbars);
    gridedit_ = true;
    refresh();
    // Every caption shows whole at the opening size.
    for (int c = 0; c < grid_->columnCount(); ++c)
        grid_->setColumnWidth(c,
                              std::max(grid_->columnWidth(c), grid_->horizontalHeader()->sectionSizeHint(c)));
}

LetterMapWindow::~LetterMapWindow() = default;

std::string LetterMapWindow::keyAt(int row) const {
    const QTableWidgetItem* item = row < 0 ? nullptr : grid_->item(row, 0);
    return item ? framework::utf8(item->data(Qt::UserRole).toString()) : std::string();
}

void LetterMapWindow::refresh() {
    const bool editing = gridedit_;
    gridedit_ = false;
    lines_ = report_->gridSet();
    const auto& lines = lines_;
    grid_->setRowCount(static_cast<int>(lines.size()));
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const auto& line = lines[static_cast<std::size_t>(r)];
        const bool grey = decl_.grey && decl_.grey(line);
        const bool editable = grey || !decl_.greyLinesEdit;
        for (int c = 0; c < grid_->columnCount(); ++c) {
            const auto& column = decl_.columns[static_cast<std::size_t>(c)];
            auto* item = new QTableWidgetItem(cellText(line[column.field]));
            if (!column.value || !editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            item->setBackground(grey ? QColor(233, 233, 233) : QColor(Qt::white));
            grid_->setItem(r, c, item);
            if (!column.choiceBook.empty()) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        }
        grid_->item(r, 0)->setData(Qt::UserRole, QString::fromStdString(std::string(line["pkey"].text())));
        for (int c = 0; c < grid_->columnCount(); ++c)
            if (const auto& column = decl_.columns[static_cast<std::size_t>(c)]; !column.choiceBook.empty())
                addChoice(r, c, line[column.field].text());
    }
    l_uorg_sum_ = !lines.empty() && lines.front()["is_sum"].logical();
    gridedit_ = editing;
    toolbarsChanged();
}

void LetterMapWindow::addChoice(int row, int column, std::string_view chosen) {
    const auto& decl = decl_.columns[static_cast<std::size_t>(column)];
    auto rows = db::Table::stored(*branch_, decl.choiceBook).fetch({.fields = {"pkey", "kod"}});
    std::stable_sort(rows.begin(), rows.end(), [](const db::Record& a, const db::Record& b) {
        return a["kod"].text() < b["kod"].text();
    });
    auto* box = new QComboBox(grid_);
    box->addItem(QString(), QString());
    for (const auto& brand : rows) {
        box->addItem(QString::fromStdString(std::string(brand["kod"].text())),
                     QString::fromStdString(std::string(brand["pkey"].text())));
        if (brand["pkey"].text() == chosen) box->setCurrentIndex(box->count() - 1);
    }
    grid_->item(row, column)->setText(box->currentText());
    const auto key = keyAt(row);
    const std::string field(decl.field);
    connect(box, &QComboBox::currentIndexChanged, this, [this, box, key, field] {
        report_->writeText(key, field, framework::utf8(box->currentData().toString()));
    });
    grid_->setCellWidget(row, column, box);
}

void LetterMapWindow::cellChanged(QTableWidgetItem* item) {
    if (!gridedit_) return;
    const auto& column = decl_.columns[static_cast<std::size_t>(item->column())];
    if (!column.value) return;
    const std::string text = framework::utf8(item->text());
    const auto typed = db::Decimal::parse(text);
    if (!typed) {
        framework::refuseLater(*this, framework::refusedNumber(column.caption, text), [this] { refresh(); });
        return;
    }
    report_->write(keyAt(item->row()), column.field, *typed);
}

void LetterMapWindow::keepingLine(const std::function<void()>& step) {
    const int row = grid_->currentRow();
    const QTableWidgetItem* number = row < 0 ? nullptr : grid_->item(row, 0);
    const QString nstr = number ? number->text() : QString();
    step();
    refresh();
    for (int r = 0; r < grid_->rowCount(); ++r)
        if (grid_->item(r, 0)->text() == nstr) {
            grid_->setCurrentCell(r, 0);
            break;
        }
    grid_->setFocus();
}

void LetterMapWindow::evaluate() {
    keepingLine([this] {
        const auto result = report_->evaluate();
        if (!result.failures.empty())
            shell::messages().show(shell::MessageIcon::Stop, "Увага!", result.message());
        shell::messages().show(shell::MessageIcon::Information, "Увага!", "Підсумовування завершено!");
    });
}

void LetterMapWindow::pull() {
    keepingLine([this] {
        const auto result = report_->pull();
        if (!result.unresolved.empty())
            shell::messages().show(shell::MessageIcon::Stop, "Увага!", unresolvedMessage(result.unresolved));
    });
}

void LetterMapWindow::addList() {
    if (shell::messages().ask("Вставка списком", "Вставить данные из справочника?")) report_->addFromBook();
    refresh();
    grid_->setFocus();
}

void LetterMapWindow::deleteRow() {
    const auto key = keyAt(grid_->currentRow());
    if (!key.empty() && shell::messages().ask("Удаление", "Удалить?")) {
        report_->removeLine(key);
        refresh();
    }
    grid_->setFocus();
}

void LetterMapWindow::deleteAll() {
    if (grid_->rowCount() > 0 &&
        shell::messages().ask("Удаление", "Удалить?\nБУДУТ УДАЛЕНЫ ВСЕ ЗАПИСИ ИЗ ОТЧЕТА!")) {
        report_->removeAll();
        refresh();
    }
    grid_->setFocus();
}

void LetterMapWindow::search(bool further) {
    const auto typed =
        askText(QStringLiteral("Поиск"), QStringLiteral("Введите подстроку, которую нужно найти: "),
                search_.proposal(further));
    if (!typed) return;
    const auto found = search_.next(*typed, further, grid_->rowCount(), [this](int r) {
        if (decl_.searchText)
            return QString::fromStdString(decl_.searchText(lines_[static_cast<std::size_t>(r)]));
        QString line;
        for (int c = 0; c < grid_->columnCount(); ++c) line += grid_->item(r, c)->text() + '|';
        return line;
    });
    if (found) grid_->setCurrentCell(*found, std::max(grid_->currentColumn(), 0));
}

void LetterMapWindow::setHelp(std::function<void()> help) {
    bindKey(this, QKeySequence(Qt::Key_F1), std::move(help));
}

void runPeriodPrint(const PeriodPrint& print, int signatureGroup, db::Container& branch, text::Date date,
                    const LetterMapPrintHooks& hooks) {
    if (!print || !hooks.askPeriod || !hooks.context) return;
    const PrintPeriod period = splitPeriod(hooks.askPeriod());
    if (const auto problem = periodProblem(period)) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", *problem);
        return;
    }
    try {
        for (const auto& templ : print(branch, date, period, hooks.context(signatureGroup)))
            if (hooks.run) hooks.run(templ);
    } catch (const std::exception& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", e.what());
    }
}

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

void LetterMapWindow::toolbarsChanged() {
    if (bars_ != nullptr && isActiveWindow()) enable_tbr(bars_->switches());
}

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

void LetterMapWindow::DoCopyColBuf() {
    if (!decl_.columnCopy) return;
    const int column = grid_->currentColumn();
    const auto& shown = column < 0 ? nullptr : &decl_.columns[static_cast<std::size_t>(column)];
    buffer_ = shown && shown->value ? std::string(shown->field) : std::string();
    toolbarsChanged();
}

void LetterMapWindow::DoCopyColTo() {
    const int column = grid_->currentColumn();
    if (!decl_.columnCopy || column < 0 || buffer_.empty()) return;
    const auto& target = decl_.columns[static_cast<std::size_t>(column)];
    if (!target.value || !report_->copyColumn(buffer_, target.field)) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Копирование колонки",
                               "Невозможно скопировать колонку. Несовпадение типов.");
        return;
    }
    const int row = grid_->currentRow();
    refresh();
    grid_->setCurrentCell(std::max(row, 0), column);
}

}  // namespace pelt::reports::branch::ui

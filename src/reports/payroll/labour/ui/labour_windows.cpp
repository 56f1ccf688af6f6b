/*
 * Shows trud in a grid and runs the monthly and quarterly reports that fill it. openTrudMes claims
 * trud, prepares the tables and opens the main window, which owns both dialogs. They share one
 * Held with the container, the open tables and the hooks. A dialog turns its boxes into options,
 * runs its report, stores the answers and calls back, whereupon the window reopens trud and sets
 * the column layout that fits. Printing works from the rows trud holds at that moment.
 */
#include "reports/payroll/labour/ui/labour_windows.h"

#include <QBrush>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <string_view>

#include "framework/base/ui/dialog_over.h"
#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/spr_fast_form.h"
#include "framework/base/ui/styled_controls.h"
#include "framework/base/ui/vq_form.h"
#include "framework/imports/outside_table.h"
#include "framework/params/ini_section.h"
#include "framework/print/print_service.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/table_access.h"
#include "reports/payroll/labour/earlier_months.h"
#include "reports/payroll/labour/labour_books.h"
#include "reports/payroll/labour/labour_settings.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/labour_window.h"
#include "reports/payroll/labour/monthly_report.h"
#include "reports/payroll/labour/quarterly_report.h"
#include "shell/core/messages.h"

namespace pelt::reports::payroll::labour::ui {
namespace {

using framework::GridColumnDecl;
using framework::RowGridModel;

inline constexpr const char* kHolder = "trud_mes";

// What the set holds while it is open.
struct Held {
    // Members are destroyed from the last to the first, so the tables close before the hold on
    // trud is released, and the container is let go after both. Keep that order when adding a
    // member.
    std::shared_ptr<db::Container> reports;
    std::unique_ptr<db::ExclusiveHold> hold;
    // showReport replaces trud while the window is open, so code should reach it through Held and
    // not keep a pointer to the table.
    std::unique_ptr<db::Table> trud, koef;
    LabourWindowHooks hooks;
};

// Eight columns against nine in the quarterly layout. TrudModel and showReport tell the layouts
// apart by that count alone, so the two lists must differ in length.
std::vector<GridColumnDecl> monthlyColumns(const char* budgetCaption) {
    return {{"what", QStringLiteral("Найменування"), 300, false},
            {"rad", QStringLiteral("Код рядка"), 50, false},
            {"sum_mon", QStringLiteral("За звітний місяць"), 90, false},
            {"summe", QStringLiteral("За період з початку року"), 90, false},
            {"sumall", QStringLiteral("Всього"), 80, false},
            {"sum_bu", QString::fromUtf8(budgetCaption), 80, false},
            {"sum_nbu", QStringLiteral("Місцевий бюджет"), 80, false},
            {"razdel", QStringLiteral("Розділ"), 46, false}};
}

std::vector<GridColumnDecl> quarterlyColumns() {
    return {{"what", QStringLiteral("Наименование"), 300, false},
            {"rad", QStringLiteral("Код рядка"), 50, false},
            {"summe", QStringLiteral("За період з початку року, тис. грн."), 90, false},
            {"sr_kol", QStringLiteral("Середньо- облікова чисельність, осіб"), 90, false},
            {"fot", QStringLiteral("Фонд оплати праці, тис. грн."), 90, false},
            {"chas", QStringLiteral("Відпрацьовано людино-годин"), 110, false},
            {"kol", QStringLiteral("Фактично, осіб"), 80, false},
            {"sumall", QStringLiteral("З них жінки"), 70, false},
            {"razdel", QStringLiteral("Розділ"), 56, false}};
}

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

// trud in the grid; in the quarterly layout amounts of summe and fot above 0 are black, the others pale.
class TrudModel : public RowGridModel {
public:
    // The columns parameter has been moved from by the time pale_ is set, so the count comes from
    // the base class through this->. held is captured by reference and must outlive the model.
    TrudModel(Held& held, std::vector<GridColumnDecl> columns, QObject* parent)
        : RowGridModel(
              *held.trud, std::move(columns), [&held] { return held.trud->fetch(); }, parent),
          pale_(this->columns().size() == quarterlyColumns().size()) {}

    QVariant data(const QModelIndex& index, int role) const override {
        const std::string& field = column(index.column()).field;
        const db::Record* row = rowAt(index.row());
        // Only the text colour of these two columns in the quarterly layout is decided here. A
        // null row is caught before it is dereferenced, and deleted rows keep the base colours.
        if (role != Qt::ForegroundRole || !pale_ || row == nullptr || row->deleted() ||
            (field != "summe" && field != "fot"))
            return RowGridModel::data(index, role);
        return QBrush((*row)[field].decimal() > db::Decimal(0) ? QColor(Qt::black) : QColor(250, 243, 204));
    }

private:
    bool pale_;
};

// The monthly dialog OPn67.
class MonthlyDialog : public framework::vqform {
public:
    // startDate is a function because the date box of the main window can change between runs; it
    // is asked again at each one.
    MonthlyDialog(std::shared_ptr<Held> held, std::function<std::string()> startDate,
                  std::function<void()> computed, QWidget* parent)
        : vqform(parent),
          held_(std::move(held)),
          startDate_(std::move(startDate)),
          computed_(std::move(computed)) {
        setObjectName(QStringLiteral("OPn67"));
        setWindowTitle(QStringLiteral("Месячный №67"));
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        auto* grid = new QGridLayout(this);
        const char* labels[] = {"Округлять численость", "Округлять суммы - до", "Сверхчасы",
                                "Ист. Фин. (0 - все)", "Группа отделов (0 - все)"};
        const int widths[] = {2, 2, 2, 2, 3};
        // A box's position in boxes_ is its position in the stored section and in monthlyOptions:
        // 0 to 4 for txt1 to txt5, 5 to 10 for the row settings below. Inserting one shifts the
        // meaning of those after it.
        for (int i = 0; i < 5; ++i)
            boxes_.push_back(addBox(grid, i, labels[i], "txt" + std::to_string(i + 1), widths[i]));
        const char* rowLabels[] = {"Код Н/У больше 1020, 1070",
                                   "Код Н/У меньше 1030",
                                   "Обозн. доход. равно",
                                   "Код строки отчет по труду месяц (1020)",
                                   "Код строки отчет по труду месяц (1030)",
                                   "1070 Вид работника (0-осн., 1-совм., 2-с/хоз., 8-внут.сов., 9-разовые)"};
        const char* rowNames[] = {"txtKdnu1020",     "txtKdnu1030",     "txtOznaka1020",
                                  "txtStrOtru21020", "txtStrOtru21030", "txtVidr1070"};
        const int rowWidths[] = {6, 6, 3, 4, 4, 10};
        grid->addWidget(new QLabel(QStringLiteral("Настройка по строкам"), this), 5, 0);
        for (int i = 0; i < 6; ++i)
            boxes_.push_back(addBox(grid, 6 + i, rowLabels[i], rowNames[i], rowWidths[i]));
        // Kept out of boxes_, since its value is stored under its own key kNn and not with the
        // dialog's section.
        nn_ = addBox(grid, 12, "Номер структурного подразделения", "txtNn", 3);
        const char* checks[] = {"Передавать милицию", "Передавать часы замещения",
                                "Передавать часы дежурства", "Передавать сверхурочные часы"};
        const char* checkNames[] = {"chkMVD", "chkZam", "chkDej", "chkSverx"};
        // options() reads these by position, so the order of the two arrays decides which switch
        // each box sets.
        for (int i = 0; i < 4; ++i) {
            auto* c = new framework::vqcheckbox(this);
            c->setText(QString::fromUtf8(checks[i]));
            c->setObjectName(QString::fromUtf8(checkNames[i]));
            c->setChecked(true);
            grid->addWidget(c, 13 + i, 0, 1, 2);
            checks_.push_back(c);
        }
        grid->addWidget(
            new QLabel(QStringLiteral("Середньооблiкова чисельнiсть в эквiвалентi повн. зан. "), this), 0, 2);
        months_ = new framework::vqgrid(this);
        months_->setObjectName(QStringLiteral("Vqgrid1"));
        // The query is built afresh at each reload, so after a change of group a reload is enough
        // to show the other rows.
        monthModel_ = new RowGridModel(
            *held_->koef,
            {{"cname", QStringLiteral("Місяць"), 90, false},
             {"summe1", QStringLiteral("Усiх працiвникiв"), 90},
             {"summe2", QStringLiteral("Штатних працiвникiв"), 90}},
            [this] { return held_->koef->fetch(groupRows()); }, months_);
        months_->setModel(monthModel_);
        framework::applyColumnWidths(*months_, *monthModel_);
        grid->addWidget(months_, 1, 2, 12, 1);
        auto* earlier = new framework::vqcommandbutton(QStringLiteral(">>"), this);
        earlier->setObjectName(QStringLiteral("Vqcommandbutton1"));
        earlier->setAction([this] { computeEarlier(); });
        grid->addWidget(earlier, 0, 3);
        auto* start = new framework::vqcommandbutton(QStringLiteral("Взять из \"Ворлен\""), this);
        start->setObjectName(QStringLiteral("cmdStart"));
        start->setAction([this] { compute(); });
        grid->addWidget(start, 13, 2);

        const std::vector<std::string> values =
            framework::params::loadIniSection(monthlyDialogSection(), held_->hooks.vuzIni);
        // loadIniSection has to return at least one value per box, eleven in all.
        for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setText(QString::fromStdString(values[i]));
        const MonthlyOptions loaded = monthlyOptions(values);
        // Boxes 5 and 6 show the numbers monthlyOptions made of the stored text, so the screen
        // agrees with what a run will use.
        boxes_[5]->setText(QString::number(loaded.kdnu1020));
        boxes_[6]->setText(QString::number(loaded.kdnu1030));
        for (int i : {7, 8, 9, 10}) boxes_[i]->setText(boxes_[i]->text().trimmed());
        nn_->setText(QString::fromStdString(trudValue(held_->hooks.vuzIni, "kNn")));
        // Connected after the boxes are filled, so loading the stored group does not set it off.
        // textChanged comes with each keystroke: typing 12 passes through group 1 first. The group
        // is ensured before the reload so that its rows can be found.
        connect(boxes_[4], &QLineEdit::textChanged, this, [this] {
            ensureKoefGroup(*held_->koef, group());
            monthModel_->reload();
        });
    }

private:
    framework::vqtextbox* addBox(QGridLayout* grid, int row, const char* label, const std::string& name,
                                 int width) {
        grid->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
        auto* box = new framework::vqtextbox(this);
        box->setObjectName(QString::fromStdString(name));
        framework::fitToInput(*box, width);
        grid->addWidget(box, row, 1, Qt::AlignLeft);
        return box;
    }
    // Read from the box at each call, so the grid and ensureKoefGroup work on the number now on
    // screen.
    int group() const { return static_cast<int>(framework::imports::leadingNumber(textOf(boxes_[4]))); }
    db::Query groupRows() const { return {.where = "ngrp = :ngrp", .params = {{"ngrp", group()}}}; }

    MonthlyOptions options() const {
        std::vector<std::string> values;
        for (const auto* b : boxes_) values.push_back(textOf(b));
        MonthlyOptions o = monthlyOptions(values);
        // The switches and nn are not among the boxes, so they are added after monthlyOptions has
        // read the values.
        o.mvd = checks_[0]->isChecked();
        o.zam = checks_[1]->isChecked();
        o.dej = checks_[2]->isChecked();
        o.sverx = checks_[3]->isChecked();
        o.nn = textOf(nn_);
        return o;
    }

    text::Date reportDate() const {
        const auto date = text::parseDayMonthYear(startDate_());
        // Text that is no date becomes a default Date; the dialog does not stop here and passes it
        // on to the run.
        return date ? *date : text::Date{};
    }

    // ">>": the earlier months of the group; the dialog stays and stores nothing.
    void computeEarlier() {
        auto result = runEarlierMonths(*held_->reports, held_->hooks.vuzIni, options(), reportDate());
        // On a stop the month grid is not reloaded, and the dialog stays open for another try.
        if (auto* stop = std::get_if<framework::imports::ImportStop>(&result)) {
            shell::messages().show(shell::MessageIcon::Exclamation, stop->title, stop->text);
            return;
        }
        monthModel_->reload();
        std::string text;
        // The warnings are joined with line breaks into one message, with no break before the
        // first.
        for (const std::string& w : std::get<EarlierMonths67>(result).warnings)
            text += (text.empty() ? "" : "\n") + w;
        if (!text.empty()) shell::messages().show(shell::MessageIcon::Information, kWarningTitle, text);
    }

    void compute() {
        const MonthlyOptions o = options();
        auto result = runMonthly(*held_->reports, held_->hooks.vuzIni, o, reportDate());
        // A stop returns before the dialog stores its answers or hides, so the user can correct
        // the entries and start again.
        if (auto* stop = std::get_if<framework::imports::ImportStop>(&result)) {
            shell::messages().show(shell::MessageIcon::Exclamation, stop->title, stop->text);
            return;
        }
        // Rereads koef after the run so the grid does not show rows from before it.
        monthModel_->reload();
        const print::PrintResult list = print::renderPrint(
            missingEmployeesJob(std::get<MonthlyReport>(result).missing), held_->hooks.repFolder);
        // The list of missing employees is a by-product: if it cannot be rendered or no preview is
        // set, the report still goes through.
        if (list.ok && held_->hooks.preview) held_->hooks.preview(list.html);
        storeTrudValue(held_->hooks.vuzIni, "kNn", o.nn);
        hide();
        std::vector<std::string> values;
        for (const auto* b : boxes_) values.push_back(textOf(b));
        // values is the text on screen, o the options as they were read; monthlyBoxesToStore
        // decides from both what goes into the section.
        framework::params::storeIniSection(monthlyDialogSection(), monthlyBoxesToStore(o, values),
                                           held_->hooks.vuzIni);
        // Comes last, because the callback reopens trud and rebuilds the window's grid with the
        // finished report.
        computed_();
    }

    std::shared_ptr<Held> held_;
    std::function<std::string()> startDate_;
    std::function<void()> computed_;
    std::vector<framework::vqtextbox*> boxes_;
    framework::vqtextbox* nn_;
    std::vector<QCheckBox*> checks_;
    QTableView* months_;
    RowGridModel* monthModel_;
};

// The quarterly dialog opn62.
class QuarterlyDialog : public framework::vqform {
public:
    // The start date comes as text, read once while the main window is being built, and its year
    // alone is used.
    QuarterlyDialog(std::shared_ptr<Held> held, const std::string& startDate, std::function<void()> computed,
                    QWidget* parent)
        : vqform(parent), held_(std::move(held)), computed_(std::move(computed)) {
        setObjectName(QStringLiteral("opn62"));
        setWindowTitle(QStringLiteral("Квартальное №62"));
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        auto* grid = new QGridLayout(this);
        struct Box {
            const char* name;
            const char* label;
            int width;  // characters of its input form
        };
        // The order fixes the indices in boxes_, and so which option each text becomes: txt1 to
        // txt9 are 0 to 8 and the four code boxes 9 to 12. txtNn goes to nn_ and has its own key.
        static const Box kBoxes[] = {
            {"txt1", "Укажите категорию, 0-все", 2},
            {"txt2", "Источник финансирования", 2},
            {"txt3", "Укажите номер графика для декретчиков", 2},
            {"txt4", "Укажите месяц начала отчета", 10},
            {"txt5", "за (месяца)", 2},
            {"txt6", "Укажите группу отделов, 0-все", 3},
            {"txt7", "Суммы в разделах III и IV выводить в тыс.грн.-1, в грн.-0", 1},
            {"txt8", "Количество знаков после запятой", 1},
            {"txt9", "числ.в эквиваленте добавить СВЕРХЧАСЫ-1", 2},
            {"txtKodBoln", "Коды Н/У, соотв. больн.", 59},
            {"txtKod51", "Укажите код больничных на первые 5 дней", 4},
            {"txtKod52", "Укажите код больничных на следующие дни", 4},
            {"txtKodOtp", "Коды Н/У, соотв. отпуск.", 59},
            {"txtNn", "Номер структурного подразделения", 3},
        };
        int row = 0;
        for (const Box& b : kBoxes) {
            grid->addWidget(new QLabel(QString::fromUtf8(b.label), this), row, 0);
            auto* box = new framework::vqtextbox(this);
            box->setObjectName(QString::fromUtf8(b.name));
            framework::fitToInput(*box, b.width);
            grid->addWidget(box, row++, 1, Qt::AlignLeft);
            // string_view compares the characters; == on two const char pointers would compare
            // addresses.
            if (std::string_view(b.name) == "txtNn")
                nn_ = box;
            else
                boxes_.push_back(box);
        }
        mvd_ = new framework::vqcheckbox(this);
        mvd_->setObjectName(QStringLiteral("chkMVD"));
        mvd_->setText(QStringLiteral("Передавать милицию"));
        mvd_->setChecked(true);
        grid->addWidget(mvd_, row++, 0, 1, 2);
        grid->addWidget(
            new QLabel(QStringLiteral("Hастpойка на границы интервалов начисленной зарплаты"), this), 0, 2);
        auto* bounds = new framework::vqgrid(this);
        bounds->setObjectName(QStringLiteral("Vqgrid1"));
        // This dialog opens the bounds table itself, on the shared container. held_ is declared
        // before pred_, so the container is still there when the table closes.
        pred_ = std::make_unique<db::Table>(*held_->reports, sprPredTable());
        auto* model = new RowGridModel(
            *pred_, {{"num", QStringLiteral("Номер"), 60}, {"summe", QStringLiteral("Сумма"), 90}},
            [this] { return pred_->fetch(); }, bounds);
        bounds->setModel(model);
        framework::applyColumnWidths(*bounds, *model);
        // After fourteen boxes and the switch, row is 15, so the grid spans rows 1 to 14 beside
        // them and the button lands on row 15.
        grid->addWidget(bounds, 1, 2, row - 1, 1);
        auto* start = new framework::vqcommandbutton(QStringLiteral("Взять из \"Ворлен\""), this);
        start->setObjectName(QStringLiteral("Vqcommandbutton1"));
        start->setAction([this] { compute(); });
        grid->addWidget(start, row, 2);

        const std::vector<std::string> values =
            framework::params::loadIniSection(quarterlyDialogSection(), held_->hooks.vuzIni);
        for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setText(QString::fromStdString(values[i]));
        const auto date = text::parseDayMonthYear(startDate);
        // A start date that does not parse gives way to the working date's year.
        const int year = date && !date->isEmpty() ? date->year : held_->hooks.workingDate.year;
        // The escaped characters are fixed, so 01/01 stays and just the year can be typed. The
        // text set next also replaces the start stored in the section, which the loop above put
        // into box 3.
        boxes_[3]->setInputMask(QStringLiteral("\\0\\1/\\0\\1/9999"));
        boxes_[3]->setText(QString::fromStdString(text::toDayMonthYear({year, 1, 1})));
        nn_->setText(QString::fromStdString(trudValue(held_->hooks.vuzIni, "Nn")));
    }

private:
    std::vector<std::string> values() const {
        std::vector<std::string> v;
        for (const auto* b : boxes_) v.push_back(textOf(b));
        return v;
    }

    void compute() {
        QuarterlyOptions o = quarterlyOptions(values());
        o.mvd = mvd_->isChecked();
        o.nn = textOf(nn_);
        auto result = runQuarterly(*held_->reports, held_->hooks.vuzIni, o, held_->hooks.workingDate);
        if (auto* stop = std::get_if<framework::imports::ImportStop>(&result)) {
            shell::messages().show(shell::MessageIcon::Exclamation, stop->title, stop->text);
            return;
        }
        // As in the monthly dialog, a list that fails to render does not hold back the report.
        const print::PrintResult back = print::renderPrint(
            undatedArchiveJob(std::get<QuarterlyReport>(result).undated), held_->hooks.repFolder);
        if (back.ok && held_->hooks.preview) held_->hooks.preview(back.html);
        storeTrudValue(held_->hooks.vuzIni, "Nn", o.nn);
        hide();
        framework::params::storeIniSection(quarterlyDialogSection(), values(), held_->hooks.vuzIni);
        computed_();
    }

    std::shared_ptr<Held> held_;
    std::function<void()> computed_;
    std::vector<framework::vqtextbox*> boxes_;
    framework::vqtextbox* nn_;
    QCheckBox* mvd_;
    std::unique_ptr<db::Table> pred_;
};

// The main window. It holds the grid, the two report codes and the start date, and keeps both
// dialogs as hidden children, so their entries last from one run to the next.
class LabourWindow : public framework::sprfastform {
public:
    explicit LabourWindow(std::shared_ptr<Held> held) : held_(std::move(held)) {
        setObjectName(QStringLiteral("frmMain"));
        setWindowTitle(QStringLiteral("Звіт з праці"));
        // Closing deletes the window and its child dialogs, which drops the last references to
        // Held and so frees trud for another holder.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowModality(Qt::ApplicationModal);
        // trud may hold a report from an earlier session, so the first layout is chosen by its
        // rows.
        showReport(holdsQuarterlyReport(*held_->trud) ? quarterlyColumns()
                                                      : monthlyColumns("Всього бюджетні кошті"));
        conButton()->move(-1000, -1000);

        const std::filesystem::path& ini = held_->hooks.vuzIni;
        kopfg_ = box("txtKOPFG", trudValue(ini, "kod_KOPFG"));
        kodu_ = box("txtKODU", trudValue(ini, "kod_KODU"));
        date_ = box("txtDate", startDateOf(held_->hooks.workingDate));
        date_->setInputMask(QStringLiteral("99/99/9999"));
        // The codes are stored as soon as editing ends, whether or not a report is run afterwards.
        connect(kopfg_, &QLineEdit::editingFinished, this,
                [this] { storeTrudValue(held_->hooks.vuzIni, "kod_KOPFG", textOf(kopfg_)); });
        connect(kodu_, &QLineEdit::editingFinished, this,
                [this] { storeTrudValue(held_->hooks.vuzIni, "kod_KODU", textOf(kodu_)); });
        // The box is rewritten in normalised form, which is then what the monthly dialog reads.
        connect(date_, &QLineEdit::editingFinished, this,
                [this] { date_->setText(QString::fromStdString(normalisedStartDate(textOf(date_)))); });

        auto* monthly = new framework::vqcommandbutton(QStringLiteral("місячна"), this);
        monthly->setObjectName(QStringLiteral("cmdOP67"));
        auto* quarterly = new framework::vqcommandbutton(QStringLiteral("квартальна"), this);
        quarterly->setObjectName(QStringLiteral("Vqcommandbutton1"));
        auto* printButton = new framework::vqcommandbutton(QString(), this);
        printButton->setObjectName(QStringLiteral("Mybutton2"));
        printButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
        printButton->setToolTip(QStringLiteral("Друк"));

        // Both dialogs come after date_: the quarterly one takes its text at once, the monthly one
        // through a function at each run.
        dialog_ = new MonthlyDialog(
            held_, [this] { return textOf(date_); },
            [this] { showReport(monthlyColumns("Всього бюджетні кошти")); }, this);
        dialog_->hide();
        quarterlyDialog_ = new QuarterlyDialog(
            held_, textOf(date_), [this] { showReport(quarterlyColumns()); }, this);
        quarterlyDialog_->hide();
        quarterly->setAction([this] {
            isTrudRep_ = 62;
            framework::showOver(*quarterlyDialog_, *this);
            storeReportKind(held_->hooks.vuzIni, 62);
        });
        monthly->setAction([this] {
            isTrudRep_ = 67;
            framework::showOver(*dialog_, *this);
            storeReportKind(held_->hooks.vuzIni, 67);
        });
        printButton->setAction([this] { print(); });

        auto* codes = new QHBoxLayout;
        codes->addWidget(new QLabel(QStringLiteral("Коди до звіту:    КОПФГ"), this));
        codes->addWidget(kopfg_);
        codes->addWidget(new QLabel(QStringLiteral("КОДУ"), this));
        codes->addWidget(kodu_);
        codes->addWidget(new QLabel(QStringLiteral("Початок звіту"), this));
        codes->addWidget(date_);
        codes->addWidget(monthly);
        codes->addWidget(quarterly);
        codes->addWidget(printButton);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(grdSpr(), 1);
        layout->addLayout(codes);
        layout->addWidget(
            new QLabel(QStringLiteral("Если табеля ведутся некорректно (вносится только общее количество "
                                      "отработанного времени (дни и часы)), то строки рассчитаны неверно:"),
                       this));
        layout->addWidget(new QLabel(
            QStringLiteral("месяц: 1010, 1040, 1050, 1060, 1080, 1090. квартал: 2 и 3 разделы."), this));
        resize(900, 600);
    }

    int reportKind() const { return isTrudRep_; }

private:
    framework::vqtextbox* box(const char* name, const std::string& text) {
        auto* b = new framework::vqtextbox(this);
        b->setObjectName(QString::fromUtf8(name));
        b->setText(QString::fromStdString(text));
        return b;
    }

    // A new report: trud again as stored (its decimals may have changed), in the layout that fits it.
    void showReport(std::vector<GridColumnDecl> columns) {
        auto* old = model_;
        held_->trud = std::make_unique<db::Table>(*held_->reports, trudTable(*held_->reports));
        model_ = new TrudModel(*held_, std::move(columns), this);
        // The grid gets the new model before the old one is deleted, so it is not left pointing at
        // a deleted model.
        grdSpr()->setModel(model_);
        delete old;
        QFont font = grdSpr()->horizontalHeader()->font();
        // Nine columns mean the quarterly layout, which has bold headers; the monthly one sets
        // them back to normal.
        font.setBold(model_->columnCount() == static_cast<int>(quarterlyColumns().size()));
        grdSpr()->horizontalHeader()->setFont(font);
        framework::wrapColumnHeaders(*grdSpr(), *model_);
        grdSpr()->setFocus();
    }

    void print() {
        const std::filesystem::path& ini = held_->hooks.vuzIni;
        // The kind is settled anew by printKind from trud and the ini file, and replaces what the
        // buttons set.
        isTrudRep_ = printKind(*held_->trud, ini);
        LabourPrintValues values = held_->hooks.printValues;
        values.kopfg = textOf(kopfg_);
        values.kodu = textOf(kodu_);
        // Each dialog stores the unit number under its own key: kNn for the monthly report, Nn for
        // the quarterly one.
        const std::string nn = trudValue(ini, isTrudRep_ == 67 ? "kNn" : "Nn");
        for (const print::PrintJob& job : labourPrintJobs(*held_->trud, isTrudRep_, values, nn)) {
            const print::PrintResult page = print::renderPrint(job, held_->hooks.repFolder);
            // The first failed page ends the printing; the pages before it have gone to the
            // preview by then.
            if (!page.ok) {
                shell::messages().show(shell::MessageIcon::Stop, "Друк", page.error);
                break;
            }
            if (held_->hooks.preview) held_->hooks.preview(page.html);
        }
        storeReportKind(ini, isTrudRep_);
    }

    std::shared_ptr<Held> held_;
    RowGridModel* model_ = nullptr;
    framework::vqtextbox *kopfg_, *kodu_, *date_;
    MonthlyDialog* dialog_;
    QuarterlyDialog* quarterlyDialog_;
    // Stays 0 until a report button is pressed or something is printed.
    int isTrudRep_ = 0;
};

}  // namespace

QWidget* openTrudMes(std::shared_ptr<db::Container> reports, LabourWindowHooks hooks) {
    auto held = std::make_shared<Held>();
    // The hold comes first, so this function prepares and opens no table while another holder has
    // trud.
    held->hold = std::make_unique<db::ExclusiveHold>(reports->path(), "trud", kHolder);
    if (!held->hold->ok()) {
        shell::messages().show(shell::MessageIcon::Stop, "Сообщение",
                               "Таблиця trud зайнята іншим вікном; звіт з праці не відкрито.");
        // The caller gets null when trud is taken and has to expect it.
        return nullptr;
    }
    prepareLabourTables(*reports);
    held->trud = std::make_unique<db::Table>(*reports, trudTable(*reports));
    held->koef = std::make_unique<db::Table>(*reports, sprKoefTable());
    // Moved only now, since the lines above still use reports; after this line it is empty.
    held->reports = std::move(reports);
    held->hooks = std::move(hooks);
    auto* window = new LabourWindow(std::move(held));
    window->show();
    // The window deletes itself on closing, so the returned pointer is good only until then.
    return window;
}

}  // namespace pelt::reports::payroll::labour::ui

/*
 * Builds three statement dialogs in code and runs their statements from "Ok". Each window lays out
 * masked prompts with defaults, then boxes filled from values loaded through `vuzIni`. Ok reads
 * the boxes back by position into an options struct, stores the extra boxes, takes an exclusive
 * hold on trud and runs the statement. The window closes only after a run that did not stop, so
 * after a held table or a stop the input can be corrected and tried again. The handlers share the
 * `reports` container with the caller, so it stays alive as long as the window does.
 */
#include "reports/payroll/labour/ui/statement_windows.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/styled_controls.h"
#include "framework/base/ui/vq_form.h"
#include "framework/imports/month_names.h"
#include "framework/imports/outside_table.h"
#include "platform/db/container.h"
#include "platform/db/table_access.h"
#include "reports/payroll/labour/labour_books.h"
#include "reports/payroll/labour/text_mode/monthly_statement.h"
#include "reports/payroll/labour/text_mode/quarterly_statement.h"
#include "reports/payroll/labour/text_mode/working_time.h"
#include "shell/core/messages.h"

namespace pelt::reports::payroll::labour::ui {
namespace {

// Turns the text of a prompt into an int through `leadingNumber`, the cast dropping any fraction.
// The input mask limits what can be typed, but no range check follows here.
int numberOf(const QLineEdit* box) {
    return static_cast<int>(framework::imports::leadingNumber(box->text().toStdString()));
}
// Blanks around the text are cut before parsing. Text that does not parse as a decimal counts as 0
// and raises no message, so a mistyped amount is stored and used as 0.
db::Decimal amountOf(const QLineEdit* box) {
    return db::Decimal::parse(box->text().trimmed().toStdString()).value_or(db::Decimal(0));
}

// Runs a statement that appends to trud while holding it; a held table gets a message.
template <typename Run>
bool withTrudHeld(const db::Container& reports, const char* holder, Run run) {
    // The hold is a local object, so it covers the whole of `run()`, including any stop message
    // shown inside it, and ends when this function returns.
    db::ExclusiveHold hold(reports.path(), "trud", holder);
    if (!hold.ok()) {
        // Returning false here looks the same to the caller as a stopped run: `run` was not called
        // and the window stays open with its input.
        shell::messages().show(shell::MessageIcon::Stop, "Сообщение", "Таблиця trud зайнята іншим вікном.");
        return false;
    }
    return run();
}

// Shows the stop, if there is one, and tells whether there was one. The callers here pass a stop
// they have already found, so their `!stopped(*stop)` comes out false and keeps the window open.
bool stopped(const std::optional<framework::imports::ImportStop>& stop) {
    if (stop) shell::messages().show(shell::MessageIcon::Exclamation, stop->title, stop->text);
    return stop.has_value();
}

// One line of a dialog. The order of an array of these is also the order of the returned boxes,
// which the Ok handlers read by index: inserting or moving a prompt means renumbering every
// `boxes[n]` of that window.
struct Prompt {
    const char* name;
    const char* text;
    // A Qt input mask, in which each 9 stands for one digit: "99" takes up to two digits,
    // "99/99/9999" a date with its slashes in place.
    const char* mask;
    QString value;
};

// A label and a box per prompt from `row` on, each box `span` columns wide.
template <std::size_t N>
std::vector<QLineEdit*> addPrompts(QGridLayout& grid, QWidget& window, const Prompt (&prompts)[N], int& row,
                                   int span) {
    // The window owns the labels and boxes as their Qt parent; the vector holds plain pointers
    // that are valid only while the window exists.
    std::vector<QLineEdit*> boxes;
    for (const Prompt& p : prompts) {
        grid.addWidget(new QLabel(QString::fromUtf8(p.text), &window), row, 0);
        auto* box = new framework::vqtextbox(&window);
        box->setObjectName(QString::fromUtf8(p.name));
        // The mask goes in before the text, so that the default value is fitted to it.
        box->setInputMask(QString::fromUtf8(p.mask));
        box->setText(p.value);
        // `row` is a reference and moves on once per prompt, so the caller continues its layout
        // right below the last one.
        grid.addWidget(box, row++, 1, 1, span);
        boxes.push_back(box);
    }
    return boxes;
}

}  // namespace

// The report date defaults to one month before the working date. Below the prompts stand twelve
// rows of two coefficients, one for all employees and one for staff employees, kept between runs
// through `vuzIni`.
QWidget* openMonthlyStatement(std::shared_ptr<db::Container> reports, std::filesystem::path vuzIni,
                              text::Date workingDate) {
    auto* window = new framework::vqform;
    window->setObjectName(QStringLiteral("trud_mes"));
    window->setWindowTitle(QStringLiteral(" Середньооблiкова чисельнiсть в эквiвалентi повн. зан. "));
    // Closing the window deletes it together with its child controls, so the returned pointer must
    // not be used after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(window);
    const Prompt prompts[] = {
        {"txtDate", "Укажите дату начала отчета   ", "99/99/9999",
         QString::fromStdString(text::toDayMonthYear(oneMonthBefore(workingDate)))},
        {"txtE1", "Округлять числ.в эквиваленте до", "99", QStringLiteral("0")},
        {"txtE2", "Округлять СУММЫ до", "99", QStringLiteral("2")},
        {"txtOvertime", "числ.в эквиваленте добавить СВЕРХЧАСЫ-1", "99", QStringLiteral("1")},
        {"txtSource", "Источник финансир.  (0 - все)", "99", QStringLiteral("0")},
        {"txtGroup", "Укажите гр. отделов (0 - все)", "999", QStringLiteral("0")},
    };
    int row = 0;
    // The boxes span two columns because the month rows below need two boxes side by side.
    const std::vector<QLineEdit*> boxes = addPrompts(*grid, *window, prompts, row, 2);
    grid->addWidget(new QLabel(QStringLiteral("        Усiх працiвникiв      Штатних працiвникiв"), window),
                    row++, 1, 1, 2);
    StatementOptions stored;
    // Only the month values are taken from `stored`; the prompts above keep their fixed defaults
    // whatever was entered last time.
    loadStatementMonths(vuzIni, stored);
    std::vector<std::pair<QLineEdit*, QLineEdit*>> months;
    for (int m = 0; m < 12; ++m) {
        grid->addWidget(new QLabel(QString::fromUtf8(kKoefMonths[std::size_t(m)]), window), row, 0);
        auto* all = new framework::vqtextbox(window);
        auto* staff = new framework::vqtextbox(window);
        // Names carry the column and then the month from 1: January has koef11 and koef21,
        // December koef112 and koef212.
        all->setObjectName(QStringLiteral("koef1%1").arg(m + 1));
        staff->setObjectName(QStringLiteral("koef2%1").arg(m + 1));
        all->setText(QString::fromStdString(stored.allMonths[std::size_t(m)].toString(2)));
        staff->setText(QString::fromStdString(stored.staffMonths[std::size_t(m)].toString(2)));
        grid->addWidget(all, row, 1);
        grid->addWidget(staff, row++, 2);
        // The pair at index m belongs to month m + 1; the handler writes it back into the arrays
        // by the same index.
        months.emplace_back(all, staff);
    }
    auto* ok = new framework::vqcommandbutton(QStringLiteral("Ok"), window);
    ok->setObjectName(QStringLiteral("cmdOk"));
    grid->addWidget(ok, row, 2);
    // Everything is captured by value, since the handler runs long after this function has
    // returned. The raw pointers stay valid because the button is a child of the same window.
    ok->setAction([window, boxes, months, reports, vuzIni] {
        StatementOptions o;
        const auto date = text::parseDayMonthYear(boxes[0]->text().toStdString());
        // A date that does not parse goes on as a default-constructed Date; this handler gives no
        // message of its own for it.
        o.reportDate = date ? *date : text::Date{};
        o.headcountDecimals = numberOf(boxes[1]);
        o.amountDecimals = numberOf(boxes[2]);
        o.overtime = numberOf(boxes[3]);
        o.source = numberOf(boxes[4]);
        o.group = numberOf(boxes[5]);
        for (std::size_t m = 0; m < 12; ++m) {
            o.allMonths[m] = amountOf(months[m].first);
            o.staffMonths[m] = amountOf(months[m].second);
        }
        // Stored before the hold is tried, so the typed coefficients are kept even when trud is
        // busy or the statement stops.
        storeStatementMonths(vuzIni, o);
        // Held until the handler returns, hence also while the message boxes below are open: other
        // windows cannot get trud until the user has answered them.
        db::ExclusiveHold hold(reports->path(), "trud", "trud.trud_mes");
        if (!hold.ok()) {
            shell::messages().show(shell::MessageIcon::Stop, "Сообщение",
                                   "Таблиця trud зайнята іншим вікном.");
            return;
        }
        auto result = runMonthlyStatement(*reports, vuzIni, o);
        // The result is either a stop or a statement. After a stop the window stays open; the
        // `std::get` below relies on this return.
        if (auto* stop = std::get_if<framework::imports::ImportStop>(&result)) {
            shell::messages().show(shell::MessageIcon::Exclamation, stop->title, stop->text);
            return;
        }
        const StatementResult& s = std::get<StatementResult>(result);
        std::string text;
        // Joins the warnings into one message, a line each: "a" and "b" become "a", a line break,
        // "b". Warnings do not keep the window from closing.
        for (const std::string& w : s.warnings) text += (text.empty() ? "" : "\n") + w;
        if (!text.empty()) shell::messages().show(shell::MessageIcon::Information, s.warningTitle, text);
        window->close();
    });
    window->show();
    return window;
}

// The start date comes from `quarterlyStatementDefaults`, the other prompts from the literals
// below. Under them stands one box for each stored pay bound.
QWidget* openQuarterlyStatement(std::shared_ptr<db::Container> reports, std::filesystem::path vuzIni,
                                text::Date systemDate) {
    auto* window = new framework::vqform;
    window->setObjectName(QStringLiteral("trud_kv"));
    window->setWindowTitle(QStringLiteral("  Hастpойка на границы интервалов начисленной зарплаты"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(window);
    const QuarterlyOptions defaults = quarterlyStatementDefaults(systemDate);
    const Prompt prompts[] = {
        {"txtCategory", "Укажите категорию 0-все", "99", QStringLiteral("0")},
        {"txtSource", "Источник финансирования", "99", QStringLiteral("0")},
        {"txtMaternity", "Укажите номер графика для декретчиков", "99", QStringLiteral("0")},
        {"txtDate", "Укажите месяц начала отчета", "99/99/9999",
         QString::fromStdString(text::toDayMonthYear(defaults.start))},
        {"txtMonths", "за              месяца", "99", QStringLiteral("3")},
        {"txtGroup", "Укажите группу отделов 0-все", "999", QStringLiteral("0")},
        {"txtThousands", "Суммы в разделах I и II выводить в тыс.грн.-1, в грн.-0", "9", QStringLiteral("1")},
        {"txtDecimals", "Количество знаков после запятой", "9", QStringLiteral("2")},
        {"txtOvertime", "числ.в эквиваленте добавить СВЕРХЧАСЫ-1", "99", QStringLiteral("1")},
    };
    int row = 0;
    const std::vector<QLineEdit*> boxes = addPrompts(*grid, *window, prompts, row, 1);
    const PredBounds stored = loadStatementBounds(vuzIni);
    std::vector<QLineEdit*> bounds;
    // The key of a bound shows only in the name of its box, as in pred22; the vector keeps the
    // order of iteration alone.
    for (const auto& [k, bound] : stored) {
        grid->addWidget(new QLabel(QStringLiteral(" до "), window), row, 0);
        auto* box = new framework::vqtextbox(window);
        box->setObjectName(QStringLiteral("pred%1").arg(k));
        box->setText(QString::fromStdString(bound.toString(2)));
        grid->addWidget(box, row++, 1);
        bounds.push_back(box);
    }
    auto* ok = new framework::vqcommandbutton(QStringLiteral("Ok"), window);
    ok->setObjectName(QStringLiteral("cmdOk"));
    grid->addWidget(ok, row, 1);
    ok->setAction([window, boxes, bounds, reports, vuzIni] {
        QuarterlyOptions o;
        o.category = numberOf(boxes[0]);
        o.source = numberOf(boxes[1]);
        o.maternity = numberOf(boxes[2]);
        const auto date = text::parseDayMonthYear(boxes[3]->text().toStdString());
        // A date can parse and still not exist in the calendar, so both are checked. Otherwise
        // `start` keeps its default and `startValid` tells the statement so.
        o.startValid = date && date->isValid();
        if (o.startValid) o.start = *date;
        o.months = numberOf(boxes[4]);
        o.group = numberOf(boxes[5]);
        o.thousands = numberOf(boxes[6]);
        o.decimals = numberOf(boxes[7]);
        o.overtime = numberOf(boxes[8]);
        PredBounds typed;
        // Keys are rebuilt from positions: the first box becomes 22, the fourth 25. They match the
        // loaded keys only if those run from 22 upwards without gaps.
        for (std::size_t i = 0; i < bounds.size(); ++i) typed[22 + int(i)] = amountOf(bounds[i]);
        storeStatementBounds(vuzIni, typed);
        // Capturing by reference is enough here, because `withTrudHeld` calls the lambda before it
        // returns.
        const bool done = withTrudHeld(*reports, "trud_kv", [&] {
            auto result = runQuarterlyStatement(*reports, vuzIni, o, typed);
            if (auto* stop = std::get_if<framework::imports::ImportStop>(&result)) return !stopped(*stop);
            return true;
        });
        if (done) window->close();
    });
    window->show();
    return window;
}

// The start defaults to two months before the working date, which with the default of three months
// takes in the working month: June gives April, May and June. `overtime` is not asked in the
// window; it passes unchanged from the caller into the options.
QWidget* openWorkingTime(std::shared_ptr<db::Container> reports, std::filesystem::path vuzIni,
                         text::Date workingDate, int overtime) {
    auto* window = new framework::vqform;
    window->setObjectName(QStringLiteral("trud_3"));
    window->setWindowTitle(QStringLiteral(" Hастpойка отчета на обозначения табеля:"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(window);
    const text::Date twoBefore = oneMonthBefore(oneMonthBefore(workingDate));
    const Prompt prompts[] = {
        {"txtDate", "Укажите дату начала отчета ", "99/99/9999",
         QString::fromStdString(text::toDayMonthYear(twoBefore))},
        {"txtMonths", "Укажите кол-во месяцев     ", "99", QStringLiteral("3")},
        {"txtCategory", "Укажите категорию (0 - все)", "99", QStringLiteral("0")},
        {"txtSource", "Источник финанс. (0 - все) ", "99", QStringLiteral("0")},
        {"txtGroup", "Группа отделов (0 - все)   ", "999", QStringLiteral("0")},
    };
    int row = 0;
    const std::vector<QLineEdit*> boxes = addPrompts(*grid, *window, prompts, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("        Код строки  Обозначение"), window), row++, 0, 1, 2);
    WorkingTimeOptions stored;
    loadWorkingTimeMarks(vuzIni, stored);
    std::vector<QLineEdit*> marks;
    // Row code, stored mark and box share the index i, and the handler relies on that when it
    // writes the marks back.
    for (std::size_t i = 0; i < kMarkedRows.size(); ++i) {
        grid->addWidget(new QLabel(QString::number(kMarkedRows[i]), window), row, 0);
        auto* mark = new framework::vqtextbox(window);
        mark->setObjectName(QStringLiteral("znak_%1").arg(kMarkedRows[i]));
        // The limit counts characters, not bytes: two Cyrillic letters make four bytes in the
        // UTF-8 text that goes into the options.
        mark->setMaxLength(2);
        mark->setText(QString::fromStdString(stored.marks[i]));
        grid->addWidget(mark, row++, 1);
        marks.push_back(mark);
    }
    auto* ok = new framework::vqcommandbutton(QStringLiteral("Ok"), window);
    ok->setObjectName(QStringLiteral("cmdOk"));
    grid->addWidget(ok, row, 1);
    ok->setAction([window, boxes, marks, reports, vuzIni, overtime] {
        WorkingTimeOptions o;
        const auto date = text::parseDayMonthYear(boxes[0]->text().toStdString());
        o.start = date ? *date : text::Date{};
        o.months = numberOf(boxes[1]);
        o.category = numberOf(boxes[2]);
        o.source = numberOf(boxes[3]);
        o.group = numberOf(boxes[4]);
        o.overtime = overtime;
        for (std::size_t i = 0; i < marks.size(); ++i) o.marks[i] = marks[i]->text().toStdString();
        // As in the other windows, the marks are stored before the run, so a busy table or a stop
        // does not lose them.
        storeWorkingTimeMarks(vuzIni, o);
        const bool done = withTrudHeld(*reports, "trud_3", [&] {
            auto result = runWorkingTime(*reports, vuzIni, o);
            if (auto* stop = std::get_if<framework::imports::ImportStop>(&result)) return !stopped(*stop);
            return true;
        });
        if (done) window->close();
    });
    window->show();
    return window;
}

}  // namespace pelt::reports::payroll::labour::ui

/*
 * Opens four selection dialogs, each described by a table of boxes and a callback that runs the
 * selection. A run reads the payroll tables, builds a query from the box texts by position,
 * selects rows, turns them into a print job and passes the rendered page to the preview. A failed
 * table read ends the run with a message and leaves the dialog open. The dialogs keep their values
 * in one settings section, and where they use the same key, such as fvidr or f100, a value stored
 * by one is what the next one opens with.
 */
#include "reports/payroll/labour/ui/selection_windows.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/proc_wait.h"
#include "framework/base/ui/styled_controls.h"
#include "framework/imports/outside_table.h"
#include "framework/print/print_service.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/selections/average_headcount.h"
#include "reports/payroll/labour/selections/grading.h"
#include "reports/payroll/labour/selections/leave_accruals.h"
#include "reports/payroll/labour/selections/part_timers.h"
#include "reports/payroll/labour/ui/selection_dialog.h"
#include "shell/core/messages.h"

namespace pelt::reports::payroll::labour::ui {
namespace {

// Text that does not parse, or parses to an invalid date, becomes a default Date, so the queries
// can receive that value and no error is raised here. An empty masked box arrives as "//" and
// takes this route unless the parser accepts it.
text::Date dateOf(const std::string& text) {
    const auto d = text::parseDayMonthYear(text);
    return d && d->isValid() ? *d : text::Date{};
}
int numberOf(const std::string& text) { return static_cast<int>(framework::imports::leadingNumber(text)); }

// The payroll tables of the connector read for one run; null after the message of the first failure.
std::optional<PayrollSets> connectorSets(const SelectionHooks& hooks) {
    // Called at the start of every run, so pressing the button again works on freshly read tables.
    // The error message is shown here; callers only have to return on null.
    auto read = readPayrollSets(kConnectorTables, hooks.vuzIni);
    if (auto* stop = std::get_if<framework::imports::ImportStop>(&read)) {
        shell::messages().show(shell::MessageIcon::Exclamation, stop->title, stop->text);
        return std::nullopt;
    }
    // std::get yields a reference into the local variant; without the move the whole set of tables
    // would be copied.
    return std::move(std::get<PayrollSets>(read));
}

// Ends in one of three ways: an error message when rendering fails, the preview when one is set,
// or nothing at all when the hook is empty.
void show(const SelectionHooks& hooks, const print::PrintJob& job) {
    const print::PrintResult page = print::renderPrint(job, hooks.repFolder);
    if (!page.ok)
        shell::messages().show(shell::MessageIcon::Stop, "Друк", page.error);
    else if (hooks.preview)
        hooks.preview(page.html);
}

// it_grad2: the thirteen bounds edited in place; closing it in any way goes on with what it holds.
GradeBounds askGradeBounds(GradeBounds bounds, QWidget* parent) {
    // The dialog lives on the stack and owns its controls, so the boxes have to be read before
    // this function returns.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("it_grad2"));
    dialog.setWindowTitle(QStringLiteral("Интервалы градации"));
    auto* grid = new QGridLayout(&dialog);
    std::vector<QLineEdit*> boxes;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        // Only the last row is labelled as the open upper end: with thirteen bounds, rows 0 to 11
        // read "до" and row 12 reads "свыше".
        grid->addWidget(
            new QLabel(i + 1 < bounds.size() ? QStringLiteral("до") : QStringLiteral("свыше"), &dialog),
            int(i), 0);
        auto* box = new framework::vqtextbox(&dialog);
        // Numbering starts at 2, so bound 0 is Vqtextbox2 and bound 12 is Vqtextbox14.
        box->setObjectName(QStringLiteral("Vqtextbox%1").arg(i + 2));
        box->setText(QString::fromStdString(bounds[i].toString()));
        grid->addWidget(box, int(i), 1);
        boxes.push_back(box);
    }
    auto* next = new framework::vqcommandbutton(QStringLiteral("Далее"), &dialog);
    next->setObjectName(QStringLiteral("Vqcommandbutton1"));
    next->setAction([&dialog] { dialog.accept(); });
    grid->addWidget(next, int(bounds.size()), 1);
    // The result of exec() is not looked at: there is no cancel, and edits count even when the
    // window is closed by its frame. In the loop below, a text that is not a decimal turns its
    // bound into 0 instead of keeping the old one.
    dialog.exec();
    for (std::size_t i = 0; i < bounds.size(); ++i)
        bounds[i] = db::Decimal::parse(boxes[i]->text().toStdString()).value_or(db::Decimal(0));
    return bounds;
}

}  // namespace

// show() returns at once and the runs come later, so the callback holds its own copy of hooks, not
// the caller's reference. The dialog deletes itself on closing, after which the returned pointer
// must not be used. Both points hold for the other three openers too.
QWidget* openPartTimers(const SelectionHooks& hooks) {
    const std::string today = text::toDayMonthYear(hooks.workingDate);
    auto* dialog =
        new SelectionDialog("it_sovm",
                            {{"Vqtextbox1", "fdat1", kPeriodCaption, "99/99/9999", today},
                             {"Vqtextbox2", "fdat2", "по", "99/99/9999", today},
                             {"Vqtextbox3", "fvidr", kWorkerKindCaption, "99", ""},
                             {"Vqtextbox4", "f100", "По % ставки оклада больше", "999", ""},
                             {"Vqtextbox5", "f101", "до %  =", "999", ""},
                             {"Vqtextbox6", "nDat", "По расчетной дате - 0, по учетной - 1", "9", ""}},
                            hooks.vuzIni, [hooks](const std::vector<std::string>& v) {
                                const auto sets = connectorSets(hooks);
                                if (!sets) return;
                                // The indexes follow the box table above: v[3] is f100, the fourth
                                // box. Inserting or moving a box means renumbering here.
                                const PartTimerQuery query{.from = dateOf(v[0]),
                                                           .to = dateOf(v[1]),
                                                           .vidr = numberOf(v[2]),
                                                           .lower = numberOf(v[3]),
                                                           .upper = numberOf(v[4]),
                                                           .basis = numberOf(v[5]),
                                                           .workingDate = hooks.workingDate};
                                // Not const, because the question comes after the selection and a
                                // yes removes the empty rows in place before printing.
                                std::vector<PartTimerRow> rows = selectPartTimers(*sets, query);
                                if (shell::messages().ask("", kDropEmptyQuestion)) dropEmptyRows(rows);
                                show(hooks, partTimersJob(rows, query.from, query.to));
                            });
    dialog->show();
    return dialog;
}

QWidget* openLeaveAccruals(const SelectionHooks& hooks) {
    const std::string today = text::toDayMonthYear(hooks.workingDate);
    // Twelve groups of four digits. As the commas belong to the mask, a single code 1001 in the
    // first group arrives as "1001" followed by eleven commas, and the query takes that text
    // unsplit.
    const char* codes = "9999,9999,9999,9999,9999,9999,9999,9999,9999,9999,9999,9999";
    auto* dialog = new SelectionDialog(
        "it_otp_boln",
        {{"Vqtextbox1", "fdat1", "Выбрать данные за период  С", "99/99/9999", today},
         {"Vqtextbox2", "fdat2", "по", "99/99/9999", today},
         {"Vqtextbox3", "fvidr", kLeaveKindCaption, "99", ""},
         {"Vqtextbox4", "nDat", "Считать по расчетной дате - 0, по учетной - 1", "9", ""},
         {"Vqtextbox5", "kod_otp", "Укажите коды Н/У, соответствующие отпускам", codes, ""},
         {"Vqtextbox6", "kod_boln", "Укажите коды Н/У, соответствующие больничным", codes, ""},
         {"Vqtextbox7", "kod_51boln", "Укажите код больничных на первые 5 дней", "9999", ""},
         {"Vqtextbox8", "kod_52boln", "Укажите код больничных на следующие дни", "9999", ""},
         {"Vqtextbox9", "nRep", "Отчет по отпускам - 0, отчет по больничным - 1", "9", ""}},
        hooks.vuzIni, [hooks](const std::vector<std::string>& v) {
            const auto sets = connectorSets(hooks);
            if (!sets) return;
            // One query serves both reports: kind, from the last box, goes to the selection and
            // again to the print job, which both receive the same query object.
            const LeaveQuery query{.from = dateOf(v[0]),
                                   .to = dateOf(v[1]),
                                   .vidr = numberOf(v[2]),
                                   .basis = numberOf(v[3]),
                                   .leaveCodes = v[4],
                                   .sickCodes = v[5],
                                   .firstFiveDays = numberOf(v[6]),
                                   .laterDays = numberOf(v[7]),
                                   .kind = numberOf(v[8]),
                                   .workingDate = hooks.workingDate};
            show(hooks, leaveJob(selectLeave(*sets, query), query));
        });
    dialog->show();
    return dialog;
}

QWidget* openAverageHeadcount(const SelectionHooks& hooks) {
    const text::Date d = hooks.workingDate;
    // Only a default for a missing key. This end date is stored under fdat22, apart from the fdat2
    // of the other period dialogs, so their end dates do not replace it.
    const std::string until = text::toDayMonthYear(monthLaterLessADay(d));
    auto* dialog = new SelectionDialog(
        "it_sredn_chisl",
        {{"Vqtextbox1", "fdat1", "Период:", "99/99/9999", text::toDayMonthYear(d)},
         {"Vqtextbox2", "fdat22", "-", "99/99/9999", until},
         {"Vqtextbox3", "ekvi3", "числ.в эквиваленте добавить СВЕРХЧАСЫ-1", "99", ""},
         {"Vqtextbox4", "fvidr", kHeadcountKindCaption, "99", ""},
         {"Vqtextbox5", "f100", "По % ставки оклада больше  999 -выбрать всех!", "999", ""},
         {"Vqtextbox6", "f101", "до %  =", "999", ""},
         {"Vqtextbox7", "no_kdnu", "Укажите коды Н/У, не входящие в фонд з/платы", "", ""},
         {"Vqtextbox8", "nRep", "Выбирать фонд оплаты труда - 0, фонд рабочего времени - 1", "9", ""}},
        hooks.vuzIni, [hooks](const std::vector<std::string>& v) {
            const auto sets = connectorSets(hooks);
            if (!sets) return;
            const HeadcountQuery query{.from = dateOf(v[0]),
                                       .to = dateOf(v[1]),
                                       .overtime = numberOf(v[2]),
                                       .vidr = numberOf(v[3]),
                                       .lower = numberOf(v[4]),
                                       .excludedCodes = v[6],
                                       .kind = numberOf(v[7])};
            const auto rows = selectHeadcount(*sets, query);
            // A null result means the selection refused the period, which differs from an empty
            // list of rows: the user gets a notice, nothing is printed, and the dialog stays open
            // for correcting the dates.
            if (!rows) {
                framework::ProcWait(1, kBadPeriod);
                return;
            }
            show(hooks, headcountJob(*rows, query));
        });
    dialog->show();
    return dialog;
}

QWidget* openGrading(const SelectionHooks& hooks) {
    auto* dialog = new SelectionDialog(
        "it_grad",
        {{"Vqtextbox1", "fdat11", "Укажите начало отчетного месяца", "99/99/9999",
          text::toDayMonthYear(hooks.workingDate)},
         {"Vqtextbox2", "fvidr", kGradeKindCaption, "99", ""},
         {"Vqtextbox3", "f100", "По % ставки оклада больше", "999", ""},
         {"Vqtextbox4", "f101", "По % отраб. времени больше", "999", ""},
         {"Vqtextbox5", "ekvi3", "учитывать сверхурочные часы - 1 ", "9", ""},
         {"Vqtextbox6", "stip", "Коды стипендии", "9999,9999,9999,9999", ""}},
        hooks.vuzIni, [hooks](const std::vector<std::string>& v) {
            const auto sets = connectorSets(hooks);
            if (!sets) return;
            // Asked only after the tables were read, so a failed read does not make the user go
            // through the bounds first.
            const GradeBounds bounds = askGradeBounds(loadGradeBounds(hooks.vuzIni), nullptr);
            // Stored before grading starts, so the next run offers these bounds again whatever
            // becomes of this one.
            storeGradeBounds(hooks.vuzIni, bounds);
            const GradeQuery query{.month = dateOf(v[0]),
                                   .vidr = numberOf(v[1]),
                                   .rateBound = numberOf(v[2]),
                                   .workBound = numberOf(v[3]),
                                   .overtime = numberOf(v[4]),
                                   .stipendCodes = v[5],
                                   .workingDate = hooks.workingDate};
            // The same bounds go to the grading and to the job builder, keeping the printed
            // intervals in line with the grouping. One run may give several jobs; each is rendered
            // and shown in turn, and a failed one does not stop those after it.
            for (const print::PrintJob& job : gradingJobs(gradeEmployees(*sets, query, bounds), bounds, true))
                show(hooks, job);
        });
    dialog->show();
    return dialog;
}

}  // namespace pelt::reports::payroll::labour::ui

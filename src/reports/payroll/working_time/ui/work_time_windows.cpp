/*
 * Assembles the report's windows by filling in the hooks the generic window set calls, then
 * adjusting the finished windows. The hooks connect listing, creating, deleting, importing and
 * printing to the report's own functions. The two code boxes exist only after the set is built,
 * while the print hook must be supplied before, so both sides share one small structure that is
 * filled in last.
 */
#include "reports/payroll/working_time/ui/work_time_windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "reports/payroll/working_time/time_import.h"
#include "reports/payroll/working_time/work_time_tables.h"

namespace pelt::reports::payroll::working_time::ui {
namespace {

// The two code boxes of Section I; they start at 0 and nothing stores them.
struct CodeBoxes {
    // QPointer turns null when its box is destroyed, so a late print reads 0 and not a dangling
    // pointer.
    QPointer<QLineEdit> kopfg, kodu;
};

QLineEdit* codeBox(QHBoxLayout& row, const char* caption, const char* name, QWidget* parent) {
    row.addWidget(new QLabel(QString::fromUtf8(caption), parent));
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(QString::fromLatin1(name));
    row.addWidget(box);
    return box;
}

// Text that is not a whole number also gives 0, as toLongLong does on failure.
std::int64_t numberIn(const QPointer<QLineEdit>& box) { return box ? box->text().trimmed().toLongLong() : 0; }

}  // namespace

framework::record_set::RecordSetWindows* openWorkTime(std::shared_ptr<db::Container> reports,
                                                      framework::record_set::RecordSetHooks hooks,
                                                      PrintValues values) {
    // Shared with the print hook, which outlives this function.
    auto codes = std::make_shared<CodeBoxes>();
    hooks.groupCaption = "Группа отделов";
    hooks.createDated = createReport;
    hooks.lineText = [](const db::Record& r) {
        const auto d = text::parseStorageDate(r["ddate"].date()).value_or(text::Date{});
        return text::toDayMonthYear(d) + " гр. " + r["gr"].decimal().toString(0);
    };
    hooks.remove = deleteReport;
    // The path is copied into the closure because `hooks` itself is moved into the window set
    // below.
    hooks.importNow = [vuzIni = hooks.vuzIni](db::Table& table, std::int64_t recno) {
        const auto stop = importTimesheets(table, recno, vuzIni);
        return stop ? framework::record_set::ImportReply{false, stop->title, stop->text}
                    : framework::record_set::ImportReply{true};
    };
    // The codes are read at each print, so the current text of the boxes is what gets printed.
    hooks.printTables = [codes, values](const db::Table& table, const db::Record& record) {
        return std::vector<print::PrintTable>{
            workTimePrintCopy(table, record, values(numberIn(codes->kopfg), numberIn(codes->kodu)))};
    };
    // All hooks have to be set by now; `hooks` and `reports` are moved from and not used again.
    auto* set = new framework::record_set::RecordSetWindows(workTimeDecl(), workTimeTable(),
                                                            std::move(reports), std::move(hooks));
    framework::record_set::PartWindow* first = set->part(0);
    if (first->cmdRound) first->cmdRound->hide();
    first->cmdNext->setText(QStringLiteral("Далі >>"));
    for (std::size_t part = 0; part < 2; ++part)
        set->part(part)->cmdClose->setText(QStringLiteral("Закрити"));
    auto* row = new QWidget(first);
    auto* layout = new QHBoxLayout(row);
    codes->kopfg = codeBox(*layout, "Коди до звіту:    КОПФГ", "txtKopfg", row);
    codes->kodu = codeBox(*layout, "КОДУ", "txtKodu", row);
    first->addBelow(row);
    first->addBelow(
        new QLabel(QStringLiteral("Если табеля ведутся некорректно (вносится только общее количество "
                                  "отработанного времени (дни и часы)), то строки рассчитаны неверно!"),
                   first));
    return set;
}

}  // namespace pelt::reports::payroll::working_time::ui

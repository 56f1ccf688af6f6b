/*
 * Supplies what is special to the two registers by KPK: their line mappings, the table of Form
 * 7.1, the window declarations and the print jobs. The mappings carry the type filter and the
 * choice between summing and copying rows, while the declarations name the table and the source.
 * Printing reads a register through typedLines, marks the special fund's subvention lines and
 * orders the same lines twice, once for each document. Each document works on its own copy, so the
 * second one's order and cleared marks do not reach the first.
 */
#include "reports/annexes/kpk/registers_by_kpk.h"

#include <algorithm>
#include <tuple>

#include "framework/report/cells.h"
#include "reports/annexes/registers.h"
#include "schema/report_fields.h"

namespace pelt::reports::annexes::kpk {
namespace {

using framework::reg::RegisterDecl;
using framework::report::wholeOf;

// Type filter of both mappings below: a build that uses them skips reports of any other type, for
// example 3.
bool budgetOrSpecial(std::int64_t type) { return type == 1 || type == 2; }

// Both conditions are needed: KPK 3121050 in a row of type 2 qualifies, the same KPK in a row of
// type 1 does not.
bool specialSubvention(const db::Record& row) {
    return wholeOf(row["p_adi_tp"]) == 2 && isSubvention(wholeOf(row["kpk"]));
}

// Names start at f1, so numbered(6) gives f1 to f6; a count of 0 gives an empty list.
std::vector<std::string> numbered(int count) {
    std::vector<std::string> fields;
    for (int i = 1; i <= count; ++i) fields.push_back("f" + std::to_string(i));
    return fields;
}

// The lines ordered by the key of their rows.
template <class Key>
std::vector<PrintedLine> ordered(std::vector<PrintedLine> lines, Key key) {
    // The sort is stable, so lines with equal keys keep the order in which the register was read.
    // The lines come in by value and only this copy is reordered.
    std::ranges::stable_sort(
        lines, [&key](const PrintedLine& a, const PrintedLine& b) { return key(a.row) < key(b.row); });
    return lines;
}

// False sorts before true, so the negated flag puts lines with oderg set first within a type: in
// type 1, KPK 900 with the flag comes before KPK 100 without it.
auto byTypeRecipientsFirst(const db::Record& r) {
    return std::tuple(wholeOf(r["p_adi_tp"]), !r["oderg"].logical(), wholeOf(r["kpk"]));
}
// The flag is not negated here, so lines without oderg come first within a type, and the KPK
// orders the lines inside each group.
auto byTypeOwnFirst(const db::Record& r) {
    return std::tuple(wholeOf(r["p_adi_tp"]), r["oderg"].logical(), wholeOf(r["kpk"]));
}
// The KPK comes before the flag, so lines of one KPK stand together: 100 without the flag, 100
// with it, then 900 without.
auto byTypeKpkOwnFirst(const db::Record& r) {
    return std::tuple(wholeOf(r["p_adi_tp"]), wholeOf(r["kpk"]), r["oderg"].logical());
}

// The lines with the first document's marks set.
std::vector<PrintedLine> printable(const db::Table& reg, const db::Table& adiTp, const RegisterRun& run,
                                   bool subventionsAsType5) {
    std::vector<PrintedLine> lines;
    for (PrintedLine& line : typedLines(reg, adiTp, run)) {
        if (specialSubvention(line.row)) {
            line.gr = 1;
            // Only tpId changes. p_adi_tp in the row stays 2 and the type name stays as found, so
            // the sort keys, which read the row, still place the line among those of type 2.
            if (subventionsAsType5) line.tpId = 5;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Clears gr alone. A tpId of 5 set by printable stays, so the second document of Form 7.1 still
// carries it. The parameter is a copy, which leaves the caller's marks in place for the first
// document.
std::vector<PrintedLine> withoutMarks(std::vector<PrintedLine> lines) {
    for (PrintedLine& line : lines) line.gr = 0;
    return lines;
}

// Begins with a space because the captions it completes end right after the form number.
const std::string kTitleTail = " \"Звіт про заборгованість та зобов'язання бюджетних установ\"";

}  // namespace

// The six amounts must bear the names that form71KpkLines writes to, f1 to f6. Unlike r_form7, the
// table has no built_by column, so its lines cannot be told apart by builder.
db::TableDecl r_form7_1k() {
    using namespace schema::report_fields;
    Fields fields = {key(), reportDate(), rowNumber(), kpkCode(), reportType(), recipients()};
    for (const std::string& f : numbered(6)) fields.push_back(amount(f));
    fields.push_back(consolidated());
    return keyed("r_form7_1k", fields, {"nstr"});
}

// In each pair the register's field comes first and the source's second. The names are not always
// equal, as f2 takes f2r, so the two sides must not be swapped. The final true makes the build add
// up rows 10 and 20 of a report.
ReportLines form7KpkLines() {
    return {{{"f1", "f1"},
             {"f2", "f2r"},
             {"f3", "f3"},
             {"f4", "f4"},
             {"f5", "f5"},
             {"f6", "ff2"},
             {"f7", "f7"},
             {"f8", "f8"},
             {"f9", "f10"},
             {"f10", "f11"},
             {"f11", "f12"},
             {"f12", "f13"},
             {"f13", "f14"},
             {"f14", "f14"},
             {"f15", "f15"},
             {"ff1", "ff1"},
             {"ff2", "ff2"},
             {"ff3", "ff3"}},
            budgetOrSpecial,
            true};
}

// The final false makes the build copy row 10 of a report and leave row 20 out. f2 and f4 take the
// sources f2r and f4r.
ReportLines form71KpkLines() {
    return {{{"f1", "f1"}, {"f2", "f2r"}, {"f3", "f3"}, {"f4", "f4r"}, {"f5", "f5"}, {"f6", "f6"}},
            budgetOrSpecial,
            false};
}

// The lines lie in r_form7, the table that form7Register also uses; registerLines can separate
// them by built_by when the run names a builder.
RegisterDecl form7KpkRegister() {
    const auto column = [](std::string field, std::string parts) {
        return RegisterDecl::Column{std::move(field), std::move(parts), false};
    };
    const std::string d = "Дебіторська заборгованність\n-----\n", d2 = "Дебіторська заборгованість\n-----\n",
                      k = "Кредиторська заборгованість\n-----\n",
                      z = "Зарестровані фінансові зобов'язення на кінець звітного періоду\n-----\n";
    // All 18 amounts are listed for rounding, but eleven of them have a column in the window. f7,
    // f8, f14, f15 and the three ff fields are stored and reach the print as data only.
    std::vector<std::string> round = numbered(15);
    round.insert(round.end(), {"ff1", "ff2", "ff3"});
    return {.formName = "r_f_7k",
            .caption = "Реєстр фінансових звітів ф.7" + kTitleTail,
            .table = "r_form7",
            .source = "form7kd",
            .roundFields = round,
            .builtByField = "built_by",
            .columns = {column("nstr", "№ з/п"),
                        column("kpk", "КПК"),
                        column("f1", d + "на початок року\n-----\nусього\n-----\n3"),
                        column("f2", d + "на звітну дату\n-----\nусього\n-----\n4"),
                        column("f3", d2 + "на звітну дату\n-----\nпрострочена\n-----\n5"),
                        column("f4", d2 + "на звітну дату\n-----\nсписана\n-----\n6"),
                        column("f5", k + "на початок року\n-----\nусього\n-----\n7"),
                        column("f6", k + "на звітну дату\n-----\nусього\n-----\n8"),
                        column("f9", k + "на звітну дату\n-----\nпрострочена\n-----\n9"),
                        column("f10", k + "на звітну дату\n-----\nтермін оплати якої не настав\n-----\n10"),
                        column("f11", k + "на звітну дату\n-----\nсписана\n-----\n11"),
                        column("f12", z + "усього\n-----\n12"),
                        column("f13", z + "з них: кред. заборгованість\n-----\n13"),
                        {"", "Тип", false, true}}};
}

RegisterDecl form71KpkRegister() {
    // The last column below names no field: its true flag makes it the type column, which
    // linesBand prints from tp_name.
    const std::string z = "Зарестровані фінансові зобов'язаня на кінець звітного періоду\n-----\n";
    return {.formName = "r_f_7_1k",
            .caption = "Реєстр фінансових звітів ф.7.1" + kTitleTail,
            .table = "r_form7_1k",
            .source = "form7km_1",
            .roundFields = numbered(6),
            .columns = {{"nstr", "№ з/п"},
                        {"kpk", "КПК", false},
                        {"f1", "Дебіторська заборгованність\n-----\nна початок року"},
                        {"f2", "Дебіторська заборгованність\n-----\nна звітну дату"},
                        {"f3", "Кредиторська заборгованість\n-----\nна початок року"},
                        {"f4", "Кредиторська заборгованість\n-----\nна звітну дату", false},
                        {"f5", z + "усього"},
                        {"f6", z + "з них: кред. заборгованість"},
                        {"", "Тип", false, true}}};
}

std::vector<print::PrintJob> form7KpkPrints(const db::Table& reg, const db::Table& adiTp,
                                            const RegisterRun& run, bool separated,
                                            const print::PrintRequisites& requisites) {
    // With false, tpId stays equal to the report type and the subvention lines get gr alone.
    const std::vector<PrintedLine> lines = printable(reg, adiTp, run, false);
    const std::vector<std::string> words = registerDateWords(run.date);
    const RegisterDecl decl = form7KpkRegister();
    // The first document keeps the marks and puts flagged lines first within a type; the second
    // drops the marks and orders by type and KPK. The separated flag changes the layout of the
    // first only.
    return {registerLinesPrint(decl, reg.decl(), ordered(lines, byTypeRecipientsFirst), words,
                               separated ? "r_f_7_2_2007" : "r_f_7_new1k", requisites),
            registerLinesPrint(decl, reg.decl(), ordered(withoutMarks(lines), byTypeKpkOwnFirst), words,
                               "r_f_7_new1zk", requisites)};
}

std::vector<print::PrintJob> form71KpkPrints(const db::Table& reg, const db::Table& adiTp,
                                             const RegisterRun& run, bool separated,
                                             const print::PrintRequisites& requisites) {
    const std::vector<PrintedLine> lines = printable(reg, adiTp, run, true);
    const std::vector<std::string> words = registerDateWords(run.date);
    const RegisterDecl decl = form71KpkRegister();
    // Both layouts take the same prefix, so a print that is not separated uses _r_f_7_1new and
    // _r_f_7_1new_sum.
    const std::string prefix = separated ? "" : "_";
    return {registerLinesPrint(decl, reg.decl(), ordered(lines, byTypeOwnFirst), words, prefix + "r_f_7_1new",
                               requisites),
            registerLinesPrint(decl, reg.decl(), ordered(withoutMarks(lines), byTypeKpkOwnFirst), words,
                               prefix + "r_f_7_1new_sum", requisites)};
}

}  // namespace pelt::reports::annexes::kpk

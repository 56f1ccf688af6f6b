/*
 * Exports two forms as DBF files, F1 from the balance and PR from the off-balance breakdown. Both
 * take the same path: the name is built from the form's date and the code, the form's rows are
 * gathered into groups keyed by row number, and writeGroups hands them with the file's declaration
 * to a TransferWriter. A group is a bare list of amounts without field names, so the function that
 * gathers the rows must keep the order of `amounts` in its declaration.
 */
#include "reports/balance/balance_transfer.h"

#include <fmt/format.h>

#include "framework/report/cells.h"
#include "reports/balance/balance_form.h"
#include "reports/balance/poza_form.h"

namespace pelt::reports::balance {

namespace {

constexpr std::int64_t kLastF1Row = 670;

// The prefix, the two-digit year, the quarter and the code last.
std::string codeLastName(std::string_view prefix, text::Date date, std::int64_t codeSet) {
    // The quarter comes from integer division: month 3 gives 5 / 3 = 1, month 4 gives 6 / 3 = 2,
    // month 12 gives 14 / 3 = 4. The year is padded to two digits, so 2009 becomes 09; the code is
    // written without padding.
    return fmt::format("{}{:02}{}{}.dbf", prefix, date.year % 100, (date.month + 2) / 3, codeSet);
}

std::filesystem::path writeGroups(const std::filesystem::path& file,
                                  const framework::transfer::TransferDecl& decl,
                                  const framework::transfer::Groups& groups,
                                  std::optional<std::chrono::year_month_day> stamp) {
    framework::transfer::TransferWriter writer(file, decl, stamp);
    writer.append(groups);
    writer.finish();
    return file;
}

}  // namespace

std::string f1FileName(text::Date date, std::int64_t codeSet) { return codeLastName("F1", date, codeSet); }

const framework::transfer::TransferDecl& f1Declaration() {
    // Built on the first call and kept until the program ends, so the returned reference outlives
    // any writer that uses it.
    static const framework::transfer::TransferDecl decl{
        .prefix = "F1",
        .groupKey = {"nstr"},
        .keyFields = {{"STROKA", dbf::FieldType::Numeric, 3}},
        .keyValues = {},
        .amounts = {{.field = "BEGIN", .source = "beg"}, {.field = "Q", .source = "endr"}},
        .admit = {},
        .thousands = false,
        .skipZeroFirst = false,
        .codePage = text::CodePage::Cp1251};
    return decl;
}

framework::transfer::Groups f1Rows(const BalanceForm& form) {
    framework::transfer::Groups groups;
    for (const db::Record& row : form.rows()) {
        const BookRow* book = form.bookRowOf(row);
        // Row 670 itself is still taken. The test stands before `groups` is indexed, because
        // indexing creates the entry and a skipped row would leave an empty group behind.
        if (book == nullptr || book->isGroup || book->nstr > kLastF1Row) continue;
        auto& sums = groups[{book->nstr}];
        if (!sums.empty()) continue;  // one row per number: the first in the window's order
        sums = {framework::report::amountOf(row["beg"]), framework::report::amountOf(row["endr"])};
    }
    return groups;
}

std::filesystem::path writeF1(const BalanceForm& form, const std::filesystem::path& folder,
                              std::int64_t codeSet, std::optional<std::chrono::year_month_day> stamp) {
    return writeGroups(folder / f1FileName(form.identity().ddate, codeSet), f1Declaration(), f1Rows(form),
                       stamp);
}

std::string prFileName(text::Date date, std::int64_t codeSet) { return codeLastName("PR", date, codeSet); }

const framework::transfer::TransferDecl& prDeclaration() {
    static const framework::transfer::TransferDecl decl{.prefix = "PR",
                                                        .groupKey = {"nstr"},
                                                        .keyFields = {{"KODR", dbf::FieldType::Numeric, 3}},
                                                        .keyValues = {},
                                                        .amounts = {{.field = "BEGIN", .source = "f1"},
                                                                    {.field = "NADH", .source = "f2"},
                                                                    {.field = "RASX", .source = "f3"},
                                                                    {.field = "Q", .source = "f4r"}},
                                                        .admit = {},
                                                        .thousands = false,
                                                        .skipZeroFirst = false,
                                                        .codePage = text::CodePage::Cp1251};
    return decl;
}

// Takes the rows without the group and row-number filters of f1Rows.
framework::transfer::Groups prRows(const PozaForm& form) {
    framework::transfer::Groups groups;
    for (const db::Record& row : form.rows()) {
        // Indexing creates an empty list for a new number; a list that already has amounts means
        // an earlier row took the number, and the later row is ignored.
        auto& sums = groups[{framework::report::wholeOf(row["nstr"])}];
        if (!sums.empty()) continue;
        // The order matches the amounts of prDeclaration: BEGIN, NADH, RASX, Q.
        for (const char* field : {"f1", "f2", "f3", "f4r"})
            sums.push_back(framework::report::amountOf(row[field]));
    }
    return groups;
}

std::filesystem::path writePR(const PozaForm& form, const std::filesystem::path& folder, std::int64_t codeSet,
                              std::optional<std::chrono::year_month_day> stamp) {
    return writeGroups(folder / prFileName(form.identity().ddate, codeSet), prDeclaration(), prRows(form),
                       stamp);
}

}  // namespace pelt::reports::balance

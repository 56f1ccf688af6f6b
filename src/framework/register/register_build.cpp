/*
 * Fills a register from the source reports of one date and reads it back for printing. The build
 * refuses a date that has lines, filters and sorts the source rows in memory, then inserts them
 * numbered in one transaction. Printing selects by the same date condition and attaches type
 * names.
 */
#include "framework/register/register_build.h"

#include <algorithm>
#include <map>

#include "framework/report/cells.h"
#include "framework/report/report_condition.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"

namespace pelt::framework::reg {
namespace {

using report::wholeOf;

report::ReportCondition ofDate(text::Date date) {
    report::ReportCondition rows;
    rows.add("datvz", db::DateText{text::toStorageText(date)});
    return rows;
}

std::int64_t odergOf(const RegisterDecl& decl, const db::Record& row) {
    if (decl.oderg) return decl.oderg(row);
    return row["oderg"].logical() ? 1 : 0;
}

}  // namespace

void refuseSecondBuild(const db::Table& reg, const db::Query& lines, text::Date date) {
    if (reg.count(lines) > 0)
        throw RegisterError("Реєстр на " + text::toDayMonthYear(date, '.') +
                            " вже сформовано. Щоб сформувати його знову, спершу видаліть усі його рядки.");
}

int buildRegister(db::Table& reg, const db::Table& source, const RegisterDecl& decl, text::Date date) {
    refuseSecondBuild(reg, ofDate(date).toQuery(reg.decl()), date);
    std::vector<db::Record> rows;
    for (db::Record& row : source.fetch(ofDate(date).toQuery(source.decl()))) {
        // A row is kept only if it is the declared source row, its kpk is not -1 and its type is
        // not left out. With the defaults, row 10 of type 1 stays and row 10 of type 4 goes.
        const std::int64_t type = wholeOf(row["p_adi_tp"]);
        if (wholeOf(row["nstr"]) != decl.sourceRow || wholeOf(row["kpk"]) == -1 ||
            std::ranges::find(decl.leftOutTypes, type) != decl.leftOutTypes.end())
            continue;
        rows.push_back(std::move(row));
    }
    // Orders by the source's own `oderg`, not by the value `odergOf` stores. Own reports with kpk
    // 5 and 2 and a recipients' report with kpk 1 come out as 2, 5, 1, numbered 1 to 3.
    std::stable_sort(rows.begin(), rows.end(), [](const db::Record& a, const db::Record& b) {
        const bool recipientsA = a["oderg"].logical(), recipientsB = b["oderg"].logical();
        if (recipientsA != recipientsB) return !recipientsA;
        return wholeOf(a["kpk"]) < wholeOf(b["kpk"]);
    });
    db::Transaction tx(reg.container());
    std::int64_t number = 0;
    for (const db::Record& row : rows) {
        db::FieldValues values = {{"datvz", row["datvz"]},
                                  {"kpk", row["kpk"]},
                                  {"p_adi_tp", row["p_adi_tp"]},
                                  {"nstr", ++number},
                                  {"oderg", odergOf(decl, row)}};
        for (const FieldMap& f : decl.fields) values.emplace_back(f.target, row[f.source]);
        reg.insert(values);
    }
    tx.commit();
    return static_cast<int>(number);
}

std::vector<RegisterLine> printedLines(const db::Table& reg, const db::Table& adiTp, text::Date date) {
    std::map<std::int64_t, std::string> types;
    // If a uid occurs twice, the first name read is kept.
    for (const db::Record& type : adiTp.fetch())
        types.try_emplace(wholeOf(type["uid"]), std::string(text::trimBlanks(type["cname"].text())));
    std::vector<RegisterLine> lines;
    for (db::Record& row : reg.fetch(ofDate(date).toQuery(reg.decl()))) {
        if (wholeOf(row["oderg"]) == 2) continue;
        const auto type = types.find(wholeOf(row["p_adi_tp"]));
        lines.push_back({std::move(row), type == types.end() ? std::string() : type->second});
    }
    std::stable_sort(lines.begin(), lines.end(), [](const RegisterLine& a, const RegisterLine& b) {
        // Tuples compare left to right: nstr matters only within one oderg, and kpk only when both
        // are equal.
        const auto key = [](const db::Record& r) {
            return std::tuple(wholeOf(r["oderg"]), wholeOf(r["nstr"]), wholeOf(r["kpk"]));
        };
        return key(a.row) < key(b.row);
    });
    return lines;
}

}  // namespace pelt::framework::reg

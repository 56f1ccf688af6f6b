#include "reports/payroll/funds/strrax_report.h"

#include <string>
#include <vector>

#include "framework/record_set/quarter.h"
#include "platform/db/transaction.h"
#include "reports/payroll/funds/record_cells.h"

namespace pelt::reports::payroll::funds {
namespace {

const char* const kFotRates[] = {"5", "7", "2", "3", "4"};
const char* const kVnRates[] = {"25", "2", "5"};

std::string f(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

// The start of the quarter from the previous report's year to date: section II, III.A, rows 14 and 15.
void carry(RecordCells& c, const db::Record& p, db::Record& record) {
    for (const char* x : kFotRates) {
        c.set(std::string_view(x) == "2" ? "stof2" : f("sfot", x), p[f("fot", x)].decimal());
        c.set(f("rsfot", x), p[f("rfot", x)].decimal());
    }
    for (const char* x : kVnRates) {
        c.set(f("svn", x), p[f("vn", x)].decimal());
        c.set(f("rsvn", x), p[f("rvn", x)].decimal());
    }
    for (auto [to, from] : {std::pair{"sfot", "fot"},
                            {"rsfot", "rfot"},
                            {"svn", "vn"},
                            {"rsvn", "rvn"},
                            {"a14_1", "a14"},
                            {"s", "a15"}})
        c.set(to, p[from].decimal());
    record["codnalog"] = p["codnalog"];
}

// The section IV fields that the plus button adds from the previous report.
std::vector<std::string> sectionFour() {
    std::vector<std::string> fields;
    for (int i = 31; i <= 38; ++i) fields.push_back("iv_" + std::to_string(i));
    for (int i = 41; i <= 48; ++i) fields.push_back("iv_" + std::to_string(i));
    for (const char* name : {"iv_399", "iv_499", "iv_410", "iv_411", "iv_412", "iv_413", "iv_414"})
        fields.emplace_back(name);
    for (int i = 51; i <= 55; ++i) fields.push_back("iv_" + std::to_string(i));
    for (int i = 61; i <= 66; ++i) fields.push_back("iv_" + std::to_string(i));
    for (int i = 71; i <= 79; ++i) fields.push_back("iv_" + std::to_string(i));
    return fields;
}

// Plus adds the previous report's values, then folds three rows into their neighbours; minus undoes both
// in the reverse order.
void addSectionFour(RecordCells& c, const db::Record* previous, bool add) {
    const auto previousValues = [&](bool adding) {
        if (!previous) return;
        for (const std::string& field : sectionFour()) {
            const db::Decimal value = (*previous)[field].decimal();
            c.set(field, adding ? c[field] + value : c[field] - value);
        }
    };
    const auto folds = [&](bool adding) {
        for (auto [to, from] : {std::pair{"iv_35", "iv_36"}, {"iv_47", "iv_49"}, {"iv_37", "iv_39"}})
            c.set(to, adding ? c[to] + c[from] : c[to] - c[from]);
    };
    if (add) {
        previousValues(true);
        folds(true);
    } else {
        folds(false);
        previousValues(false);
    }
}

db::Decimal sumOf(const RecordCells& c, std::string_view stem, const char* const (&rates)[5]) {
    db::Decimal total;
    for (const char* x : rates) total += c[f(stem, x)];
    return total;
}

db::Decimal sumOf(const RecordCells& c, std::string_view stem, const char* const (&rates)[3]) {
    db::Decimal total;
    for (const char* x : rates) total += c[f(stem, x)];
    return total;
}

void sectionsTwoAndThreeA(RecordCells& c) {
    for (const char* m : {"n1", "n2", "n3"}) {
        c.set(f(m, "fot"), sumOf(c, f(m, "fot"), kFotRates));
        c.set(f(m, "vn"), sumOf(c, f(m, "vn"), kVnRates));
    }
    for (const char* x : kFotRates)
        c.set(f("kvafot", x), c.sum({f("n1fot", x), f("n2fot", x), f("n3fot", x)}));
    for (const char* x : kVnRates) c.set(f("kvavn", x), c.sum({f("n1vn", x), f("n2vn", x), f("n3vn", x)}));
    c.set("kvavn", c.sum({"n1vn", "n2vn", "n3vn"}));
    c.set("kvafot", sumOf(c, "kvafot", kFotRates));
    c.set("sfot", c.sum({"sfot5", "sfot7", "stof2", "sfot3", "sfot4"}));
    c.set("svn", sumOf(c, "svn", kVnRates));
    for (const char* x : kFotRates)
        c.set(f("fot", x),
              c[std::string_view(x) == "2" ? std::string("stof2") : f("sfot", x)] + c[f("kvafot", x)]);
    c.set("fot", c["sfot"] + c["kvafot"]);
    for (const char* x : kVnRates) c.set(f("vn", x), c[f("svn", x)] + c[f("kvavn", x)]);
    c.set("vn", c["svn"] + c["kvavn"]);
    for (const char* x : kFotRates) {
        c.set(f("rkvafot", x), c.sum({f("r1fot", x), f("r2fot", x), f("r3fot", x)}));
        c.set(f("rfot", x), c[f("rsfot", x)] + c[f("rkvafot", x)]);
    }
    for (const char* x : kVnRates) {
        c.set(f("rkvavn", x), c.sum({f("r1vn", x), f("r2vn", x), f("r3vn", x)}));
        c.set(f("rvn", x), c[f("rsvn", x)] + c[f("rkvavn", x)]);
    }
    c.set("rsfot", sumOf(c, "rsfot", kFotRates) + c["rsfot9"]);
    for (const char* stem : {"rkvafot", "r1fot", "r2fot", "r3fot", "rfot"})
        c.set(stem, sumOf(c, stem, kFotRates));
    for (const char* stem : {"rsvn", "rkvavn", "r1vn", "r2vn", "r3vn", "rvn"})
        c.set(stem, sumOf(c, stem, kVnRates));
}

void sectionFourTotals(RecordCells& c) {
    c.set("iv_65", c.sum({"iv_61", "iv_62", "iv_63", "iv_64", "iv_66"}));
    c.set("iv_77", c.sum({"iv_71", "iv_73", "iv_74", "iv_75", "iv_76", "iv_79", "iv_78"}));
    c.set("iv_499", c.sum("iv_4", 1, 8));
    c.set("iv_412", c.sum({"iv_410", "iv_411"}));
    c.set("iv_414", c.sum({"iv_412", "iv_413", "iv_499"}));
}

void sectionThree(RecordCells& c, const db::Decimal& payments) {
    c.set("a2", c.sum({"rfot", "rvn"}));
    c.set("a11", c.sum({"a1", "a2", "a3", "a3_1", "a4", "a5", "a6", "a7", "a8", "a9"}) - c["a10"]);
    c.set("a14_2", c.sum({"a14_3", "a14_4", "a14_5"}));
    c.set("a14", c.sum({"a14_1", "a14_2"}));
    c.set("a15", c["s"] + payments);
    c.set("a16", c.sum({"a13", "a14", "a15"}));
    c.set("a17", positive(c["a11"] - c["a16"]));
    c.set("a12", positive(c["a16"] - c["a11"]));
}

}  // namespace

void strraxTotals(db::Record& record, const db::Record* previous, const db::Decimal& payments,
                  SectionFour op) {
    RecordCells c(record);
    if (previous) carry(c, *previous, record);
    const bool added = record["is_plus"].logical();
    if (op == SectionFour::Add && !added) {
        addSectionFour(c, previous, true);
        record["is_plus"] = true;
    } else if (op == SectionFour::TakeBack && added) {
        addSectionFour(c, previous, false);
        record["is_plus"] = false;
    }
    sectionsTwoAndThreeA(c);
    sectionFourTotals(c);
    sectionThree(c, payments);
}

void strraxSum(framework::record_set::RecordSet& strrax, std::int64_t recno, const db::Table& ppk15,
               SectionFour op) {
    db::Record record = strrax.record(recno);
    const auto previous = strrax.previousQuarter(record);
    const db::Decimal payments =
        ppk15.sum("nd_summe", {.where = "pkey_strrax = :key",
                               .params = {{"key", std::string(record["pkey"].text()), "pkey_strrax"}}});
    strraxTotals(record, previous ? &*previous : nullptr, payments, op);
    db::Transaction transaction(strrax.table().container());
    strrax.table().update(record);
    transaction.commit();
}

db::Decimal utogOf(const db::Table& settings, std::string_view org) {
    db::Decimal value;
    for (const db::Record& r : settings.fetch()) {
        if (r["p_child"].text() != org || r["c_name"].text() != "UTOG") continue;
        std::string_view text = r["c_val"].text();
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        std::size_t end = 0;
        while (end < text.size() &&
               (std::isdigit(static_cast<unsigned char>(text[end])) || (text[end] == '.' && end > 0)))
            ++end;
        while (end > 0 && text[end - 1] == '.') --end;
        value = db::Decimal::parse(text.substr(0, end)).value_or(db::Decimal());
    }
    return value;
}

std::vector<print::PrintTable> strraxPrintTables(const db::Table& strrax, const db::Record& record,
                                                 db::Table& ppk15, const db::Decimal& utog) {
    const std::string key(record["pkey"].text());
    const db::Query rows{.where = "pkey_strrax = :key", .params = {{"key", key, "pkey_strrax"}}};
    if (ppk15.count(rows) == 0) ppk15.insert(db::FieldValues{{"pkey_strrax", key}});
    const print::PrintTable head = framework::record_set::printCopy(strrax, record);
    print::PrintTable copy{"tmp1", head.fields, {}};
    copy.fields.push_back({"nd", lotrix::MemoryType::Text});
    copy.fields.push_back({"nd_summe", lotrix::MemoryType::Number});
    copy.fields.push_back({"UTOG", lotrix::MemoryType::Number});
    for (const db::Record& payment : ppk15.fetch(rows)) {
        std::vector<lotrix::MemoryValue> row = head.rows.front();
        row.emplace_back(std::string(payment["nd"].text()));
        row.emplace_back(payment["nd_summe"].decimal());
        row.emplace_back(utog);
        copy.rows.push_back(std::move(row));
    }
    print::PrintTable once = head;
    once.name = "rec";
    return {std::move(copy), std::move(once)};
}

}  // namespace pelt::reports::payroll::funds

/*
 * Fills the two sections of an annex from invoice registers and looks after their rows. A key in
 * the `main` field ties section rows to their head, and the functions here find rows by it.
 * Automatic filling happens once per section: fillSections passes each register to fillSection,
 * which leaves a section alone if it already has rows. Rows it adds carry `auto` true, those added
 * by hand `auto` false.
 */
#include "reports/tax/annex5.h"

#include "framework/record_set/record_set.h"
#include "platform/db/transaction.h"
#include "platform/text/case_fold.h"

namespace pelt::reports::tax {
namespace {

db::Query rowsOf(std::string_view key) {
    return {.where = "main = :main", .params = {{"main", std::string(key)}}};
}

// Both ends count as inside. The comparison is between texts, so it relies on the storage form
// sorting in date order; an empty day is outside.
bool inPeriod(const db::Value& day, const text::Date& from, const text::Date& to) {
    const std::string_view d = day.date();
    return !d.empty() && d >= text::toStorageText(from) && d <= text::toStorageText(to);
}

// A document kind that names a corrective calculation: "РКУ" in it, in any letter case.
bool isCorrective(std::string_view kind) {
    const std::string_view mark = "РКУ";
    // Adding to `i` rather than subtracting sizes keeps the unsigned arithmetic from wrapping when
    // the kind is shorter than the mark; the loop then does not run.
    for (std::size_t i = 0; i + mark.size() <= kind.size(); ++i)
        if (text::equalsIgnoreCase(kind.substr(i, mark.size()), mark)) return true;
    return false;
}

// Register field names for one section. All seven have the same type, so a wrong order in the
// initialiser would still compile.
struct Source {
    const char *date, *code, *name, *volume, *vat, *kind, *period;
};

int fillSection(db::Table& section, const db::Table& registry, const Source& s, std::string_view key,
                const text::Date& from, const text::Date& to, const char* otherFlag) {
    // A single row, even one made by hand, stops the filling, so a second run does not double the
    // invoices.
    if (section.count(rowsOf(key)) > 0) return 0;
    int added = 0;
    for (const db::Record& r : registry.fetch()) {
        const db::Decimal volume = r[s.volume].decimal(), vat = r[s.vat].decimal();
        // An invoice is skipped if its date is outside the period, if either amount is zero, or if
        // it is corrective.
        if (!inPeriod(r[s.date], from, to) || volume.isZero() || vat.isZero() ||
            isCorrective(r[s.kind].text()))
            continue;
        section.insert(db::FieldValues{{"main", std::string(key)},
                                       {"cname", r[s.code]},
                                       {"cname1", r[s.name]},
                                       {"col1", volume},
                                       {"col2", vat},
                                       {"period", r[s.period]},
                                       {"auto", true},
                                       {"lOsn", r["auto"].text() == "u"},
                                       {otherFlag, false}});
        ++added;
    }
    return added;
}

}  // namespace

std::pair<text::Date, text::Date> editPeriod(const text::Date& annexDate) {
    // An empty date gives an empty period. Otherwise the start is the date itself, not the first
    // of the month: 10 February 2024 gives 10 to 29 February.
    if (annexDate.isEmpty()) return {annexDate, annexDate};
    return {annexDate, text::lastDayOfMonth(annexDate)};
}

std::pair<int, int> fillSections(const Annex5Tables& tables, const db::Table* issued,
                                 const db::Table* received, std::string_view key, const text::Date& from,
                                 const text::Date& to) {
    if (key.empty()) return {0, 0};
    // One commit covers both sections, so one is not kept without the other if filling fails
    // midway.
    db::Transaction transaction(tables.heads.container());
    const int first =
        issued ? fillSection(tables.buyers, *issued, {"f1", "f9", "f8", "f17", "f28", "f33", "datanchv"}, key,
                             from, to, "lInshi")
               : 0;
    const int second = received
                           ? fillSection(tables.suppliers, *received,
                                         {"f2", "f5", "f4", "f7", "f8", "f16", "f17"}, key, from, to, "lnet")
                           : 0;
    transaction.commit();
    return {first, second};
}

std::int64_t addSectionRow(db::Table& section, std::string_view key) {
    return section.insert(db::FieldValues{{"main", std::string(key)}, {"auto", false}});
}

void deleteSectionRows(db::Table& section, std::string_view key) {
    // An empty key is ignored, so rows with an empty `main` are not marked by mistake.
    if (!key.empty()) section.markDeleted(rowsOf(key));
}

void deleteAnnex(const Annex5Tables& tables, std::string_view key) {
    framework::record_set::RecordSet(tables.heads)
        .remove(key, {{&tables.buyers, "main"}, {&tables.suppliers, "main"}});
}

std::array<bool, 3> reportKindsAfter(std::array<bool, 3> kinds, int box, bool checked) {
    // Clearing box b sets kSets[b], unless kUnless[b] is set, which then stays the one set.
    constexpr int kSets[3] = {2, 0, 1}, kUnless[3] = {1, 2, 0};
    std::array<bool, 3> after{false, false, false};
    const auto b = std::size_t(box);
    // Setting ignores the earlier state. Clearing box 0 of {true, false, false} finds kinds[1]
    // unset and so sets box 2; had box 1 been set too, it would stay as the one set. `box` must be
    // 0 to 2, as it indexes the arrays.
    if (checked)
        after[b] = true;
    else
        after[std::size_t(kinds[std::size_t(kUnless[b])] ? kUnless[b] : kSets[b])] = true;
    return after;
}

}  // namespace pelt::reports::tax

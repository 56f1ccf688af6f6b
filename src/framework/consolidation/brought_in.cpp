/*
 * Records, beside a report, how much of each amount came from the subordinates, so that a row's
 * own share can be found by subtraction. The kept rows are looked up by the report row's record
 * number, with the generated key as a second check. Reading goes from keptFor through broughtInto
 * to ownOf; writing goes from merged through forget and keep. Report rows must already be stored
 * when they reach merged or keep, because their record numbers tie the two tables together.
 */
#include "framework/consolidation/brought_in.h"

#include <algorithm>
#include <set>

#include "framework/report/cells.h"
#include "framework/report/report_condition.h"
#include "platform/db/schema_sync.h"
#include "platform/text/trim.h"

namespace pelt::framework::consolidation {

namespace {

constexpr const char* kRecno = "uorg_rec";
// The generated key of the report row a kept row belongs to: a record number freed by packing can come
// back on another row, which must not take what was kept for the row before it.
constexpr const char* kRowKey = "uorg_key";

// The kept table of `report`: the record number of a report row and the report's amounts.
db::TableDecl keptDecl(const db::TableDecl& report, const std::vector<std::string>& amounts) {
    // The key and the amounts copy the report's own field declarations. A report without a
    // generated key gets no uorg_key column, so belongsTo and storedKeys test for that key first.
    db::TableDecl decl{
        .name = report.name + "_uo", .fields = {db::fields::N(kRecno, 18, 0)}, .tags = {kRecno}};
    if (!report.generatedKey.empty()) {
        db::FieldDecl key = report.field(report.generatedKey);
        key.name = kRowKey;
        decl.fields.push_back(key);
    }
    for (const std::string& field : amounts) decl.fields.push_back(report.field(field));
    return decl;
}

db::Table keptTable(db::Table& report, const std::vector<std::string>& amounts) {
    const db::TableDecl decl = keptDecl(report.decl(), amounts);
    db::ensureTable(report.container(), decl, report.schema());
    return db::Table(report.container(), decl, report.schema());
}

db::Decimal summed(const db::Value& value) { return report::summedAmountOf(value); }

bool holdsNothing(const db::Record& row, const std::vector<std::string>& amounts) {
    // A crossed cell counts as something held, so ownOf still returns a row of zeros with one
    // cross.
    return std::all_of(amounts.begin(), amounts.end(), [&](const std::string& field) {
        return !report::isCrossCell(row[field]) && summed(row[field]).isZero();
    });
}

}  // namespace

// kept_ is declared before amounts_ and so is built first; it cannot read amounts_ yet, hence the
// list is worked out twice. The report table is held by reference and has to outlive this object.
BroughtIn::BroughtIn(db::Table& report)
    : report_(report),
      kept_(keptTable(report, report::amountFields(report.decl()))),
      amounts_(report::amountFields(report.decl())) {}

std::string BroughtIn::keyOf(const db::Record& row) const {
    const std::string& key = report_.decl().generatedKey;
    return key.empty() ? std::string() : std::string(text::trimBlanks(row[key].text()));
}

bool BroughtIn::belongsTo(const db::Record& kept, const db::Record& row) const {
    if (report_.decl().generatedKey.empty()) return true;
    // Kept before the key was: by its record number alone.
    const std::string_view key = text::trimBlanks(kept[kRowKey].text());
    return key.empty() || key == keyOf(row);
}

std::map<std::int64_t, db::Record> BroughtIn::keptFor(std::span<const std::int64_t> recnos) const {
    std::map<std::int64_t, db::Record> kept;
    if (recnos.empty()) return kept;
    // One range query covers the wanted numbers and the set drops the rest: for 5 and 900 it reads
    // 5 to 900 and returns at most two rows. Without the empty check above, there would be no
    // lowest or highest to dereference.
    const auto [low, high] = std::minmax_element(recnos.begin(), recnos.end());
    report::ReportCondition range;
    range.add(kRecno, *low, report::CompareOp::Ge).add(kRecno, *high, report::CompareOp::Le);
    const std::set<std::int64_t> wanted(recnos.begin(), recnos.end());
    for (db::Record& row : kept_.fetch(range.toQuery(kept_.decl()))) {
        const std::int64_t recno = report::wholeOf(row[kRecno]);
        if (wanted.contains(recno)) kept.insert_or_assign(recno, std::move(row));
    }
    return kept;
}

db::Record BroughtIn::broughtInto(const db::Record& row,
                                  const std::map<std::int64_t, db::Record>& kept) const {
    db::Record brought = row;
    auto found = kept.find(row.recno());
    // A kept row left from another report row is treated as absent, so a summed row then counts as
    // brought in whole.
    if (found != kept.end() && !belongsTo(found->second, row)) found = kept.end();
    const bool all = row["is_sum"].logical() && found == kept.end();
    // A row that is not summed takes 0 even when a kept row exists. `found` is dereferenced only
    // in the last case, where it is known to be valid.
    for (const std::string& field : amounts_)
        brought[field] = !row["is_sum"].logical() ? db::Decimal(0)
                         : all                    ? summed(row[field])
                                                  : summed(found->second[field]);
    return brought;
}

std::vector<db::Record> BroughtIn::ownOf(const std::vector<db::Record>& stored) const {
    std::vector<std::int64_t> recnos;
    for (const db::Record& row : stored) recnos.push_back(row.recno());
    const std::map<std::int64_t, db::Record> kept = keptFor(recnos);
    std::vector<db::Record> own;
    for (const db::Record& row : stored) {
        const db::Record brought = broughtInto(row, kept);
        db::Record mine = row;
        // With 100 stored and 60 kept, 40 is the row's own. A summed row of 100 with nothing kept
        // comes to 0 and is dropped below unless it has a crossed cell.
        for (const std::string& field : amounts_)
            if (!report::isCrossCell(row[field])) mine[field] = summed(row[field]) - summed(brought[field]);
        if (!holdsNothing(mine, amounts_)) own.push_back(std::move(mine));
    }
    return own;
}

void BroughtIn::merged(std::span<const db::Record> before, std::span<const db::Record> after,
                       std::span<const std::int64_t> recnos, const std::vector<bool>& summedAfter) {
    // `recnos` lists the rows of `before` first and in the same order, so its head gives their
    // record numbers; it must not be shorter than `before` or `after`.
    std::vector<std::int64_t> held(recnos.begin(),
                                   recnos.begin() + static_cast<std::ptrdiff_t>(before.size()));
    const std::map<std::int64_t, db::Record> kept = keptFor(held);
    std::vector<std::int64_t> keptAt, forgotten;
    std::vector<db::Record> brought;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (!summedAfter[i]) {
            forgotten.push_back(recnos[i]);
            continue;
        }
        db::Record into = i < before.size() ? broughtInto(before[i], kept) : after[i];
        for (const std::string& field : amounts_) {
            const db::Decimal was = i < before.size() ? summed(before[i][field]) : db::Decimal(0);
            // For a row that stood at 100 with 60 kept and now holds 130, 60 + 130 - 100 = 90 is
            // kept, and its own 40 stays unchanged.
            into[field] = summed(into[field]) + summed(after[i][field]) - was;
        }
        keptAt.push_back(recnos[i]);
        brought.push_back(std::move(into));
    }
    // Forgetting packs the kept table. keep looks its rows up again afterwards, so it does not
    // update by a record number read before the pack.
    forget(forgotten);
    keep(keptAt, brought);
}

void BroughtIn::keep(std::span<const std::int64_t> recnos, std::span<const db::Record> brought) {
    // Matched by number alone, without belongsTo: a kept row left from an earlier report row is
    // overwritten instead of a second one being inserted for the same number.
    std::map<std::int64_t, db::Record> kept = keptFor(recnos);
    const std::map<std::int64_t, std::string> keys = storedKeys(recnos);
    for (std::size_t i = 0; i < recnos.size(); ++i) {
        db::FieldValues values = {{kRecno, recnos[i]}};
        if (const auto key = keys.find(recnos[i]); key != keys.end())
            values.emplace_back(kRowKey, key->second);
        for (const std::string& field : amounts_) values.emplace_back(field, summed(brought[i][field]));
        if (const auto found = kept.find(recnos[i]); found != kept.end())
            kept_.update(found->second.recno(), values);
        else
            kept_.insert(values);
    }
}

std::map<std::int64_t, std::string> BroughtIn::storedKeys(std::span<const std::int64_t> recnos) const {
    std::map<std::int64_t, std::string> keys;
    const std::string& key = report_.decl().generatedKey;
    if (key.empty() || recnos.empty()) return keys;
    const auto [low, high] = std::minmax_element(recnos.begin(), recnos.end());
    const std::set<std::int64_t> wanted(recnos.begin(), recnos.end());
    for (const db::Record& row : report_.fetch({.where = "rowid BETWEEN :low AND :high",
                                                .params = {{"low", *low}, {"high", *high}},
                                                .withDeleted = true,
                                                .fields = {key}}))
        if (wanted.contains(row.recno())) keys.emplace(row.recno(), keyOf(row));
    return keys;
}

void BroughtIn::forget(std::span<const std::int64_t> recnos) {
    for (const auto& [recno, row] : keptFor(recnos)) kept_.markDeleted(row.recno());
    if (!recnos.empty()) kept_.pack();
}

}  // namespace pelt::framework::consolidation

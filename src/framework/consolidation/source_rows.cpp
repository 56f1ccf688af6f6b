#include "framework/consolidation/source_rows.h"

#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "framework/consolidation/ancestor_rows.h"
#include "framework/consolidation/subordinate_reader.h"
#include "platform/db/field_codec.h"
#include "platform/db/names.h"
#include "platform/db/table.h"

namespace pelt::framework::consolidation {

namespace {

db::Value valueOf(const db::Stored& stored) { return db::storedAs<db::Value>(stored).value_or(db::Value{}); }

// `condition` of the report over a table that reads only some of the report's fields: a field it does
// not read is compared with the value as the report's table stores it.
db::Query rowsOf(const report::ReportCondition& condition, const db::TableDecl& full,
                 const db::TableDecl& read) {
    db::Query query = condition.toQuery(full);
    for (db::Param& param : query.params) {
        if (read.find(param.field) != nullptr) continue;
        std::string scratch;
        param.value =
            valueOf(db::encode(param.value, full.field(param.field), scratch, {full.name, full.name}));
        param.field.clear();
        param.asIs = true;
    }
    return query;
}

// The organisation's rows of `rows` over `report`, moved by its pairs: a list's copied, others merged.
void placeFrom(const db::Table& report, const db::Query& rows, const db::Table* zamKekv, bool zamK,
               const OrgLink& org, const RowSelection& selection, RowPlacement& placement) {
    placement.beginSource(report, org);
    if (placement.copiesRows()) {
        PairMoves moves(report, zamKekv, zamK, selection);
        placement.copyRows(report, rows, moves);
    } else {
        // Rows merged from their integers need neither their numbers nor their marks.
        db::Query read = rows;
        read.withPlace = !placement.readsIntegers();
        forEachContributedRow(
            report, read, zamKekv, zamK, selection, [&](const db::Record& row) { placement.place(row); },
            [&](db::Cursor& all) { placement.placeAll(all); });
    }
}

// The rows of `rows` in `report`, a table of the fields read.
void placeStored(const db::Table& report, const OrgLink& org, const OpenReport& open, const db::Query& rows,
                 RowPlacement& placement) {
    db::Container& container = report.container();
    const bool pairs = org.zamK && open.selection.withPairs;
    if (pairs && !container.hasTable("zam_kekv", report.schema()))
        failFor(org, "немає таблиці замін КЕКВ zam_kekv");
    std::optional<db::Table> zamKekv;
    if (pairs) zamKekv.emplace(db::Table::stored(container, "zam_kekv", report.schema()));
    placeFrom(report, rows, zamKekv ? &*zamKekv : nullptr, pairs, org, open.selection, placement);
}

// Whether every term of `condition` asks for an equal value.
bool equalitiesOnly(const report::ReportCondition& condition) {
    const std::vector<report::FieldTerm>& terms = condition.terms();
    return std::all_of(terms.begin(), terms.end(),
                       [](const report::FieldTerm& term) { return term.op == report::CompareOp::Eq; });
}

// Whether a select of `condition` over a table of `decl` finds its rows in record-number order without a
// sort: equal values only, and no tag led by a compared field, so that no index of the copies serves it and
// the table is read in one pass in its own order.
bool readInRecordOrder(const db::TableDecl& decl, const report::ReportCondition& condition) {
    const std::vector<report::FieldTerm>& terms = condition.terms();
    const auto compared = [&](const db::TagDecl& tag) {
        return !tag.fields.empty() &&
               std::any_of(terms.begin(), terms.end(), [&](const report::FieldTerm& term) {
                   return db::sameName(tag.fields.front(), term.field);
               });
    };
    return equalitiesOnly(condition) && !(decl.primaryTag && compared(*decl.primaryTag)) &&
           std::none_of(decl.tags.begin(), decl.tags.end(), compared);
}

}  // namespace

SourceRead sourceRead(const OpenReport& open, const report::CarryUp& carry) {
    const db::TableDecl& decl = open.report.decl();
    db::TableDecl fields = decl;
    const std::vector<std::string>& reads = isList(carry) ? open.copied : open.hookReads;
    if (!reads.empty() && !makesKeyRows(carry)) {
        std::set<std::string> wanted = {"nstr", "kekv", db::lowerName(carry.codeApart),
                                        db::lowerName(carry.namedBy)};
        for (const auto* names : {&carry.key, &reads})
            for (const std::string& name : *names) wanted.insert(db::lowerName(name));
        fields = {.name = decl.name, .fields = {}};
        for (const db::FieldDecl& field : decl.fields)
            if (wanted.contains(db::lowerName(field.name))) fields.fields.push_back(field);
    }
    const report::ReportCondition& condition = open.selection.theirs.value_or(open.selection.condition);
    db::Query rows = rowsOf(condition, decl, fields);
    rows.ordered = !readInRecordOrder(decl, condition);
    return {.table = db::Table(open.report, std::move(fields)), .rows = std::move(rows)};
}

void placeRows(const db::Table& report, const OrgLink& org, const OpenReport& open, const SourceRead& read,
               RowPlacement& placement, std::int64_t after) {
    db::Query rows = read.rows;
    if (after > 0) {
        rows.where = fmt::format("({}) AND rowid > :pelt_after", rows.where.empty() ? "1" : rows.where);
        rows.params.push_back({.name = "pelt_after", .value = after, .asIs = true});
    }
    placeStored(db::Table(report, read.table.decl()), org, open, rows, placement);
}

bool writtenReadsBack(const OrgLink& org, const OpenReport& open, const SourceRead& read,
                      const report::CrossMarkRules& rules) {
    const std::string& generated = open.report.decl().generatedKey;
    return rules.empty() && !open.totals && !open.selection.theirs &&
           !(org.zamK && open.selection.withPairs) &&
           (generated.empty() || read.table.decl().find(generated) == nullptr) &&
           equalitiesOnly(open.selection.condition);
}

void placeWritten(const db::Table& report, std::span<const db::Record> written, const OrgLink& org,
                  const OpenReport& open, const SourceRead& read, RowPlacement& placement) {
    const db::Table source(report, read.table.decl());
    const db::ErrorScope scope = report.scope();
    const db::TableDecl& decl = report.decl();
    const db::Layout& layout = *report.layout();
    // The condition's values as the table stores them, by position.
    std::vector<std::pair<std::size_t, db::Value>> fixed;
    for (const report::FieldTerm& term : open.selection.condition.terms())
        fixed.emplace_back(layout.at(term.field),
                           db::storedValueOf(term.value, decl.field(term.field), scope));
    std::vector<std::size_t> from;
    for (const db::FieldDecl& field : source.decl().fields) from.push_back(layout.at(field.name));
    placement.beginSource(source, org);
    for (const db::Record& row : written) {
        if (!std::all_of(fixed.begin(), fixed.end(),
                         [&](const auto& f) {
                             const db::Value& value = row.at(f.first);
                             return value == f.second ||
                                    db::storedValueOf(value, decl.fields[f.first], scope) == f.second;
                         }) ||
            placement.placeAtOnce(row, from))
            continue;
        db::Record taken = source.blank();
        for (std::size_t i = 0; i < from.size(); ++i)
            taken.at(i) = db::storedValueOf(row.at(from[i]), source.decl().fields[i], scope);
        placement.place(taken);
    }
}

void placeOrg(const OrgLink& org, const OpenReport& open, const SourceRead& read, RowPlacement& placement) {
    readOrgReports(org, [&](db::Container& container) {
        placeStored(db::Table(container, read.table), org, open, read.rows, placement);
    });
}

void placeOwn(const OrgLink& org, const OpenReport& open, const SourceRead& read, RowPlacement& placement) {
    // Only the fields the other organisations' rows give, so that they are placed alike.
    placeFrom(read.table, rowsOf(open.selection.condition, open.report.decl(), read.table.decl()),
              open.zamKekv, org.zamK, org, open.selection, placement);
}

}  // namespace pelt::framework::consolidation

/*
 * Works directly on koshto through a borrowed table, which must outlive the editor. Two scopes
 * exist side by side: the view, which clearFilter() widens to the whole table, and the chosen
 * estimate, which estimateCondition describes. Annual totals follow the view, while deleteAll and
 * isUorgSum keep to the chosen estimate even when the whole table is shown.
 */
#include "reports/estimate/estimate_editor.h"

#include <charconv>

#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::reports::estimate {

namespace {

const char* annualField(AnnualSum sum) {
    switch (sum) {
        case AnnualSum::Estimate:
            return "summe";
        case AnnualSum::Limits:
            return "summel";
        case AnnualSum::Plan:
            return "summep";
    }
    return "summe";
}

}  // namespace

// Reads the leading digits and ignores what follows: "12a" gives 12. Without a leading number the
// value stays 0.
std::int64_t typeNumber(std::string_view type) {
    type = pelt::text::trimBlanks(type);
    std::int64_t value = 0;
    std::from_chars(type.data(), type.data() + type.size(), value);
    return value;
}

framework::report::ReportCondition estimateCondition(const EstimateChoice& choice) {
    framework::report::ReportCondition condition;
    condition.add("uid_adi_tp", db::Decimal(typeNumber(choice.type)))
        .add("vuz_", choice.report)
        .add("myear", db::Decimal(choice.year));
    return condition;
}

EstimateEditor::EstimateEditor(db::Table& koshto, EstimateChoice choice)
    : koshto_(&koshto), choice_(std::move(choice)) {}

// An empty condition selects every row, which is how the cleared filter shows the whole table.
db::Query EstimateEditor::viewQuery() const {
    const framework::report::ReportCondition shown =
        wholeTable_ ? framework::report::ReportCondition() : estimateCondition(choice_);
    db::Query query = shown.toQuery(koshto_->decl(), std::string(kKpkKekvOrder));
    query.withDeleted = showDeleted_;
    return query;
}

std::vector<db::Record> EstimateEditor::rowsInView() const { return koshto_->fetch(viewQuery()); }

bool EstimateEditor::isUorgSum() const {
    db::Query query = estimateCondition(choice_).toQuery(koshto_->decl(), "uid_adi_tp");
    query.withDeleted = showDeleted_;
    // Only the first row is read, and it speaks for the whole estimate; an estimate without rows
    // gives false.
    auto cursor = koshto_->select(query);
    return cursor.next() && cursor.record()["is_sum"].logical();
}

// Only the type is checked here; report and year go into the row as they are.
std::optional<std::int64_t> EstimateEditor::newRow() {
    if (pelt::text::trimBlanks(choice_.type).empty()) {
        shell::messages().show(shell::MessageIcon::Information, kNoTypeTitle, kNoTypeMessage);
        return std::nullopt;
    }
    return koshto_->insert(db::FieldValues{{"uid_adi_tp", db::Decimal(typeNumber(choice_.type))},
                                           {"vuz_", choice_.report},
                                           {"myear", db::Decimal(choice_.year)}});
}

void EstimateEditor::toggleMark(std::int64_t recno) {
    const auto row = koshto_->get(recno);
    // A row that can no longer be read is passed over.
    if (!row) return;
    if (row->deleted())
        koshto_->recall(recno);
    else
        koshto_->markDeleted(recno);
}

bool EstimateEditor::deleteAll() {
    if (!shell::messages().ask(kDeleteTitle, kDeleteAllQuestion)) return false;
    // Rows are marked, not removed, so toggleMark can recall them one by one.
    koshto_->markDeleted(estimateCondition(choice_).toQuery(koshto_->decl()));
    return true;
}

void EstimateEditor::annualTotal(AnnualSum sum) {
    const std::string field = annualField(sum);
    // The rows are fetched into a list before the first update. Rows marked deleted are totalled
    // too while they are shown.
    for (const db::Record& row : rowsInView()) {
        db::Decimal total;
        // Months 1 to 12 only: the opening balance in summe13 stays out of the total.
        for (int month = 1; month <= 12; ++month) total += row[field + std::to_string(month)].decimal();
        koshto_->update(row.recno(), {{field, total}});
    }
}

}  // namespace pelt::reports::estimate

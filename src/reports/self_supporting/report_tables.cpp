/*
 * Finds table declarations and row books by name, turning a miss into a ReportOpenError that names
 * the table, and supplies the row code and the report condition used around them.
 */
#include "reports/self_supporting/report_tables.h"

#include "framework/report/report_host.h"
#include "platform/text/date.h"
#include "schema/report_schema.h"

namespace pelt::reports::self_supporting {

const db::TableDecl& declaredTable(const std::string& name) {
    const db::TableDecl* decl = schema::reportSchema().find(name);
    if (decl == nullptr) throw framework::report::ReportOpenError("Таблицю «" + name + "» не оголошено.");
    return *decl;
}

db::Table storedBook(db::Container& reports, const std::string& name) {
    // Checked before opening, so that the user gets this message for a missing book.
    if (!reports.hasTable(name))
        throw framework::report::ReportOpenError("У базі звітів немає довідника «" + name + "».");
    return db::Table::stored(reports, name);
}

framework::rowbook::GroupedBookDecl smallBalanceBook() {
    return {.book = declaredTable("m_1_spr"),
            .groups = declaredTable("bal_type"),
            .caption = "Справочник - группы формы 1-м",
            .groupCaption = framework::rowbook::sideCaption,
            .boldColumn = false};
}

// At scale 0 the mantissa is the whole number itself: a cell of 20.00 gives 20.
std::int64_t rowCode(const db::Record& row) { return row["nstr"].decimal().rescaled(0).mantissa(); }

// The report type is part of the key, so reports of one date and KPK but different p_adi_tp stay
// apart.
framework::report::ReportCondition reportRows(const framework::report::ReportIdentity& id) {
    framework::report::ReportCondition condition;
    condition.add("datvz", db::DateText{text::toStorageText(id.ddate)})
        .add("kpk", id.nkpk)
        .add("p_adi_tp", id.naditp);
    return condition;
}

}  // namespace pelt::reports::self_supporting

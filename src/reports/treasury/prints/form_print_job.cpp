/*
 * Turns print rows into a print job of four tables: every row, a one-row title, and the same rows
 * split into body and signature part by gr. Both public job functions end in jobOf(), which has
 * recordSet() build the full table, copies its rows into the two parts and adds a band for each.
 * They differ in the layout's name and in whether the column kpk_kod is present. Nothing is read
 * from the database here; the rows come ready, in print order.
 */
#include "reports/treasury/prints/form_print_job.h"

#include <chrono>

#include "reports/treasury/prints/heading_words.h"
#include "reports/treasury/prints/print_columns.h"

namespace pelt::reports::treasury::prints {

namespace {

using lotrix::MemoryType;
using lotrix::MemoryValue;

// The narrowing is unchecked, so row numbers, codes and keys have to fit 32 bits.
std::int32_t int32(std::int64_t v) { return static_cast<std::int32_t>(v); }

// A key not named here falls through to naditp, so a new entry in keyFields needs its own branch.
// The value's type has to match the column type recordSet() declares: logical for "oderg", integer
// for the others.
MemoryValue keyValue(std::string_view key, const framework::report::ReportIdentity& id) {
    if (key == "oderg") return id.oderg;
    if (key == "d_m") return int32(id.dm);
    if (key == "m_k") return int32(id.mk);
    if (key == "tp" || key == "vuz_tp") return int32(id.tp);
    return int32(id.naditp);
}

// Columns and values are two parallel lists tied together by position alone. A column added,
// dropped or moved in the first part needs the same change in the row loop below.
print::PrintTable recordSet(const TreasuryLayout& form, const std::vector<FormPrintRow>& rows,
                            const framework::report::ReportIdentity& id, bool withGroup) {
    print::PrintTable tmp{"tmp",
                          {{"cname", MemoryType::Text},
                           {"nstr", MemoryType::Integer},
                           {"kpk", MemoryType::Integer},
                           {"kekv", MemoryType::Integer},
                           {"d", MemoryType::Date},
                           {"ckpk", MemoryType::Text},
                           {"lbold", MemoryType::Logical}},
                          {}};
    for (const std::string& f : form.prints.fields)
        tmp.fields.push_back({f, isAmountOf(form, f) ? MemoryType::Number : MemoryType::Integer});
    for (const std::string& k : form.prints.keyFields)
        tmp.fields.push_back({k, k == "oderg" ? MemoryType::Logical : MemoryType::Integer});
    for (const char* w : {"MyDay", "MyYear", "MyMonth", "MyQuarter"})
        tmp.fields.push_back({w, MemoryType::Text});
    // gr and the optional kpk_kod have to stay last, because jobOf() finds gr by counting back
    // from the end.
    tmp.fields.push_back({"gr", MemoryType::Integer});
    if (withGroup) tmp.fields.push_back({"kpk_kod", MemoryType::Integer});

    const HeadingWords words = headingWords(form, id.ddate, id.mk);
    const std::chrono::year_month_day date = calendarDate(id.ddate);
    for (const FormPrintRow& r : rows) {
        std::vector<MemoryValue> values = {r.cname, int32(r.nstr), int32(r.kpk), int32(r.kekv),
                                           date,    r.ckpk,        r.lbold};
        for (const std::string& f : form.prints.fields) {
            // at() throws std::out_of_range when a row lacks one of the layout's print fields;
            // reportRows() fills them all, even for fields that are not amounts.
            const db::Decimal& v = r.amounts.at(f);
            // Fields that are not amounts are declared as integers above. Bringing them to no
            // decimals first makes the mantissa the number itself: 12.00 gives 12, not 1200.
            if (isAmountOf(form, f))
                values.emplace_back(v);
            else
                values.emplace_back(int32(v.rescaled(0).mantissa()));
        }
        for (const std::string& k : form.prints.keyFields) values.push_back(keyValue(k, id));
        for (const std::string* w : {&words.MyDay, &words.MyYear, &words.MyMonth, &words.MyQuarter})
            values.emplace_back(*w);
        values.emplace_back(r.gr);
        if (withGroup) values.emplace_back(int32(r.kpk_kod));
        tmp.rows.push_back(std::move(values));
    }
    return tmp;
}

// The heading's one row, so that a report without rows keeps its title.
print::PrintTable titleOf(const TreasuryLayout& form, const std::vector<FormPrintRow>& rows,
                          const framework::report::ReportIdentity& id) {
    const HeadingWords words = headingWords(form, id.ddate, id.mk);
    // Without rows the KPK comes from the report's identity and its name stays blank; otherwise
    // both come from the first row.
    return {
        "title",
        {{"kpk", MemoryType::Integer},
         {"ckpk", MemoryType::Text},
         {"MyDay", MemoryType::Text},
         {"MyYear", MemoryType::Text},
         {"MyMonth", MemoryType::Text},
         {"MyQuarter", MemoryType::Text}},
        {{int32(rows.empty() ? id.nkpk : rows.front().kpk), rows.empty() ? std::string() : rows.front().ckpk,
          words.MyDay, words.MyYear, words.MyMonth, words.MyQuarter}}};
}

print::PrintJob jobOf(const TreasuryLayout& form, const std::vector<FormPrintRow>& rows,
                      const framework::report::ReportIdentity& id, AmountStyle style,
                      print::PrintRequisites requisites, bool withGroup, std::string layout) {
    print::PrintTable tmp = recordSet(form, rows, id, withGroup);
    // With kpk_kod the last two columns are gr and kpk_kod, so gr is at size - 2; without it gr is
    // last, at size - 1. A wrong index would make std::get read another column, and throw if that
    // one holds another type.
    const std::size_t grAt = tmp.fields.size() - (withGroup ? 2 : 1);
    print::PrintTable body{"body", tmp.fields, {}};
    print::PrintTable sn{"sn", tmp.fields, {}};
    // The rows are copied, since tmp keeps the full set as well. This has to come before tmp is
    // moved into the job below. Any gr other than 1 goes to the body.
    for (const auto& row : tmp.rows) (std::get<std::int32_t>(row[grAt]) == 1 ? sn : body).rows.push_back(row);
    return {std::move(layout),
            {std::move(tmp), titleOf(form, rows, id), std::move(body), std::move(sn)},
            {formBand(form, "body", style), formBand(form, "sn", style)},
            std::move(requisites)};
}

}  // namespace

std::string formLayout(const TreasuryLayout& form, bool grouped) {
    return grouped ? form.prints.groupedLayout : form.prints.layout;
}

std::string groupLayout(const TreasuryLayout& form, bool grouped, std::int64_t mk) {
    // Period kind 3 picks the yearly name, every other kind the common one. The name counts only
    // with digit grouping on and when the form has one; otherwise the group print uses the same
    // layout as the form print.
    const std::string& own = mk == 3 ? form.prints.groupedKpkYearlyLayout : form.prints.groupedKpkLayout;
    return grouped && !own.empty() ? own : formLayout(form, grouped);
}

print::PrintJob formPrintJob(const TreasuryLayout& form, const std::vector<FormPrintRow>& rows,
                             const framework::report::ReportIdentity& id, AmountStyle style,
                             print::PrintRequisites requisites) {
    // The form print never carries kpk_kod, so the rows' value of it is dropped.
    return jobOf(form, rows, id, style, std::move(requisites), false, formLayout(form, style.grouped));
}

std::vector<FormPrintRow> groupPrintRows(const std::vector<KpkGroupRow>& rows) {
    std::vector<FormPrintRow> out;
    // gr starts at 0, so unless it is set to 1 before the job is built, every row lands in the
    // body and the signature table stays empty. cnamem is left blank.
    for (const KpkGroupRow& r : rows)
        out.push_back({.cname = r.cname,
                       .nstr = r.nstr,
                       .kpk = r.kpk,
                       .kekv = r.kekv,
                       .ckpk = r.ckpk,
                       .lbold = r.lbold,
                       .amounts = r.amounts,
                       .gr = 0,
                       .kpk_kod = r.kpk_kod});
    return out;
}

print::PrintJob kpkGroupPrintJob(const TreasuryLayout& form, const std::vector<FormPrintRow>& rows,
                                 const framework::report::ReportIdentity& id, AmountStyle style,
                                 print::PrintRequisites requisites) {
    // The layout's flag decides on the kpk_kod column, while the period kind decides on the
    // layout's name.
    return jobOf(form, rows, id, style, std::move(requisites), form.prints.groupPrintWithKpkGroup,
                 groupLayout(form, style.grouped, id.mk));
}

}  // namespace pelt::reports::treasury::prints

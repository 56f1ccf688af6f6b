#include "reports/treasury/prints/form_print_job.h"

#include <chrono>

#include "reports/treasury/prints/heading_words.h"
#include "reports/treasury/prints/print_columns.h"

namespace pelt::reports::treasury::prints {

namespace {

using lotrix::MemoryType;
using lotrix::MemoryValue;

std::int32_t int32(std::int64_t v) { return static_cast<std::int32_t>(v); }

// The report's keys between the amounts and the heading words, in the form's order.
std::vector<std::string> keyFields(TreasuryKind kind) {
    if (kind == TreasuryKind::Form2) return {"d_m", "oderg", "m_k", "p_adi_tp"};
    if (kind == TreasuryKind::Form41) return {"d_m", "m_k", "oderg", "p_adi_tp", "tp"};
    return {"d_m", "m_k", "oderg", "p_adi_tp"};
}

MemoryValue keyValue(std::string_view key, const framework::report::ReportIdentity& id) {
    if (key == "oderg") return id.oderg;
    if (key == "d_m") return int32(id.dm);
    if (key == "m_k") return int32(id.mk);
    if (key == "tp") return int32(id.tp);
    return int32(id.naditp);
}

print::PrintTable recordSet(TreasuryKind kind, const std::vector<FormPrintRow>& rows,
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
    for (const std::string& f : printFields(kind)) tmp.fields.push_back({f, MemoryType::Number});
    for (const std::string& k : keyFields(kind))
        tmp.fields.push_back({k, k == "oderg" ? MemoryType::Logical : MemoryType::Integer});
    for (const char* w : {"MyDay", "MyYear", "MyMonth", "MyQuarter"})
        tmp.fields.push_back({w, MemoryType::Text});
    tmp.fields.push_back({"gr", MemoryType::Integer});
    if (withGroup) tmp.fields.push_back({"kpk_kod", MemoryType::Integer});

    const HeadingWords words = headingWords(kind, id.ddate, id.mk);
    const std::chrono::year_month_day date = calendarDate(id.ddate);
    for (const FormPrintRow& r : rows) {
        std::vector<MemoryValue> values = {r.cname, int32(r.nstr), int32(r.kpk), int32(r.kekv),
                                           date,    r.ckpk,        r.lbold};
        for (const std::string& f : printFields(kind)) values.emplace_back(r.amounts.at(f));
        for (const std::string& k : keyFields(kind)) values.push_back(keyValue(k, id));
        for (const std::string* w : {&words.MyDay, &words.MyYear, &words.MyMonth, &words.MyQuarter})
            values.emplace_back(*w);
        values.emplace_back(r.gr);
        if (withGroup) values.emplace_back(int32(r.kpk_kod));
        tmp.rows.push_back(std::move(values));
    }
    return tmp;
}

// The heading's one row, so that a report without rows keeps its title.
print::PrintTable titleOf(TreasuryKind kind, const std::vector<FormPrintRow>& rows,
                          const framework::report::ReportIdentity& id) {
    const HeadingWords words = headingWords(kind, id.ddate, id.mk);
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

print::PrintJob jobOf(TreasuryKind kind, const std::vector<FormPrintRow>& rows,
                      const framework::report::ReportIdentity& id, AmountStyle style,
                      print::PrintRequisites requisites, bool withGroup) {
    print::PrintTable tmp = recordSet(kind, rows, id, withGroup);
    const std::size_t grAt = tmp.fields.size() - (withGroup ? 2 : 1);
    print::PrintTable body{"body", tmp.fields, {}};
    print::PrintTable sn{"sn", tmp.fields, {}};
    for (const auto& row : tmp.rows) (std::get<std::int32_t>(row[grAt]) == 1 ? sn : body).rows.push_back(row);
    return {formLayout(kind, style.grouped),
            {std::move(tmp), titleOf(kind, rows, id), std::move(body), std::move(sn)},
            {formBand(kind, "body", style), formBand(kind, "sn", style)},
            std::move(requisites)};
}

}  // namespace

std::string formLayout(TreasuryKind kind, bool grouped) {
    switch (kind) {
        case TreasuryKind::Form41:
            return "_4_1km_2010";
        case TreasuryKind::Form2V:
            return grouped ? "2kd_v" : "_2kd_v";
        case TreasuryKind::Form2:
            break;
    }
    return "_2km_2010";
}

print::PrintJob formPrintJob(TreasuryKind kind, const std::vector<FormPrintRow>& rows,
                             const framework::report::ReportIdentity& id, AmountStyle style,
                             print::PrintRequisites requisites) {
    return jobOf(kind, rows, id, style, std::move(requisites), false);
}

std::vector<FormPrintRow> groupPrintRows(const std::vector<KpkGroupRow>& rows) {
    std::vector<FormPrintRow> out;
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

print::PrintJob kpkGroupPrintJob(TreasuryKind kind, const std::vector<FormPrintRow>& rows,
                                 const framework::report::ReportIdentity& id, AmountStyle style,
                                 print::PrintRequisites requisites) {
    return jobOf(kind, rows, id, style, std::move(requisites), kind == TreasuryKind::Form2);
}

}  // namespace pelt::reports::treasury::prints

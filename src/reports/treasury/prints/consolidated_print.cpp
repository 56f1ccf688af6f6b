/*
 * Builds the print job of a report with total lines out of ready consolidated lines. The callers
 * get those lines from linesBySubordinate or linesByKpk, and consolidatedPrintJob turns them into
 * memory tables, adds a total after each run of equal row numbers and describes the columns of the
 * band. The form's consolidatedFields list drives the line amounts, the table fields and the band
 * columns, so all three stay in one order.
 */
#include "reports/treasury/prints/consolidated_print.h"

#include "reports/treasury/kpk_group_totals.h"
#include "reports/treasury/prints/heading_words.h"
#include "reports/treasury/prints/print_columns.h"

namespace pelt::reports::treasury::prints {

using lotrix::MemoryType;
using lotrix::MemoryValue;

namespace {

// Default captions by field name, used where the form has no caption of its own. A new
// consolidated field needs an entry here or in the form's consolidatedCaptions, because the lookup
// with at() throws for an unknown name.
const std::map<std::string, std::string>& captions() {
    static const std::map<std::string, std::string> c = {{"sum_plan", "План асигнувань"},
                                                         {"sum_lim", "Ліміти асигнувань"},
                                                         {"sum_zat", "Затверджено на рік"},
                                                         {"sum_kas", "Касові видатки"},
                                                         {"sum_fin", "Надійшло коштів"},
                                                         {"sum_ostn", "Залишок на початок року"},
                                                         {"sum_ostk", "Залишок на кінець періоду"},
                                                         {"sum_ostkr", "Залишок на кінець звітного періоду"},
                                                         {"sum_fak", "Фактичні видатки"},
                                                         {"zat", "Затверджено кошторисом на рік"},
                                                         {"ostn", "Залишок на початок року"},
                                                         {"pzal", "Перераховано залишок"},
                                                         {"ndoch", "Нараховано доходів"},
                                                         {"finans", "Надійшло коштів"},
                                                         {"rasx", "Касові видатки"},
                                                         {"kvpz", "з них на повернення позик"},
                                                         {"fakt", "Фактичні видатки"},
                                                         {"faktz", "з них за рахунок залишку"},
                                                         {"ostk", "Залишок на кінець періоду"},
                                                         {"ostkr", "Залишок на кінець звітного періоду"},
                                                         {"zal", "Отримано залишок"},
                                                         {"f1", "Дебіторська на початок року"},
                                                         {"f2r", "Дебіторська на звітну дату"},
                                                         {"f3", "Дебіторська прострочена"},
                                                         {"f4", "Дебіторська списана"},
                                                         {"f5", "Кредиторська на початок року"},
                                                         {"ff2", "Кредиторська на звітну дату"},
                                                         {"f9r", "Кредиторська бюджетна"},
                                                         {"ff3", "Кредиторська небюджетна"},
                                                         {"f10", "Кредиторська прострочена"},
                                                         {"f11", "Кредиторська, термін не настав"},
                                                         {"f12", "Кредиторська списана"},
                                                         {"f13", "Зареєстровані зобов'язання"},
                                                         {"f14", "з них кредиторська"}};
    return c;
}

std::string periodText(const TreasuryLayout& form, std::int64_t mk) {
    if (mk == 2) return " (місячна)";
    // Period kind 3 is called yearly only for forms that set consolidatedYearly; for the others it
    // reads as quarterly, like the remaining kinds.
    return form.prints.consolidatedYearly && mk == 3 ? " (річна)" : " (квартальна)";
}

}  // namespace

framework::report::ReportCondition allKpkRowsOf(const TreasuryLayout& form,
                                                const framework::report::ReportIdentity& id) {
    using framework::report::CompareOp;
    framework::report::ReportCondition c;
    c.add("datvz", db::DateText{text::toStorageText(id.ddate)})
        .add("p_adi_tp", id.naditp)
        .add("kpk", std::int64_t{0}, CompareOp::Gt)
        .add("d_m", id.dm)
        .add("m_k", id.mk);
    // Without the kind condition a form kept by material would return the rows of several kinds
    // under the same row number and KPK.
    if (form.byMaterial) c.add("tp", id.tp);
    if (form.alwaysRecipients || id.naditp <= 3) c.add("oderg", id.oderg);
    return c;
}

std::vector<ConsolidatedLine> linesBySubordinate(const TreasuryLayout& form,
                                                 std::vector<SubordinateReport> subordinates, bool allKpk) {
    return print::linesBySubordinate(form.prints.consolidatedFields, std::move(subordinates), allKpk);
}

std::vector<ConsolidatedLine> linesByKpk(const TreasuryLayout& form, const std::vector<db::Record>& rows,
                                         const std::map<std::int64_t, std::string>& kpkNames) {
    return print::linesByKpk(form.prints.consolidatedFields, rows, kpkNames);
}

print::PrintJob consolidatedPrintJob(const TreasuryLayout& form, const std::vector<ConsolidatedLine>& lines,
                                     const framework::report::ReportIdentity& id, const std::string& typeName,
                                     print::PrintRequisites requisites) {
    const std::vector<std::string>& fields = form.prints.consolidatedFields;
    const bool currency = form.prints.consolidatedInCurrency;
    // In currency the heading names the report date itself. Otherwise it follows the rule of Form
    // 2, whichever form is printed: a report dated 31 March gets 1 April, and a yearly one keeps
    // its date if the Form 2 layout says so.
    const text::Date headingDate = currency ? id.ddate : groupHeadingDate(form2Layout(), id.ddate, id.mk);
    const HeadingWords words = headingWordsOf(headingDate, id.ddate);

    // Values are matched to fields by position, so the order declared here must be the order in
    // which the loop below fills each row: number, name, code, amounts, rad, kpk, then the tail
    // for the currency or the ordinary case.
    print::PrintTable rescur{
        "rescur",
        {{"nstr", MemoryType::Integer}, {"cname", MemoryType::Text}, {"kekv", MemoryType::Integer}},
        {}};
    for (const std::string& f : fields) rescur.fields.push_back({f, MemoryType::Number});
    rescur.fields.insert(rescur.fields.end(), {{"rad", MemoryType::Text}, {"kpk", MemoryType::Integer}});
    // The currency layout ends with four heading words and gr, the ordinary one with iord alone.
    // The same test is repeated when rows are filled, and the two must change together.
    if (currency) {
        for (const char* w : {"MyMonth", "MyQuarter", "MyDay", "MyYear"})
            rescur.fields.push_back({w, MemoryType::Text});
        rescur.fields.push_back({"gr", MemoryType::Integer});
    } else {
        rescur.fields.push_back({"iord", MemoryType::Integer});
    }
    // The band has its own order, with the name first, and ends with a flag that tells total lines
    // from ordinary ones.
    print::PrintTable band{
        "lines",
        {{"cname", MemoryType::Text}, {"kekv", MemoryType::Integer}, {"nstr", MemoryType::Integer}},
        {}};
    for (const std::string& f : fields) band.fields.push_back({f, MemoryType::Number});
    band.fields.push_back({"total", MemoryType::Logical});

    // The cast does not check the range, so row numbers, codes and KPKs must fit in 32 bits.
    const auto int32 = [](std::int64_t v) { return static_cast<std::int32_t>(v); };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ConsolidatedLine& l = lines[i];
        std::vector<MemoryValue> row = {int32(l.nstr), l.cname, int32(l.kekv)};
        std::vector<MemoryValue> shown = {l.cname, int32(l.kekv), int32(l.nstr)};
        for (const std::string& f : fields) {
            // Each line must hold an amount for every consolidated field, as at() throws on a
            // missing one.
            row.emplace_back(l.amounts.at(f));
            shown.emplace_back(l.amounts.at(f));
        }
        row.insert(row.end(), {l.rad, int32(l.kpk)});
        if (currency)
            row.insert(row.end(),
                       {words.MyMonth, words.MyQuarter, words.MyDay, words.MyYear, std::int32_t{0}});
        else
            row.emplace_back(int32(l.iord));
        shown.emplace_back(false);
        rescur.rows.push_back(std::move(row));
        band.rows.push_back(std::move(shown));
        // A total is due when the next line has another row number or there is no next line. The
        // lines must therefore come grouped by row number: the order 10, 20, 10 would give row 10
        // two separate totals.
        if (i + 1 < lines.size() && lines[i + 1].nstr == l.nstr) continue;
        // The row number's total line.
        std::vector<MemoryValue> total = {"Разом: " + l.rad, int32(l.kekv), int32(l.nstr)};
        for (const std::string& f : fields) {
            db::Decimal sum;
            bool crossed = true;
            for (std::size_t j = i + 1; j-- > 0 && lines[j].nstr == l.nstr;) {
                if (lines[j].amounts.at(f).isCross()) continue;
                crossed = false;
                sum += lines[j].amounts.at(f);
            }
            // The total is crossed only if all lines of the run are crossed: 10, a cross and 5
            // give 15, while two crosses give -1. Starting from a zero sum alone could not tell
            // two crosses from two zeros.
            total.emplace_back(crossed ? db::Decimal(-1) : sum);
        }
        total.emplace_back(true);
        band.rows.push_back(std::move(total));
    }

    // A single row of heading values. _date keeps the report date, while the words come from
    // headingWordsOf, which is also given the heading date, a day later in the ordinary case.
    print::PrintTable val{"val",
                          {{"_kpk", MemoryType::Integer},
                           {"_date", MemoryType::Date},
                           {"_adi_tp", MemoryType::Text},
                           {"_dm", MemoryType::Text},
                           {"_mk", MemoryType::Text},
                           {"MyDay", MemoryType::Text},
                           {"MyYear", MemoryType::Text},
                           {"MyMonth", MemoryType::Text}},
                          {{int32(id.nkpk), calendarDate(id.ddate), typeName, budgetLetter(id.dm),
                            periodText(form, id.mk), words.MyDay, words.MyYear, words.MyMonth}}};

    // The band name and the closing "total" repeat the names of the table and its flag field
    // above, so renaming one means renaming the other.
    print::TableBand columns{
        "lines",
        {{"cname", "Організація, КПК", "1", 30, "", print::Align::Left},
         {"kekv", "КЕКВ", "2", 6, "", print::Align::Center, framework::report::shownAsX(form, "kekv")},
         {"nstr", "Код рядка", "3", 6, "", print::Align::Center}},
        "total"};
    // The three fixed columns carry the numbers 1 to 3, and the increment comes before use, so the
    // first amount column is number 4.
    int number = 3;
    const std::map<std::string, std::string>& own = form.prints.consolidatedCaptions;
    for (const std::string& f : fields) {
        // The form's own caption goes first; the shared one is looked up only when there is none.
        const auto caption = own.find(f);
        columns.columns.push_back({f, caption == own.end() ? captions().at(f) : caption->second,
                                   std::to_string(++number), 0, amountFormat({}), print::Align::Right});
    }
    return {form.prints.consolidatedLayout,
            {std::move(rescur), std::move(val), std::move(band)},
            {std::move(columns)},
            std::move(requisites)};
}

}  // namespace pelt::reports::treasury::prints

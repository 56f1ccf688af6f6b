/*
 * Turns a declared form and its fetched rows into a print job. formPrintJob takes the data from
 * formRows and the look from formBand, and the two meet through field names and the table name
 * "rows". Both walk form.columns and sort a column into name text, amount or code by the same
 * tests, so the stored type and the printed format agree. Headings and the "X" rule belong to the
 * band; the rows keep plain values.
 */
#include "framework/report/form_print.h"

#include <algorithm>
#include <cctype>

#include "framework/report/cells.h"
#include "platform/text/trim.h"

namespace pelt::framework::report {
namespace {

bool isAmount(const FormDeclaration& form, const std::string& field) {
    return std::ranges::find(form.amountFields, field) != form.amountFields.end();
}

}  // namespace

std::function<bool(std::int64_t)> shownAsX(const FormDeclaration& form, std::string_view field) {
    if (field != "kekv") return [](std::int64_t code) { return code == -1; };
    // The rule is copied into the lambda, so the result stays usable after `form` is gone. Without
    // a rule just -1 counts, as for the other fields.
    return
        [rule = form.cellRule.kekvShownAsX](std::int64_t code) { return code == -1 || (rule && rule(code)); };
}

std::string printCaption(std::string_view gridCaption) {
    std::string words;
    std::size_t dashes = 0;
    for (char c : gridCaption) {
        // Dashes are counted, not copied, until the next other character shows how long the run
        // was: one dash is kept as a hyphen, a longer run becomes a blank. A run at the very end
        // of the caption is therefore dropped.
        if (c == '-') {
            ++dashes;
            continue;
        }
        if (dashes == 1)
            words += '-';
        else if (dashes > 1)
            words += ' ';
        dashes = 0;
        words += c;
    }
    // "Разом ------- 6" is by now "Разом", blanks and "6"; popping the digits leaves the blanks
    // for the last trim. The loop stops at the first non-digit, so an earlier number such as the
    // year in "2020 6" survives.
    std::string text(text::trimBlanks(words));
    while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.back()))) text.pop_back();
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-' && i + 1 < text.size() && text[i + 1] == ' ') {
            ++i;  // "Затверд- жено": a word broken across header lines
            continue;
        }
        // A dash run replaced by a blank usually has blanks around it too, so repeated blanks are
        // reduced to one here.
        if (text[i] == ' ' && !out.empty() && out.back() == ' ') continue;
        out += text[i];
    }
    return std::string(text::trimBlanks(out));
}

std::string amountFormat(AmountStyle style) {
    // The character before a blank is what a zero prints; a grouped zero prints nothing by itself and
    // at most one character.
    static const char* const kCodes[2][3] = {{"% .2f", "%.2f", "%- .2f"}, {"%$.2f", "%$0 .2f", "%$- .2f"}};
    // An nl outside 0 to 2 falls back to column 0, the blank zero. Grouped with nl = 1 picks "%$0
    // .2f".
    return kCodes[style.grouped ? 1 : 0][style.nl >= 0 && style.nl <= 2 ? style.nl : 0];
}

print::TableBand formBand(const FormDeclaration& form, std::string source, AmountStyle style) {
    print::TableBand band{std::move(source), {}, "lbold"};
    int number = 0;
    for (const FormColumn& c : form.columns) {
        const bool amount = isAmount(form, c.field);
        const bool text = c.field == "cname";
        // The printed number counts positions from 1 and ignores FormColumn::number, so reordering
        // the columns renumbers the print.
        band.columns.push_back({c.field, printCaption(c.caption), std::to_string(++number), text ? 30 : 0,
                                amount ? amountFormat(style) : "",
                                amount ? print::Align::Right
                                : text ? print::Align::Left
                                       : print::Align::Center,
                                shownAsX(form, c.field)});
    }
    return band;
}

print::PrintTable formRows(const FormDeclaration& form, std::string name,
                           const std::vector<db::Record>& rows) {
    using lotrix::MemoryType;
    print::PrintTable table{std::move(name), {}, {}};
    // The order and the type tests here must match the value loop below, since values are stored
    // by position; lbold comes last in both.
    for (const FormColumn& c : form.columns)
        table.fields.push_back({c.field, c.field == "cname"        ? MemoryType::Text
                                         : isAmount(form, c.field) ? MemoryType::Number
                                                                   : MemoryType::Integer});
    table.fields.push_back({"lbold", MemoryType::Logical});
    for (const db::Record& r : rows) {
        std::vector<lotrix::MemoryValue> values;
        for (const FormColumn& c : form.columns) {
            if (c.field == "cname")
                values.emplace_back(std::string(text::trimBlanks(r[c.field].text())));
            else if (isAmount(form, c.field))
                values.emplace_back(amountOf(r[c.field]));
            else
                values.emplace_back(static_cast<std::int32_t>(wholeOf(r[c.field])));
        }
        // Rows whose layout has no lbold field print in normal weight instead of failing.
        const auto bold = r.layout().find("lbold");
        values.emplace_back(bold && r.at(*bold).logical());
        table.rows.push_back(std::move(values));
    }
    return table;
}

print::PrintJob formPrintJob(const FormDeclaration& form, const std::vector<db::Record>& rows,
                             AmountStyle style, print::PrintRequisites requisites) {
    return {form.printLayout,
            {formRows(form, "rows", rows)},
            {formBand(form, "rows", style)},
            std::move(requisites)};
}

}  // namespace pelt::framework::report

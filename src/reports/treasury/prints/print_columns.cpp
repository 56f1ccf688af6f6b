/*
 * Turns a form's grid columns into the table band of a print, one band column for each grid
 * column. Captions are cleaned and number codes chosen by two helpers that work from their
 * arguments alone. The band builder calls both and decides from the field name and the form's
 * amount list how a column is aligned and formatted.
 */
#include "reports/treasury/prints/print_columns.h"

#include <algorithm>
#include <cctype>

#include "platform/text/trim.h"

namespace pelt::reports::treasury::prints {

std::string printCaption(std::string_view gridCaption) {
    std::string words;
    std::size_t dashes = 0;
    for (char c : gridCaption) {
        if (c == '-') {
            ++dashes;
            continue;
        }
        // A run of dashes is settled only when the next character arrives, so a run at the end is
        // dropped. "Сума---4" becomes "Сума 4" here, and the digit and the blank go further down.
        if (dashes == 1)
            words += '-';
        else if (dashes > 1)
            words += ' ';
        dashes = 0;
        words += c;
    }
    std::string text(text::trimBlanks(words));
    while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.back()))) text.pop_back();
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-' && i + 1 < text.size() && text[i + 1] == ' ') {
            ++i;  // "Затверд- жено": a word broken across header lines
            continue;
        }
        if (text[i] == ' ' && !out.empty() && out.back() == ' ') continue;
        out += text[i];
    }
    return std::string(text::trimBlanks(out));
}

std::string amountFormat(AmountStyle style) {
    // The character before a blank is what a zero prints; a grouped zero prints nothing by itself and
    // at most one character.
    static const char* const kCodes[2][3] = {{"% .2f", "%.2f", "%- .2f"}, {"%$.2f", "%$0 .2f", "%$- .2f"}};
    // An NL outside 0 to 2 takes the code of NL 0.
    return kCodes[style.grouped ? 1 : 0][style.nl >= 0 && style.nl <= 2 ? style.nl : 0];
}

print::TableBand formBand(const TreasuryLayout& form, std::string source, AmountStyle style) {
    print::TableBand band{std::move(source), {}, "lbold"};
    int number = 0;
    for (const TreasuryColumn& c : form.columns) {
        const bool amount =
            std::find(form.amountFields.begin(), form.amountFields.end(), c.field) != form.amountFields.end();
        // The name column is the only one with a set width and, unless the form lists it as an
        // amount, the only one aligned left.
        const bool text = c.field == "cname";
        band.columns.push_back({c.field, printCaption(c.caption), std::to_string(++number), text ? 30 : 0,
                                amount ? amountFormat(style) : "",
                                amount ? print::Align::Right
                                : text ? print::Align::Left
                                       : print::Align::Center});
    }
    return band;
}

}  // namespace pelt::reports::treasury::prints

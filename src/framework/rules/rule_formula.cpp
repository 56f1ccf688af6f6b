/*
 * Parses a side of a rule in two passes: the text is first flattened into signs and block texts,
 * then folded into signed cell references. The first error ends the folding, and the terms
 * gathered before it stay in the result, so a caller has to look at `error` before using them.
 */
#include "framework/rules/rule_formula.h"

#include <fmt/format.h>

namespace pelt::framework::rules {

std::vector<FormulaItem> formulaItems(std::string_view side) {
    std::vector<FormulaItem> items;
    bool inside = false;
    for (char ch : side) {
        if (ch == '+' || ch == '-') {
            items.emplace_back(ch);
        } else if (ch == '[' || ch == ']') {
            inside = !inside;
            // The empty text is pushed as soon as a block opens, so items.back() below always has
            // an element to look at.
            if (inside) items.emplace_back(std::string());
        } else if (inside) {
            // A sign inside brackets splits the block: the text after it is a block of its own.
            if (auto* text = std::get_if<std::string>(&items.back())) {
                *text += ch;
            } else {
                // "[a-b]" therefore gives "a", '-', "b".
                items.emplace_back(std::string(1, ch));
            }
        }
    }
    // Besides "[]", this removes the empty start left by a sign right after the bracket: "[-x]"
    // gives "", '-', "x" and ends as '-', "x".
    std::erase_if(items, [](const FormulaItem& item) {
        const auto* text = std::get_if<std::string>(&item);
        return text && text->empty();
    });
    return items;
}

namespace {

std::int64_t leadingNumber(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    std::int64_t value = 0;
    // For a blank text `pos` is npos, which is past the size, so the loop is skipped and the
    // result is 0.
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        // Stops while value * 10 + 9 still fits in 64 bits; the digits after that point are
        // ignored.
        if (value > (INT64_MAX - 9) / 10) break;
        value = value * 10 + (text[pos] - '0');
    }
    return value;
}

}  // namespace

BlockRef blockRef(std::string_view block, std::string* error) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto cut = block.find(';', start);
        parts.push_back(block.substr(start, cut == std::string_view::npos ? cut : cut - start));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    if (parts.size() > 3 && error) *error = fmt::format("у посиланні [{}] більше трьох частин", block);
    BlockRef ref;
    // The loop pushes at least one part even for an empty block, so parts[0] exists.
    ref.table = std::string(parts[0]);
    if (parts.size() > 1) ref.field = std::string(parts[1]);
    if (parts.size() > 2) ref.row = leadingNumber(parts[2]);
    return ref;
}

ParsedSide parseSide(std::string_view side) {
    ParsedSide out;
    int sign = 1;
    bool pendingSign = false;
    for (const auto& item : formulaItems(side)) {
        if (const char* ch = std::get_if<char>(&item)) {
            // Signs in a row multiply: "[a]+-[b]" subtracts b, and "[a]--[b]" adds it.
            if (*ch == '-') sign = -sign;
            pendingSign = true;
            continue;
        }
        // The first term needs no sign, but "[a][b]" is refused.
        if (!out.terms.empty() && !pendingSign) {
            out.error = "між посиланнями немає знака";
            return out;
        }
        std::string error;
        out.terms.push_back({sign, blockRef(std::get<std::string>(item), &error)});
        if (!error.empty()) {
            out.error = error;
            return out;
        }
        sign = 1;
        pendingSign = false;
    }
    if (out.terms.empty()) {
        out.error = "частина формули не має жодного посилання";
    } else if (pendingSign) {
        out.error = "частина формули закінчується знаком";
    }
    return out;
}

}  // namespace pelt::framework::rules

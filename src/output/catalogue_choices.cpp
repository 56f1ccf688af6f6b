/*
 * Turns the report catalogue into list choices: titles are cut, repeated titles get a suffix, and
 * the list is sorted. The cut comes first so that titles made equal by it are told apart too, and
 * the sort comes last so that it works on the finished titles.
 */
#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

#include "output/batch_print.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"

namespace pelt::output {
namespace {

constexpr std::string_view kKindWords[] = {"квартал", "місяць", "рік"};

// The index in layouts is the period kind less one: layouts {"a", "", "b"} give "квартал, рік".
// With no layout the result is empty.
std::string kindsOf(const CatalogueEntry& entry) {
    std::string out;
    for (std::size_t kind = 0; kind < entry.layouts.size(); ++kind)
        if (!entry.layouts[kind].empty()) out += (out.empty() ? "" : ", ") + std::string(kKindWords[kind]);
    return out;
}

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Digit runs compare by their value, the rest by the Windows-1251 byte order.
bool numberOrder(const std::string& a, const std::string& b) {
    const std::string x = text::toCp1251(a), y = text::toCp1251(b);
    std::size_t i = 0, j = 0;
    while (i < x.size() && j < y.size()) {
        if (isDigit(x[i]) && isDigit(y[j])) {
            std::size_t ei = i, ej = j;
            while (ei < x.size() && isDigit(x[ei])) ++ei;
            while (ej < y.size() && isDigit(y[ej])) ++ej;
            const std::string_view dx = std::string_view(x).substr(i, ei - i),
                                   dy = std::string_view(y).substr(j, ej - j);
            // A run of zeros alone has no other digit to find; min turns that npos into the run's
            // length, so the view is empty instead of substr throwing.
            const auto lead = [](std::string_view d) {
                return d.substr(std::min(d.find_first_not_of('0'), d.size()));
            };
            const std::string_view nx = lead(dx), ny = lead(dy);
            // Without leading zeros the longer run is the larger number, so 3 precedes 28 and no
            // conversion can overflow on a long run.
            if (nx.size() != ny.size()) return nx.size() < ny.size();
            if (nx != ny) return nx < ny;
            i = ei, j = ej;
            continue;
        }
        if (x[i] != y[j]) return static_cast<unsigned char>(x[i]) < static_cast<unsigned char>(y[j]);
        ++i, ++j;
    }
    // One text has run out; the shorter remainder goes first, and equal ones give false, as a sort
    // order must.
    return x.size() - i < y.size() - j;
}

}  // namespace

std::vector<CatalogueEntry> catalogueChoices(std::vector<CatalogueEntry> out) {
    for (CatalogueEntry& e : out) e.title = std::string(text::firstChars(e.title, 100));
    // Both counts are complete before the last loop changes a title, so its lookups still find the
    // unchanged ones.
    std::map<std::string, int> titles, named;
    for (const CatalogueEntry& e : out) ++titles[e.title];
    for (const CatalogueEntry& e : out)
        if (titles[e.title] > 1) ++named[e.title + " (" + kindsOf(e) + ")"];
    for (CatalogueEntry& e : out) {
        if (titles[e.title] < 2) continue;
        const std::string kinds = kindsOf(e);
        e.title += named[e.title + " (" + kinds + ")"] > 1 ? " (" + kinds + "; " + e.table + ")"
                                                           : " (" + kinds + ")";
    }
    std::ranges::stable_sort(out, [](const auto& a, const auto& b) { return numberOrder(a.title, b.title); });
    return out;
}

std::vector<CatalogueEntry> catalogueChoices(db::Container& system) {
    return catalogueChoices(vuzCatalogue(system));
}

}  // namespace pelt::output

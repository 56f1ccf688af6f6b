/*
 * Walks an organisation list row by row, polling the window before each row so that a key can end
 * the loop through the shared gfindstop flag. searchFromDialog and searchNext pass the shared text
 * to find and store its result in glfind, which the next find reads to decide between continuing
 * and starting over.
 */
#include "shell/org/org_search.h"

#include "platform/text/case_fold.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::shell {
namespace {

constexpr char32_t kCyrillicSmallI = U'\u0456';

// Each character of the text through `map`.
template <typename Map>
std::string mapText(std::string_view utf8, Map map) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) text::appendUtf8(out, map(text::nextCodePoint(utf8, pos)));
    return out;
}

std::string lowerText(std::string_view utf8) { return mapText(utf8, text::foldCase); }

}  // namespace

bool find(OrgList& list, std::string_view text, SearchScreen& screen) {
    // The letter is replaced before the text is lower-cased, so a capital І still finds Cyrillic і.
    const std::string wanted = mapText(text, [](char32_t ch) { return ch == kCyrillicSmallI ? U'i' : ch; });
    list.bindStopKey();
    if (wanted.empty()) return true;

    auto& state = appState();
    screen.freeze(true);
    // DoEsc leaves the flag set, so without this reset a new search would stop at its first row.
    state.gfindstop = false;
    const bool continued = state.glfind;
    const auto& rows = list.rows();
    // After a hit in row 4 a continued search starts at 5; after a hit in the last row the loop is
    // not entered and the search ends as not found.
    const std::size_t start = continued ? list.tableRow() + 1 : 0;
    const std::string needle = lowerText(text::trimBlanks(wanted));
    screen.wait(kSearchWaitText);
    bool stopped = false;
    for (std::size_t i = start; i < rows.size(); ++i) {
        screen.poll();
        if (state.gfindstop) {
            stopped = true;
            break;
        }
        if (lowerText(rows[i].napos).find(needle) != std::string::npos ||
            lowerText(rows[i].codtown).find(needle) != std::string::npos) {
            list.setTableRow(i);
            list.select(i);
            screen.freeze(false);
            screen.wait({});
            return true;
        }
    }
    screen.freeze(false);
    screen.wait({});
    // A stopped search shows no message and keeps the selection DoEsc has made.
    if (!stopped) {
        messages().show(MessageIcon::Information, "", kSearchNotFound);
        if (continued && !rows.empty()) {
            list.setTableRow(0);
            list.select(0);
        }
    }
    return false;
}

bool searchFromDialog(OrgList& list, std::optional<std::string> entered, SearchScreen& screen) {
    auto& state = appState();
    if (entered) {
        state.gcpoisk = std::move(*entered);
        // New text must start at the top. With nullopt the flag keeps its value, so the search may
        // continue.
        state.glfind = false;
    }
    state.gcfindstr = state.gcpoisk;
    state.glfind = find(list, state.gcfindstr, screen);
    return state.glfind;
}

bool searchNext(OrgList& list, SearchScreen& screen) {
    auto& state = appState();
    state.glfind = find(list, state.gcfindstr, screen);
    return state.glfind;
}

void DoEsc(OrgList& list, SearchScreen& screen) {
    screen.wait({});
    if (!list.rows().empty()) list.select(0);
    appState().gfindstop = true;
}

}  // namespace pelt::shell

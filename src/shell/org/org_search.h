#pragma once
// The search over an organisation list by name or OKPO code: F2 a new search with the search
// dialog's text, F3 the search continued after the row found last, F4 the stop. The search state
// (gcpoisk, gcfindstr, glfind, gfindstop of appState()) is shared by every window that searches.
#include <optional>
#include <string>
#include <string_view>

#include "shell/org/org_list.h"

namespace pelt::shell {

inline constexpr std::string_view kSearchHint = "F2 - пошук,  F3 - пошук далі, F4 - відмова";
inline constexpr std::string_view kSearchWaitText = "Идет поиск... Для отмены нажмите F4";
inline constexpr std::string_view kSearchNotFound = "Запись не найдена...";

// What a search shows while it runs. The window services its keys in poll(), before each row.
class SearchScreen {
public:
    virtual ~SearchScreen() = default;
    virtual void freeze(bool /*frozen*/) {}
    // Shows the wait message; an empty text clears it.
    virtual void wait(std::string_view /*text*/) {}
    virtual void poll() {}
};

// Selects the first row from the start whose napos or codtown contains `text` (trimmed, any letter
// case; a Cyrillic "і" of the text stands for the Latin "i"). It starts after the table's current
// row when glfind is set, else at the first row. Not found and not stopped: "Запись не найдена...",
// and a continued search goes back to the first row. An empty text finds nothing and gives true.
bool find(OrgList& list, std::string_view text, SearchScreen& screen);

// F2: `entered` is the dialog's text when the user left its field, nullopt when the dialog was
// closed otherwise (the previous gcpoisk is searched for then). Gives and stores the result in glfind.
bool searchFromDialog(OrgList& list, std::optional<std::string> entered, SearchScreen& screen);
// F3: find with gcfindstr; the result goes into glfind.
bool searchNext(OrgList& list, SearchScreen& screen);
// F4 while a search runs: clears the wait message, selects the first row and stops the search.
void DoEsc(OrgList& list, SearchScreen& screen);

}  // namespace pelt::shell

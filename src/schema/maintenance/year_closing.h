#pragma once
// Year closing: the report rows dated before 31 December of a year leave the report database of every
// organisation of the tree, after a checked backup of the folders that hold them all.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/date.h"

namespace pelt::schema::maintenance {

// The leading whole number of an answer ("2023 г" gives 2023); 0 when there is none.
int leadingYear(std::string_view answer);

struct ClosedFolder {
    int tables = 0;      // tables packed
    long long rows = 0;  // rows removed, marked earlier or by the cut-off
};

// In the report database of `reportFolder`: rows whose datvz is before `cutoff` are removed from every
// table that has datvz, every table is packed and its leftover TABLE.bak deleted.
ClosedFolder closeReportFolder(const std::filesystem::path& reportFolder, text::Date cutoff);

struct YearClosingHooks {
    // The input box: title, prompt, proposed text; nullopt when cancelled.
    std::function<std::optional<std::string>(std::string_view, std::string_view, std::string_view)> input =
        {};
    std::function<void()> closeWindows = {};
    std::function<void(std::string_view)> progress = {};
};

// _zakr_god for appState(): under the wait window, with one message at its end. False when the user
// stopped it or a backup failed (nothing changed then). Each organisation is closed in one transaction
// and closing again changes nothing, so a run cut short is completed by running it again.
bool _zakr_god(const YearClosingHooks& hooks);

}  // namespace pelt::schema::maintenance

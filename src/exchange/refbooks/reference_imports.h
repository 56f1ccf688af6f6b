#pragma once
// Reference books copied from the accounting product into the current organisation's report database:
// the programme codes (kpk), the KEKV row book (zachto) and the annual planned estimate (koshto).
// The accounting product's tables are only read; its rows marked deleted are left out. Own rows marked
// deleted still count as existing ones.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::db {
class Table;
}

namespace pelt::framework::imports {
class DbfColumns;
}

namespace pelt::exchange::refbooks {

enum class ImportMode {
    AddAll = 1,        // every source row inserted
    AddNew = 2,        // only rows whose key no own row holds
    AddAndUpdate = 3,  // the own row with the key overwritten, otherwise inserted
};

// The report type the estimate rows are filed under and the accounting product's fund taken.
struct EstimateTarget {
    std::int64_t reportType = 0;
    int fund = 0;
};

// Each import is one transaction over the own table; a source lacking a field read changes nothing.
void import_kpk(const framework::imports::DbfColumns& source, db::Table& own, ImportMode mode);
// Row numbers held as text become their leading number, 0 without one; only the row-number columns the
// own book has are written.
void import_zachto(const framework::imports::DbfColumns& source, db::Table& own, ImportMode mode);
// The rows of the target fund, grouped by year, KPK and KEKV (balance accounts summed together); a group
// is looked up by year, KPK, KEKV and report type, its fund aside.
void import_koshto(const framework::imports::DbfColumns& source, db::Table& own, ImportMode mode,
                   EstimateTarget target);

// A row of the organisation's report-type book, for the estimate's choice.
struct ReportType {
    std::int64_t uid = 0;
    std::string name;
};
std::vector<ReportType> reportTypesOf(const std::filesystem::path& dataFolder);

enum class ReferenceBook { Kpk, Zachto, Koshto };

struct ImportPlaces {
    std::filesystem::path vuzIni;
    std::filesystem::path dataFolder;  // DB_R_PATH of the current organisation
};

// What the import asks and says; an unset answer cancels the import, which then changes nothing.
struct ImportDialogs {
    std::function<std::optional<ImportMode>(ImportMode preset)> askMode;
    std::function<std::optional<EstimateTarget>()> askEstimate;
    std::function<void(const std::string& title, const std::string& text)> warn;
    std::function<void()> beginWait = [] {};
    std::function<void()> endWait = [] {};
};

// The menu operation: the mode, the access test of the source and the own database ("Нет доступа к
// файлу " and the path), the estimate's choice, then the copy. A failure of the copy is told and
// changes nothing.
void runImport(ReferenceBook book, const ImportPlaces& places, const ImportDialogs& dialogs);

}  // namespace pelt::exchange::refbooks

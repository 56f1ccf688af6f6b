#pragma once
// Links the estimate rows that name no report yet to the report their report type feeds: type 1 to
// Form 2, type 2 to Form 4-1, in every organisation of the tree.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace pelt::db {
class Container;
}

namespace pelt::schema::maintenance {

struct EstimateLinks {
    std::string form2;   // vuz_info key of form2, empty when the catalogue has none
    std::string form41;  // of form41
};

// The first catalogue rows of form2 and form41 in stored order.
EstimateLinks estimateLinks(db::Container& system);

// Fills the empty vuz_ of the rows of koshto in `report` (marked rows included); gives how many.
int correctEstimate(db::Container& report, const EstimateLinks& links);

// The Service command over every organisation below the root of `dataRoot`; DB_R_PATH is put back
// whatever happens. An organisation without an estimate is passed over.
void korrekt_smeta(const std::filesystem::path& dataRoot,
                   const std::function<void(std::string_view)>& progress);

}  // namespace pelt::schema::maintenance

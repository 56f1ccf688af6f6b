#pragma once
// The factor analysis: for every direct subordinate and every month from January to a chosen month,
// last year's actual cost, this year's planned and actual cost of the chosen cost kinds (matched in each
// subordinate's own book by row number), the per cent of the plan and the two differences, written into
// fact_analize.dbf with one template per sheet of three months. Nothing is stored in any database.
#include <filesystem>
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "platform/db/decimal.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

inline constexpr std::string_view kNoChosenCost =
    "Немає жодної обраної витрати. Звіт не може бути сформований.";
inline constexpr std::string_view kNoSubordinates =
    "Немає підзвітних організацій. Звіт не може бути сформований.";

struct CostItem {
    std::string key;
    std::string name;
    friend bool operator==(const CostItem&, const CostItem&) = default;
};

// The cost kinds of the organisation's book, ordered by name; a kind without a name (a group's row)
// under its group's name.
std::vector<CostItem> costItems(db::Container& branch);

// The two lists of the window: every item stands in exactly one of them. The cost list keeps the
// book's order, the chosen list the order of choosing.
class CostChoice {
public:
    explicit CostChoice(std::vector<CostItem> items);

    const std::vector<CostItem>& available() const { return available_; }
    const std::vector<CostItem>& chosen() const { return chosen_; }
    void choose(std::size_t index);    // "Додати"
    void unchoose(std::size_t index);  // "Видалити"
    void chooseAll();
    void unchooseAll();

private:
    std::vector<CostItem> all_;  // the book's order
    std::vector<CostItem> available_;
    std::vector<CostItem> chosen_;
};

struct FactAnalysisRequest {
    int year = 0;
    int lastMonth = 0;                                                 // 1 to 12
    std::string orgName = {};                                          // napos of the organisation
    std::vector<framework::consolidation::OrgLink> subordinates = {};  // in descending iord
    std::filesystem::path sabFolder = {};
};

// One subordinate's months: FactOld, PlanNew, FactNew, Proc, RaznNew, RaznOld; and, on every row, the
// total fact over the total plan.
struct FactMonth {
    db::Decimal factOld, planNew, factNew, proc, raznNew, raznOld, procAll;
};
struct FactRow {
    std::string org;
    std::vector<FactMonth> months;  // January first
};

// The rows of the analysis. Throws ConsolidationError naming a subordinate that cannot be read.
std::vector<FactRow> factAnalysisRows(db::Container& branch, const std::vector<std::string>& chosenKeys,
                                      const FactAnalysisRequest& request);

// Checks the choice and the subordinates (saying why and giving nothing when there is none), reads every
// subordinate, writes fact_analize.dbf and gives the sheets' templates, generated. Throws
// ConsolidationError (nothing written), std::runtime_error for a value wider than its field (nothing
// written), dbf::DbfError or TemplateReplaceError.
std::vector<std::filesystem::path> runFactAnalysis(db::Container& branch,
                                                   const std::vector<std::string>& chosenKeys,
                                                   const FactAnalysisRequest& request);

}  // namespace pelt::reports::branch

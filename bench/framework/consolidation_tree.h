#pragma once
// A large organisation tree on disk for the consolidation benchmark and the long carry-up test: the
// root R over the parent P over the subordinates S0 ... Sn-1, each in a folder of its own with a
// report database holding one report of `rows` rows, a row book numbering them and empty
// replacement pairs. The databases are copies of a few template files, so thousands take seconds.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "framework/report/report_condition.h"
#include "platform/db/container.h"
#include "platform/db/table_decl.h"
#include "platform/db/value.h"

namespace pelt::bench {

// The report table: its rows carry a name and three amount columns.
db::TableDecl consolidationReport();
// The row book's column of the report's row numbers.
inline constexpr const char* kRowColumn = "rad7";
inline constexpr std::int64_t kKpk = 110170;
inline const db::DateText kDate{"2026-10-01"};
// The rows of the report in every copy.
framework::report::ReportCondition reportCondition();

class ConsolidationTree {
public:
    // Builds the tree in `root`, which is emptied first and removed with the tree.
    ConsolidationTree(std::filesystem::path root, int subordinates, int rows);
    ~ConsolidationTree();
    ConsolidationTree(const ConsolidationTree&) = delete;
    ConsolidationTree& operator=(const ConsolidationTree&) = delete;

    framework::consolidation::OrgTree treeAt(const std::string& key) const;
    const std::string& rootKey() const { return keys_[0]; }
    const std::string& parentKey() const { return keys_[1]; }
    const std::string& subordinateKey(int i) const { return keys_[static_cast<std::size_t>(i) + 2]; }
    int subordinates() const { return static_cast<int>(keys_.size()) - 2; }

    std::filesystem::path rootDb() const;
    std::filesystem::path parentDb() const;
    std::filesystem::path subordinateDb(int i) const;

private:
    std::filesystem::path root_;
    std::unique_ptr<db::Container> system_;
    std::vector<std::string> keys_;  // R, P, S0, ...
};

}  // namespace pelt::bench

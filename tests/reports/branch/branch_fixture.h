#pragma once
// A branch database in a folder of its own, built by the builder, with helpers for the labour tables.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "schema/report_schema.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::branch::test {

inline db::DateText day(const char* text) { return db::DateText{text}; }

inline db::Decimal amount(const char* text) { return *db::Decimal::parse(text); }

// The branch database of an organisation's data folder.
class BranchFolder {
public:
    explicit BranchFolder(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {
        schema::db_regeneration_otr(folder_ / shell::kBranchFolder);
        db_ = std::make_unique<db::Container>(shell::branchDatabaseOf(folder_));
    }

    db::Container& db() { return *db_; }
    const std::filesystem::path& folder() const { return folder_; }

    // Book rows under keys of this organisation's own ("<prefix><code>").
    void book(const std::string& prefix, const std::vector<int>& codes) {
        auto table = db::Table::stored(*db_, "work_spr");
        for (int code : codes)
            table.insert(db::FieldValues{{"pkey", prefix + std::to_string(code)},
                                         {"nstr", code},
                                         {"cname", "Показник " + std::to_string(code)}});
    }
    // A report row of the book row `code` with its own plan and report values.
    void value(const std::string& prefix, const char* date, int code, const char* plan, const char* fakt) {
        db::Table::stored(*db_, "work_zvit")
            .insert(db::FieldValues{{"work_spr", prefix + std::to_string(code)},
                                    {"datvz", day(date)},
                                    {"sum_plan", amount(plan)},
                                    {"sum_fakt", amount(fakt)}});
    }
    void close() { db_.reset(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<db::Container> db_;
};

}  // namespace pelt::reports::branch::test

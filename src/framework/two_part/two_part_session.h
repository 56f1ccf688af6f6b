#pragma once
// The tables one open two-part report works on: both parts, zachto and the report types through the
// report host, and the row book from the report database of its own folder.
#include <array>
#include <filesystem>
#include <functional>

#include "framework/report/report_host.h"
#include "framework/two_part/two_part_report.h"

namespace pelt::framework::two_part {

struct TwoPartSessionDecl {
    std::array<PartDecl, 2> parts;
    std::array<const db::TableDecl*, 2> tables;
    const db::TableDecl* book = nullptr;
};

class TwoPartSession {
public:
    using Totals = std::function<void(TwoPartReport&, report::ReportHost&)>;

    // `bookFolder` is the data folder whose report database holds the book. Throws
    // report::ReportOpenError when a database or table is missing.
    TwoPartSession(TwoPartSessionDecl decl, report::ReportPlaces places,
                   const std::filesystem::path& bookFolder, report::ReportEnv env, Totals totals);
    TwoPartSession(const TwoPartSession&) = delete;
    TwoPartSession& operator=(const TwoPartSession&) = delete;

    TwoPartReport& report() { return report_; }
    report::ReportHost& host() { return host_; }

private:
    report::ReportHost host_;
    db::Table second_;
    db::Container books_;
    db::Table book_;
    TwoPartReport report_;
};

}  // namespace pelt::framework::two_part

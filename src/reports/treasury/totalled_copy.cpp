/*
 * Works out report totals without changing the stored report, by running the form's own totalling
 * on a throwaway database. The rows of the whole report date are copied in, and a second form
 * object is bound to the copy. DoSum then runs once for each KPK and recipients flag found in the
 * selection, and the selection is read again from the copy.
 */
#include "reports/treasury/totalled_copy.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <utility>

#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/transaction.h"
#include "platform/text/date.h"

namespace pelt::reports::treasury {
namespace {

namespace stdfs = std::filesystem;
using framework::report::ReportCondition;

// A database file of the temporary folder, removed with its journal when it is released.
class ScratchDatabase {
public:
    ScratchDatabase()
        : path_(freshPath()), container_(std::make_unique<db::Container>(path_, db::OpenMode::Create)) {}
    ~ScratchDatabase() {
        // The container is closed before its files are deleted, as Windows does not normally
        // remove an open file. The overloads with an error code keep a failed removal from
        // throwing out of the destructor.
        container_.reset();
        std::error_code ignored;
        stdfs::remove(path_, ignored);
        stdfs::remove(stdfs::path(path_.string() + "-journal"), ignored);
    }
    // Two objects with one path would both delete the same file.
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    db::Container& container() { return *container_; }

private:
    static stdfs::path freshPath() {
        std::random_device random;
        return stdfs::temp_directory_path() / fmt::format("pelt_totals_{:08x}{:08x}.db", random(), random());
    }

    stdfs::path path_;
    std::unique_ptr<db::Container> container_;
};

// Every row of the report date, budget kind and period kind: what the totals of any report type read.
ReportCondition reportDateOf(const framework::report::ReportIdentity& id) {
    ReportCondition c;
    c.add("datvz", db::DateText{text::toStorageText(id.ddate)}).add("d_m", id.dm).add("m_k", id.mk);
    return c;
}

}  // namespace

std::vector<db::Record> totalledRows(const TreasuryForm& form, const db::Table& report,
                                     const ReportCondition& selection) {
    const db::TableDecl& decl = report.decl();
    // Declared first and so destroyed last: the table and the form below work on its container.
    ScratchDatabase scratch;
    db::ensureTable(scratch.container(), decl);
    db::Table copy(scratch.container(), decl);
    {
        db::Transaction tx(scratch.container());
        // Selected rows outside the form's date, budget kind or period kind are not copied, so
        // they are missing from the result.
        for (const db::Record& r : report.fetch(reportDateOf(form.identity()).toQuery(decl))) copy.insert(r);
        tx.commit();
    }

    // The reports of the selection: one per KPK and recipients flag.
    std::set<std::pair<std::int64_t, bool>> reports;
    for (const db::Record& r : copy.fetch(selection.toQuery(decl)))
        reports.emplace(framework::report::wholeOf(r["kpk"]), r["oderg"].logical());
    // Only the report table is swapped for the copy; zachto remains the form's own.
    TreasuryForm totals(form.layout(), {.report = copy, .zachto = form.tables().zachto}, form.env());
    totals.setReportTypes(form.reportTypes());
    totals.setValutaIni({});
    totals.setValutaOption(form.valutaOption());
    for (const auto& [kpk, oderg] : reports) {
        // The whole identity is set afresh for each report, so no change to it carries over from
        // the round before.
        totals.identity() = form.identity();
        totals.identity().nkpk = kpk;
        totals.identity().oderg = oderg;
        totals.DoSum();
    }
    return copy.fetch(selection.toQuery(decl));
}

}  // namespace pelt::reports::treasury

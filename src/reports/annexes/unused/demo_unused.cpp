/*
 * Writes demo figures into the report container of each organisation below the root: annex 15,
 * annex 43 and note 4. All amounts are scaled by the depth of the organisation in the tree. Annex
 * 15 is written and totalled in transactions of its own, after which annex 43 and the note go into
 * a single further one. One date and one report condition, of type 1, serve annexes 15 and 43
 * throughout.
 */
#include "reports/annexes/unused/demo_unused.h"

#include "framework/annex/annex_filter.h"
#include "framework/annex/note_rows.h"
#include "framework/consolidation/tree_walk.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/transaction.h"
#include "reports/annexes/unused/plain_notes.h"
#include "reports/annexes/unused/unused_annexes.h"
#include "schema/report_schema.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::annexes::unused {
namespace {

namespace consolidation = framework::consolidation;

constexpr std::int64_t kKpk = 2201160;

// A figure of an organisation one level below the root; a level deeper gives its demo share of it.
db::Decimal scaled(std::int64_t amount, int share) { return db::Decimal(amount * share / 25); }

// The name has to be present in the report schema, as the result of the search is dereferenced at
// once.
db::Table tableOf(db::Container& reports, const char* name) {
    return db::Table(reports, *schema::reportSchema().find(name));
}

void bankDebts(db::Container& reports, const framework::report::ReportCondition& report, text::Date date,
               int share) {
    db::Table table = tableOf(reports, "dov_15");
    struct Bank {
        std::int64_t kekv;
        const char* name;
        std::int64_t zab, repaid;
    };
    db::Transaction tx(reports);
    // Share 25 gives the figures as written, share 10 gives 4800, 1200 and 3600 for the first
    // bank's debt, repayment and balance. The amounts used in this file are multiples of 25, so
    // the whole-number division loses nothing and the balance always equals debt less repayment.
    for (const Bank& b : {Bank{2111, "АТ «Укрсиббанк»", 12000, 3000}, Bank{2210, "АТ «Ощадбанк»", 4000, 4000},
                          Bank{0, "АТ «Райффайзен Банк»", 500, 0}}) {
        db::FieldValues values = report.equalValues();
        // The row without a KEKV gets programme -1, so the totals meet two different programmes.
        values.insert(values.end(), {{"kpk", b.kekv == 0 ? -1 : kKpk},
                                     {"kekv", b.kekv},
                                     {"cname", std::string(b.name)},
                                     {"zab", scaled(b.zab, share)},
                                     {"otr_k", scaled(b.repaid, share)},
                                     {"zal", scaled(b.zab - b.repaid, share)}});
        table.insert(values);
    }
    // The rows are committed before bankDebtTotals, which opens its own transaction on the same
    // container. Type 1 sends it through the roll-up by programme.
    tx.commit();
    bankDebtTotals(table, report, 1, date);
}

}  // namespace

void writeDemoUnusedAnnexes(const std::filesystem::path& dataRoot, int year) {
    const std::vector<consolidation::TreeMember> members =
        consolidation::wholeTree(shell::systemDatabaseOf(dataRoot), dataRoot);
    const text::Date date{year, 9, 30};
    const framework::report::ReportIdentity id{.ddate = date, .nkpk = -1, .naditp = 1};
    const framework::report::ReportCondition report =
        framework::annex::annexCondition(framework::annex::FilterKind::DateType, id);
    for (const consolidation::TreeMember& member : members) {
        if (member.depth == 0) continue;  // the root adds its subordinates' annexes itself
        const int share = consolidation::demoShare(member.depth);
        db::Container reports(member.link.reportDb);
        bankDebts(reports, report, date, share);

        db::Table fund = tableOf(reports, "d_43");
        db::Transaction tx(reports);
        // The row is a copy, since its values are replaced and keys are added to it.
        for (db::FieldValues row : specialFund().seeds.rows) {
            // Reads the row number from the front of the seed, so this has to happen before the
            // report's keys are put there.
            const bool opening = framework::report::wholeOf(row.front().second) == 10;
            // Row 10 gets 8000 in zat, zal_p and napr, row 20 gets 2500 in zat and nad, both
            // before scaling. Other cells keep their seeded 0 or -1.
            for (auto& [field, value] : row)
                if (field == "zat" || (opening ? field == "zal_p" || field == "napr" : field == "nad"))
                    value = scaled(opening ? 8000 : 2500, share);
            const db::FieldValues keys = report.equalValues();
            row.insert(row.begin(), keys.begin(), keys.end());
            fund.insert(row);
        }

        db::Table headers = tableOf(reports, "vuz_4_head"), notes = tableOf(reports, "vuz_4");
        // The heading goes in first because the note's row is tied to it by pkey, which is read
        // back from the stored record.
        const std::int64_t recno =
            headers.insert(db::FieldValues{{"datvz", db::DateText{text::toStorageText(date)}}, {"n_vuz", 4}});
        const framework::annex::NoteRows note =
            referenceNoteRows(std::string(headers.get(recno)->operator[]("pkey").text()), date, 4);
        db::FieldValues line = note.values();
        line.insert(line.end(), {{"nstr", 1},
                                 {"kvk", 220},
                                 {"cname", member.link.name},
                                 {"vsego", scaled(1500, share)},
                                 {"cotr", member.link.name},
                                 {"cvid_otr", std::string("Благодійний фонд «Освіта»")},
                                 {"cdoc", std::string("Постанова КМУ від 04.08.2000 № 1222")}});
        notes.insert(line);
        // Commits annex 43, the note's heading and its row together.
        tx.commit();
    }
}

}  // namespace pelt::reports::annexes::unused

/*
 * Kills a head take in 30 rounds and judges each by two things: the digest of the receiver's four
 * report databases, compared with the digests before and after an undisturbed take, and the record
 * that the take leaves. Installation a sends its files once, and b takes the same files again and
 * again. The order of the preparation matters: the databases are saved and digested first, then
 * one take runs to its end to give the target state and its duration, and only then do the kills
 * begin.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "app/tables/all_report_tables.h"
#include "exchange/archive/archive_fixture.h"
#include "exchange/head/head_transfer.h"
#include "exchange/head/take_record.h"
#include "exchange/transfer/transfer_fixture.h"
#include "shell/core/data_folders.h"
#include "support/kill_rounds.h"

namespace pelt::exchange::head {
namespace {

namespace stdfs = std::filesystem;
using archive::test_support::Installation;

// Adds one row whose date, kpk and report type match the send below; only the row number and the
// sum vary.
void addForm2(const stdfs::path& db, int nstr, int zat) {
    db::Container c(db);
    db::Table::stored(c, "form2")
        .insert(db::FieldValues{{"datvz", db::DateText{"2011-03-31"}},
                                {"m_k", 1},
                                {"kpk", 7},
                                {"p_adi_tp", 1},
                                {"nstr", nstr},
                                {"ncomp", 0},
                                {"sum_zat", db::Decimal(zat)}});
}

// A head take killed at a random moment: the subordinates' and the tree's report databases are either
// all as a whole take leaves them, or the take's record is left and the next start names it; a rerun
// always ends whole with no record.
TEST(HeadTakeKill, AKilledTakeIsWholeOrNamedAtTheNextStartAndARerunCompletesIt) {
    app::registerAllReportTables();
    test::TempDir dir;
    Installation a(dir / "a"), b(dir / "b");
    // The order is used by index below: 0 is the root, 1 econ, 2 fin and 3 mng.
    const auto folders = [](const Installation& at) {
        return std::vector<stdfs::path>{shell::reportDatabaseOf(at.data()), shell::reportDatabaseOf(at.data() / "econ"),
                                        shell::reportDatabaseOf(at.data() / "econ" / "fin"),
                                        shell::reportDatabaseOf(at.data() / "econ" / "mng")};
    };
    const auto senderDbs = folders(a), receiverDbs = folders(b);
    // Only the two lowest subordinates have figures, 10 and 30.
    addForm2(senderDbs[2], 1, 10);
    addForm2(senderDbs[3], 1, 30);
    stdfs::create_directories(dir / "t");
    {
        // The scope closes the sender's system database before any take starts.
        db::Container system(a.systemDb());
        framework::consolidation::OrgTree tree{system, a.data(), a.keyOf(""), a.keyOf("econ")};
        sendHead({tree, dir / "t", {2011, 3, 31}, transfer::PeriodKind::Quarter, db::Decimal(7), db::Decimal(4),
                  false, senderDbs[1]},
                 std::vector{transfer::findReport("Форма 2")});
    }
    const stdfs::path record = headTakeRecordOf(b.program());
    // Opens what it needs on each call and keeps nothing between calls, so the same lambda serves
    // as the timed take, the killed one and the rerun.
    const auto take = [&] {
        db::Container system(b.systemDb(), db::OpenMode::ReadOnly);
        framework::consolidation::OrgTree tree{system, b.data(), b.keyOf(""), b.keyOf("econ")};
        takeHead({tree, dir / "t", {2011, 3, 31}, receiverDbs[1], record},
                 std::vector{transfer::findReport("Форма 2")});
    };
    // Ordering by every selected column makes the digest depend on the contents alone and not on
    // where the rows are stored.
    const auto digest = [&] {
        std::string out;
        // The live rows of the family at every level; a rerun marks and adds the same rows again.
        for (const auto& file : receiverDbs)
            out += test::databaseDigest(file,
                                        "SELECT datvz, m_k, kpk, nstr, ncomp, sum_zat FROM form2 WHERE "
                                        "_pelt_deleted = 0 ORDER BY datvz, m_k, kpk, nstr, ncomp, sum_zat") +
                   "\n";
        return out;
    };
    // Must come before the first take, since each round is reset to this state.
    const test::SavedFiles saved(receiverDbs);
    const std::string before = digest();
    const auto once = test::timeOf(take);
    const std::string after = digest();
    // Were the two digests equal, the rounds could not tell a finished take from one that never
    // began.
    ASSERT_NE(before, after);
    EXPECT_FALSE(stdfs::exists(record));
    EXPECT_EQ(interruptedHeadTake(record), std::nullopt);

    // A round counts as one of untouched, whole or named; torn is the part of named in which the
    // databases match neither digest.
    int whole = 0, untouched = 0, named = 0, torn = 0;
    // The kill may come up to one and a half times the measured duration after the start, so that
    // some can fall after the end: for a take of 200 ms, up to 300 ms.
    test::killRounds({.rounds = 30,
                      .longest = once * 3 / 2,
                      .before =
                          [&] {
                              // The record goes together with the databases, or one left by an
                              // earlier round would be counted for this one.
                              saved.restore();
                              stdfs::remove(record);
                          },
                      .work = take,
                      .after =
                          [&](int, unsigned seed) {
                              const std::string now = digest();
                              const auto said = interruptedHeadTake(record);
                              // A record does not by itself mean torn data: the kill may fall
                              // while the databases still match the state before or already match
                              // the one after.
                              if (said) {
                                  ++named;
                                  if (now != before && now != after) ++torn;
                              } else if (now == after)
                                  ++whole;
                              else if (now == before)
                                  ++untouched;
                              else
                                  ADD_FAILURE() << "torn and unnamed, seed " << seed;
                              if (said) {
                                  EXPECT_NE(said->find("Запустіть приймання ще раз"), std::string::npos) << *said;
                              }
                              // Runs on whatever the kill left, without a restore, and must still
                              // reach the full state and clear the record.
                              take();
                              EXPECT_EQ(digest(), after) << seed;
                              EXPECT_EQ(interruptedHeadTake(record), std::nullopt) << seed;
                          }});
    // The last two figures are fixed text: a round that contradicts them has already failed the
    // test above.
    std::cout << "head take kills: 30 rounds, before " << untouched << ", after " << whole << ", named "
              << named << " (" << torn << " of them torn), torn unnamed 0, reruns 30 whole\n";
}

}  // namespace
}  // namespace pelt::exchange::head

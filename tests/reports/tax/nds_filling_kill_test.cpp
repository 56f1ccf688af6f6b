// The declaration's turnover import killed at any moment leaves the declaration's header and lines as
// they were or wholly taken.
#include "reports/tax/nds_filling.h"
#include "support/balans_postings.h"
#include "support/kill_rounds.h"
#include "tax_fixture.h"

namespace pelt::reports::tax {
namespace {

// The head's fields and every line's cells.
std::vector<std::string> declarationCells(const std::filesystem::path& file) {
    // Opens its own connection on each call, so it sees what has reached the file and not the
    // state of an earlier connection. The cells go into one flat list, headers before lines, so
    // two states can be compared with a single ==.
    db::Container db(file);
    std::vector<std::string> cells;
    for (const char* table : {"nds_main", "nds_add"})
        for (const db::Record& r : db::Table::stored(db, table).fetch())
            for (std::size_t i = 0; i < r.size(); ++i) cells.push_back(r.at(i).toString());
    return cells;
}

TEST(NdsFillingKill, AKilledImportLeavesTheDeclarationWholeEitherWay) {
    test::TempDir dir;
    const auto file = dir / "kazna.db", balans = dir / "balans.dbf", ini = dir / "vuz.ini";
    {
        std::vector<test::Posting> postings;
        // The many postings make the import long enough to be interrupted midway. All fall on days
        // 1 to 28 of December 2008, and i = 0 gives day 1, number 1, accounts 20 and 10 and the
        // text ПДВ. Numbers start at 1 because postings numbered 0 are not imported.
        for (int i = 0; i < 20000; ++i)
            postings.push_back({std::chrono::year_month_day{std::chrono::year(2008), std::chrono::month(12),
                                                            std::chrono::day(1 + i % 28)},
                                i + 1, i % 2 ? 40 : 20, i % 3 ? 0 : 10, i % 4 ? "товар" : "ПДВ", "10.25"});
        test::writeBalans(balans, postings);
    }
    test::writeBytes(ini, "[VORLEN_PATH]\nVORLEN_PATH_TO_BALANS=" + balans.string() + "\n");
    {
        // The inner block closes this connection before the import opens the same file.
        db::Container db(file, db::OpenMode::OpenOrCreate);
        for (const db::TableDecl& t :
             {*schema::reportSchema().find("nds_spr"), ndsMainTable(), ndsAddTable()})
            db::ensureTable(db, t);
        db::Table book = db::Table::stored(db, "nds_spr"), heads = db::Table::stored(db, "nds_main"),
                  lines = db::Table::stored(db, "nds_add");
        test::fillBook(book, 67);
        createDeclaration({heads, lines, book}, {2008, 12, 31});
    }
    // One complete import on a connection of its own. Record 1 is the declaration created above,
    // the first in a new table. A refusal is thrown, so it cannot pass for an import that changed
    // nothing.
    const auto takeOnce = [&] {
        db::Container db(file);
        db::Table heads = db::Table::stored(db, "nds_main"), lines = db::Table::stored(db, "nds_add");
        FillingPage page;
        page.boxes = {{"h3", "2008"}, {"h5", "12"}, {"h9", "Університет"}};
        if (takeFromVorlen(page, heads, lines, 1, ini, 2009).refusal) throw std::runtime_error("refused");
    };
    // Saved before the first import, so each round starts from the untaken declaration.
    const test::SavedFiles saved({file, ini});
    const auto before = declarationCells(file);
    const auto took = test::timeOf(takeOnce);
    const auto after = declarationCells(file);
    // If both states were equal, the check in the rounds could not tell a finished import from
    // none.
    ASSERT_NE(before, after);
    test::killRounds({.rounds = 20,
                      .longest = took * 3 / 2,
                      .before = [&] { saved.restore(); },
                      .work = takeOnce,
                      .after =
                          [&](int round, unsigned seed) {
                              const auto cells = declarationCells(file);
                              // Either whole state is accepted; a mixture, such as a new header
                              // with old lines, equals neither and fails.
                              EXPECT_TRUE(cells == before || cells == after)
                                  << "round " << round << ", seed " << seed;
                          }});
}

}  // namespace
}  // namespace pelt::reports::tax

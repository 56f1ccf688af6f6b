/*
 * Checks the declared tables of the branch database, then builds that database on disk. The
 * declaration tests turn each field into a short text and compare names, types, order, tags and
 * keys with lists written out here. The build tests run db_regeneration_otr() on an empty folder
 * and on one with older tables, read the stored structure back and confirm that a further
 * ensureTable() finds nothing to change. A change to a branch declaration has to be repeated in
 * these lists.
 */
#include "schema/branch_schema.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/stored_structure.h"
#include "platform/db/table.h"
#include "schema/report_schema.h"
#include "shell/core/data_folders.h"
#include "support/temp_dir.h"

namespace pelt::schema {
namespace {

using namespace db::fields;

// A field written as the tables of the branch books give it: "name C10", "name N17,2", "name I".
std::string shape(const db::FieldDecl& f) {
    // The enumerators of the field type are letters themselves, so the cast gives the type's
    // letter. Only character and numeric fields carry a size: a numeric field of width 17 with 2
    // decimals ends in "N17,2", a logical one just in "L".
    std::string out = f.name + " " + static_cast<char>(f.type);
    if (f.type == db::FieldType::Character) out += std::to_string(f.width);
    if (f.type == db::FieldType::Numeric) out += std::to_string(f.width) + "," + std::to_string(f.decimals);
    return out;
}

const db::TableDecl& declOf(const std::string& table) {
    const auto* decl = branchSchema().find(table);
    // Throwing makes an undeclared table fail the test by name, where a null pointer would be
    // dereferenced by the caller.
    if (decl == nullptr) throw std::runtime_error("no declaration of " + table);
    return *decl;
}

// One table as it must be declared. The wide tables give their leading fields and a total, and the
// next test samples fields further along.
struct Expected {
    const char* table;
    std::vector<std::string> fields;  // the whole list, or the leading ones where `count` is given
    std::vector<std::string> tags;    // ordinary tags in build order
    // Empty when the table has no primary tag.
    const char* primary = "";
    // Zero means that `fields` is complete and is compared as a whole.
    std::size_t count = 0;
};

TEST(BranchSchema, EveryTableCarriesItsFieldsTagsAndKeysInTheBuildersOrder) {
    // The rows stand in the order in which the schema lists its tables, and that order is checked
    // too. Tag names are at most ten characters long, so a tag on a longer field has a shortened
    // name: vid_marka_spr gives "vid_marka_", zatr_plan_id gives "zatr_plan_" and marka_plan_id
    // gives "marka_plan".
    const std::vector<Expected> expected = {
        {"zatr_gr_spr", {"pkey C10", "cname C50", "tp N1,0", "nstr N4,0"}, {"nstr", "pkey"}},
        {"zatr_spr",
         {"pkey C10", "zatr_gr C10", "cname C254", "nstr N4,0", "f_psum_all C200", "f_psum_zmin C200",
          "f_pproc_zmin C200", "f_psum_post C200", "f_pproc_post C200", "f_fsum_all C200", "f_fsum_zmin C200",
          "f_fproc_zmin C200", "f_fsum_post C200", "f_fproc_post C200", "lbold L", "is_group L", "np C10"},
         {"nstr", "zatr_gr", "pkey"}},
        {"zatr_vuz",
         {"pkey C10", "zatr_spr C10", "zatr_gr C10", "datvz D", "psum_all N17,2", "psum_zmin N17,2",
          "pproc_zmin N17,2", "psum_post N17,2", "pproc_post N17,2", "fsum_all N17,2", "fsum_zmin N17,2",
          "fproc_zmin N17,2", "fsum_post N17,2", "fproc_post N17,2", "nstr N4,0", "is_del L", "is_sum L"},
         {"nstr", "zatr_gr", "zatr_spr", "pkey"}},
        {"tep_spr",
         {"pkey C10", "cname C254", "edizm C10", "f_sum_plan C200", "f_sum_zvit C200", "f_ppyt_vaga C200",
          "f_zpyt_vaga C200", "nstr N4,0", "kod C10", "f_vp_p C200", "f_vp_a C200", "f_vp_v C200",
          "f_vr_p C200", "f_vr_a C200", "f_vr_v C200", "tp I", "f_zal C200"},
         {"nstr", "tp", "pkey"}},
        {"tep_zvit",
         {"pkey C10", "tep_spr C10", "sum_plan N17,2", "sum_zvit N17,2", "ppyt_vaga N17,2", "zpyt_vaga N17,2",
          "datvz D", "is_sum L", "vp_p N17,2", "vp_a N17,2", "vp_v N17,2", "vr_p N17,2", "vr_a N17,2",
          "vr_v N17,2", "nstr N4,0", "vid_marka_spr C10", "zal N17,2", "own_q M"},
         {"nstr", "vid_marka_", "tep_spr", "pkey"}},
        {"work_spr", {"pkey C10", "cname C254", "nstr N4,0", "edizm C10", "num C5"}, {"nstr", "pkey"}},
        {"work_zvit",
         {"pkey C10", "work_spr C10", "sum_plan N17,2", "sum_fakt N17,2", "datvz D", "is_sum L",
          "sum_plan1 N17,2", "sum_fakt1 N17,2", "sum_plan2 N17,2", "sum_fakt2 N17,2", "sum_plan3 N17,2",
          "sum_fakt3 N17,2", "sum_plan4 N17,2", "sum_fakt4 N17,2"},
         {"datvz", "work_spr", "pkey"}},
        {"marka_vuz",
         {"pkey C10", "nstr I", "marka_spr C10", "datvz D", "v_p_obsyag N17,2"},
         {"datvz", "nstr", "marka_spr", "pkey"},
         "",
         172},
        {"marka_spr",
         {"pkey C10", "cname C254", "nstr N4,0", "nstr_plan N4,0", "fp_f_obsyag M"},
         {"nstr", "pkey", "nstr_plan"},
         "",
         164},
        {"vid_marka_spr", {"pkey C10", "nstr I", "kod C5", "cname C254"}, {"nstr"}, "pkey"},
        {"fact_spr", {"pkey C10", "pokaz C10", "fact C10"}, {"fact", "pokaz", "pkey"}},
        {"zatr_plan_vuz",
         {"pkey C10", "datvz D", "is_del L", "is_sum L", "zatr_plan_id C10", "n1 N17,3", "n2 N17,3",
          "n3 N17,3", "nstr I", "factory_id C10", "edizm C10", "own_n1 N17,3", "own_q M"},
         {"zatr_plan_", "is_del", "datvz", "pkey", "nstr", "factory_id"}},
        {"zatr_plan",
         {"pkey C10", "nstr N5,0", "num C5", "cname C254", "f1 C254", "f2 C254", "f3 C254", "edizm C10",
          "bold L"},
         {"pkey", "nstr"}},
        {"marka_plan", {"pkey C10", "nstr I", "cname C254", "pvg1_1 M"}, {"nstr", "pkey"}, "", 176},
        {"marka_plan_vuz",
         {"pkey C10", "nstr I", "marka_plan_id C10", "datvz D", "f_pvg1_1 N17,2"},
         {"datvz", "marka_plan", "pkey", "nstr"},
         "",
         180},
        {"is_connect", {"pkey C10", "expr1 M", "expr2 M", "desc C254"}, {}, "pkey"},
        {"c1", {"pkey C10", "cname C100", "desc C100"}, {}, "pkey"},
        {"c2", {"pkey C10", "col C100", "desc C100"}, {"pkey"}},
        {"factory", {"id C10", "cname C254", "isp L", "nstr I"}, {"nstr"}, "id"},
    };
    // Comparing the whole list of names catches a table that is missing, added or moved, which the
    // loop below could not see for a table absent from `expected`.
    std::vector<std::string> order;
    for (const auto& decl : branchSchema().tables()) order.push_back(decl.name);
    std::vector<std::string> wanted;
    for (const auto& e : expected) wanted.push_back(e.table);
    EXPECT_EQ(order, wanted);

    for (const auto& e : expected) {
        // Adds the table's name to each failure message from this pass of the loop.
        SCOPED_TRACE(e.table);
        const auto& decl = declOf(e.table);
        std::vector<std::string> fields;
        for (const auto& f : decl.fields) fields.push_back(shape(f));
        if (e.count == 0) {
            EXPECT_EQ(fields, e.fields);
        } else {
            EXPECT_EQ(fields.size(), e.count);
            // The total is compared first, because the cut drops the tail. For marka_vuz, 172
            // fields are counted and then the leading five are compared.
            fields.resize(e.fields.size());
            EXPECT_EQ(fields, e.fields);
        }
        std::vector<std::string> tags;
        for (const auto& t : decl.tags) tags.push_back(t.name);
        EXPECT_EQ(tags, e.tags);
        // A table without a primary tag compares as an empty name, matching the default in
        // Expected.
        EXPECT_EQ(decl.primaryTag ? decl.primaryTag->name : "", e.primary);
        // Every field NOT NULL; the key generated, but for c2, whose key is its c1 row's.
        for (const auto& f : decl.fields) EXPECT_TRUE(f.notNull) << f.name;
        // The generated key does not depend on the kind of tag: zatr_spr has pkey as an ordinary
        // tag and c1 as its primary one, and both generate it.
        EXPECT_EQ(decl.generatedKey,
                  std::string(e.table) == "c2" ? "" : (std::string(e.table) == "factory" ? "id" : "pkey"));
        // The value tables' names stay apart in their first ten characters, as transfer and print tables
        // keep them.
        const std::string name = e.table;
        // Picks the value tables by the ending of their names, such as zatr_vuz and tep_zvit.
        if (name.ends_with("_vuz") || name.ends_with("_zvit")) {
            std::set<std::string> cut;
            // Inserting into the set reports false when the shortened name is already there. Two
            // fields that differ only from the eleventh character on would fail here, under the
            // name of the second.
            for (const auto& f : decl.fields) EXPECT_TRUE(cut.insert(f.name.substr(0, 10)).second) << f.name;
        }
    }
}

// Samples the wide tables at chosen positions. A field added or dropped in the middle shifts all
// later ones, so a wrong sample points to the stretch where the order first differs.
TEST(BranchSchema, WideTablesPlaceTheFieldsTheirPositionsName) {
    struct Place {
        const char* table;
        std::size_t position;  // 1-based
        const char* field;
    };
    // The numbering is not without gaps: in marka_plan, pvg2_18 at position 79 is followed
    // directly by pvg2_20 at 80. The types change along the way as well, as per2_2 at 88 is a memo
    // and gtv2_1 at 89 is a text of 254.
    for (const auto& [table, position, field] : std::vector<Place>{
             {"marka_vuz", 69, "is_sum L"},
             {"marka_vuz", 82, "v_vip_plus N17,2"},
             {"marka_vuz", 104, "v_p_sirka N17,2"},
             {"marka_vuz", 134, "g_p_p4 N17,2"},
             {"marka_vuz", 171, "vtv_f_v5 N17,2"},
             {"marka_spr", 66, "fd_f_ostt M"},
             {"marka_spr", 164, "fvtv_f_vprocc M"},
             {"marka_spr", 121, "fg_p_p4 M"},
             {"marka_plan", 29, "pvg1_26 M"},
             {"marka_plan", 79, "pvg2_18 M"},
             {"marka_plan", 80, "pvg2_20 M"},
             {"marka_plan", 88, "per2_2 M"},
             {"marka_plan", 89, "gtv2_1 C254"},
             {"marka_plan", 119, "pvg3_1 C254"},
             {"marka_plan", 176, "gtv3_30 C254"},
             {"marka_plan_vuz", 62, "f_gtv1_30 N17,2"},
             {"marka_plan_vuz", 81, "f_pvg2_19 N17,2"},
             {"marka_plan_vuz", 179, "is_sum L"},
         }) {
        const auto& decl = declOf(table);
        // Stops before the index below could run past the end of a table that is too short.
        ASSERT_GE(decl.fields.size(), position) << table;
        // Positions count from 1 and the vector from 0, hence the subtraction.
        EXPECT_EQ(shape(decl.fields[position - 1]), field) << table << " " << position;
    }
    // The plan book has no such field, although the value table marka_plan_vuz has its f_pvg2_19.
    // The two lists cannot be derived from each other by number alone.
    EXPECT_EQ(declOf("marka_plan").find("pvg2_19"), nullptr);
    // Descriptions are compared exactly, so the blank at the end of the second text counts.
    EXPECT_EQ(declOf("zatr_spr").field("np").description, "№ по порядку");
    EXPECT_EQ(declOf("tep_spr").field("f_zpyt_vaga").description, "Формула ");
}

// Gives each test its own folder for the branch database. The members are initialised in the order
// they are declared, and each path is built from the one above it, so their order must stay.
class BranchBuild : public ::testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path folder = dir / "data_otr";
    std::filesystem::path file = folder / shell::kBranchDatabase;
};

TEST_F(BranchBuild, CreatesEveryTableAndASecondRunChangesNothing) {
    // The folder does not exist yet at this point; the build has to create it along with the
    // database file.
    db_regeneration_otr(folder);
    db::Container branch(file);
    for (const auto& decl : branchSchema().tables()) {
        SCOPED_TRACE(decl.name);
        ASSERT_TRUE(branch.hasTable(decl.name));
        const auto stored = db::storedDecl(branch, decl.name);
        // The counts are taken from the stored structure, so they show what reached the database
        // and not merely what was declared.
        EXPECT_EQ(stored.fields.size(), decl.fields.size());
        EXPECT_EQ(stored.primaryTag.has_value(), decl.primaryTag.has_value());
        EXPECT_EQ(stored.tags.size(), decl.tags.size());
        // Stands for the second run: an unchanged result means that the stored table already
        // matches its declaration in full.
        EXPECT_FALSE(db::ensureTable(branch, decl).changed());
    }
    EXPECT_EQ(db::storedDecl(branch, "zatr_spr").field("np").description, "№ по порядку");
    // A new row gets a ten-character key; c2 keeps the key it is given.
    db::Table::stored(branch, "vid_marka_spr").insert(db::FieldValues{{"kod", "ДГ"}});
    EXPECT_EQ(db::Table::stored(branch, "vid_marka_spr").fetch()[0]["pkey"].text().size(), 10u);
    // Two rows share one key. That works because pkey is an ordinary tag in c2; a primary tag
    // would not admit the second row.
    db::Table::stored(branch, "c2").insert(db::FieldValues{{"pkey", "_C1FORM001"}, {"col", "sum_plan"}});
    db::Table::stored(branch, "c2").insert(db::FieldValues{{"pkey", "_C1FORM001"}, {"col", "sum_fakt"}});
    EXPECT_EQ(db::Table::stored(branch, "c2").count(), 2);
}

TEST_F(BranchBuild, UpgradesAnOlderTableKeepingRowsAndUndeclaredFields) {
    // The older tables are written before the build runs, so the test makes the folder itself.
    std::filesystem::create_directories(folder);
    {
        // The block closes this container before the build opens the same file.
        db::Container branch(file, db::OpenMode::OpenOrCreate);
        // An older labour table: no shafts pair, a narrower plan, a field of its own.
        db::ensureTable(branch, {.name = "work_zvit",
                                 .fields = {C("pkey", 10), C("work_spr", 10), N("sum_plan", 8, 1),
                                            N("sum_fakt", 17, 2), D("datvz"), C("old_note", 20)},
                                 .generatedKey = "pkey"});
        // The row leaves out pkey, which the older declaration generates, and fills a field that
        // the branch schema does not know.
        db::Table::stored(branch, "work_zvit")
            .insert(db::FieldValues{{"work_spr", "_WS0000006"},
                                    {"sum_plan", *db::Decimal::parse("150.5")},
                                    {"sum_fakt", db::Decimal(15)},
                                    {"old_note", "з архіву"}});
        // A brand book whose primary tag is already there, and a factory book without one.
        db::ensureTable(branch, {.name = "vid_marka_spr",
                                 .fields = {C("pkey", 10), I("nstr")},
                                 .primaryTag = db::TagDecl("pkey"),
                                 .generatedKey = "pkey"});
        // Declared without a generated key, so the row below brings its own id.
        db::ensureTable(branch, {.name = "factory", .fields = {C("id", 10), C("cname", 254)}});
        db::Table::stored(branch, "factory")
            .insert(db::FieldValues{{"id", "_FACTORY01"}, {"cname", "ЦЗФ Нова"}});
    }
    db_regeneration_otr(folder);
    db::Container branch(file);
    const auto stored = db::storedDecl(branch, "work_zvit");
    // The plan column grows from 8,1 to 17,2, and the 150.5 stored under the narrower size must
    // come through unchanged.
    EXPECT_EQ(stored.field("sum_plan").width, 17);
    EXPECT_EQ(stored.field("sum_plan").decimals, 2);
    ASSERT_NE(stored.find("old_note"), nullptr);
    // Appended after the fields the table had.
    EXPECT_EQ(*stored.indexOf("sum_plan4"),
              *stored.indexOf("old_note") + 8);  // is_sum and three pairs before it
    const auto rows = db::Table::stored(branch, "work_zvit").fetch();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["sum_plan"].decimal(), *db::Decimal::parse("150.5"));
    EXPECT_EQ(rows[0]["sum_fakt"].decimal(), db::Decimal(15));
    EXPECT_EQ(rows[0]["old_note"].text(), "з архіву");
    // The added fields are NOT NULL, so a row that existed before them reads 0 there.
    EXPECT_EQ(rows[0]["sum_fakt4"].decimal(), db::Decimal(0));
    // A primary tag that is already in place survives the upgrade, together with the key
    // generation.
    EXPECT_EQ(db::storedDecl(branch, "vid_marka_spr").primaryTag->name, "pkey");
    EXPECT_EQ(db::storedDecl(branch, "vid_marka_spr").generatedKey, "pkey");
    const auto factories = db::storedDecl(branch, "factory");
    // Here the primary tag is added to a table that already holds a row, and the row must still be
    // there afterwards.
    ASSERT_TRUE(factories.primaryTag.has_value());
    EXPECT_EQ(factories.primaryTag->name, "id");
    EXPECT_EQ(db::Table::stored(branch, "factory").fetch()[0]["cname"].text(), "ЦЗФ Нова");
    // After the upgrade nothing is left to do. This covers work_zvit with its extra old_note and
    // later field positions, so neither counts as a difference from the declaration.
    for (const auto& decl : branchSchema().tables())
        EXPECT_FALSE(db::ensureTable(branch, decl).changed()) << decl.name;
}

}  // namespace
}  // namespace pelt::schema

/*
 * Follows the requisites of the explanatory note from the structure to the finished document.
 * explanatoryNoteValues turns them into nine texts, writeExplanatoryNoteTable stores these as a
 * single dBASE record, and the report generator reads that record while filling an RTF template.
 * The tests check these stages in turn: the texts, the bytes of the file, the escaping on reading,
 * and the lines of the installed templates. The order of the nine values matters, because they are
 * addressed by position in the first test and by field name in the later ones.
 */
#include "reports/annexes/kpk/explanatory_note_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "lotrix/engine/sources/dbf_source.h"
#include "platform/text/codepage.h"
#include "support/filled_template.h"
#include "support/installed_layouts.h"
#include "support/temp_dir.h"

namespace pelt::reports::annexes::kpk {
namespace {

// The period and the code name carry stray blanks on purpose of the checks below: the expected
// texts contain them trimmed, as in "I квартал 2026 р.".
NoteRequisites requisites(int gOrMBud, const char* code) {
    return {.zvitPeriod = " I квартал ",
            .edrpou = "12345678",
            .koatuu = "8000000000",
            .kopfg = "420",
            .ustanova = "Школа №1",
            .territory = "Київ",
            .pravo = "Державна",
            .codeSetName = "Міністерство освіти ",
            .codeSet = *db::Decimal::parse(code),
            .gOrMBud = gOrMBud,
            .year = 2026};
}

TEST(ExplanatoryNoteFile, TheBudgetCodeLineFollowsTheBudgetKind) {
    struct Case {
        int gOrMBud;
        const char* code;
        std::string state, local;
    };
    // Kind 0 fills only the state line and kind 1 only the local one. A local code is padded to
    // two digits, so 5 becomes "05" while 12 stays. Zero differs by kind: the state line is left
    // empty, the local line shows a bare "0" without the name.
    for (const Case& c : {Case{0, "220", "220 Міністерство освіти", ""}, Case{0, "0", "", ""},
                          Case{1, "5", "", "05 Міністерство освіти"},
                          Case{1, "12", "", "12 Міністерство освіти"}, Case{1, "0", "", "0"}}) {
        const std::vector<std::string> v = explanatoryNoteValues(requisites(c.gOrMBud, c.code));
        // An assertion that stops the test, since the lines below index up to 8.
        ASSERT_EQ(v.size(), 9u);
        EXPECT_EQ(v[0], "I квартал 2026 р.");
        EXPECT_EQ(v[7], c.state) << c.code;
        EXPECT_EQ(v[8], c.local) << c.code;
    }
}

TEST(ExplanatoryNoteFile, WritesOneRecordOfNineFieldsInCodePage1251AnewEachTime) {
    pelt::test::TempDir dir;
    const std::filesystem::path file = dir / "Rep.dbf";
    { std::ofstream(file) << "an older file"; }
    writeExplanatoryNoteTable(file, requisites(0, "220"));
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // A dBASE header has 32 bytes, followed by 32 for each field descriptor; with nine fields that
    // is 320, so the fixed offsets read below lie inside the file. The older text is far shorter
    // and would fail here if it were left in place.
    ASSERT_GT(bytes.size(), 32u * 10);
    // The casts matter where char is signed: 0xC9 or a length of 254 would otherwise compare as a
    // negative number.
    EXPECT_EQ(static_cast<unsigned char>(bytes[29]), 0xC9) << "code page 1251";
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 1) << "one record";
    const std::pair<const char*, int> fields[] = {{"DATE", 254},   {"COKPO", 10},      {"CKOATUU", 20},
                                                  {"CKOPFG", 20},  {"CUSTANOVA", 254}, {"CTER", 254},
                                                  {"CPRAVO", 254}, {"CKODDERG", 254},  {"CKODMISZ", 254}};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        // Within a descriptor the name is zero-terminated at the start, the type letter is at byte
        // 11 and the length at byte 16.
        const std::string descriptor = bytes.substr(32 + 32 * i, 32);
        EXPECT_EQ(std::string(descriptor.c_str()), fields[i].first);
        EXPECT_EQ(descriptor[11], 'C');
        EXPECT_EQ(static_cast<unsigned char>(descriptor[16]), fields[i].second);
    }
    // The header length is stored low byte first in bytes 8 and 9, and the first record begins
    // right after it.
    const std::size_t header =
        static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
    // The first byte of a record is its deletion flag, hence the + 1. The text takes 17 bytes in
    // code page 1251, so 19 bytes also show two of the blanks that pad the field.
    EXPECT_EQ(bytes.substr(header + 1, 19), text::toCp1251("I квартал 2026 р.") + "  ");
    EXPECT_NE(bytes.find(text::toCp1251("Школа №1")), std::string::npos);
}

// The values as the report generator hands them to the note's RTF template: typed braces and
// backslashes, "{bsl}" among them, all show as typed, never as an RTF control.
TEST(ExplanatoryNoteFile, TypedValuesReachTheDocumentAsText) {
    const struct {
        const char* typed;
        const char* rtf;
    } cases[] = {
        {"{bsl}b Школа", "\\{bsl\\}b Школа"},
        {"a{bsl}{bsl}par", "a\\{bsl\\}\\{bsl\\}par"},
        {"{x} \\b", "\\{x\\} \\\\b"},
        {"{BSL}", "\\{BSL\\}"},
    };
    pelt::test::TempDir dir;
    for (const auto& c : cases) {
        NoteRequisites r = requisites(0, "220");
        r.ustanova = c.typed;
        writeExplanatoryNoteTable(dir / "Rep.dbf", r);
        lotrix::DbfSource source;
        // With RTF escaping a brace or backslash comes back with a backslash before it: {x} \b is
        // read as \{x\} \\b. The stored field itself holds the typed text.
        source.SetEscaping(lotrix::ValueEscaping::Rtf);
        ASSERT_TRUE(source.Open(dir / "Rep.dbf")) << source.OpenError();
        std::string out;
        source.GetValue("CUSTANOVA", out, {});
        // The whole value is compared, so the blanks that pad the 254-byte field must be gone from
        // what GetValue returns.
        EXPECT_EQ(out, text::toCp1251(c.rtf)) << c.typed;
    }
}

// The quarterly and the annual template, with the period texts of 30 September and 31 December 2026 (the
// period setting holds its "за"; the tab between the columns reads as nothing).
TEST(ExplanatoryNoteFile, TheInstalledTemplatesShowTheRequisitesAndThePeriod) {
    pelt::test::TempDir dir;
    std::set<std::string> rendered;
    // The second pair has a period of just "за", which must join the year directly to give "за
    // 2026 р.".
    for (const auto& [period, heading] : {std::pair{" за 9 місяців ", "за 9 місяців 2026 р."}, std::pair{"за", "за 2026 р."}})
        for (const char* templ : {"dod14.sab", "dod14y.sab"}) {
            SCOPED_TRACE(std::string(templ) + heading);
            NoteRequisites r = requisites(1, "5");
            r.zvitPeriod = period;
            // The table is written anew in each round, before the template is filled, so the
            // heading comes from this round's period and not from the previous one.
            writeExplanatoryNoteTable(dir / "Rep.dbf", r);
            pelt::test::expectDocumentLines(templ, pelt::test::filledTemplateLines(dir / templ, rendered),
                                            {"Додаток 15", "ПОЯСНЮВАЛЬНА ЗАПИСКА", heading, "Установа: Школа №1",
                                             "Код за ЄДРПОУ: 12345678", "Територія: КиївКод за КОАТУУ: 8000000000",
                                             "Організаційно-правова форма господарювання: ДержавнаКод за КОПФГ: 420",
                                             "Код та назва програмної класифікації видатків та кредитування "
                                             "місцевих бюджетів: 05 Міністерство освіти"});
        }
    // Runs after both loops, when the set has been through the calls for both templates.
    pelt::test::expectListedLayouts(rendered);
}

}  // namespace
}  // namespace pelt::reports::annexes::kpk

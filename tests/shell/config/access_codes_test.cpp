/*
 * Checks key derivation, the text form of password hashes and the store that keeps access codes in
 * an ini file. A code passes from the store through salting and hashing into one text entry, and
 * later checks parse that entry and verify against it. The store tests share a fixture with a
 * fresh folder, so each starts without an ini file and the first check has to work from the
 * default codes. Entries are also read directly from the file, to compare what the store answers
 * with what it wrote.
 */
#include <gtest/gtest.h>

#include "platform/text/codepage.h"
#include "platform/text/ini_file.h"
#include "shell/config/access_codes.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::shell::config {
namespace {

std::string hexOf(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    // The byte must be unsigned: a negative char would give a negative index after the shift. The
    // high half comes first, so byte 31 becomes 1f.
    for (const unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

TEST(Pbkdf2HmacSha256, KnownVectors) {
    struct Vector {
        std::string secret, salt;
        int iterations;
        std::size_t length;
        std::string_view key;
    };
    // The lengths cover a key cut short at 16 bytes, one full 32-byte SHA-256 block, and 40 and 64
    // bytes, which need a second block. Secrets with an embedded zero byte are built with explicit
    // lengths, 9 and 5, because a plain literal would end at the zero.
    const std::vector<Vector> vectors{
        {"password", "salt", 1, 32, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 2, 32, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", "salt", 4096, 32, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
         "89b69d0516f829893c696226650a8687"},
        {"passwd", "salt", 1, 64,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c7"
         "1b8"
         "45b1e30bd509112041d3a19783"},
    };
    for (const auto& v : vectors)
        EXPECT_EQ(hexOf(pbkdf2HmacSha256(v.secret, v.salt, v.iterations, v.length)), v.key) << v.iterations;
    // Zero iterations is refused with an exception instead of yielding a key.
    EXPECT_THROW(pbkdf2HmacSha256("x", "salt", 0, 32), std::invalid_argument);
}

TEST(PasswordHash, TextFormRoundTripsAndDamagedTextsAreRefused) {
    // A count of 10 keeps the test quick; the count travels inside the text form, so verification
    // repeats the same work.
    const PasswordHash hash = hashPassword("секрет", 10);
    const std::string textForm = formatPasswordHash(hash);
    const auto parsed = parsePasswordHash(textForm);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(verifyPassword(*parsed, "секрет"));
    // Only the first letter's case differs, so no case folding may happen before hashing.
    EXPECT_FALSE(verifyPassword(*parsed, "Секрет"));

    // Two hex digits make one byte: 32 digits give a 16-byte salt and 64 give a 32-byte key.
    const std::string salt(32, 'a');
    const std::string key(64, 'b');
    // The entries break the form in different places: a missing key, another algorithm name, a
    // count that is zero, too large or not a number, a salt two digits short, a key two digits
    // long, a letter outside hex, and a trailing separator.
    const std::vector<std::string> damaged{
        "",
        "tuwek",
        "pbkdf2-sha256$10$" + salt,
        "pbkdf2-sha1$10$" + salt + "$" + key,
        "pbkdf2-sha256$0$" + salt + "$" + key,
        "pbkdf2-sha256$99999999$" + salt + "$" + key,
        "pbkdf2-sha256$1x$" + salt + "$" + key,
        "pbkdf2-sha256$10$" + salt.substr(2) + "$" + key,
        "pbkdf2-sha256$10$" + salt + "$" + key + "00",
        "pbkdf2-sha256$10$" + salt + "$" + std::string(63, 'b') + "g",
        "pbkdf2-sha256$10$" + salt + "$" + key + "$",
    };
    for (const std::string& bad : damaged) EXPECT_FALSE(parsePasswordHash(bad)) << bad;
}

class AccessCodeStoreTest : public ::testing::Test {
protected:
    static constexpr int kIterations = 50;

    // Reads the entry past the store, so a test sees the text that is really in the file.
    std::optional<std::string> stored(std::string_view entry) const {
        return text::ReadFileIni(file, kAccessSection, entry);
    }

    pelt::test::TempDir dir;
    // Members are initialised in the order of declaration: the path needs the folder and the store
    // needs the path, so this order must stay.
    std::filesystem::path file = dir / "vuz.ini";
    AccessCodeStore store{file, kIterations};
    pelt::test::ScopedMessages shown;
};

TEST_F(AccessCodeStoreTest, DefaultsAreAcceptedTrimmedWithTheirCaseAndStoredOnlyAsHashes) {
    // No file exists yet, so this first check falls back on the default code and leaves its hash
    // behind.
    EXPECT_TRUE(store.accepts(AccessCode::DangerousMode, "tuwek"));
    EXPECT_TRUE(store.accepts(AccessCode::DangerousMode, "  tuwek\t"));
    EXPECT_TRUE(store.accepts(AccessCode::ReportType, "730492"));
    // Covers case, a missing and an added letter, an inner space, blank input and the other
    // entry's code. Trimming affects the ends only, so the inner space still counts.
    for (const std::string_view wrong : {"TUWEK", "tuwe", "tuwekk", "tu wek", "", "   ", "730492"})
        EXPECT_FALSE(store.accepts(AccessCode::DangerousMode, wrong)) << wrong;
    EXPECT_FALSE(store.accepts(AccessCode::ReportType, "tuwek"));
    EXPECT_TRUE(shown->shown.empty()) << "a wrong code is refused silently";

    const std::string bytes = pelt::test::readBytes(file);
    EXPECT_EQ(bytes.find("tuwek"), std::string::npos);
    EXPECT_EQ(bytes.find("730492"), std::string::npos);
    for (const AccessCodeDecl& decl : accessCodeDecls()) {
        const auto textForm = stored(decl.entry);
        ASSERT_TRUE(textForm) << decl.entry;
        const auto hash = parsePasswordHash(*textForm);
        ASSERT_TRUE(hash) << *textForm;
        // The count given to the store's constructor must arrive in the record.
        EXPECT_EQ(hash->iterations, kIterations);
    }
    // Hashing happened once: later checks read the same record.
    const auto first = stored("ROOT_KEY");
    EXPECT_TRUE(store.accepts(AccessCode::DangerousMode, "tuwek"));
    // A second hashing would draw a new salt and change the text, so equality shows that the
    // record was left alone.
    EXPECT_EQ(stored("ROOT_KEY"), first);
}

TEST_F(AccessCodeStoreTest, EachInstallationSaltsItsOwnHash) {
    const auto other = dir / "other.ini";
    AccessCodeStore otherStore(other, kIterations);
    ASSERT_TRUE(store.accepts(AccessCode::DangerousMode, "tuwek"));
    ASSERT_TRUE(otherStore.accepts(AccessCode::DangerousMode, "tuwek"));
    // Code and iteration count are the same in both files, which leaves the salt as the reason for
    // the difference.
    EXPECT_NE(stored("ROOT_KEY"), text::ReadFileIni(other, kAccessSection, "ROOT_KEY"));
}

TEST_F(AccessCodeStoreTest, ChangingACodeNeedsTheCurrentOneAndAMatchingRepetition) {
    using R = std::optional<std::string>;
    // Only the current code is wrong here; the new one and its repetition are valid, so this
    // message belongs to that check alone.
    EXPECT_EQ(store.change(AccessCode::DangerousMode, "Tuwek", "нОвий-1", "нОвий-1"),
              R("Поточний код введено невірно."));
    EXPECT_EQ(store.change(AccessCode::DangerousMode, "tuwek", "  ", "  "),
              R("Новий код не може бути порожнім."));
    EXPECT_EQ(store.change(AccessCode::DangerousMode, "tuwek", "нОвий-1", "нОвий-2"),
              R("Новий код і його повтор не збігаються."));
    EXPECT_TRUE(store.accepts(AccessCode::DangerousMode, "tuwek")) << "refused changes keep the old code";

    // An empty result means success. All three inputs carry outer blanks in different places, so
    // they must be trimmed before they are compared.
    EXPECT_EQ(store.change(AccessCode::DangerousMode, " tuwek ", " нОвий-1", "нОвий-1 "), std::nullopt);
    EXPECT_TRUE(store.accepts(AccessCode::DangerousMode, "нОвий-1"));
    EXPECT_FALSE(store.accepts(AccessCode::DangerousMode, "новий-1"));
    EXPECT_FALSE(store.accepts(AccessCode::DangerousMode, "tuwek"));
    EXPECT_TRUE(store.accepts(AccessCode::ReportType, "730492")) << "the other code is untouched";
    // The pattern is converted to CP1251 first, because UTF-8 bytes would not match Cyrillic text
    // stored in that codepage.
    EXPECT_EQ(pelt::test::readBytes(file).find(text::toCp1251("нОвий")), std::string::npos);
}

TEST_F(AccessCodeStoreTest, DamagedRecordAcceptsNothingAndSaysWhichLineToRemove) {
    // Puts bare text where a hash record belongs. An entry that cannot be parsed must not be
    // compared as plain text, nor be replaced by the default code.
    text::WriteFileIni(file, kAccessSection, "ROOT_KEY", "tuwek");
    EXPECT_FALSE(store.accepts(AccessCode::DangerousMode, "tuwek"));
    ASSERT_EQ(shown->shown.size(), 1U);
    EXPECT_EQ(shown->shown[0].icon, MessageIcon::Stop);
    EXPECT_NE(shown->shown[0].text.find("ROOT_KEY"), std::string::npos);

    const auto refused = store.change(AccessCode::DangerousMode, "tuwek", "abc", "abc");
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("ROOT_KEY"), std::string::npos);
    // Neither the check nor the refused change may rewrite the damaged entry.
    EXPECT_EQ(stored("ROOT_KEY"), "tuwek");
}

}  // namespace
}  // namespace pelt::shell::config

/*
 * Checks how typed codes become 64-bit integers. Three readers are exercised: a strict
 * comma-separated list, a slot list that skips blank slots, and a box holding at most one number.
 * The second argument labels the input box, and a refusal is expected as a CodeListError.
 */
#include <gtest/gtest.h>

#include "framework/imports/code_list.h"

namespace pelt::framework::imports {
namespace {

struct ListCase {
    const char* typed;
    std::vector<std::int64_t> codes;
};

TEST(CodeList, WholeNumbersSeparatedByCommasInTheOrderTyped) {
    const ListCase cases[] = {
        {"", {}},
        {"   ", {}},
        {"12", {12}},
        {" 12 , 7,12", {12, 7, 12}},  // a repeated code stays: the caller selects a row once
        {"099993", {99993}},
        {"+5", {5}},
    };
    for (const ListCase& c : cases) EXPECT_EQ(readCodeList(c.typed, "Из фонда"), c.codes) << c.typed;
}

TEST(CodeList, AnItemThatIsNoWholeNumberIsRefusedNamingTheBox) {
    // An empty item is refused even at the end, so "1," fails although "" alone gives an empty
    // list. The last string has twenty digits and exceeds the 64-bit range.
    for (const char* typed : {"1,,2", "1,", "1.5", "12a", "1;2", "x", "99999999999999999999"}) {
        try {
            readCodeList(typed, "Из фонда");
            ADD_FAILURE() << typed;
        } catch (const CodeListError& e) {
            EXPECT_NE(std::string(e.what()).find("\"Из фонда\""), std::string::npos) << e.what();
        }
    }
}

TEST(CodeList, ASlotMaskTakesTheFilledSlotsAndDropsTheBlankOnes) {
    const ListCase cases[] = {
        {"", {}}, {"    ,    ,", {}}, {"0681,  12,    ,0012,", {681, 12, 12}}, {"11,", {11}}, {"  7", {7}},
    };
    for (const ListCase& c : cases) EXPECT_EQ(readSlotList(c.typed, "под нал."), c.codes) << c.typed;
    // Only blank slots are dropped; a filled slot must still be a whole number.
    EXPECT_THROW(readSlotList("0681,12a ,", "под нал."), CodeListError);
}

TEST(CodeList, ANumberBoxTakesOneNumberOrNothing) {
    EXPECT_EQ(readCodeNumber(" ", "34"), std::nullopt);
    EXPECT_EQ(readCodeNumber(" 41 ", "34"), 41);
    EXPECT_THROW(readCodeNumber("41,42", "34"), CodeListError);
}

}  // namespace
}  // namespace pelt::framework::imports

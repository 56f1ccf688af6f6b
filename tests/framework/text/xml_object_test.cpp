/*
 * Checks a bag of named, typed values that keeps its insertion order and can be written to XML and
 * loaded back. The first tests cover lookup, replacement, removal and refused names; the later
 * ones cover the written text, the round trip and loading foreign or broken XML. A load replaces
 * all entries when it succeeds and none when it fails.
 */
#include <gtest/gtest.h>

#include "framework/text/xml_object.h"
#include "support/recording_messages.h"

namespace pelt::framework::text {
namespace {

db::Decimal amount(const char* text) { return *db::Decimal::parse(text); }

// Names are compared without blanks around them and without regard to case, Cyrillic included.
// Setting an existing name replaces the value but keeps the entry's position and its first
// spelling.
TEST(XmlObject, KeepsOneEntryPerNameWhateverItsLetterCase) {
    XmlObject bag;
    bag.set_property("Сума", amount("1"));
    bag.set_property("name", std::string("a"));
    bag.set_property(" СУМА ", amount("2"));
    EXPECT_EQ(bag.propertycount(), 2);
    EXPECT_EQ(bag.getindexproperty("сума"), 1);
    EXPECT_EQ(bag.getindexproperty("NAME"), 2);
    // Positions start at 1, which leaves 0 free to mean that the name is absent.
    EXPECT_EQ(bag.getindexproperty("other"), 0);
    EXPECT_EQ(bag.get_property("сУМА"), PropertyValue(amount("2")));
    EXPECT_EQ(bag.get_propname_by_index(1), "Сума");
    EXPECT_EQ(bag.get_property("other"), std::nullopt);
}

TEST(XmlObject, RemovingMovesLaterEntriesUpAndAnEmptyBagKeepsOneNamelessSlot) {
    XmlObject bag;
    bag.set_property("a", true);
    bag.set_property("b", std::string("x"));
    bag.set_property("c", amount("3"));
    bag.removeproperty("B");
    // Removing an unknown name changes nothing and raises no error.
    bag.removeproperty("absent");
    ASSERT_EQ(bag.propertycount(), 2);
    EXPECT_EQ(bag.get_propname_by_index(2), "c");
    EXPECT_EQ(bag.get_propvalue_by_index(2), PropertyValue(amount("3")));
    EXPECT_EQ(bag.get_propname_by_index(3), std::nullopt);
    EXPECT_EQ(bag.get_propname_by_index(0), std::nullopt);

    bag.removeproperty("a");
    bag.removeproperty("c");
    EXPECT_EQ(bag.propertycount(), 0);
    // An empty bag still answers position 1 with an empty name, although its count is 0 and the
    // value there is missing. Code that walks the entries must go by the count.
    EXPECT_EQ(bag.get_propname_by_index(1), "");
    EXPECT_EQ(bag.get_propname_by_index(2), std::nullopt);
    EXPECT_EQ(bag.get_propvalue_by_index(1), std::nullopt);
}

TEST(XmlObject, RefusesANameThatCannotNameAnElement) {
    XmlObject bag;
    bag.set_property("a", true);
    // The refused names are empty, blank, start with a digit or hyphen, or contain a blank or
    // markup. The count below shows that a refusal leaves the bag as it was.
    for (const char* name : {"", "   ", "1a", "a b", "a<b", "-a"})
        EXPECT_THROW(bag.set_property(name, true), XmlObjectError) << name;
    EXPECT_EQ(bag.propertycount(), 1);
}

// The FT letter tells the loader which type to restore. Text is trimmed and escaped, 12.5 is
// written with two decimals, and false becomes 0.
TEST(XmlObject, WritesOneLinePerEntryWithItsTypeLetter) {
    XmlObject bag;
    bag.set_property("A", std::string("  Бюджет "));
    bag.set_property("B", amount("12.5"));
    bag.set_property("D", pelt::text::Date{2024, 3, 5});
    bag.set_property("T", XmlDateTime{{2024, 12, 31}, 23, 5, 9});
    bag.set_property("L", false);
    bag.set_property("Q", std::string("a&b<c>\"d'"));
    EXPECT_EQ(bag.get_xml(),
              "<DATA>\r\n"
              "<A FT=\"C\">Бюджет</A>\r\n"
              "<B FT=\"N\">12.50</B>\r\n"
              "<D FT=\"D\">05/03/2024</D>\r\n"
              "<T FT=\"T\">31/12/2024 23:05:09</T>\r\n"
              "<L FT=\"L\">0</L>\r\n"
              "<Q FT=\"C\">a&amp;b&lt;c&gt;&quot;d&apos;</Q>\r\n"
              "</DATA>\r\n");
    EXPECT_EQ(XmlObject().get_xml(), "<DATA>\r\n</DATA>\r\n");
}

// The round trip is not exact. Text loses its outer blanks, and -1234567.891 comes back as
// -1234567.9, while the longer 123456789012.34 survives whole. An empty date returns as an empty
// date, not as a missing entry.
TEST(XmlObject, ReadsBackWhatItWrote) {
    XmlObject bag;
    bag.set_property("text", std::string(" a & b < c "));
    bag.set_property("num", amount("-1234567.891"));
    bag.set_property("wide", amount("123456789012.34"));
    bag.set_property("date", pelt::text::Date{2024, 2, 29});
    bag.set_property("nodate", pelt::text::Date{});
    bag.set_property("time", XmlDateTime{{2023, 1, 2}, 7, 8, 9});
    bag.set_property("yes", true);

    XmlObject copy;
    // This entry is in the target beforehand to show that loading discards what was there.
    copy.set_property("old", true);
    ASSERT_TRUE(copy.load_xml(bag.get_xml()));
    EXPECT_FALSE(copy.lerror());
    ASSERT_EQ(copy.propertycount(), 7);
    EXPECT_EQ(copy.getindexproperty("old"), 0);
    EXPECT_EQ(copy.get_property("text"), PropertyValue(std::string("a & b < c")));
    EXPECT_EQ(copy.get_property("num"), PropertyValue(amount("-1234567.9")));
    EXPECT_EQ(copy.get_property("wide"), PropertyValue(amount("123456789012.34")));
    EXPECT_EQ(copy.get_property("date"), PropertyValue(pelt::text::Date{2024, 2, 29}));
    EXPECT_EQ(copy.get_property("nodate"), PropertyValue(pelt::text::Date{}));
    EXPECT_EQ(copy.get_property("time"), PropertyValue(XmlDateTime{{2023, 1, 2}, 7, 8, 9}));
    EXPECT_EQ(copy.get_property("yes"), PropertyValue(true));
    EXPECT_EQ(copy.get_propname_by_index(7), "yes");
}

// The root name does not matter and the XML comment makes no entry. For type L the word "yes"
// reads as false, and a number may hold blanks and a decimal comma, so "1 000,5" gives 1000.5.
TEST(XmlObject, ReadsElementsWithoutTypeAsTextAndSkipsUnknownTypes) {
    XmlObject bag;
    ASSERT_TRUE(
        bag.load_xml("<ROOT><a>x</a><b FT=\"Z\">y</b><c FT=\"L\">yes</c><!-- note --><d FT=\"N\">"
                     "1 000,5</d></ROOT>"));
    ASSERT_EQ(bag.propertycount(), 3);
    EXPECT_EQ(bag.get_property("a"), PropertyValue(std::string("x")));
    EXPECT_EQ(bag.getindexproperty("b"), 0);
    EXPECT_EQ(bag.get_property("c"), PropertyValue(false));
    EXPECT_EQ(bag.get_property("d"), PropertyValue(amount("1000.5")));
}

TEST(XmlObject, AFailedLoadReportsItAndKeepsTheEntries) {
    // Malformed XML fails, and so does well-formed XML with an impossible value, such as 31 April
    // or hour 25.
    const char* bad[] = {"<DATA><A FT=\"C\">x</DATA>",
                         "",
                         "no xml",
                         "<DATA><N FT=\"N\">abc</N></DATA>",
                         "<DATA><D FT=\"D\">31/04/2023</D></DATA>",
                         "<DATA><T FT=\"T\">01/01/2023 25:00:00</T></DATA>"};
    for (const char* xml : bad) {
        test::ScopedMessages messages;
        XmlObject bag;
        bag.set_property("keep", std::string("me"));
        EXPECT_FALSE(bag.load_xml(xml)) << xml;
        EXPECT_TRUE(bag.lerror());
        EXPECT_TRUE(bag.cerrormsg().starts_with("EncodeXML failed with: ")) << bag.cerrormsg();
        // Some detail must follow the fixed prefix.
        EXPECT_GT(bag.cerrormsg().size(), std::string_view("EncodeXML failed with: ").size());
        ASSERT_EQ(messages->shown.size(), 1U);
        EXPECT_EQ(messages->shown[0].text, bag.cerrormsg());
        EXPECT_EQ(bag.propertycount(), 1);
        EXPECT_EQ(bag.get_property("keep"), PropertyValue(std::string("me")));

        // A later good load clears the error flag, and an empty root leaves an empty bag.
        EXPECT_TRUE(bag.load_xml("<DATA/>"));
        EXPECT_FALSE(bag.lerror());
        EXPECT_EQ(bag.propertycount(), 0);
    }
}

}  // namespace
}  // namespace pelt::framework::text

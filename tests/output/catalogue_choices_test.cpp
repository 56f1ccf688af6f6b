// The batch print's list: every report once, those that share a title named apart, in number order.
#include <gtest/gtest.h>

#include "output/batch_print.h"

namespace pelt::output {
namespace {

// The one `table` argument fills the first two fields, and a false flag leaves its slot blank, so
// entry("form_dod22", …, true, false, true) is a report with a quarter and a year print but no
// month print.
CatalogueEntry entry(const char* table, const char* title, bool quarter, bool month, bool year) {
    return {
        table, table, title, {quarter ? "vuz_print" : "", month ? "vuz_print" : "", year ? "vuz_print" : ""}};
}

TEST(CatalogueChoices, SharedTitlesAreNamedApartAndTheListIsInNumberOrder) {
    // The input is out of number order on purpose, and it holds two kinds of clash: the three
    // entries titled 22 differ in their periods, while the two titled 24 have the same periods.
    const std::vector<CatalogueEntry> catalogue = {
        entry("dovidka15_n", "Додаток 28", true, true, true),
        entry("dod_21", "Додаток 22", true, true, true),
        entry("form_dod3y", "Додаток 22", false, false, true),
        entry("form_dod22", "Додаток 22", true, false, true),
        entry("dod_groshi_y", "Додаток 3", false, false, true),
        entry("d_7", "Додаток 24", true, true, true),
        entry("dod_23", "Додаток 24", true, true, true),
        entry("form2", "Форма № 2", true, true, true),
        entry("form41", "Форма №4-1", true, true, true),
    };
    std::vector<std::string> titles;
    for (const CatalogueEntry& e : catalogueChoices(catalogue)) titles.push_back(e.title);
    // Numbers compare as numbers, so 3 comes before 22. The periods are enough to tell the 22s
    // apart; the 24s need their table names as well, and unshared titles stay as they were.
    EXPECT_EQ(titles, (std::vector<std::string>{
                          "Додаток 3",
                          "Додаток 22 (квартал, місяць, рік)",
                          "Додаток 22 (квартал, рік)",
                          "Додаток 22 (рік)",
                          "Додаток 24 (квартал, місяць, рік; d_7)",
                          "Додаток 24 (квартал, місяць, рік; dod_23)",
                          "Додаток 28",
                          "Форма № 2",
                          "Форма №4-1",
                      }));
}

}  // namespace
}  // namespace pelt::output

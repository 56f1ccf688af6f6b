#pragma once
// The readable text of a pull rule, as the rule editor generates it: each reference "[" table ";" field
// ";" row "]" shown as the accountant's name of its form, "Графа№" with its column's number and
// "Рядок№" with the row, from the catalogues c1 (forms) and c2 (their columns); the characters between
// references kept, blanks dropped, and " = " between the two sides.
#include <string>
#include <string_view>
#include <vector>

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

struct RuleCatalogue {
    struct Form {
        std::string pkey;
        std::string cname;
        std::string desc;
    };
    struct Column {
        std::string pkey;  // its form's
        std::string col;
        std::string desc;
    };
    std::vector<Form> forms;
    std::vector<Column> columns;

    // The live rows of c1 and c2, in stored order, trimmed.
    static RuleCatalogue read(db::Container& branch);
};

// One reference's text; a form or column the catalogue lacks leaves its part empty.
std::string referenceText(const RuleCatalogue& catalogue, std::string_view reference);

// The text of both sides; a "[" without its "]" drops the rest of its side.
std::string ruleText(const RuleCatalogue& catalogue, std::string_view left, std::string_view right);

}  // namespace pelt::reports::branch

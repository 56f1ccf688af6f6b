#pragma once
// What sets one regional annex apart from another; the rest of the declaration they share.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/annex/annex_declaration.h"
#include "framework/annex/annex_form.h"

namespace pelt::reports::annexes::unused {

struct RegionalForm {
    std::string formName, table, caption, annualCaption;
    std::vector<framework::report::FormColumn> columns;  // after the region's name
    std::vector<std::string> amounts;                    // the totals, the merge and the zeroing
    std::vector<std::string> allKpk = {};                // the all-programme build; empty: `amounts`
    std::string total = "Усього";
    std::string nameField = "cname";
    bool numbered = false;  // nomer beside the name, seeded with the row number
    std::string layout;     // period kind 3; "_" + layout the others
    std::vector<std::string> kpkAliases = {"kpk_n", "ckpk_n"};
    std::vector<framework::annex::Balance> balances = {};
};

framework::annex::AnnexDeclaration regionalDeclaration(const RegionalForm& form, std::int64_t mk);

// "КПК+" of the list annexes: each row of the all-programme report takes, in the all-programme columns,
// the sums of the programmes' rows of the date and type with its `key`, whatever their other kinds; a
// crossed cell stays. Nothing on an empty report.
void allProgrammesBy(framework::annex::AnnexForm& form, const std::string& key);

// A list of reasons numbered by num from 1, with one amount `sum`, merged and carried up by `key`,
// its total written by a hook; the form name is its table's and its layouts'.
framework::annex::AnnexDeclaration reasonListDeclaration(const std::string& formName,
                                                         const std::string& caption,
                                                         const std::vector<std::string>& reasons,
                                                         std::vector<std::string> key);

}  // namespace pelt::reports::annexes::unused

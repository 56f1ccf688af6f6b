/*
 * Builds the two fixed statement declarations as function-local statics, so forms can keep
 * references to them, and decides from a book formula's text whether its row is computed.
 */
#include "reports/self_supporting/statement_decl.h"

namespace pelt::reports::self_supporting {

const StatementDecl& form2() {
    // Each loss code is its profit code plus 5. For a pair such as 50 and 55 holding the same
    // value, at most one row shows a non-zero amount.
    static const StatementDecl decl{.formName = "2_f",
                                    .table = "f_2",
                                    .book = "f_2_spr",
                                    .typeBook = "f_2_tp",
                                    .caption = "Форма №2 - ЗВІТ ПРО ФІНАНСОВІ РЕЗУЛЬТАТИ",
                                    .computed = ComputedLines::StartingWithS,
                                    .profitRows = {50, 100, 170, 190, 200, 220},
                                    .lossRows = {55, 105, 175, 195, 205, 225},
                                    .imports = true};
    return decl;
}

const StatementDecl& form2m() {
    static const StatementDecl decl{.formName = "m_2",
                                    .table = "m_2",
                                    .book = "m_2_spr",
                                    .caption = "Форма №2-м - ЗВІТ ПРО ФІНАНСОВІ РЕЗУЛЬТАТИ"};
    return decl;
}

bool isComputed(const StatementDecl& decl, std::string_view formula) {
    const auto first = formula.find_first_not_of(' ');
    // A blank formula is not computed under either rule. Leading spaces are skipped, so "  s10"
    // still counts as starting with s.
    if (first == std::string_view::npos) return false;
    if (decl.computed == ComputedLines::AnyFormula) return true;
    return formula[first] == 's' || formula[first] == 'S';
}

}  // namespace pelt::reports::self_supporting

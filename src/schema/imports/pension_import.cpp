// The pension report books: the row types and coefficients replaced, the rows merged by row number.
#include <algorithm>
#include <cctype>

#include "platform/db/db_error.h"
#include "platform/text/ini_file.h"
#include "schema/imports/import_steps.h"
#include "schema/imports/member_steps.h"

namespace pelt::schema::imports {

namespace {

// Matches the word anywhere in the name and in any letter case, so "formula1" counts. The unsigned
// char parameter matters because toupper is undefined for negative values.
bool isFormula(const std::string& field) {
    std::string upper = field;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    return upper.find("FORMULA") != std::string::npos;
}

// Pension imports run unless impPen says "3"; a missing key is written as "1".
bool pensionImportsOn(const ImportContext& ctx) {
    const auto value = text::ReadFileIni(ctx.lcfileini, "savedod", "impPen");
    if (!value) {
        text::WriteFileIni(ctx.lcfileini, "savedod", "impPen", "1");
        return true;
    }
    return *value != "3";
}

}  // namespace

bool do_make_pen(const ImportContext& ctx, bool replaceFormulas) {
    const auto* member = findMember("do_make_pen");
    // The question comes first, so a refusal leaves the ini file unread and unwritten.
    if (!confirmDanger(ctx) || !pensionImportsOn(ctx)) {
        return false;
    }
    auto pairs = prepareFolder(ctx, member->title, targetFolder(member->place, ctx),
                               templateFolder(member->place, ctx), member->tables);
    if (!pairs) {
        return false;
    }
    std::vector<CopyPair> replaced;
    // Pairs are picked by position, so the order of the member's tables matters: the first and
    // third are replaced, the second is merged below.
    replaced.push_back(std::move((*pairs)[0]));
    replaced.push_back(std::move((*pairs)[2]));
    if (!copyAll(replaced)) {
        return false;
    }
    try {
        // Rows meet by "nstr". The keep test is asked only for rows being overwritten, so an
        // appended row takes the template's formulas even when `replaceFormulas` is false.
        mergeRows((*pairs)[1].target.table(), (*pairs)[1].source.table(), {"nstr"},
                  [&](const std::string& field) { return !replaceFormulas && isFormula(field); });
    } catch (const db::DbError& error) {
        showCopyFailure("pen_spr", error.what());
        return false;
    }
    reportSuccess(ctx);
    return true;
}

bool do_make_pen_item(const MemberDecl&, const ImportContext& ctx) { return do_make_pen(ctx, true); }

bool make_all_zar(const MemberDecl&, const ImportContext& ctx) {
    // The result is stored first so that the pension books are still attempted when this import
    // fails; joining both calls with && in this order would skip them.
    const bool nds = runMember("do_make_nds", ctx);
    return do_make_pen(ctx, false) && nds;
}

}  // namespace pelt::schema::imports

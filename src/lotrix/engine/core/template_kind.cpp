/*
 * One table holds what is tied to each kind, and the lookups read it by row; Other has no row and
 * gets each function's fallback. The path is matched against the same table, whose row order
 * therefore matters.
 */
#include "lotrix/engine/core/template_kind.h"

#include <array>
#include <string>

namespace lotrix {
namespace {

struct KindRule {
    std::string_view extension;
    TemplateKind kind;
    std::string_view outputExtension;
    std::string_view testName;
    std::string_view signature;
    std::string_view prologueEnd;
};

constexpr std::array<KindRule, 4> kRules{{
    {".SAB", TemplateKind::Rtf, ".rtf", "test_rep.rtf", "{\\rt", "\\version"},
    {".TXS", TemplateKind::Text, ".TXT", "test_rep.txt", "", ""},
    {".TXH", TemplateKind::Html, ".html", "test_rep.html", "", ""},
    {".SBX", TemplateKind::SpreadsheetXml, ".xml", "test_rep.xml", "<?xm", "x:FullRows"},
}};

const KindRule* ruleOf(TemplateKind kind) {
    for (const KindRule& rule : kRules)
        if (rule.kind == kind) return &rule;
    return nullptr;
}

}  // namespace

bool containsAfterFirst(std::string_view upper, std::string_view needle) {
    // Looks at the first occurrence alone: ".SAB/X.SAB" finds ".SAB" at 0 and is refused, though
    // it appears again later.
    const auto at = upper.find(needle);
    return at != std::string_view::npos && at > 0;
}

TemplateKind templateKindOf(std::string_view path) {
    std::string upper(path);
    // Only ASCII letters change, whatever the locale; other bytes stay as they are.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    TemplateKind kind = TemplateKind::Other;
    // There is no early exit: "a.sab.txs" matches the first row, then the second, and ends as
    // Text.
    for (const KindRule& rule : kRules)
        if (containsAfterFirst(upper, rule.extension)) kind = rule.kind;
    return kind;
}

std::string outputFileName(TemplateKind kind, std::string_view baseName) {
    const KindRule* rule = ruleOf(kind);
    if (rule == nullptr) return "Noname.rtf";
    return std::string(baseName) + std::string(rule->outputExtension);
}

std::string testFileName(TemplateKind kind) {
    const KindRule* rule = ruleOf(kind);
    return std::string(rule != nullptr ? rule->testName : "test_rep.rtf");
}

std::string_view signatureOf(TemplateKind kind) {
    const KindRule* rule = ruleOf(kind);
    // Other gets an empty view, and any template starts with that, so the signature check in
    // ParseTemplate passes.
    return rule != nullptr ? rule->signature : std::string_view();
}

std::string_view prologueEndOf(TemplateKind kind) {
    const KindRule* rule = ruleOf(kind);
    return rule != nullptr ? rule->prologueEnd : std::string_view();
}

}  // namespace lotrix

/*
 * Checks the block order of every group before any names are compared, and throws at the first
 * mismatch. The report writer takes the middle block as the detail and pairs headers with footers
 * by index, which holds only for groups that pass here.
 */
#include <algorithm>

#include "lotrix/engine/core/report_error.h"
#include "lotrix/engine/core/template_parse_steps.h"

namespace lotrix {
namespace {

long countOf(const TemplateGroup& group, BlockKind kind) {
    return std::count_if(group.blocks.begin(), group.blocks.end(),
                         [kind](const TemplateBlock& block) { return block.kind == kind; });
}

// Header, break headers, the detail, break footers, footer: the order the generation relies on.
bool hasBlockShape(const TemplateGroup& group) {
    const auto& blocks = group.blocks;
    // Only an odd count has a middle block. This also rules out an empty list, for which size() -
    // 1 would wrap around.
    if (blocks.size() % 2 == 0) return false;
    const std::size_t n = group.detailIndex();
    // Five blocks give n = 2: index 1 must be a break header, 2 the detail, 3 a break footer. The
    // two ends are left out.
    for (std::size_t i = 1; i < blocks.size() - 1; ++i) {
        const BlockKind expected = i < n    ? BlockKind::BreakHeader
                                   : i == n ? BlockKind::Detail
                                            : BlockKind::BreakFooter;
        if (blocks[i].kind != expected) return false;
    }
    return true;
}

void checkKinds(const TemplateGroup& group) {
    const std::string& token = group.header().token;
    const long details = countOf(group, BlockKind::Detail);
    if (countOf(group, BlockKind::GroupHeader) != countOf(group, BlockKind::GroupFooter) ||
        countOf(group, BlockKind::BreakHeader) != countOf(group, BlockKind::BreakFooter) || details > 1)
        throw ReportError("Несоответствие типов элементов в ", token);
    if (details == 0) throw ReportError("Отсутствует блок детализации в ", token);
    // Counts can balance in the wrong order: header, detail, break header, break footer, footer
    // has the detail at 1 instead of 2.
    if (!hasBlockShape(group)) throw ReportError("Несоответствие типов элементов в ", token);
}

bool namesMirror(const TemplateGroup& group) {
    const auto& blocks = group.blocks;
    const std::size_t last = blocks.size() - 1;
    // With five blocks, 0 is compared with 4 and 1 with 3; the detail has no partner.
    for (std::size_t t = 0; t < group.detailIndex(); ++t)
        if (blocks[t].name != blocks[last - t].name) return false;
    return true;
}

}  // namespace

void CheckStructure(const ParsedTemplate& parsed) {
    for (const TemplateGroup& group : parsed.groups) checkKinds(group);
    for (const TemplateGroup& group : parsed.groups)
        if (!namesMirror(group)) throw ReportError("Несоответствие наименований элементов");
}

}  // namespace lotrix

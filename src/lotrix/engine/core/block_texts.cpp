/*
 * Cuts the text of each block out of the template's bytes, using the offsets the parse left in the
 * blocks, and puts what follows the last token into tailText. A second pass then tidies the texts
 * by template kind: RTF loses a paragraph mark, spreadsheet XML is cut to whole rows. The tail is
 * taken from the raw bytes, so the tidying does not touch it.
 */
#include "lotrix/engine/core/report_error.h"
#include "lotrix/engine/core/template_parse_steps.h"
#include "lotrix/engine/sources/value_escaping.h"

namespace lotrix {
namespace {

// The paragraph mark that ends a token's line goes with the byte before it.
void dropFirstParagraph(std::string& text) {
    // The mark is 5 bytes long, so 6 are erased from one before it. A mark at the very start has
    // no byte before it and stays.
    const auto at = text.find("\\par ");
    if (at != std::string::npos && at > 0) text.erase(at - 1, 6);
}

// Cuts a block's text to whole rows, so that the rows holding tokens vanish from the output.
void cutToRows(std::string& text, BlockKind kind) {
    constexpr std::string_view kRow = "<Row";
    const auto first = text.find(kRow);
    const auto last = text.rfind(kRow);
    if (first == std::string::npos) return;
    if (kind == BlockKind::GroupHeader) {
        if (last > 0) text.erase(last - 1);
    } else if (first == 0) {
        return;
    } else if (kind == BlockKind::GroupFooter) {
        text.erase(0, first);
    } else {
        // Keeps the first row up to, but not including, the last. "x<Row>a</Row><Row>b" has rows
        // at 1 and 13, so 12 bytes stay: "<Row>a</Row>". With a single row nothing is left.
        text = text.substr(first, last - first);
    }
}

}  // namespace

void LoadBlockTexts(ParsedTemplate& parsed, std::string_view bytes, TemplateKind kind) {
    const auto length = static_cast<std::int64_t>(bytes.size());
    for (TemplateGroup& group : parsed.groups) {
        for (TemplateBlock& block : group.blocks) {
            // textEnd is inclusive, hence the + 1 below: 10 to 14 is 5 bytes. Zero, or an end
            // before the start, means the block has no text.
            if (block.textEnd == 0 || block.textEnd < block.textStart) continue;
            if (block.textEnd >= length) throw ReportError("Ошибка загрузки строк в ", group.header().token);
            block.text =
                std::string(bytes.substr(static_cast<std::size_t>(block.textStart),
                                         static_cast<std::size_t>(block.textEnd - block.textStart + 1)));
        }
    }
    if (parsed.groups.empty()) {
        parsed.tailText = std::string(bytes);
    } else {
        const TemplateBlock& closing = parsed.groups.back().blocks.back();
        // The token follows the text directly. With textEnd 99 and tokenLength 12 it fills 100 to
        // 111, and the tail starts at 112.
        parsed.tailText =
            std::string(bytes.substr(static_cast<std::size_t>(closing.textEnd + closing.tokenLength + 1)));
    }
    for (TemplateGroup& group : parsed.groups) {
        for (TemplateBlock& block : group.blocks) {
            if (block.tokenLength == 0) continue;
            if (kind == TemplateKind::Rtf) dropFirstParagraph(block.text);
            if (kind == TemplateKind::SpreadsheetXml) {
                // ss:Index pins a row to a fixed position, which would clash once rows are
                // repeated, so the attribute is renamed.
                replaceAll(block.text, "<Row ss:Index", "<Row comment");
                replaceAll(group.leadingText, "<Row ss:Index", "<Row comment");
                cutToRows(block.text, block.kind);
            }
        }
    }
}

}  // namespace lotrix

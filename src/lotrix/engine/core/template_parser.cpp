/*
 * Cuts the template into groups and blocks by its tokens, then has the later steps check the
 * structure, load the texts and make the items. For blocks the scanner records tokens, names and
 * byte offsets, not texts. One depth counter tells group tokens from inner ones, and blocks are
 * appended to the last group in template order. A group's leading text is copied at once, starting
 * where the previous group ended.
 */
#include "lotrix/engine/core/template_parser.h"

#include <optional>

#include "lotrix/engine/core/report_error.h"
#include "lotrix/engine/core/strip_markup.h"
#include "lotrix/engine/core/template_parse_steps.h"
#include "lotrix/engine/core/token_scanner.h"
#include "lotrix/engine/sources/value_escaping.h"

namespace lotrix {
namespace {

// Case-sensitive and matched anywhere, so a break whose name contains either word is taken for the
// detail.
bool namesDetail(std::string_view cleaned) {
    return cleaned.find("Detail") != std::string_view::npos ||
           cleaned.find("Detal") != std::string_view::npos;
}

// Splits the template into groups and blocks by its tokens.
class BlockScanner {
public:
    BlockScanner(std::string_view bytes, TemplateKind kind) : bytes_(bytes), kind_(kind) {}

    ParsedTemplate run() {
        TokenScanner scanner(bytes_, kind_);
        while (const auto token = scanner.NextToken()) take(*token);
        if (depth_ > 0) throw ReportError("Ошибка вложенности внутри групп ");
        return std::move(parsed_);
    }

private:
    void take(const Token& token) {
        const std::string cleaned = StripMarkup(token.bytes, true, kind_);
        // The angles are kept so that "[<" marks an opening and ">]" a closing token; a token with
        // both opens, one with neither is ignored.
        if (cleaned.find("[<") != std::string::npos) {
            open(token, cleaned);
        } else if (cleaned.find(">]") != std::string::npos) {
            close(token, cleaned);
        }
        if (!parsed_.groups.empty() && parsed_.groups.back().blocks.size() > kMaxBlocks)
            throw ReportError("Превышено количество элементов группировок внутри группы ", token.bytes);
    }

    void open(const Token& token, const std::string& cleaned) {
        if (depth_ == 0) {
            openGroup(token);
        } else {
            auto& blocks = parsed_.groups.back().blocks;
            blocks.back().textEnd = static_cast<std::int64_t>(token.start) - 1;
            if (namesDetail(cleaned)) {
                detail_ = blocks.size();
                blocks.push_back(blockAfter(token, BlockKind::Detail, "Detail"));
            } else {
                blocks.push_back(blockAfter(token, BlockKind::BreakHeader, nameOf(token)));
            }
        }
        ++depth_;
    }

    void openGroup(const Token& token) {
        if (parsed_.groups.size() == kMaxGroups)
            throw ReportError("Превышено количество групп ", token.bytes);
        TemplateGroup& group = parsed_.groups.emplace_back();
        group.leadingText = std::string(bytes_.substr(groupEnd_, token.start - groupEnd_));
        // In RTF, charset 0 is ANSI and 204 Russian. The fonts are declared near the document's
        // start, hence only the first leading text is changed.
        if (parsed_.groups.size() == 1) replaceAll(group.leadingText, "fcharset0", "fcharset204");
        // The template's fixed row count and row indexes no longer fit once records add rows, so
        // both attributes are renamed.
        replaceAll(group.leadingText, "ss:ExpandedRowCount", "comment");
        replaceAll(group.leadingText, "<Row ss:Index", "<Row comment");
        group.blocks.push_back(blockAfter(token, BlockKind::GroupHeader, nameOf(token)));
        // An index left from the previous group could match a block of this one in close().
        detail_.reset();
    }

    void close(const Token& token, const std::string& cleaned) {
        // Comes before groups.back(), since a stray closing token may arrive when no group exists.
        if (--depth_ < 0) throw ReportError("Ошибка вложенности внутри группы ", token.bytes);
        auto& blocks = parsed_.groups.back().blocks;
        const auto length = static_cast<std::int64_t>(token.bytes.size());
        const std::int64_t before = static_cast<std::int64_t>(token.start) - 1;
        // depth_ is already lowered, so the token that closes the group makes its footer even when
        // it names Detail.
        if (depth_ > 0 && namesDetail(cleaned)) {
            // Also true when the group has no detail yet, as an empty optional equals no index.
            if (detail_ != blocks.size() - 1)
                throw ReportError("Ошибка закрытия элемента Detail ", token.bytes);
            blocks.back().textEnd = before;
            blocks.back().tokenLength = length;
            return;
        }
        const BlockKind kind = depth_ == 0 ? BlockKind::GroupFooter : BlockKind::BreakFooter;
        TemplateBlock footer{kind, std::string(token.bytes), nameOf(token), {}, 0, before, length};
        if (depth_ == 0 && blocks.size() == 1) {
            // Only the group's own two tokens: its body is written once, after the records.
            TemplateBlock& header = blocks.front();
            // The body passes from the header to the footer, and an empty detail between them
            // gives the three blocks the structure check accepts. `header` refers into `blocks`
            // and must not be used after the push_back.
            footer.textStart = header.textStart;
            header.textStart = header.textEnd = header.tokenLength = 0;
            blocks.push_back({BlockKind::Detail, "[Detail>]", "Detail", {}, 0, 0, 0});
        } else {
            const TemplateBlock& previous = blocks.back();
            // If the previous text ends at 99, its 10-byte token fills 100 to 109 and the footer's
            // text starts at 99 + 10 + 1 = 110.
            footer.textStart = previous.textEnd + previous.tokenLength + 1;
        }
        blocks.push_back(std::move(footer));
        if (depth_ == 0) groupEnd_ = token.end;
    }

    TemplateBlock blockAfter(const Token& token, BlockKind kind, std::string name) const {
        const auto length = static_cast<std::int64_t>(token.bytes.size());
        return {kind,  std::string(token.bytes), std::move(name), {}, static_cast<std::int64_t>(token.end), 0,
                length};
    }

    std::string nameOf(const Token& token) const {
        // The brackets are cut off first, then the angles are dropped: "[<City]" gives "City".
        return StripMarkup(token.bytes.substr(1, token.bytes.size() - 2), false, kind_);
    }

    std::string_view bytes_;
    TemplateKind kind_;
    ParsedTemplate parsed_;
    int depth_ = 0;
    std::optional<std::size_t> detail_;
    std::size_t groupEnd_ = 0;  // just after the previous group's closing token
};

}  // namespace

ParsedTemplate ParseTemplate(std::string_view bytes, TemplateKind kind) {
    const std::string_view signature = signatureOf(kind);
    if (!bytes.starts_with(signature)) throw ReportError("Не соответствие формата файла");
    ParsedTemplate parsed = BlockScanner(bytes, kind).run();
    // The order is fixed: the structure is checked before the offsets are turned into texts, and
    // the items are made from those texts.
    CheckStructure(parsed);
    LoadBlockTexts(parsed, bytes, kind);
    BuildItems(parsed, kind);
    return parsed;
}

}  // namespace lotrix

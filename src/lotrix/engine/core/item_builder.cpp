/*
 * Turns the bracketed fields of a parsed template into the item list of each group. Fields in the
 * first group's leading text become title items, then every block is scanned in order, so items
 * follow the order of the template. Each field is stripped of markup and split into format,
 * aggregate and name. All items pass through add(), which keeps the total within the limit.
 */
#include <functional>

#include "lotrix/engine/core/report_error.h"
#include "lotrix/engine/core/strip_markup.h"
#include "lotrix/engine/core/template_parse_steps.h"
#include "lotrix/engine/sources/ansi_text.h"

namespace lotrix {
namespace {

std::string upper(std::string text) {
    upperAnsi(text);
    return text;
}

// Calls `take` with every "[" ... "]" of the text, brackets included.
void forEachBracketed(std::string_view text, const std::function<void(std::string_view)>& take) {
    // The search resumes after each closing bracket, and an opening one without a partner ends it:
    // "x[A]y[B" gives only "[A]".
    for (std::size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at)) {
        const auto close = text.find(']', at);
        if (close == std::string_view::npos) return;
        take(text.substr(at, close + 1 - at));
        at = close + 1;
    }
}

std::string innerText(std::string_view markup, TemplateKind kind) {
    // The caller's markup always has both brackets, so size() - 2 cannot go below zero.
    return StripMarkup(markup.substr(1, markup.size() - 2), true, kind);
}

// "[name]", "[format:name]", "[SUM:name]", "[format:SUM:name]" and the CNT and CNTR forms: the
// formatting code runs from "%" to the next ":" and comes before the aggregate word.
void readItemText(TemplateItem& item, const std::string& text) {
    // "%8.2f:SUM:total" has its first colon at 5, which gives the format "%8.2f"; the next colon,
    // at 9, leaves the name "total" and the kind Sum. "SUM:total" has no "%", so its only colon
    // ends the aggregate word.
    item.name = text;
    if (text.find(':', 1) == std::string::npos) return;
    const std::size_t firstColon = text.find(':');
    item.name = text.substr(firstColon + 1);
    std::size_t aggregateColon = firstColon;
    const auto percent = text.find('%');
    if (percent != std::string::npos) {
        const auto formatEnd = text.find(':', percent);
        if (formatEnd != std::string::npos) {
            item.format = text.substr(percent, formatEnd - percent);
            aggregateColon = text.find(':', formatEnd + 1);
        }
    }
    // A format with no further colon, as in "%8.2f:total", names a plain field; the name set above
    // stands.
    if (aggregateColon == std::string::npos) return;
    item.name = text.substr(aggregateColon + 1);
    const std::string whole = upper(text);
    constexpr std::pair<std::string_view, ItemKind> kAggregates[] = {
        {"SUM:", ItemKind::Sum}, {"CNT:", ItemKind::Count}, {"CNTR:", ItemKind::Counter}};
    // The colon is part of each word, so "CNTR:" does not match "CNT:".
    for (const auto& [word, kind] : kAggregates)
        if (whole.find(word) != std::string::npos) item.kind = kind;
}

class ItemBuilder {
public:
    ItemBuilder(ParsedTemplate& parsed, TemplateKind kind) : parsed_(parsed), kind_(kind) {}

    void run() {
        if (parsed_.groups.empty()) return;
        // Title fields are not split: the whole inner text is the name, even with a colon in it.
        // They go to the first group, ahead of its block items.
        forEachBracketed(parsed_.groups.front().leadingText, [this](std::string_view markup) {
            TemplateItem item;
            item.blockName = "Title";
            item.markup = std::string(markup);
            item.name = upper(innerText(markup, kind_));
            add(parsed_.groups.front(), std::move(item), markup);
        });
        for (TemplateGroup& group : parsed_.groups) {
            for (std::size_t index = 0; index < group.blocks.size(); ++index) buildBlock(group, index);
        }
    }

private:
    void buildBlock(TemplateGroup& group, std::size_t index) {
        const TemplateBlock& block = group.blocks[index];
        TemplateItem prototype;
        prototype.blockKind = block.kind;
        prototype.blockName = block.name;
        prototype.blockIndex = static_cast<std::int32_t>(index);
        // The key has no bracketed field of its own. It is named after the block and added before
        // the block's fields, starting from kNoValue.
        if (block.kind == BlockKind::BreakFooter) {
            TemplateItem key = prototype;
            key.kind = ItemKind::BreakKey;
            key.name = upper(block.name);
            key.lastValue = std::string(kNoValue);
            add(group, std::move(key), block.token);
        }
        forEachBracketed(block.text, [&](std::string_view markup) {
            TemplateItem item = prototype;
            item.markup = std::string(markup);
            readItemText(item, innerText(markup, kind_));
            // Only the name is put in upper case; the format keeps its letters, where case can
            // matter.
            item.name = upper(std::move(item.name));
            if (item.kind == ItemKind::Count) item.lastValue = std::string(kNoValue);
            add(group, std::move(item), markup);
        });
    }

    void add(TemplateGroup& group, TemplateItem item, std::string_view markup) {
        // The count runs over all groups together. Exactly kMaxItems items are accepted, and the
        // next one throws with its markup in the error.
        if (++total_ > kMaxItems) throw ReportError("Превышено количество полей шаблона ", markup);
        group.items.push_back(std::move(item));
    }

    ParsedTemplate& parsed_;
    TemplateKind kind_;
    std::size_t total_ = 0;
};

}  // namespace

void BuildItems(ParsedTemplate& parsed, TemplateKind kind) { ItemBuilder(parsed, kind).run(); }

}  // namespace lotrix

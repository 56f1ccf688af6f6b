#include "lotrix/engine/core/item_values.h"

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "lotrix/engine/core/utf8_value.h"
#include "lotrix/engine/format/format_value.h"
#include "lotrix/engine/sources/data_source.h"
#include "lotrix/engine/sources/leading_number.h"

namespace lotrix {
namespace {

// The format an item asks its source with; nullptr for an item that reads nothing.
const ItemFormat* askedFormat(const TemplateItem& item) {
    switch (item.kind) {
        case ItemKind::Plain:
            return &item.format;
        case ItemKind::Sum:
            return &item.sumReading;
        case ItemKind::Count:
            return &item.countReading;
        default:
            return nullptr;
    }
}

std::string& readingOf(TemplateItem& item) {
    return item.kind == ItemKind::Plain ? item.output : item.reading;
}

void computeItem(DataSource& source, TemplateGroup& group, TemplateItem& item) {
    if (const ItemFormat* asked = askedFormat(item)) {
        TemplateItem* shared = item.sharesReadingOf >= 0
                                   ? &group.items[static_cast<std::size_t>(item.sharesReadingOf)]
                                   : nullptr;
        if (item.kind == ItemKind::Sum) {
            item.number = shared ? shared->number
                                 : source.GetSumReading(item.sourceKey, item.name, *asked, item.reading);
        } else {
            std::string& reading = readingOf(item);
            if (shared)
                reading = readingOf(*shared);
            else
                source.GetResolvedValue(item.sourceKey, item.name, reading, *asked);
        }
    }
    switch (item.kind) {
        case ItemKind::Sum:
            item.sum += item.number;
            item.outputPending = true;
            break;
        case ItemKind::Count:
            if (item.reading != item.lastValue) {
                ++item.count;
                item.lastValue = item.reading;
                item.outputPending = true;
            }
            break;
        case ItemKind::Counter:
            ++item.counter;
            item.outputPending = true;
            break;
        case ItemKind::Plain:
        case ItemKind::BreakKey:
            break;
    }
}

// The output of a sum, count or counter from the value it had when it last changed.
void formatAggregate(TemplateItem& item) {
    if (!std::exchange(item.outputPending, false)) return;
    if (item.kind == ItemKind::Sum) FormatValue('F', item.sum, item.format, item.output);
    if (item.kind == ItemKind::Count) FormatValue('N', item.count, item.format, item.output);
    if (item.kind == ItemKind::Counter) FormatValue('N', item.counter, item.format, item.output);
}

TemplateItem* breakKeyOf(TemplateGroup& group, std::size_t footerIndex) {
    for (TemplateItem& item : group.items)
        if (item.kind == ItemKind::BreakKey && item.blockIndex == static_cast<std::int32_t>(footerIndex))
            return &item;
    return nullptr;
}

// Cuts `text` where the markup of `items` stands: at each place the longest markup found there, the
// first of equal ones; a value put in is never searched for markup again.
std::vector<TextPiece> cutText(std::string_view text, const std::vector<TemplateItem>& items,
                               int blockIndex) {
    std::vector<std::int32_t> candidates;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TemplateItem& item = items[i];
        if (item.blockIndex == blockIndex && item.kind != ItemKind::BreakKey && !item.markup.empty())
            candidates.push_back(static_cast<std::int32_t>(i));
    }
    std::vector<TextPiece> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        std::int32_t found = -1;
        for (const std::int32_t i : candidates) {
            const std::string& markup = items[static_cast<std::size_t>(i)].markup;
            if (text.substr(at).starts_with(markup) &&
                (found < 0 || markup.size() > items[static_cast<std::size_t>(found)].markup.size()))
                found = i;
        }
        if (found >= 0) {
            const std::size_t length = items[static_cast<std::size_t>(found)].markup.size();
            pieces.push_back({at, length, found});
            at += length;
        } else if (!pieces.empty() && pieces.back().item < 0) {
            ++pieces.back().length;
            ++at;
        } else {
            pieces.push_back({at++, 1, -1});
        }
    }
    return pieces;
}

}  // namespace

void PrepareItems(DataSource& source, TemplateGroup& group) {
    std::map<std::tuple<std::string_view, std::string_view, bool>, std::int32_t> first;
    for (std::size_t i = 0; i < group.items.size(); ++i) {
        TemplateItem& item = group.items[i];
        item.sourceKey = source.ResolveName(item.name);
        const ItemFormat* asked = askedFormat(item);
        if (!asked) continue;
        const auto [known, added] = first.try_emplace({item.name, asked->text(), item.kind == ItemKind::Sum},
                                                      static_cast<std::int32_t>(i));
        item.sharesReadingOf = added ? -1 : known->second;
    }
    group.leadingPieces = cutText(group.leadingText, group.items, -1);
    group.blockPieces.clear();
    for (std::size_t index = 0; index < group.blocks.size(); ++index)
        group.blockPieces.push_back(cutText(group.blocks[index].text, group.items, static_cast<int>(index)));
}

void ComputeItems(DataSource& source, TemplateGroup& group) {
    for (TemplateItem& item : group.items) computeItem(source, group, item);
}

void ResetAggregates(TemplateGroup& group, std::size_t blockIndex) {
    const auto detail = static_cast<std::int32_t>(group.detailIndex());
    const auto index = static_cast<std::int32_t>(blockIndex);
    for (TemplateItem& item : group.items) {
        const bool inBlock = index == 0 || item.blockIndex == index;
        if (!inBlock && !(item.kind == ItemKind::Counter && item.blockIndex == detail)) continue;
        // The output keeps the text of the value before the reset.
        formatAggregate(item);
        if (item.kind == ItemKind::Counter) item.counter = 0;
        if (!inBlock) continue;
        if (item.kind == ItemKind::Sum) item.sum = 0.0;
        if (item.kind == ItemKind::Count) {
            item.count = 0;
            item.lastValue = std::string(kNoValue);
        }
    }
}

int FindBreak(DataSource& source, TemplateGroup& group) {
    const std::size_t detail = group.detailIndex();
    for (std::size_t footer = group.blocks.size() - 2; footer > detail; --footer) {
        TemplateItem* key = breakKeyOf(group, footer);
        // A break key's format is empty; its reading is the scratch for the new value.
        source.GetResolvedValue(key->sourceKey, key->name, key->reading, key->format);
        if (key->reading == key->lastValue) continue;
        const bool first = key->lastValue == kNoValue;
        std::swap(key->lastValue, key->reading);
        if (!first) return static_cast<int>(footer);
    }
    return -1;
}

void RefreshBreakKeys(DataSource& source, TemplateGroup& group, std::size_t footerIndex) {
    TemplateItem* key = breakKeyOf(group, footerIndex);
    source.GetResolvedValue(key->sourceKey, key->name, key->lastValue, key->format);
}

void SubstituteItems(std::string_view text, const std::vector<TextPiece>& pieces, TemplateGroup& group,
                     TemplateKind kind, std::string& out) {
    for (const TextPiece& piece : pieces) {
        if (piece.item < 0) {
            out.append(text.substr(piece.start, piece.length));
            continue;
        }
        TemplateItem& item = group.items[static_cast<std::size_t>(piece.item)];
        formatAggregate(item);
        if (kind == TemplateKind::SpreadsheetXml)
            out += ToUtf8(item.output);
        else
            out += item.output;
    }
}

}  // namespace lotrix

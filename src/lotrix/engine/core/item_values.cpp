#include "lotrix/engine/core/item_values.h"

#include <map>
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
        std::string& reading = readingOf(item);
        if (item.sharesReadingOf >= 0)
            reading = readingOf(group.items[static_cast<std::size_t>(item.sharesReadingOf)]);
        else
            source.GetValue(item.name, reading, *asked);
    }
    switch (item.kind) {
        case ItemKind::Sum:
            item.sum += leadingDouble(item.reading);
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
    if (item.kind == ItemKind::Sum) item.output = FormatValue('F', item.sum, item.format);
    if (item.kind == ItemKind::Count) item.output = FormatValue('N', item.count, item.format);
    if (item.kind == ItemKind::Counter) item.output = FormatValue('N', item.counter, item.format);
}

TemplateItem* breakKeyOf(TemplateGroup& group, std::size_t footerIndex) {
    for (TemplateItem& item : group.items)
        if (item.kind == ItemKind::BreakKey && item.blockIndex == static_cast<std::int32_t>(footerIndex))
            return &item;
    return nullptr;
}

}  // namespace

void ShareReadings(TemplateGroup& group) {
    std::map<std::pair<std::string_view, std::string_view>, std::int32_t> first;
    for (std::size_t i = 0; i < group.items.size(); ++i) {
        TemplateItem& item = group.items[i];
        const ItemFormat* asked = askedFormat(item);
        if (!asked) continue;
        const auto [known, added] =
            first.try_emplace({item.name, asked->text()}, static_cast<std::int32_t>(i));
        item.sharesReadingOf = added ? -1 : known->second;
    }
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
    std::string value;
    const std::size_t detail = group.detailIndex();
    for (std::size_t footer = group.blocks.size() - 2; footer > detail; --footer) {
        TemplateItem* key = breakKeyOf(group, footer);
        source.GetValue(key->name, value, "");
        if (value == key->lastValue) continue;
        const bool first = key->lastValue == kNoValue;
        key->lastValue = value;
        if (!first) return static_cast<int>(footer);
    }
    return -1;
}

void RefreshBreakKeys(DataSource& source, TemplateGroup& group, std::size_t footerIndex) {
    TemplateItem* key = breakKeyOf(group, footerIndex);
    source.GetValue(key->name, key->lastValue, "");
}

std::string SubstituteItems(std::string_view text, TemplateGroup& group, int blockIndex, TemplateKind kind) {
    std::vector<const TemplateItem*> items;
    for (TemplateItem& item : group.items) {
        if (item.blockIndex != blockIndex || item.kind == ItemKind::BreakKey || item.markup.empty()) continue;
        formatAggregate(item);
        items.push_back(&item);
    }
    // One pass over the block's text: a value put in is never searched for markup again, so a value
    // holding another item's markup stays as it is.
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const TemplateItem* found = nullptr;
        for (const TemplateItem* item : items)
            if (text.substr(at).starts_with(item->markup) &&
                (!found || item->markup.size() > found->markup.size()))
                found = item;
        if (!found) {
            result += text[at++];
            continue;
        }
        result += kind == TemplateKind::SpreadsheetXml ? ToUtf8(found->output) : found->output;
        at += found->markup.size();
    }
    return result;
}

}  // namespace lotrix

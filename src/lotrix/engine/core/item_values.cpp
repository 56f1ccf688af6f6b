#include "lotrix/engine/core/item_values.h"

#include <vector>

#include "lotrix/engine/core/utf8_value.h"
#include "lotrix/engine/format/format_value.h"
#include "lotrix/engine/sources/data_source.h"
#include "lotrix/engine/sources/leading_number.h"

namespace lotrix {
namespace {

void computeItem(DataSource& source, TemplateItem& item, std::string& value) {
    switch (item.kind) {
        case ItemKind::Plain:
            source.GetValue(item.name, item.output, item.format);
            break;
        case ItemKind::Sum:
            source.GetValue(item.name, value, "%FS");
            item.sum += leadingDouble(value);
            item.output = FormatValue('F', item.sum, item.format);
            break;
        case ItemKind::Count:
            source.GetValue(item.name, value, "");
            if (value != item.lastValue) {
                ++item.count;
                item.lastValue = value;
                item.output = FormatValue('N', item.count, item.format);
            }
            break;
        case ItemKind::Counter:
            ++item.counter;
            item.output = FormatValue('N', item.counter, item.format);
            break;
        case ItemKind::BreakKey:
            break;
    }
}

TemplateItem* breakKeyOf(TemplateGroup& group, std::size_t footerIndex) {
    for (TemplateItem& item : group.items)
        if (item.kind == ItemKind::BreakKey && item.blockIndex == static_cast<std::int32_t>(footerIndex))
            return &item;
    return nullptr;
}

}  // namespace

void ComputeItems(DataSource& source, TemplateGroup& group) {
    std::string value;
    for (TemplateItem& item : group.items) computeItem(source, item, value);
}

void ResetAggregates(TemplateGroup& group, std::size_t blockIndex) {
    const auto detail = static_cast<std::int32_t>(group.detailIndex());
    const auto index = static_cast<std::int32_t>(blockIndex);
    for (TemplateItem& item : group.items) {
        if (item.kind == ItemKind::Counter && item.blockIndex == detail) item.counter = 0;
        if (index != 0 && item.blockIndex != index) continue;
        if (item.kind == ItemKind::Sum) item.sum = 0.0;
        if (item.kind == ItemKind::Counter) item.counter = 0;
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

std::string SubstituteItems(std::string_view text, const TemplateGroup& group, int blockIndex,
                            TemplateKind kind) {
    std::vector<const TemplateItem*> items;
    for (const TemplateItem& item : group.items)
        if (item.blockIndex == blockIndex && item.kind != ItemKind::BreakKey && !item.markup.empty())
            items.push_back(&item);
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

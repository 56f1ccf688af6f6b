#include "lotrix/engine/core/item_values.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "lotrix/engine/core/utf8_value.h"
#include "lotrix/engine/format/decimal_text.h"
#include "lotrix/engine/format/format_value.h"
#include "lotrix/engine/sources/bound_reading.h"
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

void computeItem(const RecordStep& step) {
    TemplateItem& item = *step.item;
    switch (item.kind) {
        case ItemKind::Sum:
            item.number = step.shared ? step.shared->number : step.reading->sumReading(item.reading);
            item.sum += item.number;
            item.outputPending = true;
            break;
        case ItemKind::Count:
            if (step.shared)
                item.reading = readingOf(*step.shared);
            else
                step.reading->value(item.reading);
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
            if (step.shared)
                item.output = readingOf(*step.shared);
            else if (!step.reading->unchanged())
                step.reading->value(item.output);
            break;
        case ItemKind::BreakKey:
            break;
    }
}

BoundReading& breakReading(GroupPlan& plan, const TemplateGroup& group, const TemplateItem& key) {
    return *plan.readings[static_cast<std::size_t>(&key - group.items.data())];
}

// Appends the digits of a count or counter; counts and counters only grow from 0.
void appendWhole(std::int32_t whole, std::string& out) {
    char digits[16];
    char* const end = digits + sizeof digits;
    out.append(digitsBefore(end, static_cast<std::uint32_t>(whole)), end);
}

std::int32_t wholeOf(const TemplateItem& item) {
    return item.kind == ItemKind::Count ? item.count : item.counter;
}

// The output of a sum, count or counter from the value it had when it last changed.
void formatAggregate(TemplateItem& item) {
    if (!std::exchange(item.outputPending, false)) return;
    if (item.kind == ItemKind::Sum) {
        FormatValue('F', item.sum, item.format, item.output);
    } else if (item.format.empty()) {
        item.output.clear();
        appendWhole(wholeOf(item), item.output);
    } else {
        FormatValue('N', wholeOf(item), item.format, item.output);
    }
}

// What formatAggregate would put in the output of a count or counter without a format, appended to `out`
// without it; false for other items and outputs that are up to date.
bool appendPendingWhole(const TemplateItem& item, std::string& out) {
    if (!item.outputPending || !item.format.empty()) return false;
    if (item.kind != ItemKind::Count && item.kind != ItemKind::Counter) return false;
    appendWhole(wholeOf(item), out);
    return true;
}

// Whether the item's value must be read at every record: aggregates, and the items of footers, which show
// the record before the one that closes them. The others are written only right after their record is
// reached, and read when they are written.
bool readsEveryRecord(const TemplateItem& item, std::size_t detail) {
    return item.kind != ItemKind::Plain || item.blockIndex > static_cast<std::int32_t>(detail);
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

// What the pieces of `text` put in: an item read at every record its text (a plain item its reading's),
// one read when written its own reading or the text of the item it takes it from.
std::vector<PieceStep> stepsOf(std::string_view text, const std::vector<TextPiece>& pieces, GroupPlan& plan,
                               TemplateGroup& group) {
    const std::size_t detail = group.detailIndex();
    std::vector<PieceStep> steps;
    for (const TextPiece& piece : pieces) {
        PieceStep& step = steps.emplace_back();
        if (piece.item < 0) {
            step.literal = text.substr(piece.start, piece.length);
            continue;
        }
        const auto index = static_cast<std::size_t>(piece.item);
        step.item = &group.items[index];
        step.text = &step.item->output;
        if (readsEveryRecord(*step.item, detail)) continue;
        const std::int32_t from = plan.takesFrom[index];
        const std::size_t reader = from >= 0 ? static_cast<std::size_t>(from) : index;
        if (reader != index && readsEveryRecord(group.items[reader], detail))
            step.text = &readingOf(group.items[reader]);
        else
            step.reading = plan.readings[reader].get();
    }
    return steps;
}

}  // namespace

GroupPlan::GroupPlan() = default;
GroupPlan::~GroupPlan() = default;
GroupPlan::GroupPlan(GroupPlan&&) noexcept = default;
GroupPlan& GroupPlan::operator=(GroupPlan&&) noexcept = default;

GroupPlan PrepareItems(DataSource& source, TemplateGroup& group) {
    GroupPlan plan;
    const std::size_t detail = group.detailIndex();
    plan.readings.resize(group.items.size());
    plan.takesFrom.assign(group.items.size(), -1);
    plan.breakKeys.assign(group.blocks.size(), nullptr);
    // The items that ask the source the same, in their order.
    std::map<std::tuple<std::string_view, std::string_view, bool>, std::vector<std::size_t>> alike;
    for (std::size_t i = 0; i < group.items.size(); ++i) {
        TemplateItem& item = group.items[i];
        item.sourceKey = source.ResolveName(item.name);
        item.sharesReadingOf = -1;
        if (item.kind == ItemKind::BreakKey) {
            // A break key's format is empty; its reading is the scratch for the new value.
            plan.readings[i] = source.Bind(item.sourceKey, item.name, item.format);
            plan.readings[i]->watchChanges();
            const auto block = static_cast<std::size_t>(item.blockIndex);
            if (block < plan.breakKeys.size() && !plan.breakKeys[block]) plan.breakKeys[block] = &item;
            continue;
        }
        if (const ItemFormat* asked = askedFormat(item))
            alike[{item.name, asked->text(), item.kind == ItemKind::Sum}].push_back(i);
    }
    for (const auto& [asked, members] : alike) {
        // The first member read at every record reads for all; without one, the first reads when written.
        const auto reader = std::find_if(members.begin(), members.end(), [&](std::size_t i) {
            return readsEveryRecord(group.items[i], detail);
        });
        const std::size_t owner = reader == members.end() ? members.front() : *reader;
        const TemplateItem& first = group.items[owner];
        plan.readings[owner] = source.Bind(first.sourceKey, first.name, *askedFormat(first));
        // A plain item read at every record is read again only when its bytes change.
        if (first.kind == ItemKind::Plain && readsEveryRecord(first, detail))
            plan.readings[owner]->watchChanges();
        for (const std::size_t i : members) {
            if (i == owner) continue;
            if (readsEveryRecord(group.items[i], detail))
                group.items[i].sharesReadingOf = static_cast<std::int32_t>(owner);
            else
                plan.takesFrom[i] = static_cast<std::int32_t>(owner);
        }
    }
    for (std::size_t i = 0; i < group.items.size(); ++i) {
        TemplateItem& item = group.items[i];
        if (item.kind == ItemKind::BreakKey || !readsEveryRecord(item, detail)) continue;
        TemplateItem* shared = item.sharesReadingOf >= 0
                                   ? &group.items[static_cast<std::size_t>(item.sharesReadingOf)]
                                   : nullptr;
        plan.everyRecord.push_back({&item, plan.readings[i].get(), shared});
    }
    group.leadingPieces = cutText(group.leadingText, group.items, -1);
    plan.leadingSteps = stepsOf(group.leadingText, group.leadingPieces, plan, group);
    group.blockPieces.clear();
    for (std::size_t index = 0; index < group.blocks.size(); ++index) {
        group.blockPieces.push_back(cutText(group.blocks[index].text, group.items, static_cast<int>(index)));
        plan.blockSteps.push_back(stepsOf(group.blocks[index].text, group.blockPieces.back(), plan, group));
    }
    return plan;
}

void ComputeItems(GroupPlan& plan) {
    for (const RecordStep& step : plan.everyRecord) computeItem(step);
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

int FindBreak(GroupPlan& plan, TemplateGroup& group) {
    const std::size_t detail = group.detailIndex();
    for (std::size_t footer = group.blocks.size() - 2; footer > detail; --footer) {
        TemplateItem* key = plan.breakKeys[footer];
        BoundReading& reading = breakReading(plan, group, *key);
        // The last value read is the key's.
        if (reading.unchanged()) continue;
        reading.value(key->reading);
        if (key->reading == key->lastValue) continue;
        const bool first = key->lastValue == kNoValue;
        std::swap(key->lastValue, key->reading);
        if (!first) return static_cast<int>(footer);
    }
    return -1;
}

void RefreshBreakKeys(GroupPlan& plan, TemplateGroup& group, std::size_t footerIndex) {
    TemplateItem* key = plan.breakKeys[footerIndex];
    breakReading(plan, group, *key).value(key->lastValue);
}

void SubstituteItems(const std::vector<PieceStep>& steps, TemplateKind kind, std::string& out) {
    for (const PieceStep& step : steps) {
        if (step.item == nullptr) {
            out += step.literal;
            continue;
        }
        if (step.item->kind != ItemKind::Plain) {
            // A counter is most often written once per record: its digits go straight to the document.
            if (kind != TemplateKind::SpreadsheetXml && appendPendingWhole(*step.item, out)) continue;
            formatAggregate(*step.item);
        }
        if (kind == TemplateKind::SpreadsheetXml) {
            if (step.reading) step.reading->value(step.item->output);
            out += ToUtf8(step.reading ? step.item->output : *step.text);
        } else if (step.reading) {
            step.reading->appendValue(out);
        } else {
            out += *step.text;
        }
    }
}

}  // namespace lotrix

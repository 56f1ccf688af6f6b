#pragma once
// A parsed template: per group a leading text, its blocks and its items, and the text after the last
// group. Texts are the template's own Windows-1251 bytes.
//
// Blocks of a group, with n the index of its detail block: 0 the group header, 1 .. n-1 the break
// headers (outermost first), n the detail, n+1 .. 2n-1 the break footers (innermost first; footer 2n-k
// closes header k), 2n the group footer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lotrix/engine/format/item_format.h"

namespace lotrix {

inline constexpr std::size_t kMaxGroups = 20;
// Blocks of one group: its header, detail and footer and at most five break levels.
inline constexpr std::size_t kMaxBlocks = 14;
// Items of the whole template, title items and break keys included.
inline constexpr std::size_t kMaxItems = 768;

// The break-key value before the first record.
inline constexpr std::string_view kNoValue = "@";

enum class BlockKind : std::int16_t {
    None = -1,  // the title, for items
    GroupHeader = 0,
    BreakHeader = 3,
    Detail = 4,
    BreakFooter = 5,
    GroupFooter = 8,
};

enum class ItemKind : std::int16_t { Plain = 0, Sum = 1, Count = 2, BreakKey = 3, Counter = 4 };

// A stretch of a block's text: literal bytes, or the markup of an item that its output replaces.
struct TextPiece {
    std::size_t start = 0;
    std::size_t length = 0;
    std::int32_t item = -1;  // index into the group's items; -1 for literal bytes
};

struct TemplateBlock {
    BlockKind kind = BlockKind::None;
    std::string token;  // as written, brackets and RTF codes included
    std::string name;   // cleaned, angle brackets dropped; "Detail" for the detail block
    std::string text;
    // Offsets in the template of the text's first and last byte.
    std::int64_t textStart = 0;
    std::int64_t textEnd = 0;
    // Of the block's token; of its closing token for a detail block; 0 for an implicit detail.
    std::int64_t tokenLength = 0;
};

struct TemplateItem {
    BlockKind blockKind = BlockKind::None;
    std::string blockName;         // "Title" for title items
    std::int32_t blockIndex = -1;  // -1 for title items
    ItemKind kind = ItemKind::Plain;
    std::string markup;  // as written in the block's text, brackets included; empty for a break key
    std::string name;    // field name or expression, upper-cased
    ItemFormat format;   // formatting code, empty when none
    ItemFormat sumReading = ItemFormat("%FS");  // what a sum asks its source for
    ItemFormat countReading;                    // what a count asks its source for: no format
    // An earlier item of the group that asks the source the same (name and format), whose reading of
    // the record this one takes; -1 when none.
    std::int32_t sharesReadingOf = -1;
    // What the group's source found for the name before the walk (DataSource::ResolveName).
    std::int32_t sourceKey = -1;
    std::string reading;  // a count's reading of the current record; a break key's scratch
    double number = 0.0;  // a sum's reading of the current record
    double sum = 0.0;
    std::int32_t count = 0;
    std::int32_t counter = 0;
    std::string lastValue;  // CountItem and BreakKey
    std::string output;     // what replaces the markup
    // A sum, count or counter changed since its output was formatted; it is formatted when needed.
    bool outputPending = false;
};

struct TemplateGroup {
    std::string leadingText;
    std::vector<TemplateBlock> blocks;
    // The first group holds the title items first.
    std::vector<TemplateItem> items;
    // The texts cut at their items' markup before the records are walked: the leading text (with the
    // title items) and each block's text.
    std::vector<TextPiece> leadingPieces;
    std::vector<std::vector<TextPiece>> blockPieces;

    std::size_t detailIndex() const { return blocks.size() / 2; }
    const TemplateBlock& header() const { return blocks.front(); }
};

struct ParsedTemplate {
    std::vector<TemplateGroup> groups;
    std::string tailText;
};

}  // namespace lotrix

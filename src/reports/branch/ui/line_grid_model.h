#pragma once
// The grid of a branch report's lines of one date, from its column declarations: each line a record of
// the declared fields and its key (pkey); a value cell takes a number, stored by the line's key as it is
// left (a text that is no number, or a number its stored field cannot hold, refused through the grids'
// one refusal path, naming the column and the reason); the
// lines a report marks are drawn light grey, and in some reports they alone take typing; amounts stand to
// the right.
#include <functional>
#include <span>
#include <string_view>

#include "framework/base/ui/row_grid_model.h"
#include "platform/db/decimal.h"

namespace pelt::reports::branch::ui {

struct GridColumnDecl {
    const char* caption;
    std::string_view field;  // of the lines
    bool value = false;      // a stored value the user may type
    // A drop-down of the codes (`kod`) of this book, ordered by code: the chosen row's key is stored,
    // the empty choice clears it.
    std::string_view choiceBook = {};
};

// A declared column's caption as its header shows it: its levels, parted by a run of rules, on lines of
// their own.
QString headerCaption(const char* caption);

namespace detail {
// The fields of the lines, declared before the grid that shows them.
struct LineFields {
    db::TableDecl fields;
};
}  // namespace detail

class LineGridModel : private detail::LineFields, public framework::RowGridModel {
public:
    struct Lines {
        std::function<std::vector<db::Record>()> read;
        // One value of the line with that key.
        std::function<void(std::string_view key, std::string_view field, const db::Decimal&)> write;
        // The fields the values are stored in: a typed value they cannot hold (more decimals or digits)
        // is refused with its reason.
        const db::TableDecl* stored = nullptr;
        std::function<bool(const db::Record&)> grey = {};
        bool greyLinesEdit = false;   // only the grey lines take typing
        bool wrappedCaptions = true;  // the headers show headerCaption(), else the captions as they are
    };

    LineGridModel(std::span<const GridColumnDecl> columns, Lines lines, QObject* parent = nullptr);

    const GridColumnDecl& declared(int column) const { return columns_[static_cast<std::size_t>(column)]; }
    // The key of the line shown in `row`; empty for none.
    std::string keyAt(int row) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool grey(int row) const;
    // The value a typed text stands for in the field; throws std::runtime_error with the refusal.
    db::Decimal typedValue(const std::string& field, std::string_view typed) const;

    std::span<const GridColumnDecl> columns_;
    Lines lines_;
};

}  // namespace pelt::reports::branch::ui

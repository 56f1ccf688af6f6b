/*
 * Shows each page of the column sets as a tab with a frozen grid over its own model, whose rows
 * come from a snapshot and whose edits go back to the pages by key. The grids, models and pending
 * orders are parallel lists indexed by page, so a tab index serves for all three. Searching runs
 * over the active page's model rows and keeps the last text and row found for going on. The pages
 * object is held by reference and read at reloads and edits, so it has to outlive the view.
 */
#include "framework/report/ui/column_set_view.h"

#include <algorithm>

#include "framework/base/search_text.h"
#include "framework/base/ui/qt_text.h"
#include "platform/db/machine_order.h"
#include "platform/text/trim.h"

namespace pelt::framework::report::ui {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// The leading columns have to come first: the frozen count, orderBy and activeField all tell them
// by an index below the size of decl.leading.
std::vector<GridColumnDecl> columnsOf(const ColumnSetDecl& decl, const ColumnSetPage& page) {
    std::vector<GridColumnDecl> columns;
    for (const auto& f : decl.leading)
        columns.push_back({.field = f.field, .caption = qt(f.caption), .width = f.width, .editable = false});
    for (const auto& f : page.fields)
        columns.push_back({.field = f.field, .caption = qt(f.caption), .width = f.width});
    return columns;
}

// The fields a page's search reads.
SearchDescription searchOf(const ColumnSetDecl& decl, int page, const db::TableDecl& snapshot) {
    if (!decl.searchShown) return gen_search_str(snapshot);
    std::vector<std::string_view> shown;
    for (const auto& f : decl.leading) shown.push_back(f.field);
    for (const auto& f : decl.pages[static_cast<std::size_t>(page)].fields) shown.push_back(f.field);
    return describeFields(snapshot, shown);
}

}  // namespace

ColumnSetView::ColumnSetView(ColumnSetPages& pages, QWidget* parent)
    : QTabWidget(parent), pages_(pages), order_(static_cast<std::size_t>(pages.pages())) {
    const int frozen = static_cast<int>(pages.decl().leading.size());
    for (int p = 0; p < pages.pages(); ++p) {
        const auto& page = pages.decl().pages[static_cast<std::size_t>(p)];
        // Without an order the snapshot's own sequence stands; with one the field is compared as a
        // number, and rows with equal amounts keep their snapshot sequence.
        auto source = [this, p] {
            auto rows = pages_.snapshot(p);
            const std::string& field = order_[static_cast<std::size_t>(p)];
            if (!field.empty())
                std::stable_sort(rows.begin(), rows.end(),
                                 [&field](const db::Record& a, const db::Record& b) {
                                     return a[field].decimal() < b[field].decimal();
                                 });
            return rows;
        };
        // On success the returned row is a copy with the one cell replaced, so no new snapshot is
        // taken here; nullopt reports that the pages did not take the value.
        auto write = [this](const db::Record& row, const std::string& field,
                            const db::Value& value) -> std::optional<db::Record> {
            if (!pages_.writeBack(row[pages_.decl().key].text(), field, value)) return std::nullopt;
            db::Record stored = row;
            stored[field] = value;
            return stored;
        };
        auto* model =
            new RowGridModel(pages.snapshotDecl(p), columnsOf(pages.decl(), page), source, write, this);
        auto* grid = new FrozenTableView(this);
        grid->setModel(model);
        wrapColumnHeaders(*grid, *model);
        grid->setFrozenColumns(frozen);
        addTab(grid, qt(page.caption));
        grids_.push_back(grid);
        models_.push_back(model);
    }
}

void ColumnSetView::refresh(int page) {
    const auto p = static_cast<std::size_t>(page);
    const std::string& key = pages_.decl().key;
    const db::Record* current = currentRow(page);
    // A copy of the key, because the reload replaces the rows that current points into.
    const std::string kept = current ? std::string((*current)[key].text()) : std::string();
    const int column = grids_[p]->currentIndex().column();
    setUpdatesEnabled(false);
    models_[p]->reload();
    for (int r = 0; r < models_[p]->rowCount() && !kept.empty(); ++r)
        if ((*models_[p]->rowAt(r))[key].text() == kept) {
            grids_[p]->setCurrentIndex(models_[p]->index(r, std::max(column, 0)));
            break;
        }
    setUpdatesEnabled(true);
    emit refreshed(page);
}

void ColumnSetView::refreshAll() {
    for (int p = 0; p < pages_.pages(); ++p) refresh(p);
}

void ColumnSetView::commitPending() {
    for (FrozenTableView* grid : grids_) grid->commitPending();
}

const db::Record* ColumnSetView::currentRow(int page) const {
    const auto p = static_cast<std::size_t>(page);
    return models_.at(p)->rowAt(grids_.at(p)->currentIndex().row());
}

void ColumnSetView::orderBy(int page, const std::string& field, const std::optional<db::Value>& value) {
    const auto p = static_cast<std::size_t>(page);
    // The order lasts for this one reload: the source reads it there, and once it is cleared the
    // next refresh brings back the snapshot's sequence.
    order_[p] = field;
    models_[p]->reload();
    order_[p].clear();
    if (!value) return;
    for (int r = 0; r < models_[p]->rowCount(); ++r)
        if ((*models_[p]->rowAt(r))[field] == *value) {
            grids_[p]->setCurrentIndex(models_[p]->index(r, static_cast<int>(pages_.decl().leading.size())));
            return;
        }
}

std::string ColumnSetView::activeField() const {
    const int page = currentIndex();
    if (page < 0) return {};
    const auto p = static_cast<std::size_t>(page);
    const int column = grids_[p]->currentIndex().column();
    // The cast keeps the comparison signed, so a column of -1, with nothing current, also counts
    // as leading; compared with the unsigned size it would pass as a huge number.
    if (column < static_cast<int>(pages_.decl().leading.size())) return {};
    return models_[p]->column(column).field;
}

std::optional<int> ColumnSetView::match(std::string_view key, std::optional<int> after) const {
    const int page = currentIndex();
    if (page < 0) return std::nullopt;
    const auto& model = *models_[static_cast<std::size_t>(page)];
    const auto description = searchOf(pages_.decl(), page, pages_.snapshotDecl(page));
    // The row in after is itself skipped: going on from row 4 starts at row 5 and ends at the last
    // row without wrapping round.
    for (int r = after ? *after + 1 : 0; r < model.rowCount(); ++r)
        if (rowSearchText(description, *model.rowAt(r)).find(key) != std::string::npos) return r;
    return std::nullopt;
}

void ColumnSetView::showRow(int row) {
    auto& grid = *grids_[static_cast<std::size_t>(currentIndex())];
    grid.setCurrentIndex(grid.model()->index(row, std::max(grid.currentIndex().column(), 0)));
}

void ColumnSetView::searchNext(std::string_view entered) {
    const std::string_view trimmed = text::trimBlanks(entered);
    if (trimmed.empty()) return;
    // Going on needs the same text and an earlier hit. If that text has no further match,
    // lastFound_ stays on the last hit, so asking again repeats the same search.
    const bool goesOn = trimmed == lastText_ && lastFound_;
    if (const auto found = match(db::keyText(trimmed), goesOn ? lastFound_ : std::nullopt)) {
        lastFound_ = found;
        showRow(*found);
    }
    lastText_ = std::string(trimmed);
}

void ColumnSetView::searchFromStart(std::string_view entered, bool remembered) {
    const std::string_view trimmed = text::trimBlanks(entered);
    if (trimmed.empty()) return;
    const auto found = match(db::keyText(trimmed), std::nullopt);
    if (found) showRow(*found);
    if (!remembered) return;
    // A remembered search moves the starting row of searchNext only when it hits, though the text
    // is stored either way.
    if (found) lastFound_ = found;
    lastText_ = std::string(trimmed);
}

void ColumnSetView::setCaption(int page, const std::string& field, const QString& caption) {
    auto& model = *models_.at(static_cast<std::size_t>(page));
    // The column list is handed to the model as a whole, so it is copied, changed and given back;
    // an unknown field changes no caption.
    auto columns = model.columns();
    for (auto& column : columns)
        if (column.field == field) column.caption = caption;
    model.setColumns(std::move(columns));
}

}  // namespace pelt::framework::report::ui

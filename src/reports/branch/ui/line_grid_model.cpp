/*
 * Builds the grid of a report's lines out of column declarations and two callbacks, one that reads
 * the lines and one that writes a single value. A typed text goes from the base grid into the
 * constructor's commit callback, is turned into a Decimal or refused by typedValue, and only then
 * reaches the write callback under the line's pkey. The display side, data and flags, adds
 * shading, alignment and the typing limit over the base grid's answers.
 */
#include "reports/branch/ui/line_grid_model.h"

#include <QColor>
#include <QRegularExpression>
#include <stdexcept>

#include "framework/base/cell_text.h"
#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/refusal.h"
#include "framework/report/header_caption.h"

namespace pelt::reports::branch::ui {
namespace {

std::string cellText(const db::Value& value) {
    if (const auto* amount = std::get_if<db::Decimal>(&value.variant())) return amount->toString(2);
    return value.toString();
}

// The key field must keep the name pkey, since keyAt and the commit callback look it up by that
// name.
db::TableDecl fieldsOf(std::span<const GridColumnDecl> columns) {
    // Typed values come as text and are read as numbers when stored.
    db::TableDecl decl{.name = "lines", .fields = {db::fields::C("pkey", 10)}};
    for (const GridColumnDecl& column : columns)
        decl.fields.push_back(db::fields::C(std::string(column.field), 254));
    return decl;
}

// Keeps the order of the declarations, so a view column number also indexes columns_. A value
// column with a choice book is not editable as text.
std::vector<framework::GridColumnDecl> shownColumns(std::span<const GridColumnDecl> columns, bool wrapped) {
    std::vector<framework::GridColumnDecl> shown;
    for (const GridColumnDecl& column : columns) {
        // The text callback outlives this loop, so it captures its own copy of the name.
        const std::string field(column.field);
        shown.push_back(
            {.field = field,
             .caption = wrapped ? headerCaption(column.caption) : QString::fromUtf8(column.caption),
             .editable = column.value && column.choiceBook.empty(),
             .text = [field](const db::Record& line) { return cellText(line[field]); }});
    }
    return shown;
}

}  // namespace

// Runs of three or more underscores become the "---" that is passed to gridHeaderText: "A_____B"
// turns into "A---B", while "A__B" stays whole.
QString headerCaption(const char* caption) {
    static const QRegularExpression rules(QStringLiteral("_{3,}"));
    const QString levels = QString::fromUtf8(caption).replace(rules, QStringLiteral("---"));
    return QString::fromStdString(framework::report::gridHeaderText(framework::utf8(levels)));
}

// LineFields is the first base because RowGridModel's arguments read its fields. The bases also
// use lines before it is moved into lines_. Only a span of the columns is kept, so the declared
// array must outlive the model.
LineGridModel::LineGridModel(std::span<const GridColumnDecl> columns, Lines lines, QObject* parent)
    : LineFields{fieldsOf(columns)},
      RowGridModel(
          LineFields::fields, shownColumns(columns, lines.wrappedCaptions), lines.read,
          [this](const db::Record& line, const std::string& field,
                 const db::Value& typed) -> std::optional<db::Record> {
              // A refusal throws here, before the write, so nothing is stored for it.
              const db::Decimal value = typedValue(field, typed.text());
              lines_.write(line["pkey"].text(), field, value);
              // The returned copy holds a Decimal although the field is declared as text; cellText
              // and the alignment test in data go by that held type.
              db::Record stored = line;
              stored[field] = value;
              return stored;
          },
          parent),
      columns_(columns),
      lines_(std::move(lines)) {}

db::Decimal LineGridModel::typedValue(const std::string& field, std::string_view typed) const {
    const char* caption = "";
    for (const GridColumnDecl& column : columns_)
        if (column.field == field) caption = column.caption;
    // Throws every time, so the dereferences below are reached only with a value present.
    const auto refuse = [&](const QString& message) { throw std::runtime_error(framework::utf8(message)); };
    if (!framework::isNumberText(typed)) refuse(framework::refusedNumber(caption, typed));
    // Without a scaled stored field there are no decimals or digits to check against, and any
    // parsable number is accepted.
    const db::FieldDecl* target = lines_.stored != nullptr ? lines_.stored->find(field) : nullptr;
    if (target == nullptr || !target->isScaled()) {
        const auto value = db::Decimal::parse(typed);
        if (!value) refuse(framework::refusedNumber(caption, typed));
        return *value;
    }
    const framework::CellRead read = framework::readCell(*target, typed, {.fieldDecimals = true});
    if (!read.value) refuse(framework::refusedEntry(caption, typed, read.refusal));
    return read.value->decimal();
}

std::string LineGridModel::keyAt(int row) const {
    const db::Record* line = rowAt(row);
    return line != nullptr ? std::string(line->operator[]("pkey").text()) : std::string();
}

bool LineGridModel::grey(int row) const {
    const db::Record* line = rowAt(row);
    return line != nullptr && lines_.grey && lines_.grey(*line);
}

QVariant LineGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return RowGridModel::data(index, role);
    if (role == Qt::BackgroundRole) return grey(index.row()) ? QColor(233, 233, 233) : QColor(Qt::white);
    // Amounts stand to the right, as on paper.
    if (role == Qt::TextAlignmentRole) {
        const db::Record& line = *rowAt(index.row());
        if (std::holds_alternative<db::Decimal>(line[column(index.column()).field].variant()))
            return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
    }
    return RowGridModel::data(index, role);
}

// Only takes the edit flag away: a grey line still needs an editable column.
Qt::ItemFlags LineGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = RowGridModel::flags(index);
    if (index.isValid() && lines_.greyLinesEdit && !grey(index.row())) f &= ~Qt::ItemIsEditable;
    return f;
}

}  // namespace pelt::reports::branch::ui

#include "schema/imports/structure_check.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/names.h"
#include "platform/db/statement.h"
#include "platform/db/stored_structure.h"

namespace pelt::schema::imports {

namespace {

std::string shapeText(const db::FieldDecl& field) {
    const char type = static_cast<char>(field.type);
    if (field.type == db::FieldType::Character) return fmt::format("{}({})", type, field.width);
    if (field.isScaled()) return fmt::format("{}({},{})", type, field.width, field.decimals);
    return std::string(1, type);
}

std::string fieldDifference(const db::StoredColumn& column, const db::FieldDecl& declared) {
    const std::string wanted = shapeText(declared);
    if (!column.field) return fmt::format("тип «{}» замість {}", column.type, wanted);
    const db::FieldDecl& stored = *column.field;
    if (stored.type != declared.type) return fmt::format("тип {} замість {}", shapeText(stored), wanted);
    if (stored.width < declared.width || stored.decimals < declared.decimals)
        return fmt::format("{} вужче за оголошене {}", shapeText(stored), wanted);
    return fmt::format("{} замість оголошеного {}", shapeText(stored), wanted);
}

bool sameFields(const std::vector<std::string>& stored, const std::vector<std::string>& declared) {
    return std::equal(stored.begin(), stored.end(), declared.begin(), declared.end(),
                      [](const std::string& a, const std::string& b) { return db::sameName(a, b); });
}

void compareTable(const db::Container& container, const db::TableDecl& decl, std::vector<std::string>& out) {
    const auto columns = db::storedColumns(container.handle(), db::kMainSchema, decl.name);
    for (const auto& field : decl.fields) {
        const auto column = std::find_if(columns.begin(), columns.end(), [&](const db::StoredColumn& c) {
            return db::sameName(c.name, field.name);
        });
        if (column == columns.end()) {
            out.push_back(fmt::format("{}: немає поля {}", decl.name, field.name));
        } else if (!column->field || !column->field->sameShape(field)) {
            out.push_back(fmt::format("{}.{}: {}", decl.name, field.name, fieldDifference(*column, field)));
        }
    }
    const auto indexes = db::storedIndexes(container.handle(), db::kMainSchema, decl.name);
    std::vector<const db::TagDecl*> tags;
    if (decl.primaryTag) tags.push_back(&*decl.primaryTag);
    for (const auto& tag : decl.tags) tags.push_back(&tag);
    for (const auto* tag : tags) {
        const auto name = db::tagIndexName(decl.name, tag->name);
        const auto index = std::find_if(indexes.begin(), indexes.end(),
                                        [&](const db::StoredIndex& i) { return db::sameName(i.name, name); });
        if (index == indexes.end()) {
            out.push_back(fmt::format("{}: немає тегу {}", decl.name, tag->name));
        } else if (!sameFields(index->columns(), tag->fields)) {
            out.push_back(fmt::format("{}: тег {} побудовано за іншими полями", decl.name, tag->name));
        }
    }
}

void checkIntegrity(const db::Container& container, std::vector<std::string>& out) {
    db::Statement check(container.handle(), "PRAGMA integrity_check",
                        db::ErrorScope{container.path().string(), {}});
    while (check.step()) {
        const std::string line(check.columnText(0));
        if (line != "ok") out.push_back("цілісність файлу: " + line);
    }
}

}  // namespace

std::vector<std::string> structureDifferences(const db::Container& container,
                                              const std::vector<db::TableDecl>& decls) {
    std::vector<std::string> out;
    checkIntegrity(container, out);
    for (const auto& decl : decls) {
        if (container.hasTable(decl.name)) {
            compareTable(container, decl, out);
        } else {
            out.push_back(fmt::format("немає таблиці {}", decl.name));
        }
    }
    for (const auto& name : container.tables()) {
        const bool declared = std::any_of(decls.begin(), decls.end(),
                                          [&](const db::TableDecl& d) { return db::sameName(d.name, name); });
        if (!declared) out.push_back(fmt::format("{}: таблицю не оголошено в програмі", name));
    }
    return out;
}

}  // namespace pelt::schema::imports

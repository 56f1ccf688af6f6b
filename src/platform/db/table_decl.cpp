/*
 * Looks up fields and tags of a table declaration by name and checks that the declaration is
 * consistent. Every field lookup goes through indexOf, a linear scan that ignores case, and
 * validate uses the same lookup to resolve the names that tags and keys refer to.
 */
#include "platform/db/table_decl.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "platform/db/db_error.h"
#include "platform/db/names.h"

namespace pelt::db {

// The pointer leads into `fields`, so it lasts only until that vector changes.
const FieldDecl* TableDecl::find(std::string_view field) const {
    const auto index = indexOf(field);
    return index ? &fields[*index] : nullptr;
}

std::optional<std::size_t> TableDecl::indexOf(std::string_view field) const {
    // Most names differ in length or first letter, which are compared before the rest.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; };
    const char first = field.empty() ? '\0' : lower(field.front());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string& name = fields[i].name;
        // Equal sizes and the empty test come before name.front(), which must not be called on an
        // empty string.
        if (name.size() == field.size() && (field.empty() || lower(name.front()) == first) &&
            sameName(name, field))
            return i;
    }
    return std::nullopt;
}

// For callers that require the field: a missing name ends in ErrorScope::fail, with no value to
// return.
const FieldDecl& TableDecl::field(std::string_view field) const {
    if (const FieldDecl* f = find(field)) return *f;
    ErrorScope{{}, name}.fail(fmt::format("немає поля «{}»", field));
}

// The primary tag is tried first, so it would win over a tag of the same name in `tags`.
const TagDecl* TableDecl::findTag(std::string_view tag) const {
    if (primaryTag && sameName(primaryTag->name, tag)) return &*primaryTag;
    const auto it =
        std::find_if(tags.begin(), tags.end(), [&](const TagDecl& t) { return sameName(t.name, tag); });
    return it == tags.end() ? nullptr : &*it;
}

void TableDecl::validate(const ErrorScope& scope) const {
    if (!isPlainName(name) || isLayerName(name)) scope.fail("неприпустима назва таблиці");
    std::set<std::string> seen;
    for (const FieldDecl& f : fields) {
        if (!isPlainName(f.name) || isLayerName(f.name))
            scope.fail(fmt::format("неприпустима назва поля «{}»", f.name));
        // Names are compared in lower case, as lookups ignore case: "Code" and "CODE" would be one
        // field to indexOf.
        if (!seen.insert(lowerName(f.name)).second)
            scope.fail(fmt::format("поле «{}» оголошено двічі", f.name));
        if (f.type == FieldType::Character && f.width <= 0)
            scope.fail(fmt::format("поле «{}»: ширина текстового поля має бути додатною", f.name));
        // The width must exceed the decimals: width 6 with 5 decimals passes, width 5 with 5 does
        // not.
        if (f.isScaled() && (f.decimals < 0 || f.decimals > Decimal::kMaxScale || f.width <= f.decimals))
            scope.fail(fmt::format("поле «{}»: неприпустимі ширина {} і десяткові знаки {}", f.name, f.width,
                                   f.decimals));
    }
    // The primary tag joins the others so that one loop checks them all and a name shared between
    // them is caught as a duplicate.
    std::vector<const TagDecl*> all;
    if (primaryTag) all.push_back(&*primaryTag);
    for (const TagDecl& t : tags) all.push_back(&t);
    std::set<std::string> tagNames;
    for (const TagDecl* t : all) {
        if (!isPlainName(t->name) || t->fields.empty())
            scope.fail(fmt::format("неприпустимий тег «{}»", t->name));
        if (!tagNames.insert(lowerName(t->name)).second)
            scope.fail(fmt::format("тег «{}» оголошено двічі", t->name));
        for (const std::string& f : t->fields)
            if (find(f) == nullptr)
                scope.fail(fmt::format("тег «{}» посилається на відсутнє поле «{}»", t->name, f));
    }
    // The null test must stay first, since isText is called through the pointer.
    for (const std::string& k : keyed)
        if (const FieldDecl* f = find(k); f == nullptr || !f->isText())
            scope.fail(fmt::format("ключ «{}» потребує текстового поля", k));
    // An empty name means the table has no generated key, and nothing is checked.
    if (!generatedKey.empty()) {
        const FieldDecl* key = find(generatedKey);
        if (key == nullptr || key->type != FieldType::Character || key->width < 10)
            scope.fail(
                fmt::format("поле ключа «{}» має бути текстовим полем шириною щонайменше 10", generatedKey));
    }
}

}  // namespace pelt::db

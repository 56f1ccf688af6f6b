/*
 * Holds one organisation's row, signature flags and settings in memory between loading and writing
 * back. load fills the values and keeps a second copy of them as the stored state. checkEdits
 * compares against that copy to find what was edited, and apply writes only after it agrees, then
 * renews the copy once the transaction is committed. Lengths are counted in characters, not UTF-8
 * bytes, throughout.
 */
#include "shell/org/org_card.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/db/container.h"
#include "platform/db/machine_order.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/codepage.h"
#include "platform/text/date.h"
#include "platform/text/trim.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"
#include "shell/core/org_tree.h"
#include "shell/core/sibling_folders.h"
#include "shell/core/system_tables_use.h"

namespace pelt::shell {
namespace {

// Flags lie row by row, one report after another, with four signatories each: index 6 gives 6 / 4
// + 1 = 2 and 6 % 4 + 1 = 3, hence "s23".
std::string signField(std::size_t index) {
    return fmt::format("s{}{}", index / kSignatories.size() + 1, index % kSignatories.size() + 1);
}

// The inverse of signField for numbers counted from 1: report 2, signatory 3 gives 1 * 4 + 2 = 6.
// The range is checked before the casts, because a zero or negative number would wrap to a huge
// index.
std::size_t signIndex(int report, int signatory) {
    if (report < 1 || report > static_cast<int>(kSignedReports.size()) || signatory < 1 ||
        signatory > static_cast<int>(kSignatories.size()))
        throw std::out_of_range(fmt::format("Немає підпису s{}{}", report, signatory));
    return static_cast<std::size_t>(report - 1) * kSignatories.size() +
           static_cast<std::size_t>(signatory - 1);
}

// nextCodePoint moves `pos` past one code point per call, so "руб" counts as 3 although it takes 6
// bytes.
std::size_t characters(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) text::nextCodePoint(utf8, pos);
    return count;
}

// Used by both the check and the write, so the length that is checked is the length that is
// stored. The result is a view into `value`, which must stay alive while it is used.
std::string_view writtenText(const CardField& field, std::string_view value) {
    return field.written == Written::AsTyped ? value : text::trimBlanks(value);
}

// Empty text and signs are refused. The digit limit also keeps a later conversion to an integer
// from overflowing.
bool isWholeNumber(std::string_view text, std::size_t maxDigits) {
    return !text.empty() && text.size() <= maxDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Optional minus, digits, optionally "." and more digits: what the settings loader reads as a number.
bool isNumberText(std::string_view text) {
    // Example: "-12.5" leaves "12" before the point and "5" after it. "-", ".5" and "5." fail
    // because one of the parts is empty. Passing a part's own size as the limit means its length
    // is unrestricted.
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const auto point = text.find('.');
    const auto whole = text.substr(0, point);
    if (!isWholeNumber(whole, whole.size())) return false;
    return point == std::string_view::npos || isWholeNumber(text.substr(point + 1), text.size());
}

// A point rules the text out before parsing, so 01.02.2020 is refused whatever separators the
// parser itself takes.
bool isSlashDate(std::string_view text) {
    return text.find('.') == std::string_view::npos && text::parseDayMonthYear(text).has_value();
}

// The constant false lets a check show its message and fail in a single return statement.
bool refuse(const std::string& message) {
    messages().show(MessageIcon::Exclamation, kOrgBookTitle, message);
    return false;
}

// An unknown field and one without a positive width both give 0, which the length checks read as
// "no limit from the table".
int fieldWidth(const db::Table& table, std::string_view field) {
    const auto* decl = table.decl().find(field);
    return decl && decl->width > 0 ? decl->width : 0;
}

// The limit of a text: at most `limit` characters, and at most the table field's width when it has one.
bool fitsWidth(std::string_view value, int limit, int width) {
    // With limit 120 and width 100 this allows 100; with width 0 it allows 120.
    const int allowed = width > 0 ? std::min(limit, width) : limit;
    return characters(value) <= static_cast<std::size_t>(allowed);
}

// Takes the same minimum as fitsWidth, so the message names the limit that was actually applied.
std::string tooLong(std::string_view caption, int limit, int width) {
    return fmt::format("Поле «{}» вміщує не більше {} символів.", caption,
                       width > 0 ? std::min(limit, width) : limit);
}

// Returns the message for the first rule broken, or an empty string when the value is acceptable.
// The width is measured on the untrimmed text because apply writes c_val untrimmed; the other
// rules look at the trimmed value.
std::string settingProblem(const SettingCopy& row, bool folderUsed, int width) {
    const std::string_view value = text::trimBlanks(row.c_val);
    const std::string name = db::keyText(row.c_name);
    const std::string type = db::keyText(row.c_type);
    const std::string desc(text::trimBlanks(row.c_desc));
    if (width > 0 && characters(row.c_val) > static_cast<std::size_t>(width))
        return fmt::format("Значення налаштування «{}» вміщує не більше {} символів.", desc, width);
    // An empty folder name is tested only when the folder is used, but a name that was entered is
    // tested in either case.
    if (name == "U_ORG_DIR" && (folderUsed || !value.empty()) && !isSafeFolderName(value))
        return fmt::format(
            "Каталог організації (U_ORG_DIR) має бути однією назвою каталогу всередині каталогу вищої "
            "організації: без «\\», «/», «:», не «..» і не «my», «data_sys», «data_otr» (каталоги її власних "
            "баз). Введено: «{}».",
            value);
    if (type == "N" && !value.empty() && !isNumberText(value))
        return fmt::format("Налаштування «{}» має бути числом, введено «{}».", desc, value);
    if (type == "D" && !value.empty() && !isSlashDate(value))
        return fmt::format("Налаштування «{}» має бути датою у формі дд/мм/рррр, введено «{}».", desc, value);
    return {};
}

}  // namespace

// The search is case-sensitive and finds "руб" anywhere in the setting's text.
bool rubleAccounts() { return appState().settingText("VALUTA").find("руб") != std::string::npos; }

// The two limits differ for "mfo" (6 or 9) and "rs" (14 or 20).
int inputLength(const CardField& field) { return rubleAccounts() ? field.rubleInput : field.input; }

bool branchEdition() { return appState().gOtr && appState().gOsn; }

// For an unknown key the card still has all its fields, empty, with found_ left false.
OrgCard OrgCard::load(db::Container& system, std::string_view key) {
    OrgCard card;
    card.key_ = std::string(key);
    // Indexing creates an empty entry for each field. The lookups elsewhere that dereference
    // find() without a test rely on these entries existing.
    for (const auto& field : kCardFields) card.values_[std::string(field.field)];
    for (const auto& extra : kExtraSignatories) {
        card.values_[std::string(extra.position)];
        card.values_[std::string(extra.name)];
    }
    const db::Table orgs = orgTable(system);
    for (const auto& [field, value] : card.values_) card.widths_[field] = fieldWidth(orgs, field);
    const auto org =
        orgs.fetch({.where = "pkey = :k", .params = {{"k", card.key_, "pkey"}}, .withDeleted = true});
    if (!org.empty()) {
        const auto& row = org.front();
        card.found_ = true;
        for (auto& [field, value] : card.values_) {
            // The order number is kept as text like the other fields, so editing and comparison
            // work the same way for it.
            value = field == "iord" ? std::to_string(row[field].integer()) : std::string(row[field].text());
        }
        for (std::size_t i = 0; i < card.signs_.size(); ++i) card.signs_[i] = row[signField(i)].logical();

        const bool hasParent =
            hierarchyTable(system).count(
                {.where = "p_child = :k", .params = {{"k", card.key_, "p_child"}}, .withDeleted = true}) > 0;
        // THIS_ORG counts as not using its folder even when it has a parent. Both keys go through
        // keyText so that differences in case or padding do not matter.
        card.folderUsed_ = hasParent && db::keyText(card.key_) != db::keyText(appState().THIS_ORG);

        for (const auto& s : settingsTable(system).fetch(
                 {.where = "p_child = :k", .params = {{"k", card.key_, "p_child"}}, .withDeleted = true})) {
            // The value goes in twice, as the editable c_val and as `stored`; a row is edited when
            // the two differ.
            const std::string val(s["c_val"].text());
            card.settings_.push_back({std::string(s["c_desc"].text()), val, std::string(s["pkey"].text()),
                                      std::string(s["c_name"].text()), std::string(s["c_type"].text()), val});
        }
        // Rows with equal descriptions keep the order in which they were fetched.
        std::stable_sort(card.settings_.begin(), card.settings_.end(),
                         [](const SettingCopy& a, const SettingCopy& b) {
                             return db::compareMachineOrder(a.c_desc, b.c_desc) < 0;
                         });
    }
    // Taken last, once the values are final, so a freshly loaded card has no edited fields.
    card.stored_ = card.values_;
    return card;
}

int OrgCard::boxLength(std::string_view field, int limit) const {
    const auto width = widths_.find(field);
    return width != widths_.end() && width->second > 0 ? std::min(limit, width->second) : limit;
}

// Shows the name as it stands in the card, including an edit not yet applied.
std::string OrgCard::caption() const {
    if (!found_) return std::string(kOrgBookTitle);
    return fmt::format("{} (Организация: {})", kOrgBookTitle,
                       text::trimBlanks(values_.find("napos")->second));
}

const std::string& OrgCard::value(std::string_view field) const {
    const auto it = values_.find(field);
    if (it == values_.end()) throw std::out_of_range(fmt::format("Картка не має поля {}", field));
    return it->second;
}

// An unknown name throws instead of adding an entry, which keeps the set of fields fixed after
// load. The table is untouched until apply.
void OrgCard::setValue(std::string_view field, std::string value) {
    const auto it = values_.find(field);
    if (it == values_.end()) throw std::out_of_range(fmt::format("Картка не має поля {}", field));
    it->second = std::move(value);
}

bool OrgCard::signs(int report, int signatory) const { return signs_[signIndex(report, signatory)]; }

void OrgCard::setSigns(int report, int signatory, bool on) { signs_[signIndex(report, signatory)] = on; }

// One text per row in the order of settings_, so a match at index n belongs to settings row n.
std::vector<std::string> OrgCard::settingSearchTexts() const {
    std::vector<std::string> texts;
    texts.reserve(settings_.size());
    for (const auto& row : settings_)
        texts.push_back(db::keyText(row.c_desc) + " | " + db::keyText(row.c_val));
    return texts;
}

// Stops at the first problem after showing its message. Card fields and settings that were not
// edited are skipped, so an old value that breaks a rule does not block other changes.
bool OrgCard::checkEdits(db::Container& system) const {
    const auto org = orgTable(system);
    for (const auto& field : kCardFields) {
        const std::string& value = values_.find(field.field)->second;
        if (value == stored_.find(field.field)->second) continue;
        if (field.written == Written::Number) {
            // Blanks around the number are accepted, as apply trims them too; an emptied field is
            // refused.
            if (!isWholeNumber(text::trimBlanks(value), static_cast<std::size_t>(field.input)))
                return refuse(fmt::format("«{}» має бути цілим числом до {} цифр, введено «{}».",
                                          field.caption, field.input, value));
            continue;
        }
        const int width = fieldWidth(org, field.field);
        const std::string_view caption = field.caption.empty() ? field.field : field.caption;
        if (!fitsWidth(writtenText(field, value), inputLength(field), width))
            return refuse(tooLong(caption, inputLength(field), width));
    }
    // The same condition guards the write in apply, so these texts are checked exactly when they
    // will be written. They are measured untrimmed, as they are stored.
    if (branchEdition()) {
        for (const auto& extra : kExtraSignatories) {
            for (const auto field : {extra.position, extra.name}) {
                const int width = fieldWidth(org, field);
                if (!fitsWidth(values_.find(field)->second, kSignatureFieldWidth, width))
                    return refuse(tooLong(extra.caption, kSignatureFieldWidth, width));
            }
        }
    }
    const int valueWidth = fieldWidth(settingsTable(system), "c_val");
    for (const auto& row : settings_) {
        if (row.c_val == row.stored) continue;
        if (const auto problem = settingProblem(row, folderUsed_, valueWidth); !problem.empty())
            return refuse(problem);
        // Runs after settingProblem, so the folder name already has a valid form here. When the
        // folder is not used, or the setting is another one, no sibling is looked up.
        if (const auto sibling = folderUsed_ && db::keyText(row.c_name) == "U_ORG_DIR"
                                     ? siblingUsing(system, row.c_val)
                                     : std::nullopt)
            return refuse(
                fmt::format("Каталог «{}» уже має організація «{}» того самого рівня: їхній спільний "
                            "звіт додавався б двічі. Введіть інший каталог.",
                            text::trimBlanks(row.c_val), *sibling));
    }
    return true;
}

// Follows the first hierarchy row that has this organisation as child; without one there are no
// siblings to clash with.
std::optional<std::string> OrgCard::siblingUsing(db::Container& system, std::string_view folder) const {
    const auto rows = hierarchyTable(system).fetch(
        {.where = "p_child = :k", .params = {{"k", key_, "p_child"}}, .withDeleted = true});
    if (rows.empty()) return std::nullopt;
    return childUsingFolder(system, rows.front()["p_parent"].text(), folder, key_);
}

// The order matters: check, open the transaction, write the org row, write the settings, commit,
// renew the stored copies. Each refusal after the transaction opens returns before commit.
bool OrgCard::apply(db::Container& system) {
    if (!found_) return true;
    if (!checkEdits(system)) return false;

    db::Transaction transaction(system);
    auto org = orgTable(system);
    // The record number is looked up again by key rather than remembered from load, since the row
    // may have gone while the card was open.
    const auto rows = org.fetch({.where = "pkey = :k", .params = {{"k", key_, "pkey"}}, .withDeleted = true});
    if (rows.empty())
        return refuse(fmt::format("Організації «{}» більше немає в довіднику; зміни не записано.",
                                  text::trimBlanks(value("napos"))));
    db::FieldValues values;
    // Every card field goes into the update, edited or not, in the form its `written` kind asks
    // for.
    for (const auto& field : kCardFields) {
        const std::string& value = values_.find(field.field)->second;
        // std::stoll throws on text that is not a number. An edited value has passed the
        // whole-number check, and an untouched one came from std::to_string in load.
        if (field.written == Written::Number)
            values.emplace_back(std::string(field.field), std::stoll(std::string(text::trimBlanks(value))));
        else
            values.emplace_back(std::string(field.field), std::string(writtenText(field, value)));
    }
    if (branchEdition()) {
        for (const auto& extra : kExtraSignatories) {
            values.emplace_back(std::string(extra.position), value(extra.position));
            values.emplace_back(std::string(extra.name), value(extra.name));
        }
        // Uses the same index-to-name mapping as load, so each flag returns to the field it was
        // read from.
        for (std::size_t i = 0; i < signs_.size(); ++i) values.emplace_back(signField(i), signs_[i]);
    }
    org.update(rows.front().recno(), values);

    auto settings = settingsTable(system);
    for (const auto& row : settings_) {
        if (row.c_val == row.stored) continue;
        const auto stored =
            settings.fetch({.where = "pkey = :k", .params = {{"k", row.pkey, "pkey"}}, .withDeleted = true});
        if (stored.empty())
            return refuse(fmt::format("Налаштування «{}» більше немає в базі; зміни не записано.",
                                      text::trimBlanks(row.c_desc)));
        settings.update(stored.front().recno(), db::FieldValues{{"c_val", row.c_val}});
    }
    transaction.commit();

    // Done only after the commit: after a refusal the edits still differ from the stored copies,
    // so the next apply checks and writes them again.
    stored_ = values_;
    for (auto& row : settings_) row.stored = row.c_val;
    return true;
}

}  // namespace pelt::shell

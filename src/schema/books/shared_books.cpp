/*
 * Each add here works in one direction: parse the box texts, test them, and only then insert, so a
 * returned refusal means the table was not touched. parseEntered drives the tests: no result
 * stands for text that is not a number, and its entered flag tells a blank box from a typed value.
 * An empty result, nullopt, is the sign of success.
 */
#include "schema/books/shared_books.h"

#include "platform/text/trim.h"
#include "schema/books/book_rows.h"

namespace pelt::schema::books {

namespace {

constexpr std::string_view kNotANumber = "Введіть у поле лише цифри.";

std::string trimmed(std::string_view text) { return std::string(text::trimBlanks(text)); }

AddRefusal badNumber(std::string_view title, EntryBox box) {
    return {std::string(kNotANumber), std::string(title), box};
}

}  // namespace

AddResult addReportType(db::Table& adiTp, const shell::config::AccessCodeStore& codes,
                        const std::optional<std::string>& typedCode, std::string_view name,
                        std::string_view code) {
    // A cancelled dialog and a code the store rejects give the same refusal with no text, which
    // the window takes as a silent stop. The null test must stay first, as the second one
    // dereferences the optional.
    if (!typedCode || !codes.accepts(shell::config::AccessCode::ReportType, *typedCode)) return AddRefusal{};
    constexpr std::string_view kTitle = "Добавление новой записи";
    const auto uid = parseEntered(code);
    if (!uid) return badNumber(kTitle, EntryBox::Code);
    // A typed 0 passes because entered is tested, not the number. With both boxes blank the focus
    // goes to the code, and to the name only once a code is there.
    if (!uid->entered || text::trimBlanks(name).empty())
        return AddRefusal{"Введите пожалуйста значения, необходимые для ввода.", std::string(kTitle),
                          uid->entered ? EntryBox::Name : EntryBox::Code};
    adiTp.insert({{"uid", uid->number}, {"cname", trimmed(name)}});
    return std::nullopt;
}

AddResult addProgrammeCode(db::Table& kpk, std::string_view code, std::string_view name,
                           std::string_view kvk) {
    constexpr std::string_view kTitle = "Добавление записи";
    const auto number = parseEntered(code);
    if (!number) return badNumber(kTitle, EntryBox::Code);
    if (!number->entered)
        return AddRefusal{"Для добавления записи необходимо ввести КПК.", std::string(kTitle),
                          EntryBox::Code};
    // A blank КВК is not refused, since entered is not tested for it. EntryBox has no value for
    // this third box, so a bad КВК sends the focus to the name.
    const auto unit = parseEntered(kvk);
    if (!unit) return badNumber(kTitle, EntryBox::Name);
    kpk.insert({{"kpk", number->number}, {"ckpk", trimmed(name)}, {"kvk", unit->number}});
    return std::nullopt;
}

AddResult addTaxOffice(db::Table& nal, std::string_view edrpou, std::string_view name,
                       std::string_view group) {
    constexpr std::string_view kTitle = "Увага";
    const auto code = parseEntered(edrpou);
    const auto gr = parseEntered(group);
    // Both numbers are parsed before this test, so letters in either box give the same message
    // with the focus on the code.
    if (!code || !gr) return badNumber(kTitle, EntryBox::Code);
    // This tests the number itself, so a typed 0 is refused just like a blank box.
    if (code->number == 0 || text::trimBlanks(name).empty())
        return AddRefusal{"Заповніть обов'язкові поля!", std::string(kTitle), EntryBox::Code};
    nal.insert({{"edrpou", code->number}, {"cname", trimmed(name)}, {"gr", gr->number}});
    return std::nullopt;
}

AddResult addEnterpriseType(db::Table& predTp, std::string_view code, std::string_view name) {
    const auto id = parseEntered(code);
    if (!id) return badNumber("Тип предприятия", EntryBox::Code);
    predTp.insert({{"id", id->number}, {"cname", trimmed(name)}});
    return std::nullopt;
}

}  // namespace pelt::schema::books

/*
 * Turns the organisation's requisites into one text record and writes it as a dbf table. The
 * values are built apart from the writing and matched to the fields by position alone, so the
 * value list and the field list must change together.
 */
#include "reports/annexes/kpk/explanatory_note_file.h"

#include "platform/dbf/writer.h"
#include "platform/text/trim.h"

namespace pelt::reports::annexes::kpk {
namespace {

std::string trimmed(std::string_view s) { return std::string(text::trimBlanks(s)); }

}  // namespace

std::vector<std::string> explanatoryNoteValues(const NoteRequisites& r) {
    // The code is taken as a whole number. Code 7 named "X" gives "7 X" in state when gOrMBud is
    // 0, and "07 X" in local for any other gOrMBud. Code 0 drops the name: state is then empty,
    // but local is "0". The field not chosen stays empty.
    const std::int64_t code = r.codeSet.rescaled(0).mantissa();
    const std::string named = trimmed(std::to_string(code) + " " + r.codeSetName);
    std::string state, local;
    if (r.gOrMBud == 0)
        state = code == 0 ? std::string() : named;
    else
        local = code == 0 ? "0" : trimmed((code < 10 ? "0" : "") + named);
    return {trimmed(r.zvitPeriod) + " " + std::to_string(r.year) + " р.",
            r.edrpou,
            r.koatuu,
            r.kopfg,
            r.ustanova,
            r.territory,
            r.pravo,
            state,
            local};
}

void writeExplanatoryNoteTable(const std::filesystem::path& file, const NoteRequisites& r) {
    using dbf::FieldType;
    const std::vector<dbf::Field> fields = {
        {"date", FieldType::Character, 254},      {"cokpo", FieldType::Character, 10},
        {"ckoatuu", FieldType::Character, 20},    {"ckopfg", FieldType::Character, 20},
        {"custanova", FieldType::Character, 254}, {"cter", FieldType::Character, 254},
        {"cpravo", FieldType::Character, 254},    {"ckodderg", FieldType::Character, 254},
        {"ckodmisz", FieldType::Character, 254}};
    dbf::Writer writer(file, fields, dbf::WriteOptions(text::CodePage::Cp1251));
    std::vector<dbf::Value> values;
    // The returned vector is a temporary that lives until the loop ends, so its strings can be
    // moved out instead of copied.
    for (std::string& v : explanatoryNoteValues(r)) values.emplace_back(std::move(v));
    writer.append(values);
    // Completes the file; the table must not be relied on before this call returns.
    writer.finish();
}

}  // namespace pelt::reports::annexes::kpk

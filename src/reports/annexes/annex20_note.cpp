/*
 * Keeps one annex 20 note open, a header row and its account lines, both found by the same key and
 * date. The constructor finds the header and remembers its record number, which header and
 * setHeading then use, while the line methods select through ofNote each time. print reads both
 * tables afresh, so it shows the edits made up to then.
 */
#include "reports/annexes/annex20_note.h"

#include <stdexcept>

#include "framework/annex/date_words.h"
#include "framework/print/heading_words.h"
#include "framework/report/cells.h"

namespace pelt::reports::annexes {
namespace {

using lotrix::MemoryType;
using lotrix::MemoryValue;

}  // namespace

Annex20Note::Annex20Note(db::Container& reports, std::string key, text::Date date, const std::string& orgName)
    : key_(std::move(key)),
      date_(date),
      header_(db::Table::stored(reports, "d_dovidka_y")),
      lines_(db::Table::stored(reports, "d_dovidka_yg")) {
    const auto found = header_.fetch(ofNote());
    if (found.empty()) throw std::invalid_argument("Довідку не знайдено.");
    headerRecno_ = found.front().recno();
    // Runs at each opening, so a p1 changed through setHeading lasts only until the note is opened
    // again.
    header_.update(headerRecno_, {{"p1", orgName}});
}

db::Query Annex20Note::ofNote() const {
    return {.where = "pkey = :pkey AND datvz = :datvz",
            .params = {{"pkey", key_}, {"datvz", db::DateText{text::toStorageText(date_)}}}};
}

db::Record Annex20Note::header() const { return *header_.get(headerRecno_); }

void Annex20Note::setHeading(const std::string& field, const std::string& value) {
    // The check also keeps pkey and datvz from being changed here, which would cut the header off
    // from its lines.
    if (field != "p1" && field != "p2" && field != "p3")
        throw std::invalid_argument("Поля " + field + " у заголовку довідки немає.");
    header_.update(headerRecno_, {{field, value}});
}

std::vector<db::Record> Annex20Note::accounts() const { return lines_.fetch(ofNote()); }

std::int64_t Annex20Note::addAccount() {
    // The key and date alone make the line part of the note; accounts finds it by them while its
    // other fields are still to be filled.
    return lines_.insert({{"pkey", key_}, {"datvz", db::DateText{text::toStorageText(date_)}}});
}

bool Annex20Note::deleteAccount(std::int64_t recno) {
    // The record number is looked up among this note's lines, not deleted directly, which is what
    // keeps other notes untouched.
    for (const db::Record& line : accounts()) {
        if (line.recno() != recno) continue;
        lines_.markDeleted(recno);
        return true;
    }
    return false;
}

std::int64_t Annex20Note::deleteAll() { return lines_.markDeleted(ofNote()); }

print::PrintJob Annex20Note::print(print::PrintRequisites requisites) const {
    // The date words mix two sources: MyMonth and MyMonthN come from the month after the note's,
    // the others from the next day. For 31.12.2024 both give January, with year 2025 and quarter
    // (1 + 2) / 3 = 1; for 15.12.2024 MyMonthN is 1 but m is 12 and the year stays 2024.
    const text::Date next = framework::annex::nextDay(date_);
    const int followingMonth = date_.month == 12 ? 1 : date_.month + 1;
    const db::Record head = header();
    // The values of the single row follow the order of the columns, so p3 comes before p2 on
    // purpose.
    print::PrintTable val{
        "val",
        {{"_p1", MemoryType::Text},
         {"_p2", MemoryType::Text},
         {"_p3", MemoryType::Text},
         {"MyMonth", MemoryType::Text},
         {"MyMonthN", MemoryType::Integer},
         {"m", MemoryType::Integer},
         {"MyYear", MemoryType::Text},
         {"MyQuarter", MemoryType::Text},
         {"_datvz", MemoryType::Text},
         {"plus_god", MemoryType::Integer}},
        {{std::string(head["p1"].text()), std::string(head["p3"].text()), std::string(head["p2"].text()),
          print::genitiveMonth(followingMonth), std::int32_t{followingMonth}, std::int32_t{next.month},
          std::to_string(next.year), print::periodPhrase((next.month + 2) / 3), text::toDayMonthYear(date_),
          std::int32_t{0}}}};
    print::PrintTable rescur{
        "rescur", {{"p4", MemoryType::Text}, {"p5", MemoryType::Number}, {"p6", MemoryType::Text}}, {}};
    // A note without lines leaves rescur empty, but val still has its row.
    for (const db::Record& line : accounts())
        rescur.rows.push_back({std::string(line["p4"].text()), framework::report::amountOf(line["p5"]),
                               std::string(line["p6"].text())});
    print::TableBand band{"rescur",
                          {{"p4", "№ та назва рахунку", "1", 40},
                           {"p5", "цифрами", "2", 0, "%14.2f", print::Align::Right},
                           {"p6", "літерами", "3", 60}},
                          "",
                          false};
    return {"dovidka", {std::move(rescur), std::move(val)}, {std::move(band)}, std::move(requisites)};
}

}  // namespace pelt::reports::annexes

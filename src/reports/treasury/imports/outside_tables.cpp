/*
 * Builds the table files that the imports read, from values given in code. Small tables go through
 * writeOutsideTable, which holds all records in memory, while postings pass one at a time through
 * PostingWriter. In both, values are matched to fields by position alone.
 */
#include "reports/treasury/imports/outside_tables.h"

#include <stdexcept>

#include "platform/dbf/writer.h"

namespace pelt::reports::treasury::imports {

using namespace outside;

// Throws on text that does not parse, so a mistyped amount stops the writing instead of becoming
// zero.
dbf::Value outside::num(std::string_view text) {
    const auto value = db::Decimal::parse(text);
    if (!value) throw std::invalid_argument("not a number: " + std::string(text));
    return *value;
}

void writeOutsideTable(const std::filesystem::path& file, std::vector<dbf::Field> fields,
                       const std::vector<std::vector<dbf::Value>>& rows, text::CodePage codePage) {
    std::vector<dbf::Row> out;
    out.reserve(rows.size());
    for (const auto& values : rows) out.push_back({0, false, values});
    dbf::writeTable(file, std::move(fields), out, dbf::WriteOptions(codePage));
}

// If an append throws, finish is not reached and the table is not put in place.
void writePostings(const std::filesystem::path& file, std::span<const Posting> postings) {
    PostingWriter writer(file);
    for (const Posting& p : postings) writer.append(p);
    writer.finish();
}

PostingWriter::PostingWriter(const std::filesystem::path& file)
    : writer_(std::make_unique<dbf::Writer>(
          file,
          std::vector<dbf::Field>{N("kfk", 8), N("spz", 8), D("data"), C("bsdeb", 3), C("ssdeb", 2),
                                  C("bskre", 3), C("sskre", 2), N("summe", 16, 2), N("kateg1", 3)},
          dbf::WriteOptions(text::CodePage::Cp866))) {}

// Defined here because the header only declares dbf::Writer, and unique_ptr needs the complete
// type to delete it.
PostingWriter::~PostingWriter() = default;

// The order must stay that of the field list in the constructor. values_ is a member so that its
// storage can be reused between postings.
void PostingWriter::append(const Posting& p) {
    values_ = {num(p.kfk), num(p.spz), p.data,       p.bsdeb,      p.ssdeb,
               p.bskre,    p.sskre,    num(p.summe), num(p.kateg1)};
    writer_->append(values_);
}

void PostingWriter::finish() { writer_->finish(); }

void writeDocuments(const std::filesystem::path& file, std::span<const TreasuryDocument> documents) {
    constexpr std::size_t kLines = 4;
    std::vector<std::vector<dbf::Value>> rows;
    for (const TreasuryDocument& d : documents) {
        // Checked while the rows are still being gathered, so a document with too many lines
        // throws before the file is written.
        if (d.lines.size() > kLines) throw std::invalid_argument("a document holds at most four lines");
        std::vector<dbf::Value> r = {d.statement, num(std::to_string(d.type)), d.storno};
        // The four sums come before the four references in the record, hence two loops. With two
        // lines, sum3 and sum4 get 0 and kekv3 and kekv4 stay empty.
        for (std::size_t i = 0; i < kLines; ++i)
            r.emplace_back(i < d.lines.size() ? num(d.lines[i].first) : num("0"));
        for (std::size_t i = 0; i < kLines; ++i)
            r.emplace_back(i < d.lines.size() ? d.lines[i].second : std::string());
        rows.push_back(std::move(r));
    }
    writeOutsideTable(
        file,
        {C("vipiska", 10), N("docs_type", 3), L("storno"), N("sum1", 16, 2), N("sum2", 16, 2),
         N("sum3", 16, 2), N("sum4", 16, 2), C("kekv1", 14), C("kekv2", 14), C("kekv3", 14), C("kekv4", 14)},
        rows);
}

}  // namespace pelt::reports::treasury::imports

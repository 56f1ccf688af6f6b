/*
 * Turns the rows of annex 13 into the quarterly transfer file of one fund. fileDecl describes the
 * file once, with its name parts, key fields and amounts, and both the file name and the writer
 * work from it. writeAnnex13File selects the rows, groups them, checks their numbers and only then
 * makes the writer.
 */
#include "reports/annexes/annex13_file.h"

#include <fmt/format.h>

#include "framework/report/cells.h"
#include "framework/transfer/transfer_writer.h"
#include "platform/text/trim.h"

namespace pelt::reports::annexes {
namespace {

namespace transfer = framework::transfer;

// The largest number that fits the three digits of kodr.
constexpr std::int64_t kLargestRowCode = 999;

transfer::TransferDecl fileDecl(Fund fund, const Annex13File& options, text::Date ddate) {
    // Two digits of the year, then the quarter: 30.09.2024 gives 24 and (9 + 2) / 3 = 3, so "243",
    // which fills the three characters of dat.
    const std::string dat = fmt::format("{:02}{}", ddate.year % 100, (ddate.month + 2) / 3);
    transfer::TransferDecl decl{
        .prefix = fund == Fund::General ? "od" : "op",
        .suffix = fund == Fund::General ? "p" : "",
        .groupKey = {"nstr"},
        // Every report row a record of its own, in row-number order.
        .keyOf =
            [](const db::Record& r) {
                // The record number makes the key unique, so two rows numbered 131 stay apart;
                // keyValues puts only the first part, 131, into the file.
                return transfer::GroupKey{framework::report::wholeOf(r["nstr"]), r.recno()};
            },
        .keyFields = {{"kvk", dbf::FieldType::Numeric, 8, 0},
                      {"dat", dbf::FieldType::Character, 3, 0},
                      {"kodr", dbf::FieldType::Numeric, 3, 0}},
        .keyValues = [code = options.code, dat](const transfer::GroupKey& key) -> std::vector<dbf::Value> {
            return {db::Decimal(code), dat, db::Decimal(key.front())};
        },
        .amounts = {{"zald", "b_d"}, {"zalk", "b_k"}, {"zaldr", "e_d"}, {"zalkr", "e_k"}},
        .amountDecimals = 3,
        .thousands = options.thousands};
    return decl;
}

}  // namespace

std::int64_t annex13Code(std::string_view codeSet) {
    const auto code = db::Decimal::parse(text::trimBlanks(codeSet));
    // Refuses text that is no number, a negative number and a fraction: 12.5 rescaled to no
    // decimals no longer equals itself. Zero passes.
    if (!code || *code < db::Decimal() || code->rescaled(0) != *code)
        throw Annex13FileError(
            fmt::format("Код розпорядника CODE_SET «{}» не є цілим числом. Файл не записано.", codeSet));
    return code->rescaled(0).mantissa();
}

std::string annex13FileName(Fund fund, std::int64_t code, text::Date ddate) {
    return transfer::quarterFileName(fileDecl(fund, {.code = code}, ddate), code, ddate);
}

std::filesystem::path writeAnnex13File(const db::Table& report, text::Date ddate, Fund fund,
                                       const Annex13File& options, const std::filesystem::path& folder) {
    const transfer::TransferDecl decl = fileDecl(fund, options, ddate);
    framework::report::ReportCondition rows;
    rows.add("datvz", db::DateText{text::toStorageText(ddate)})
        .add("p_adi_tp", fund == Fund::General ? 1 : 2);
    const transfer::Groups groups = transfer::sumGroups(report, rows, decl, {});
    // This check has to stay ahead of the writer, so that a refused number leaves an earlier file
    // of that name as it was.
    for (const auto& [key, sums] : groups)
        if (key.front() > kLargestRowCode || key.front() < 0)
            throw Annex13FileError(fmt::format(
                "Код рядка {} не вміщується у три знаки поля kodr. Файл не записано.", key.front()));
    const std::filesystem::path file = folder / transfer::quarterFileName(decl, options.code, ddate);
    transfer::TransferWriter writer(file, decl, options.stamp);
    writer.append(groups);
    writer.finish();
    return file;
}

}  // namespace pelt::reports::annexes

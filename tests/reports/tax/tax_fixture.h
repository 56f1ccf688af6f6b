#pragma once
// A report database with the declaration and annex 5 tables and the registers they read, and the
// readings the tax tests compare.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/tax/annex5_tables.h"
#include "reports/tax/nds_tables.h"
#include "reports/tax/vat_declaration.h"
#include "schema/report_schema.h"
#include "support/temp_dir.h"

namespace pelt::test {

inline db::Decimal amt(const char* text) { return *db::Decimal::parse(text); }
inline db::Value date(int y, int m, int d) { return db::DateText{text::toStorageText({y, m, d})}; }

// The issued and received registers as far as annex 5 reads them.
inline db::TableDecl issuedRegister() {
    using namespace db::fields;
    return {.name = "nal2_1",
            .fields = {C("pkey", 10), D("f1"), C("f8", 120), C("f9", 12), N("f17", 15, 2), N("f28", 15, 2),
                       C("f33", 10), D("datanchv"), C("auto", 1)},
            .generatedKey = "pkey"};
}
inline db::TableDecl receivedRegister() {
    using namespace db::fields;
    return {.name = "nal1_1",
            .fields = {C("pkey", 10), D("f2"), C("f4", 120), C("f5", 12), N("f7", 15, 2), N("f8", 15, 2),
                       C("f16", 10), D("f17"), C("auto", 1)},
            .generatedKey = "pkey"};
}

struct TaxDb {
    TempDir dir;
    db::Container db{dir / "kazna.db", db::OpenMode::OpenOrCreate};

    TaxDb() {
        for (const db::TableDecl& t :
             {*schema::reportSchema().find("nds_spr"), reports::tax::ndsMainTable(),
              reports::tax::ndsAddTable(), reports::tax::nal5MainTable(), reports::tax::nal5SectionTable(1),
              reports::tax::nal5SectionTable(2), issuedRegister(), receivedRegister()})
            db::ensureTable(db, t);
    }
    db::Table table(std::string_view name) { return db::Table::stored(db, name); }
};

// A row book of `count` lines: codes "01" ..., section 1 up to 19, 2 up to 42, 3 after, empty cells.
inline void fillBook(db::Table& book, int count) {
    for (int i = 1; i <= count; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "%02d", i);
        book.insert(db::FieldValues{{"cnum", code},
                                    {"rozdil", db::Decimal(i <= 19   ? 1
                                                           : i <= 42 ? 2
                                                                     : 3)},
                                    {"cname", "Рядок " + std::string(code)}});
    }
}

}  // namespace pelt::test

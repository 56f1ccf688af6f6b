#pragma once
// The fields every report table is made of, so that each subsystem declares its tables alike.
// Amount cells are N(16,2). Every other numeric field of a report table (the row number aside)
// stays narrower than 10 digits: the all-KPK builder, the consolidation, the KEKV replacement and
// the cross-mark repair tell amount cells by their width.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table_decl.h"

namespace pelt::schema::report_fields {

using Fields = std::vector<db::FieldDecl>;

db::FieldDecl amount(std::string name);
db::FieldDecl textField(std::string name);
db::FieldDecl key();
db::FieldDecl reportDate();
db::FieldDecl kpkCode();
db::FieldDecl kekvCode();
db::FieldDecl rowNumber();
// Row numbers typed into a row book have at most three digits.
db::FieldDecl bookRowNumber();
db::FieldDecl longRowNumber();
db::FieldDecl reportType();
db::FieldDecl budgetKind();
db::FieldDecl periodKind();
db::FieldDecl recipients();
db::FieldDecl consolidated();
db::FieldDecl computer();
db::FieldDecl periodClass();
db::FieldDecl rowName();
db::FieldDecl altName();
db::FieldDecl bold();

Fields amounts(std::initializer_list<std::string_view> names);
// prefix + from ... prefix + to.
Fields numberedAmounts(std::string_view prefix, int from, int to);
Fields numberedTexts(std::string_view prefix, int from, int to);
Fields join(std::initializer_list<Fields> parts);

// A table whose rows receive a generated key in pkey when they arrive without one.
db::TableDecl keyed(std::string name, Fields fields, std::vector<db::TagDecl> tags = {});
db::TableDecl plain(std::string name, Fields fields, std::vector<db::TagDecl> tags = {});
db::TagDecl kpkKekvTag();

// The head of a treasury report row: key, date, codes, row number and caption, the report key and
// the marks of consolidation, totalling and taking over.
struct TreasuryHead {
    bool altName = false;
    bool materialKind = false;
};
Fields treasuryHead(TreasuryHead head);

}  // namespace pelt::schema::report_fields

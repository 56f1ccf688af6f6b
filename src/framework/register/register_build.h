#pragma once
// The build of a register for one date: one line per listed report, the organisation's own reports by
// ascending KPK first, the recipients' reports after them, numbered from 1; and the rows its print
// takes.
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/register/register_decl.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::framework::reg {

// A build that cannot run; what() is the message for the user.
class RegisterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws RegisterError naming the date when `lines` (a register's lines of one date) are not empty.
void refuseSecondBuild(const db::Table& reg, const db::Query& lines, text::Date date);

// Appends the lines in one transaction and gives their number. A date whose register already holds lines
// throws RegisterError and changes nothing: the user deletes them first.
int buildRegister(db::Table& reg, const db::Table& source, const RegisterDecl& decl, text::Date date);

struct RegisterLine {
    db::Record row;
    std::string typeName;  // the cname of the adi_tp row of its type; empty without one
};

// The register's lines of the date for the print: oderg 2 left out, each joined with its type by uid,
// ordered by oderg, nstr and kpk.
std::vector<RegisterLine> printedLines(const db::Table& reg, const db::Table& adiTp, text::Date date);

}  // namespace pelt::framework::reg

#pragma once
// A register as a form declaration, for a print of its stored table that heads the columns as the
// register's grid does.
#include "framework/register/register_decl.h"
#include "framework/report/form_declaration.h"
#include "platform/db/table_decl.h"

namespace pelt::framework::reg {

// The register's columns under their headers, the type column left out (a print names the type itself);
// the columns whose field in `table` is a number with decimals are its amounts.
report::FormDeclaration printDeclaration(const RegisterDecl& decl, const db::TableDecl& table);

}  // namespace pelt::framework::reg

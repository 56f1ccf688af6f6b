#pragma once
// Tables of the system database data_sys.db: the organisation tree, settings, the report catalogue
// with its cross-mark intervals, and the report metadata of the linkage editor.
#include <vector>

#include "platform/db/key_columns.h"
#include "platform/db/table_decl.h"

namespace pelt::schema {

db::TableDecl vuz_info();
db::TableDecl corr_for_x();
db::TableDecl org();
db::TableDecl hierarchy();
db::TableDecl settings();
// The folder rows of every organisation read at start-up from the index of their name key alone.
db::KeyCovering settingsFolderCovering();

db::TableDecl frm();
db::TableDecl fld();
db::TableDecl svaz();
db::TableDecl ex1();
db::TableDecl ex2();
db::TableDecl prop1();
db::TableDecl prop2();
db::TableDecl prop();

// Every table of the system database, in the order the builder takes them.
std::vector<db::TableDecl> systemTables();

}  // namespace pelt::schema

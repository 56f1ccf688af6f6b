#pragma once
// The template imports of the administrator window: one declaration per member (its tables, how it
// names its files, its prompt title and where it departs from the common steps) and their dispatch.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "schema/imports/import_context.h"
#include "schema/imports/opened_table.h"

namespace pelt::schema::imports {

enum class Convention {
    File,    // one file step per table, each with its own prompt
    Pair,    // the tables' prompts and tests together, then the copies
    Folder,  // one prompt for the template folder, tests of all targets, then of all templates
};

enum class Place { Report, System, Branch };  // my, data_sys, data_otr

struct MemberDecl;
using MemberRun = bool (*)(const MemberDecl&, const ImportContext&);

struct MemberDecl {
    std::string_view name = {};
    std::string_view item = {};  // text of the administrator item; empty for members only the repair runs
    std::vector<BookDecl> tables = {};  // each with the identity its rows keep over an import
    Convention convention = Convention::Folder;
    std::string_view title = {};
    Place place = Place::Report;
    bool fromSecond = false;  // the first field keeps what a new row gets
    bool asks = true;         // confirmation and success message when interactive
    MemberRun run = nullptr;  // a member with steps of its own; nullptr runs the common steps
};

const std::vector<MemberDecl>& members();
const MemberDecl* findMember(std::string_view name);
// The identity the member declares for `table`; none when it declares the table without one.
BookKey bookKey(const MemberDecl& member, std::string_view table);

// The folders a member works on: the target by the silent flag, the template under the program folder.
std::filesystem::path targetFolder(Place place, const ImportContext& ctx);
std::filesystem::path templateFolder(Place place, const ImportContext& ctx);

// True when the template database is there but does not declare one of the member's tables: the bulk
// runs pass such a member over without a message.
bool templateLacksTable(const MemberDecl& member, const ImportContext& ctx);
// Why the member cannot run with this installation (a table the template does not hold yet), or nullopt.
std::optional<std::string> unavailableReason(const MemberDecl& member, const ImportContext& ctx);

// Runs a member; true when it went to its end.
bool runMember(const MemberDecl& member, const ImportContext& ctx);
bool runMember(std::string_view name, const ImportContext& ctx);
// The member of an administrator item by its text (the Form 2 item first asks which one), run for the
// current organisation; false when no member has that item or it did not go to its end.
bool runItem(std::string_view item, const ImportContext& ctx);
// The common steps, for the declarations without steps of their own.
bool runCommonSteps(const MemberDecl& member, const ImportContext& ctx);

}  // namespace pelt::schema::imports

#pragma once
// Members of the template-import family with steps of their own.
#include "schema/imports/import_members.h"

namespace pelt::schema::imports {

bool do_make_zachto(const MemberDecl& member, const ImportContext& ctx);
bool do_make_iserr(const MemberDecl& member, const ImportContext& ctx);
// The pension books; `replaceFormulas` false keeps the target's formula fields.
bool do_make_pen(const ImportContext& ctx, bool replaceFormulas);
bool do_make_pen_item(const MemberDecl& member, const ImportContext& ctx);
bool make_all_zar(const MemberDecl& member, const ImportContext& ctx);
bool do_make_2f_spr_all(const MemberDecl& member, const ImportContext& ctx);
// The branch file convention.
bool runBranchMember(const MemberDecl& member, const ImportContext& ctx);

}  // namespace pelt::schema::imports

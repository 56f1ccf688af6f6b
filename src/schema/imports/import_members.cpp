/*
 * Keeps the list of template imports and runs one on request. declare() builds the declarations,
 * members() holds them, and findMember and runItem look an entry up by its name or by its
 * administrator text. runMember puts a WriteSession around the chosen entry and calls either the
 * function the entry carries or runCommonSteps, which asks for confirmation, works out the target
 * and template folders, opens the tables and copies them. Target folders depend on ctx.p, so one
 * declaration serves both an interactive run under DB_R_PATH and a silent run on _path.
 */
#include "schema/imports/import_members.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/db/db_error.h"
#include "platform/db/table_access.h"
#include "schema/imports/bulk_imports.h"
#include "schema/imports/import_steps.h"
#include "schema/imports/member_steps.h"
#include "schema/imports/write_session.h"
#include "shell/core/data_folders.h"

namespace pelt::schema::imports {

namespace {

using enum Convention;
using enum Place;

// A branch book is identified by its fixed template key; a column of the rule catalogue by its form's
// key and its name.
MemberDecl branch(std::string_view name, const char* table, std::string_view item = {},
                  std::string_view title = {}) {
    // As a string_view the name is compared by its text; two const char* would be compared by
    // address. The key becomes id for factory, pkey with col for c2, and pkey alone for any other
    // book. In c2, two rows that share a pkey but differ in col therefore count as different rows.
    const std::string_view book = table;
    BookKey key{.fields = {book == "factory" ? "id" : "pkey"}};
    if (book == "c2") key.fields.emplace_back("col");
    // Because run is set, runMember hands these entries to runBranchMember and not to
    // runCommonSteps. The name, item and title are stored as views, so a caller must pass text
    // that outlives the list, as the literals below do.
    return {.name = name,
            .item = item,
            .tables = {{table, std::move(key)}},
            .convention = File,
            .title = title,
            .place = Branch,
            .run = runBranchMember};
}

// The identities of the books: the template's own key where other books or the reports name it, the row
// number (with its section where the book has sections) in the row books, the code in the KEKV book. A
// rule carries the template's key; rules imported before the template gave them one are found by their
// two expressions.
const BookKey kOwnKey{.fields = {"pkey"}};
const BookKey kRowKey{.fields = {"nstr"}};
// The declaration's lines keep their code over an import, so that lines users added stay.
const BookKey kNdsLineKey{.fields = {"cnum"}};
const BookKey kRuleKey{.fields = {"pkey"}, .former = {"expr1", "expr2"}};
// Shared by do_make_2f_spr and do_make_2f_spr_all, so both declare the same row identities. In
// f_2_spr the key is tp and nstr together: (1, 3) and (2, 3) are two rows. kOwnKey is copied while
// this constant is initialised, so the definition has to stay below it.
const std::vector<BookDecl> kForm2Books = {{"f_2_tp", kOwnKey}, {"f_2_spr", {{"tp", "nstr"}}}};

std::vector<MemberDecl> declare() {
    // Fields left out take the defaults of MemberDecl: Folder convention, Report place,
    // confirmation on and the common steps. Names must be unique, since findMember stops at the
    // first match. The order inside tables matters too, because the common steps test, open and
    // copy in that order. A table given as a bare name carries no key, and the common steps then
    // pass an empty one to the copy.
    std::vector<MemberDecl> all = {
        {.name = "do_make_kpk",
         .item = "Импорт справочника КПК",
         .tables = {{"kpk", {{"kpk"}}}},
         .convention = File,
         .title = "Импорт справочника КПК",
         .asks = false},
        {.name = "do_make_zachto",
         .item = "Импорт справочника Кекв-рядки (zachto.dbf)",
         .tables = {{"zachto", {.fields = {"kekv"}, .kept = {"cname"}}}, "zam_kekv"},
         .convention = File,
         .title = "Импорт справочника Кекв-Строки",
         .fromSecond = true,
         .run = do_make_zachto},
        {.name = "do_make_iserr",
         .item = "Импорт правил проверки на ошибки",
         .tables = {"is_err",
                    {"s1", {{"pkey"}}},
                    {"s2", {{"pkey", "col"}}},
                    {"is_err_year", kRuleKey},
                    {"is_err_month", kRuleKey}},
         .convention = File,
         .title = "Импорт правил проверки на ошибки",
         .run = do_make_iserr},
        {.name = "do_make_x",
         .item = "Импорт интервалов проставления крестиков (X) и информации об отчетах",
         .tables = {{"vuz_info", kOwnKey}, {"corr_for_x", kOwnKey}},
         .convention = Pair,
         .title = "Импорт информации об отчетах",
         .place = System},
        {.name = "do_make_bal",
         .item = "Импорт справочника БАЛАНС",
         .tables = {{"bal_type", kOwnKey}, {"bal_spr", kOwnKey}},
         .convention = Pair,
         .title = "Импорт справочника БАЛАНС"},
        {.name = "do_make_2f_spr",
         .item = "Импорт справочной информации для формы 2Ф",
         .tables = kForm2Books,
         .title = "Импорт справочной информации для формы 2Ф"},
        {.name = "do_make_2f_spr_all",
         .tables = kForm2Books,
         .title = "Импорт справочной информации для формы 2Ф",
         .run = do_make_2f_spr_all},
        {.name = "do_make_2m_spr",
         .item = "Импорт справочной информации для формы 2-М",
         .tables = {{"m_2_spr", kRowKey}},
         .title = "Импорт справочной информации для формы 2-М"},
        {.name = "do_make_1m_spr",
         .item = "Импорт справочной информации для формы 1-М",
         .tables = {"m_1_spr"},
         .title = "Импорт справочной информации для формы 1-М"},
        {.name = "do_make_g5_spr",
         .item = "Импорт справочной информации для годовой формы №5 (спецсчет)",
         .tables = {"g_1_spr", "g_2_spr", "g3_1_spr", "g3_2_spr", "g3_3_spr", "g3_4_spr", "g3_5_spr",
                    "g4_1_spr", "g4_2_spr", "g4_3_spr", "g4_4_spr", "g4_5_spr", "g5_tp", "g5_spr"},
         .title = "Импорт справочной информации для годовой формы №5 (спецсчет)"},
        {.name = "do_make_5g_spr",
         .item = "Импорт справочной информации для годовой формы №5",
         .tables = {{"d_14y_spr", kRowKey}},
         .title = "Импорт справочной информации для формы 5"},
        {.name = "do_make_6g_spr",
         .item = "Импорт справочной информации для годовой формы №6",
         .tables = {{"d_15y_spr", kRowKey}},
         .title = "Импорт справочной информации для годовой формы №6"},
        {.name = "do_make_f3",
         .item = "Импорт справочной информации для годовой формы №3",
         .tables = {{"f3_spr", kRowKey}},
         .title = "Импорт справочной информации для формы №3"},
        {.name = "do_make_f4",
         .item = "Импорт справочной информации для годовой формы №4",
         .tables = {{"f4_spr", kRowKey}},
         .title = "Импорт справочной информации для формы №4"},
        {.name = "do_make_raz1",
         .item = "Импорт справочника РОЗШИФРОВКА видатків по оплаті праці та грошовому забезпеченню",
         .tables = {{"roz1_spr", kRowKey}},
         .title = "Импорт справочника РОЗШИФРОВКА видатків по оплаті праці та грошовому забезпеченню"},
        {.name = "do_make_ch1",
         .item = "Импорт справочника Чисельність і грошове утримання",
         .tables = {{"ch1_spr", kRowKey}},
         .title = "Импорт справочника Чисельність і грошове утримання"},
        {.name = "make_all_zar",
         .item = "Импорт справочной информации для отчетов по зарплате",
         .tables = {{"nds_spr", kNdsLineKey}, "pen_tp", "pen_spr", "spr_koef"},
         .run = make_all_zar},
        {.name = "do_make_nds",
         .tables = {{"nds_spr", kNdsLineKey}},
         .title = "Импорт справочной информации для формы НДС"},
        {.name = "do_make_pen",
         .item = "Импорт справочника пенсионного отчета",
         .tables = {"pen_tp", "pen_spr", "spr_koef"},
         .title = "Импорт справочной информации для пенсионного отчета",
         .run = do_make_pen_item},
        {.name = "do_make_15_9",
         .tables = {{"d_22y_spr", kRowKey}, {"d_2y_spr", kRowKey}},
         .convention = File},
        {.name = "do_make_d1s", .tables = {"d1s_spr"}, .convention = File, .fromSecond = true},
        {.name = "do_make_d26", .tables = {{"d_26y_n_spr", kRowKey}}},
        {.name = "do_make_d_5_spr", .tables = {{"d_5_spr", {{"type_id", "nstr"}}}}},
        {.name = "do_make_d_5_1_spr", .tables = {{"d_5_1_spr", kRowKey}}},
        {.name = "do_make_dr_5_1_spr", .tables = {{"dr_5_1_spr", kRowKey}}},
        {.name = "do_make_d_6", .tables = {{"d_6_spr", kRowKey}}},
        {.name = "do_make_dr_6_spr", .tables = {{"dr_6_spr", kRowKey}}},
        {.name = "do_make_energo_spr", .tables = {{"energo_spr", kOwnKey}}},
        {.name = "do_make_ndsf_spr", .tables = {{"ndsf_spr", kRowKey}}},
        {.name = "do_make_bol_spr", .tables = {{"bol_spr", kRowKey}}},
    };
    // These branch books differ only in member name and table. They get neither an item nor a
    // title, so they are reached by name and not through an administrator text.
    for (const auto& [name, table] : std::initializer_list<std::pair<std::string_view, const char*>>{
             {"do_make_marka_spr", "marka_spr"},
             {"do_make_tep_spr", "tep_spr"},
             {"do_make_work_spr", "work_spr"},
             {"do_make_zatr_gr_spr", "zatr_gr_spr"},
             {"do_make_zatr_spr", "zatr_spr"},
             {"do_vid_marka_spr", "vid_marka_spr"},
             {"do_make_zatr_plan", "zatr_plan"},
             {"do_make_marka_plan", "marka_plan"},
             {"do_make_c1", "c1"},
             {"do_make_c2", "c2"},
             {"do_make_is_connect", "is_connect"}}) {
        all.push_back(branch(name, table));
    }
    // Stays outside the loop because it also passes an item and a title.
    all.push_back(branch("do_make_factory", "factory", "Импорт справочника фабрик (отрасл. отчеты)",
                         "Импорт справочника Фабрики"));
    return all;
}

// Folder name and database file name of one place, held together so that templateLacksTable looks
// for the matching database in the matching folder.
struct PlaceFiles {
    const char* folder;
    const char* database;
};

// Report leaves the switch and uses the final return, so there is a result on every path, even for
// a value outside the enumerators.
PlaceFiles filesOf(Place place) {
    switch (place) {
        case System:
            return {shell::kSystemFolder, shell::kSystemDatabase};
        case Branch:
            return {shell::kBranchFolder, shell::kBranchDatabase};
        case Report:
            break;
    }
    return {shell::kReportFolder, shell::kReportDatabase};
}

}  // namespace

// The list is built on the first call and later calls return the same vector. It is const and
// static, so the MemberDecl pointers that findMember gives out stay valid between calls.
const std::vector<MemberDecl>& members() {
    static const std::vector<MemberDecl> all = declare();
    return all;
}

// Returns a copy of the key. A table the member does not list gives the same empty key as a listed
// table without an identity, so the result alone does not tell the two cases apart.
BookKey bookKey(const MemberDecl& member, std::string_view table) {
    for (const auto& book : member.tables) {
        if (book.name == table) {
            return book.key;
        }
    }
    return {};
}

const MemberDecl* findMember(std::string_view name) {
    for (const auto& member : members()) {
        if (member.name == name) {
            return &member;
        }
    }
    return nullptr;
}

std::filesystem::path targetFolder(Place place, const ImportContext& ctx) {
    // Interactive run: the folder of the place under DB_R_PATH. Appending an empty part leaves a
    // trailing separator on the path.
    if (!ctx.p) {
        return ctx.DB_R_PATH / filesOf(place).folder / "";
    }
    // In a silent run the system folder is taken as a sibling of _path: with _path at /base/my/
    // the result is /base/data_sys/. lexically_normal folds the ".." as text and does not look at
    // the disk.
    if (place == System) {
        return (ctx._path / ".." / shell::kSystemFolder / "").lexically_normal();
    }
    // Report and Branch both get _path unchanged, so the caller of a silent run has to pass the
    // folder that fits the member's place.
    return ctx._path;
}

std::filesystem::path templateFolder(Place place, const ImportContext& ctx) {
    return ctx.PROJ_PATH / "db_template" / filesOf(place).folder / "";
}

bool templateLacksTable(const MemberDecl& member, const ImportContext& ctx) {
    const auto file = templateFolder(member.place, ctx) / filesOf(member.place).database;
    // A missing database gives false, so a bulk run does not pass the member over and the member's
    // own steps have to deal with the absence.
    if (!std::filesystem::is_regular_file(file)) {
        return false;
    }
    try {
        const SessionContainer container(file, db::OpenMode::ReadOnly);
        // One absent table is enough: a member with five tables, four of them present, still
        // counts as lacking.
        return std::any_of(member.tables.begin(), member.tables.end(),
                           [&](const BookDecl& table) { return !container->hasTable(table.name); });
    } catch (const db::DbError&) {
        return false;  // the member reports the template it cannot read
    }
}

// Looks at the template side only and stops at the first table it cannot locate, so the text names
// one table even when several are absent.
std::optional<std::string> unavailableReason(const MemberDecl& member, const ImportContext& ctx) {
    for (const auto& table : member.tables) {
        if (!db::locateTable(tableFile(templateFolder(member.place, ctx), table.name))) {
            return fmt::format("Таблицю {} ще не оголошено в шаблонній базі", table.name);
        }
    }
    return std::nullopt;
}

bool runCommonSteps(const MemberDecl& member, const ImportContext& ctx) {
    // The question comes before any table is opened, so declining changes nothing. Members with
    // asks off get neither this question nor the success message at the end.
    if (member.asks && !confirmDanger(ctx)) {
        return false;
    }
    const auto target = targetFolder(member.place, ctx);
    const auto source = templateFolder(member.place, ctx);
    if (member.convention == Folder) {
        // prepareFolder sets fromSecond to false in the steps it builds, so the member's own
        // fromSecond takes effect only in the File and Pair branch below.
        auto pairs = prepareFolder(ctx, member.title, target, source, member.tables);
        if (!pairs || !copyAll(*pairs)) {
            return false;
        }
    } else {
        std::vector<FileStep> steps;
        for (const auto& table : member.tables) {
            steps.push_back(
                {tableFile(target, table.name), tableFile(source, table.name), member.fromSecond, table.key});
        }
        // File prepares and copies one table at a time: with two tables, the first is already
        // copied when the second is prompted for. Pair makes one group of all the steps, so a
        // refusal for the second table stops the run before anything is copied.
        const std::size_t group = member.convention == Pair ? steps.size() : 1;
        // The group size divides the number of steps evenly, so the slice does not run past the
        // end of the vector. Without steps the loop is not entered, which also keeps a Pair group
        // of 0 from repeating forever.
        for (std::size_t first = 0; first < steps.size(); first += group) {
            auto pairs =
                prepareFiles(ctx, member.title, {steps.begin() + first, steps.begin() + first + group});
            if (!pairs || !copyAll(*pairs)) {
                return false;
            }
        }
    }
    if (member.asks) {
        reportSuccess(ctx);
    }
    return true;
}

bool runMember(const MemberDecl& member, const ImportContext& ctx) {
    // What a member wrote before it stopped at a failed check stays; a failure of the layer or a kill
    // leaves each file as it was.
    WriteSession session;
    const bool done = member.run ? member.run(member, ctx) : runCommonSteps(member, ctx);
    // Reached for a false result as well: if the second of two File tables is refused, the copy of
    // the first is still committed. An exception from the member skips this line, and the session
    // ends without a commit.
    session.commit();
    return done;
}

// An unknown name gives false, just like a member that stopped early; a caller who must tell these
// apart can use findMember first.
bool runMember(std::string_view name, const ImportContext& ctx) {
    const auto* member = findMember(name);
    return member && runMember(*member, ctx);
}

bool runItem(std::string_view item, const ImportContext& ctx) {
    for (const auto& member : members()) {
        if (member.item == item) {
            // The Form 2 text stands for a choice between members, so do_make_2f_item takes over
            // and no WriteSession is opened at this level.
            return member.name == "do_make_2f_spr" ? do_make_2f_item(ctx) : runMember(member, ctx);
        }
    }
    return false;
}

}  // namespace pelt::schema::imports

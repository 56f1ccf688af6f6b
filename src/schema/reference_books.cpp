#include "schema/reference_books.h"

namespace pelt::schema {

using namespace db::fields;
using db::TableDecl;

// The KEKV row book. Each report form that takes its rows from it adds its row-number column
// (a numeric field after cnamem) with a tag of the same name.
TableDecl zachto() {
    return {.name = "zachto",
            .fields = {C("pkey", 10), N("kekv", 6, 0), C("cname", 254),
                       L("lbold", "Жирная строка для форм Д, М"), M("cnamem")},
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"kekv"},
            .generatedKey = "pkey"};
}

TableDecl kpk() {
    return {.name = "kpk", .fields = {N("kpk", 8, 0), C("ckpk", 254), N("kvk", 3, 0)}, .tags = {"kpk"}};
}

TableDecl adi_tp() {
    return {.name = "adi_tp", .fields = {N("uid", 10, 0), C("cname", 50), N("tp", 1, 0)}, .tags = {"uid"}};
}

TableDecl zam_kekv() {
    return {.name = "zam_kekv",
            .fields = {C("pkey", 10), C("chto", 10), C("nachto", 10), C("kpk", 10), N("chto_kekv", 6, 0),
                       N("nachto_kekv", 6, 0)},
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"kpk"},
            .generatedKey = "pkey"};
}

TableDecl nal() { return {.name = "nal", .fields = {N("edrpou", 8, 0), C("cname", 254), N("gr", 4, 0)}}; }

TableDecl pred_tp() { return {.name = "pred_tp", .fields = {N("id", 10, 0), C("cname", 100)}}; }

}  // namespace pelt::schema

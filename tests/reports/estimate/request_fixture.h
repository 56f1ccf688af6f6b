#pragma once
// A report database with the request tables in a temporary folder.
#include <memory>

#include "estimate_fixture.h"
#include "reports/estimate/request_books.h"
#include "reports/estimate/request_tables.h"

namespace pelt::test {

struct RequestDb : EstimateDb {
    std::unique_ptr<reports::estimate::RequestBooks> books = [this] {
        namespace e = reports::estimate;
        for (const auto& decl : {e::vuz_head(), e::vuz1(), e::vuz2(), e::vuz3(), e::vuz4()})
            db::ensureTable(reports, decl);
        return e::RequestBooks::over(reports);
    }();
};

}  // namespace pelt::test

// Build step: turns the rows under install/ into the program folder's db_template/ and t_settings.dbf.
#include <clocale>
#include <cstdio>
#include <exception>

#include "app/tables/all_report_tables.h"

#include "schema/installation_template.h"

int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "C.UTF-8");
    pelt::app::registerAllReportTables();
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INSTALL_FOLDER PROGRAM_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        pelt::schema::buildInstallationTemplate(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

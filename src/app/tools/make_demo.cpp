// Creates a demo installation that the program can be started in at once.
#include <clocale>
#include <cstdio>
#include <exception>

#include "app/tables/all_report_tables.h"

#include "platform/fs/program_folder.h"
#include "schema/demo_installation.h"

int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "C.UTF-8");
    pelt::app::registerAllReportTables();
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER STYLE_FILE\n", argv[0]);
        return 2;
    }
    try {
        pelt::schema::makeDemoInstallation(argv[1], pelt::fs::programFolder(), argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

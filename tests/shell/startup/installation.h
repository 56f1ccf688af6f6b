#pragma once
// A small installation in a fresh folder: vuz.ini in the start folder, a program folder with the
// executable and its help page, and the root data folder with its system and report databases.
#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/text/ini_file.h"
#include "schema/report_schema.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "support/temp_dir.h"

namespace pelt::test {

class Installation {
public:
    // The executable's last change, local time: 9 February 2015, 07:05:03.
    static constexpr std::string_view kStamp = "09/02/15 07:05";

    Installation() {
        std::filesystem::create_directories(program() / "help");
        writeBytes(program() / "help" / "index.html", "<html></html>");
        writeBytes(executable(), "program");
        std::tm local{};
        local.tm_year = 2015 - 1900;
        local.tm_mon = 1;
        local.tm_mday = 9;
        local.tm_hour = 7;
        local.tm_min = 5;
        local.tm_sec = 3;
        local.tm_isdst = -1;
        const std::time_t moment = std::mktime(&local);
        const utimbuf times{moment, moment};
        ::utime(executable().c_str(), &times);

        writeBytes(vuzIni(), "DB_R_PATH=" + (data() / "").string() +
                                 "\r\nPROJ_PATH=" + (program() / "").string() + "\r\n");
        set("OTHER", "SUPPORT_TEL", "(056) 123-45-67");
        schema::db_regeneration_sys(data() / shell::kSystemFolder);
        schema::db_regeneration(data() / shell::kReportFolder);
        set("CONF", "dataexe", std::string(kStamp));
        text::WriteFileIni(data() / "dataexe.ini", "CONF", "dataexe", std::string(kStamp));
    }

    const std::filesystem::path& start() const { return dir_.path(); }
    std::filesystem::path vuzIni() const { return dir_ / "vuz.ini"; }
    std::filesystem::path data() const { return dir_ / "data"; }
    std::filesystem::path program() const { return dir_ / "prog"; }
    std::filesystem::path executable() const { return program() / "pelt"; }

    void set(std::string_view section, std::string_view key, const std::string& value) const {
        text::WriteFileIni(vuzIni(), section, key, value);
    }
    // The stamp of the last start, in vuz.ini and in the stamp file, and is_update of vuz.ini.
    void setLastStart(const std::string& stamp, const std::string& isUpdate) const {
        set("CONF", "dataexe", stamp);
        text::WriteFileIni(data() / "dataexe.ini", "CONF", "dataexe", stamp);
        set("CONF", "is_update", isUpdate);
    }
    std::string get(const std::filesystem::path& file, std::string_view section, std::string_view key) const {
        return text::ReadFileIni(file, section, key).value_or("<missing>");
    }

    db::Container& system() {
        if (!system_) system_ = std::make_unique<db::Container>(shell::systemDatabaseOf(data()));
        return *system_;
    }
    // Closes the test's own connection, so that the code under test has the file alone.
    void closeSystem() { system_.reset(); }

    // An organisation under `parent` ("" for the root) in the data folder `folder` (U_ORG_DIR).
    std::string addOrg(std::string_view name, std::string_view parent, std::string_view folder = {}) {
        db::Table org(system(), schema::org());
        const auto recno = org.insert(db::FieldValues{{"napos", std::string(name)}});
        std::string key(org.get(recno)->operator[]("pkey").text());
        db::Table(system(), schema::hierarchy())
            .insert(db::FieldValues{{"p_parent", std::string(parent)}, {"p_child", key}});
        if (!folder.empty()) addSetting(key, "U_ORG_DIR", "C", folder);
        return key;
    }
    void addSetting(std::string_view org, std::string_view name, std::string_view type,
                    std::string_view value) {
        db::Table(system(), schema::settings())
            .insert(db::FieldValues{{"p_child", std::string(org)},
                                    {"c_name", std::string(name)},
                                    {"c_val", std::string(value)},
                                    {"c_type", std::string(type)}});
    }
    // The value of the first settings row of `org` named `name`.
    std::string setting(std::string_view org, std::string_view name) {
        auto rows =
            db::Table(system(), schema::settings())
                .fetch({.where = "p_child = :o AND c_name = :n",
                        .params = {{"o", std::string(org), "p_child"}, {"n", std::string(name), "c_name"}}});
        return rows.empty() ? "<missing>" : std::string(rows.front()["c_val"].text());
    }

private:
    TempDir dir_;
    std::unique_ptr<db::Container> system_;
};

}  // namespace pelt::test

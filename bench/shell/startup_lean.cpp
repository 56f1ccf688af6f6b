// The lean start-up the program's is measured against, written without the program's code and started
// the same way (in the installation's folder, with the probe preloaded): the data folder read from
// vuz.ini, the organisations and their parents read by two plain SELECTs and listed in a login window of
// the same names in the tree's order (by parent, then by their own order), and on OK the
// chosen organisation's settings and every organisation's folder settings read by a second SELECT
// before the event loop.
#include <sqlite3.h>

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// DB_R_PATH of vuz.ini in the current folder.
std::string dataFolder() {
    std::ifstream ini("vuz.ini");
    std::string line;
    while (std::getline(ini, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("DB_R_PATH=", 0) == 0) return line.substr(10);
    }
    return {};
}

const char* columnText(sqlite3_stmt* st, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return text ? text : "";
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    sqlite3* db = nullptr;
    const std::string file = dataFolder() + "data_sys/data_sys.db";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return 1;

    QDialog login;
    login.setObjectName("login");
    auto* list = new QListWidget(&login);
    list->setObjectName("lst");
    // One line a row, as the program's list: no row is measured on its own.
    list->setUniformItemSizes(true);
    auto* ok = new QPushButton("OK", &login);
    ok->setObjectName("cmdOk");
    auto* layout = new QVBoxLayout(&login);
    layout->addWidget(list);
    layout->addWidget(ok);
    sqlite3_stmt* st = nullptr;
    std::unordered_map<std::string, std::string> parents;
    sqlite3_prepare_v2(db, "SELECT p_child, p_parent FROM hierarchy WHERE _pelt_deleted = 0", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) parents.emplace(columnText(st, 0), columnText(st, 1));
    sqlite3_finalize(st);
    struct Org {
        const std::string* parent;  // none: a root
        double order;
        QString key, name;
    };
    std::vector<Org> orgs;
    sqlite3_prepare_v2(db, "SELECT pkey, napos, iord FROM org WHERE _pelt_deleted = 0", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto parent = parents.find(columnText(st, 0));
        orgs.push_back({parent == parents.end() ? nullptr : &parent->second, sqlite3_column_double(st, 2),
                        QString::fromUtf8(columnText(st, 0)), QString::fromUtf8(columnText(st, 1))});
    }
    std::stable_sort(orgs.begin(), orgs.end(), [](const Org& a, const Org& b) {
        if ((a.parent == nullptr) != (b.parent == nullptr)) return a.parent == nullptr;
        if (a.parent != nullptr && *a.parent != *b.parent) return *a.parent < *b.parent;
        return a.order < b.order;
    });
    // The names added at once, then each item given its key.
    QStringList names;
    for (const Org& o : orgs) names.append(o.name);
    list->addItems(names);
    for (int row = 0; row < static_cast<int>(orgs.size()); ++row)
        list->item(row)->setData(Qt::UserRole, orgs[static_cast<std::size_t>(row)].key);
    sqlite3_finalize(st);
    QObject::connect(ok, &QPushButton::clicked, &login, &QDialog::accept);
    if (login.exec() != QDialog::Accepted || list->currentItem() == nullptr) return 0;

    const QByteArray chosen = list->currentItem()->data(Qt::UserRole).toString().toUtf8();
    sqlite3_prepare_v2(db,
                       "SELECT p_child, c_name, c_val FROM settings WHERE _pelt_deleted = 0 AND "
                       "(_pelt_key_c_name IN ('DB_R_PATH', 'U_ORG_DIR') OR _pelt_key_p_child = ?1)",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, chosen.constData(), static_cast<int>(chosen.size()), SQLITE_STATIC);
    std::size_t bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW) bytes += static_cast<std::size_t>(sqlite3_column_bytes(st, 2));
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    login.setWindowTitle(QString::number(bytes));
    return QApplication::exec();
}

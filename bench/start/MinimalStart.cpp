// The reference for the client's whole start: a minimal Qt Widgets program that
// connects the same way (the same driver and connection string, one connection
// for the current user, one for the users, one for the issues, each with the
// session set-up), reads the same rows and shows the 100 newest issues in a
// plain table; it ends, as the client's start does, once the table has painted
// them. Everything it needs comes from the benchmark in its environment:
// QUILLET_BENCH_CONNECTION, QUILLET_BENCH_SESSION, QUILLET_BENCH_IDENTIFY,
// QUILLET_BENCH_USERS and QUILLET_BENCH_ISSUES.
#include "floor/FloorOperations.h"
#include "start/ShownRows.h"

#include <QApplication>
#include <QTableWidget>

#include <cstdlib>
#include <map>

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTableWidget table(0, 5);
    table.setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Title"), QStringLiteral("Status"),
                                     QStringLiteral("Importance"), QStringLiteral("Assigned to")});
    table.resize(900, 600);
    table.show();
    QApplication::processEvents();

    const Floor::Link link{QString::fromStdString(Environment("QUILLET_BENCH_CONNECTION")).toStdU16String(),
                           Environment("QUILLET_BENCH_SESSION")};
    std::vector<Floor::User> named, users;
    std::vector<Floor::Issue> issues;
    if (!Floor::UsersNamed(link, Environment("QUILLET_BENCH_IDENTIFY"), named) || named.empty() ||
        !Floor::Users(link, Environment("QUILLET_BENCH_USERS"), users) ||
        !Floor::Issues(link, Environment("QUILLET_BENCH_ISSUES"), issues) || issues.size() != 100)
        return 1;
    std::map<unsigned, QString> names;
    for (const Floor::User& user : users)
        names[user.id] = QString::fromStdString(user.name);
    ShownRows shown(table, int(issues.size()));
    table.setRowCount(int(issues.size()));
    for (int row = 0; row < int(issues.size()); ++row) {
        const Floor::Issue& issue = issues[size_t(row)];
        const QString texts[5] = {QString::number(issue.numbers[0]), QString::fromStdString(issue.texts[0]),
                                  QString::number(issue.numbers[1]), QString::number(issue.numbers[2]),
                                  names[issue.numbers[4]]};
        for (int column = 0; column < 5; ++column)
            table.setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    shown.WaitAndEnd();
}

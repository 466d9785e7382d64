// Points the client at a database on this machine: writes the connection
// settings into the client's settings store and the password (read from the
// standard input, so that it appears in no process list) through the client's
// own password protection.
//
//   quillet-local-setup PORT DATABASE USER < password
#include "db/DatabaseConnector.h"
#include "db/ProfileStore.h"
#include "platform/Product.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf16(Product::ProgramName));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: quillet-local-setup PORT DATABASE USER < password\n", stderr);
        return 2;
    }
    QTextStream input(stdin);
    const QString password = input.readLine();

    TakeSettingsFolderFromEnvironment();
    SetRegistryKey(QString::fromUtf16(Product::Company));
    if (!CDatabaseConnector::WriteSettings(
            {QStringLiteral("127.0.0.1"), arguments.at(1), arguments.at(2), QString(), arguments.at(3), password})) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(ProfileFileName()));
        return 1;
    }
    return 0;
}

// Starts the client's window as the client does, clicks one row of the issue
// list with the mouse and saves a picture of the window at its first size; with
// LARGE.png, also one of the window made larger, as a user would drag it.
//
//   quillet-screenshot FILE.png [ROW [LARGE.png]]
#include "controls/UiServices.h"
#include "db/ProfileStore.h"
#include "platform/Product.h"
#include "ui/QuilletDlg.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

#include <cstdio>

namespace {

bool Save(QWidget& window, const QString& path)
{
    if (window.grab().save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(Product::ProgramName));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 4) {
        std::fputs("usage: quillet-screenshot FILE.png [ROW [LARGE.png]]\n", stderr);
        return 2;
    }
    TakeSettingsFolderFromEnvironment();
    SetRegistryKey(QString::fromUtf16(Product::Company));
    // Nobody is there to answer a message box: it is printed instead.
    UiServices::InstallNoticeHandler();
    UiServices::SetMessageHook([](QWidget*, QMessageBox::Icon, const QString& caption, const QString& text,
                                  QMessageBox::StandardButtons, const QString&) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        return QMessageBox::Ok;
    });

    CQuilletDlg dialog;
    if (!dialog.OnInitDialog() || !QTest::qWaitForWindowExposed(&dialog)) {
        std::fputs("the window did not start\n", stderr);
        return 1;
    }
    auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("IssueList"));
    const int row = arguments.size() >= 3 ? arguments.at(2).toInt() : 0;
    if (!list || row < 0 || row >= list->rowCount()) {
        std::fputs("the list has no such row\n", stderr);
        return 1;
    }
    // The first size, whatever size the user's last run left.
    dialog.resize(dialog.minimumSize());
    QTest::qWait(100);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 1)).center());
    QTest::qWait(300);
    if (!Save(dialog, arguments.at(1)))
        return 1;
    if (arguments.size() == 4) {
        dialog.resize(dialog.minimumSize() * 1.4);
        QTest::qWait(300);
        if (!Save(dialog, arguments.at(3)))
            return 1;
    }
    return 0;
}

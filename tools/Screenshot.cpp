// Starts the client's window as the client does, clicks one row of the issue
// list with the mouse and saves a picture of the window at its first size (at
// the scale factor the environment sets, QT_SCALE_FACTOR).
//
//   quillet-screenshot FILE.png [ROW]
#include "controls/UiServices.h"
#include "db/ProfileStore.h"
#include "platform/Product.h"
#include "ui/QuilletDlg.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(Product::ProgramName));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fputs("usage: quillet-screenshot FILE.png [ROW]\n", stderr);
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
    auto* list = dialog.findChild<QTableView*>(QStringLiteral("IssueList"));
    const int row = arguments.size() == 3 ? arguments.at(2).toInt() : 0;
    if (!list || !list->model() || row < 0 || row >= list->model()->rowCount()) {
        std::fputs("the list has no such row\n", stderr);
        return 1;
    }
    // The first size, whatever size the user's last run left.
    dialog.resize(dialog.minimumSize());
    QTest::qWait(100);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 1)).center());
    QTest::qWait(300);
    if (!dialog.grab().save(arguments.at(1))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}

// The client's own start, from process start to the filled issue list shown:
// the window is built, shown and filled exactly as the client does it, then the
// program ends, once the list has painted its rows, instead of entering the
// window's loop. Run by the benchmark with QT_QPA_PLATFORM=offscreen and a
// settings folder that quillet-local-setup filled; it reads the client's own
// settings file.
#include "controls/UiServices.h"
#include "db/ProfileStore.h"
#include "platform/Product.h"
#include "ui/QuilletDlg.h"

#include "start/ShownRows.h"

#include <QApplication>
#include <QTableView>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(Product::ProgramName));
    SetRegistryKey(QString::fromUtf16(Product::Company));
    UiServices::InstallNoticeHandler();

    CQuilletDlg dialog;
    UiServices::SetMainWindow(&dialog);
    auto* list = dialog.findChild<QTableView*>(QStringLiteral("IssueList"));
    if (!list)
        return 1;
    ShownRows shown(*list, 100);
    if (!dialog.OnInitDialog())
        return 1;
    shown.WaitAndEnd();
}

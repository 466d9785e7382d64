// The client's own start, from process start to the filled issue list: the
// window is built, shown and filled exactly as the client does it, then the
// program ends instead of entering the window's loop. Run by the benchmark
// with QT_QPA_PLATFORM=offscreen and the benchmark's settings folder.
#include "db/ProfileStore.h"
#include "ui/QuilletDlg.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QTableWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The benchmark's settings file and password key are those of its own name.
    QApplication::setApplicationName(QStringLiteral("quillet-bench"));
    SetRegistryKey(QStringLiteral("Orvane"));
    UiServices::InstallNoticeHandler();

    CQuilletDlg dialog;
    UiServices::SetMainWindow(&dialog);
    if (!dialog.OnInitDialog())
        return 1;
    const auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("IssueList"));
    if (!list || list->rowCount() != 100)
        return 1;
    QApplication::processEvents();
    return 0;
}

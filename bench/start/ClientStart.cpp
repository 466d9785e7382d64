// The client's own start, from process start to the filled issue list: the
// window is built, shown and filled exactly as the client does it, then the
// program ends instead of entering the window's loop. Run by the benchmark
// with QT_QPA_PLATFORM=offscreen and a settings folder that quillet-local-setup
// filled; it reads the client's own settings file.
#include "controls/UiServices.h"
#include "db/ProfileStore.h"
#include "platform/Product.h"
#include "ui/QuilletDlg.h"

#include <QApplication>
#include <QTableWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(Product::ProgramName));
    SetRegistryKey(QString::fromUtf16(Product::Company));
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

#include "app/QuilletApp.h"

#include "db/ConnectionSettingsDlg.h"
#include "db/DatabaseConnector.h"
#include "db/ProfileStore.h"
#include "platform/QuitRequest.h"
#include "ui/QuilletDlg.h"
#include "ui/UiServices.h"

CQuilletApp::CQuilletApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

int CQuilletApp::InitInstance()
{
    TakeSettingsFolderFromEnvironment();
    SetRegistryKey(QStringLiteral("Orvane"));
    UiServices::InstallNoticeHandler();
    SetDefaultConnectionFailedFunction(ShowConnectionSettings);

    CQuilletDlg dialog;
    UiServices::SetMainWindow(&dialog);
    dialog.OnInitDialog();
    // Quit in the connection settings dialog ends the client before the window runs.
    if (IsQuitRequested())
        return QuitExitCode();
    dialog.exec();
    return IsQuitRequested() ? QuitExitCode() : 0;
}

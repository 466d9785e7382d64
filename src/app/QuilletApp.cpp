#include "app/QuilletApp.h"

#include "controls/UiServices.h"
#include "db/DatabaseConnector.h"
#include "db/ProfileStore.h"
#include "platform/Product.h"
#include "platform/QuitRequest.h"
#include "ui/ConnectionSettingsDlg.h"
#include "ui/QuilletDlg.h"

namespace {

// A data operation may run off the user-interface thread; the dialog appears on it.
int AskForConnectionSettings(const ConnectionFailure& failure)
{
    return UiServices::OnGuiThread([&failure] { return ShowConnectionSettings(failure); });
}

} // namespace

CQuilletApp::CQuilletApp(int& argc, char** argv) : QApplication(argc, argv) {}

int CQuilletApp::InitInstance(const StartRequest& request)
{
    TakeSettingsFolderFromEnvironment();
    // The command line's folder wins over the one a script put in the environment.
    if (!request.settingsFolder.isEmpty())
        SetSettingsFolder(request.settingsFolder);
    SetRegistryKey(QString::fromUtf16(Product::Company));
    UiServices::InstallNoticeHandler();
    SetDefaultConnectionFailedFunction(AskForConnectionSettings);

    CQuilletDlg dialog;
    UiServices::SetMainWindow(&dialog);
    dialog.ShowIssueAtStart(request.issueId);
    dialog.OnInitDialog();
    // Quit in the connection settings dialog ends the client before the window runs.
    if (IsQuitRequested())
        return QuitExitCode();
    dialog.exec();
    return IsQuitRequested() ? QuitExitCode() : 0;
}

#include "app/QuilletApp.h"

#include "app/SingleInstance.h"
#include "controls/UiServices.h"
#include "db/ConnectionPrompt.h"
#include "db/PasswordMigration.h"
#include "db/ProfileStore.h"
#include "platform/Product.h"
#include "platform/QuitRequest.h"
#include "ui/ConnectionSettingsDlg.h"
#include "ui/KeyringQuestion.h"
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
    // A client of the same settings runs already: its window shows what this start asks for.
    CSingleInstance instance(ProfileFileName());
    if (instance.HandOver(request.issueId))
        return 0;
    instance.Listen();
    UiServices::InstallNoticeHandler();
    // Every connection of the client's run, also of the works it starts, asks through the dialog.
    const ConnectionPromptScope prompt(AskForConnectionSettings);
    OfferKeyringAtNextConnection(AskToKeepPasswordInKeyring);

    CQuilletDlg dialog;
    UiServices::SetMainWindow(&dialog);
    QObject::connect(&instance, &CSingleInstance::Raised, &dialog, &CQuilletDlg::ShowForOtherStart);
    dialog.ShowIssueAtStart(request.issueId);
    dialog.OnInitDialog();
    // Quit in the connection settings dialog ends the client before the window runs.
    if (IsQuitRequested())
        return QuitExitCode();
    dialog.exec();
    return IsQuitRequested() ? QuitExitCode() : 0;
}

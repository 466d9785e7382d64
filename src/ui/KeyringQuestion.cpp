#include "ui/KeyringQuestion.h"

#include "controls/UiServices.h"
#include "ui/KeyringQuestionTexts.h"

namespace Texts = KeyringQuestionTexts;

bool AskToKeepPasswordInKeyring()
{
    // Asked from the connecting thread; the main window is the user-interface thread's to read.
    return UiServices::OnGuiThread([] {
               return static_cast<int>(UiServices::ShowMessage(UiServices::MainWindow(), QMessageBox::Question,
                                                               Texts::Caption, Texts::MoveToKeyring,
                                                               QMessageBox::Yes | QMessageBox::No));
           }) == QMessageBox::Yes;
}

#include "ui/KeyringQuestion.h"

#include "controls/UiServices.h"
#include "ui/KeyringQuestionTexts.h"

namespace Texts = KeyringQuestionTexts;

bool AskToKeepPasswordInKeyring()
{
    return UiServices::ShowMessage(UiServices::MainWindow(), QMessageBox::Question, Texts::Caption,
                                   Texts::MoveToKeyring, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

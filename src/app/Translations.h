#pragma once

class QCoreApplication;

// Installs, for the user's language, the client's translation and Qt's own
// (its dialogs and buttons); either is left out when there is none for that
// language, and the texts stay as the source words them.
void InstallTranslations(QCoreApplication& application);

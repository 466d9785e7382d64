#pragma once

#include "app/CommandLine.h"

#include <QApplication>

// The application object. Its name is the executable's file name, which names
// the settings location and is the default key passphrase, so a renamed copy
// keeps settings of its own.
class CQuilletApp : public QApplication {
    Q_OBJECT

public:
    CQuilletApp(int& argc, char** argv);

    // Start-up and the run of the main window; returns the client's exit status.
    int InitInstance(const StartRequest& request = {});
};

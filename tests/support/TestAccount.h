#pragma once

#include <QString>

// The account that runs the tests, read independently of the client's own code:
// the user name of the process's real user, from the password database; empty
// when there is none.
QString AccountOfThisProcess();

// text with every upper-case letter made lower-case and every other letter upper-case.
QString SwapLetterCase(const QString& text);

#pragma once

#include <QString>

// The folder the client library loads its further login methods from: an empty folder of this
// process (owner only), so that only the built-in methods, which never send the password itself,
// can be used. The clear-text method and the dialog method, which hand the password over as it
// is, cannot be loaded from it. Empty when no such folder could be made, or its path could not be
// given as a value.
QString BuiltInLoginMethodsFolder();

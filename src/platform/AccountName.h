#pragma once

#include <QString>

// The user name of the process's real user, taken from the password database
// (never from the environment, which the user can set at will); empty when the
// user has no entry there.
QString CurrentAccountName();

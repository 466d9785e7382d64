#include "controls/ValidationPatterns.h"

const QString EmailAddressPattern =
    QStringLiteral(R"([a-zA-Z][\w\.-]*[a-zA-Z0-9]@[a-zA-Z0-9][\w\.-]*[a-zA-Z0-9]\.[a-zA-Z][a-zA-Z\.]*[a-zA-Z])");

const QString StrictEmailAddressPattern =
    QStringLiteral(R"(^(([\w-]+\.)*([a-zA-Z]{1}[\w-]*|[\w-]{2,}))@([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4}$)");

// Defined after EmailAddressPattern in this file, so that one is initialised first.
const QString EmailListPattern =
    QStringLiteral("^") + EmailAddressPattern + QStringLiteral("([ ]") + EmailAddressPattern + QStringLiteral(")*$");

const QString IdListPattern = QStringLiteral(R"(^[1-9]\d*([ ][1-9]\d*)*$)");

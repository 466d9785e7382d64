#pragma once

#include <QString>

// The helpers act on the client's settings, which live under the client's name.
inline const QString ClientName = QStringLiteral("quillet");
inline const QString CompanyKey = QStringLiteral("Orvane");

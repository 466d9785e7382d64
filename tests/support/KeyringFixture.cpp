/*
 * Sets up and clears the state that keyring tests share: private settings, kept connections and
 * the keyring offer.
 */
#include "KeyringFixture.h"

#include "TestDatabase.h"

#include "db/ConnectionCache.h"
#include "db/DatabaseConnector.h"
#include "db/PasswordMigration.h"
#include "db/ProfileStore.h"

#include <QSettings>

namespace KeyringFixture {

QVariant InFile(const char* entry)
{
    return QSettings(ProfileFileName(), QSettings::IniFormat).value(QStringLiteral("Settings/") + QLatin1String(entry));
}

bool ConnectAnew()
{
    // Has to come before Connect, which could otherwise be given a kept connection made with an
    // earlier password.
    ConnectionCache::CloseAll();
    CDatabaseConnector connector;
    return connector.Connect(CDatabaseConnector::Session::Own);
}

void UseBlockSettings()
{
    TestDatabase::UsePrivateSettings();
    TestDatabase::WriteConnectionSettings(TestDatabase::Name());
}

void Clean()
{
    OfferKeyringAtNextConnection(nullptr);
    ConnectionCache::CloseAll();
}

} // namespace KeyringFixture

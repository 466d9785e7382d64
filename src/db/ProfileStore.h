#pragma once

#include <QByteArray>
#include <QString>

// The per-user settings store: an INI file per user and application under the
// company key (~/.config/<company>/<application>.ini), holding the "Settings"
// section with string, integer and binary values. The application's name is
// the executable's file name without extension, so a renamed copy keeps its
// own settings.

namespace Profile {
inline const QString Section = QStringLiteral("Settings");
}

// Selects the root of the store; done once at start-up before any other call.
void SetRegistryKey(const QString& company);

// The variable that names a folder to hold the user's settings in place of the
// desktop's configuration folder, so that a script can point the client at a
// database of its own without changing XDG_CONFIG_HOME for what the client starts.
inline constexpr char SettingsFolderVariable[] = "QUILLET_CONFIG_HOME";
// Takes the settings folder from that variable when it is set and removes the
// variable from the process's environment, so no program started later sees it.
void TakeSettingsFolderFromEnvironment();
// The user's settings live in folder/<company>/<application>.ini from now on.
void SetSettingsFolder(const QString& folder);

int GetProfileInt(const QString& section, const QString& entry, int defaultValue);
QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue);
// Fails when the value is absent; bytes is then empty.
bool GetProfileBinary(const QString& section, const QString& entry, QByteArray& bytes);
bool WriteProfileString(const QString& section, const QString& entry, const QString& value);
bool WriteProfileBinary(const QString& section, const QString& entry, const QByteArray& bytes);

// The passphrase from which the password key is derived. It is kept outside the
// "Settings" section ("Security/passphrase"), may also come from the system-wide
// scope so that an administrator can deploy one, and defaults to the application's name.
QString GetKeyPassphrase();

// Changes with every write through this store and every change of its root, so
// that a reader may keep what it read until then.
quint64 ProfileGeneration();

// Where the client keeps what must outlive a crash (the draft of a typed note): with a
// settings folder from the variable, a folder "state" inside it, else the application's
// folder of the user's data (~/.local/share/<company>/<application>). One per settings folder.
QString ProfileStateFolder();

// Path of the user's settings file.
QString ProfileFileName();

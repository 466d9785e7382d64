#pragma once

#include <QByteArray>
#include <QString>

// The database password is stored as one 128-byte block: the password's first
// 64 UTF-16LE code units, zero-filled, encrypted with RC4 under a 128-bit key
// that is the MD5 digest of the key passphrase's UTF-16LE units (no salt).

inline constexpr int PasswordBlockSize = 128;
inline constexpr int PasswordUnits = PasswordBlockSize / 2;

// Where SavePassword keeps the password, the user's choice in "Settings/passwordkeyring":
// absent while the user was not asked, 0 for the block in the settings file, 1 for the
// desktop's keyring (DesktopKeyring), under the path of the settings file. With the keyring
// chosen the block is the fallback for a time when no keyring answers.
enum class PasswordPlace { NotChosen, Block, Keyring };
PasswordPlace ChosenPasswordPlace();
// Stores the user's answer: the keyring, or the block.
bool ChoosePasswordPlace(bool keyring);
// Whether "Settings/password" holds a value.
bool HasPasswordBlock();
// Whether the desktop's keyring answers (a user without one is not offered it).
bool KeyringAnswers();

// The password stored in "Settings/password". An absent value is the empty
// password (success); a present but empty value fails without a message. With the
// keyring chosen and no block (a block is newer: written while no keyring answered, or
// by an older client), the keyring's password; nothing stored there is the empty
// password, a keyring that does not answer fails.
bool LoadPassword(QString& password);
// Encrypts the first 64 units of text and stores the block; the result is the store's.
// With the keyring chosen, those units go to the keyring instead and a block is taken
// out of the file; only when no keyring answers the block is stored.
bool SavePassword(const QString& text);

// RC4 over the block with the key of the given passphrase; encrypts and decrypts.
QByteArray CryptPasswordBlock(const QByteArray& block, const QString& passphrase);

// Tells the user that one cryptographic step failed: "[CryptoAPI] " + step +
// the system's text for the failure, error icon, caption the application's name.
void ReportCryptoError(const QString& step, int errorCode);

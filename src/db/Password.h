#pragma once

#include <QByteArray>
#include <QString>

// The database password is stored as one 128-byte block: the password's first
// 64 UTF-16LE code units, zero-filled, encrypted with RC4 under a 128-bit key
// that is the MD5 digest of the key passphrase's UTF-16LE units (no salt).

inline constexpr int PasswordBlockSize = 128;
inline constexpr int PasswordUnits = PasswordBlockSize / 2;

// The password stored in "Settings/password". An absent value is the empty
// password (success); a present but empty value fails without a message.
bool LoadPassword(QString& password);
// Encrypts the first 64 units of text and stores the block; the result is the store's.
bool SavePassword(const QString& text);

// RC4 over the block with the key of the given passphrase; encrypts and decrypts.
QByteArray CryptPasswordBlock(const QByteArray& block, const QString& passphrase);

// Tells the user that one cryptographic step failed: "[CryptoAPI] " + step +
// the system's text for the failure, error icon, caption the application's name.
void ReportCryptoError(const QString& step, int errorCode);

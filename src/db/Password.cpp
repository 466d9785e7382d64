/*
 * Keeps the database password either in the desktop's keyring or as an encrypted block in the
 * settings file. Saving follows the stored choice and falls back to the block; loading looks for a
 * block first and asks the keyring only when there is none. A block therefore hides whatever the
 * keyring holds, which is why a successful keyring save removes it. Both directions use
 * CryptPasswordBlock with the passphrase from GetKeyPassphrase.
 */
#include "db/Password.h"

#include "db/DesktopKeyring.h"
#include "db/ProfileStore.h"
#include "platform/Notice.h"

#include <QCoreApplication>

#include <nettle/arcfour.h>
#include <nettle/md5.h>

#include <cstring>

namespace {

const QString BlockEntry = QStringLiteral("password");
const QString PlaceEntry = QStringLiteral("passwordkeyring");

// One keyring entry per settings file, as there is one block per file.
QString KeyringKey()
{
    return ProfileFileName();
}

// Writes the low byte first whatever the machine's byte order, so U+20AC becomes AC 20. The key
// digest and the stored block both depend on this order.
QByteArray Utf16LeUnits(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar unit : text) {
        bytes.append(static_cast<char>(unit.unicode() & 0xFF));
        bytes.append(static_cast<char>(unit.unicode() >> 8));
    }
    return bytes;
}

} // namespace

QByteArray CryptPasswordBlock(const QByteArray& block, const QString& passphrase)
{
    const QByteArray units = Utf16LeUnits(passphrase);
    uint8_t key[MD5_DIGEST_SIZE];
    md5_ctx hash;
    md5_init(&hash);
    md5_update(&hash, static_cast<size_t>(units.size()), reinterpret_cast<const uint8_t*>(units.constData()));
    md5_digest(&hash, sizeof key, key);

    arcfour_ctx cipher;
    // The cipher starts afresh on each call, so the same passphrase yields the same key stream and
    // a second pass restores the input.
    arcfour_set_key(&cipher, sizeof key, key);
    QByteArray result(block.size(), Qt::Uninitialized);
    arcfour_crypt(&cipher, static_cast<size_t>(block.size()), reinterpret_cast<uint8_t*>(result.data()),
                  reinterpret_cast<const uint8_t*>(block.constData()));
    std::memset(key, 0, sizeof key);
    std::memset(&cipher, 0, sizeof cipher);
    return result;
}

PasswordPlace ChosenPasswordPlace()
{
    // The default -1 marks an absent entry; a number other than 0 and 1 also counts as not chosen.
    switch (GetProfileInt(Profile::Section, PlaceEntry, -1)) {
    case 0: return PasswordPlace::Block;
    case 1: return PasswordPlace::Keyring;
    default: return PasswordPlace::NotChosen;
    }
}

// Records the choice only; the password moves with the next SavePassword.
bool ChoosePasswordPlace(bool keyring)
{
    return WriteProfileString(Profile::Section, PlaceEntry, QString::number(keyring ? 1 : 0));
}

bool HasPasswordBlock()
{
    QByteArray stored;
    return GetProfileBinary(Profile::Section, BlockEntry, stored);
}

bool KeyringAnswers()
{
    // An entry that is not found still proves that a keyring is there. The call blocks until the
    // answer or the keyring's time limit.
    return DesktopKeyring::Read(KeyringKey()).status != DesktopKeyring::Answer::Status::Unavailable;
}

bool SavePassword(const QString& text)
{
    if (ChosenPasswordPlace() == PasswordPlace::Keyring &&
        DesktopKeyring::Write(KeyringKey(), text.left(PasswordUnits)).status == DesktopKeyring::Answer::Status::Done)
        return RemoveProfileValue(Profile::Section, BlockEntry);
    // The zero fill marks the end of a shorter password: "abc" takes 6 bytes and 122 zeros follow.
    // One of 64 units fills the block without an end mark.
    QByteArray plain(PasswordBlockSize, '\0');
    const QByteArray units = Utf16LeUnits(text.left(PasswordUnits));
    std::memcpy(plain.data(), units.constData(), static_cast<size_t>(units.size()));
    const QByteArray block = CryptPasswordBlock(plain, GetKeyPassphrase());
    plain.fill('\0');
    return WriteProfileBinary(Profile::Section, BlockEntry, block);
}

bool LoadPassword(QString& password)
{
    QByteArray stored;
    if (!GetProfileBinary(Profile::Section, BlockEntry, stored)) {
        password.clear();
        if (ChosenPasswordPlace() != PasswordPlace::Keyring)
            return true;
        const DesktopKeyring::Answer answer = DesktopKeyring::Read(KeyringKey());
        password = answer.secret;
        return answer.status != DesktopKeyring::Answer::Status::Unavailable;
    }
    if (stored.isEmpty())
        return false;
    // A longer value was not written by this client; only one block's worth is read.
    QByteArray plain = CryptPasswordBlock(stored.left(PasswordBlockSize), GetKeyPassphrase());
    // A shorter stored block is padded to full size, since the loop below may index up to byte
    // 127.
    plain.append(PasswordBlockSize - plain.size(), '\0');

    password.clear();
    for (int i = 0; i < PasswordUnits; ++i) {
        // The casts to uchar keep bytes from 0x80 up from being sign-extended; AC 20 becomes
        // 0x20AC again.
        const char16_t unit =
            static_cast<char16_t>(static_cast<uchar>(plain[2 * i]) | static_cast<uchar>(plain[2 * i + 1]) << 8);
        if (unit == 0)
            break;
        password.append(QChar(unit));
    }
    plain.fill('\0');
    return true;
}

void ReportCryptoError(const QString& step, int errorCode)
{
    QString text = QStringLiteral("[CryptoAPI] ") + step + QString::fromLocal8Bit(std::strerror(errorCode));
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    ShowNotice(NoticeIcon::Error, QCoreApplication::applicationName(), text);
}

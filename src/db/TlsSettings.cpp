/*
 * Decides whether a connection is encrypted and finds the first named PEM file that cannot be
 * used. CheckTlsFiles hands the non-empty paths in turn to CheckFile, which tests existence, then
 * readability, then content through HoldsPemBlock; the first problem ends the check. IsOnFor and
 * PinFor compare the server setting as exact text, so a choice made for one setting does not carry
 * over to another.
 */
#include "db/TlsSettings.h"

#include "db/CertificateProbe.h"
#include "db/ServerList.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace {

// Certificates and keys are a few kilobytes; a larger file is not one.
constexpr qint64 LargestPemFile = 1 << 20;

// True when text holds a PEM block whose label ends with labelEnd ("CERTIFICATE",
// "PRIVATE KEY") and whose body is base64 of a DER sequence.
bool HoldsPemBlock(const QByteArray& text, const QByteArray& labelEnd)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype begin = text.indexOf("-----BEGIN ", from);
        if (begin < 0)
            return false;
        const qsizetype labelStart = begin + 11;
        const qsizetype labelStop = text.indexOf("-----", labelStart);
        if (labelStop < 0)
            return false;
        const QByteArray label = text.mid(labelStart, labelStop - labelStart);
        const QByteArray endLine = "-----END " + label + "-----";
        const qsizetype end = text.indexOf(endLine, labelStop + 5);
        if (end < 0)
            return false;
        // Only the label's ending counts, so "RSA PRIVATE KEY" passes for "PRIVATE KEY".
        if (label.endsWith(labelEnd)) {
            const QByteArray body = text.mid(labelStop + 5, end - labelStop - 5).simplified().replace(' ', "");
            const auto decoded = QByteArray::fromBase64Encoding(body, QByteArray::AbortOnBase64DecodingErrors);
            if (decoded && decoded.decoded.size() > 2 && static_cast<unsigned char>(decoded.decoded.at(0)) == 0x30)
                return true;
        }
        // A block of another kind or with a bad body is skipped, so a key that follows an "EC
        // PARAMETERS" block is still found.
        from = end + endLine.size();
    }
}

std::optional<TlsFileProblem> CheckFile(const QString& path, const QByteArray& labelEnd, TlsFileProblem::Kind wrong)
{
    const QFileInfo info(path);
    if (!info.exists())
        return TlsFileProblem{TlsFileProblem::Kind::Missing, path};
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return TlsFileProblem{TlsFileProblem::Kind::Unreadable, path};
    // The size is tested first, so a file above 1048576 bytes is not read into memory; it gets the
    // same answer as one without a fitting block.
    if (file.size() > LargestPemFile || !HoldsPemBlock(file.readAll(), labelEnd))
        return TlsFileProblem{wrong, path};
    return std::nullopt;
}

} // namespace

std::optional<TlsFileProblem> CheckTlsFiles(const TlsSettings& settings)
{
    if (!settings.use)
        return std::nullopt;
    const struct {
        const QString& path;
        QByteArray labelEnd;
        TlsFileProblem::Kind wrong;
    } files[] = {
        {settings.caFile, "CERTIFICATE", TlsFileProblem::Kind::NotCertificate},
        {settings.certFile, "CERTIFICATE", TlsFileProblem::Kind::NotCertificate},
        {settings.keyFile, "PRIVATE KEY", TlsFileProblem::Kind::NotKey},
    };
    for (const auto& file : files) {
        if (file.path.isEmpty())
            continue;
        if (auto problem = CheckFile(file.path, file.labelEnd, file.wrong))
            return problem;
    }
    return std::nullopt;
}

bool TlsSettings::IsOnFor(const QString& host, const QString& serverSetting) const
{
    // With use off, a remote host is left unencrypted only when clearTextServer equals
    // serverSetting; with use on, clearTextServer has no effect.
    return use || (!IsLoopbackHost(host) && clearTextServer != serverSetting);
}

QString TlsSettings::PinFor(const QString& serverSetting) const
{
    return pinnedServer == serverSetting && IsCertificateFingerprint(pinnedFingerprint) ? pinnedFingerprint : QString();
}

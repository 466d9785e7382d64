/*
 * Keeps one unsent note as a small JSON object in the profile's state folder. Load, Keep and
 * Forget share DraftPath, so they work on the same file, and each Keep replaces what the one
 * before it wrote.
 */
#include "ui/NoteDraft.h"

#include "db/ProfileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

const QString IssueKey = QStringLiteral("issue");
const QString TextKey = QStringLiteral("note");

QString DraftPath()
{
    return ProfileStateFolder() + QStringLiteral("/note-draft.json");
}

} // namespace

std::optional<NoteDraft> NoteDraft::Load()
{
    QFile file(DraftPath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A damaged file parses to an empty object, so its text is empty and it counts as no draft.
    const QJsonObject kept = QJsonDocument::fromJson(file.readAll()).object();
    const QString text = kept.value(TextKey).toString();
    if (text.isEmpty())
        return std::nullopt;
    return NoteDraft{static_cast<quint32>(kept.value(IssueKey).toInteger()), text};
}

bool NoteDraft::Keep() const
{
    const QString path = DraftPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Written whole or not at all: a kill while writing leaves the draft before.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The note may be private: the file is its owner's only.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // The number goes through qint64 so that an id above 2147483647 stays positive in the JSON.
    const QJsonObject kept{{IssueKey, static_cast<qint64>(issueId)}, {TextKey, text}};
    file.write(QJsonDocument(kept).toJson(QJsonDocument::Compact));
    // commit also reports an earlier failed write.
    return file.commit();
}

void NoteDraft::Forget()
{
    QFile::remove(DraftPath());
}

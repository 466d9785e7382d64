#pragma once

#include <QObject>

class QLineEdit;
class QPlainTextEdit;

// Issue numbers in the form open that issue (Activated): a number in Depends on or Blocks, and
// "#123" in the notes box, by a double-click where the field is read-only and by a Ctrl+click
// also while it is edited (a double-click there selects a word, as in any field).
class CIssueLinkFollower : public QObject {
    Q_OBJECT

public:
    CIssueLinkFollower(QLineEdit& dependsOn, QLineEdit& blocks, QPlainTextEdit& notes, QObject* parent = nullptr);

    // The issue number that position of text falls on (a position just after it counts too);
    // with hashed only one written as "#123". 0 when there is none.
    static quint32 IssueNumberAt(const QString& text, int position, bool hashed);

signals:
    void Activated(quint32 issueId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The number under the mouse in the watched field, or 0.
    quint32 NumberUnder(QObject* watched, const QPoint& position) const;

    QLineEdit& m_DependsOn;
    QLineEdit& m_Blocks;
    QPlainTextEdit& m_Notes;
};

#pragma once

#include <QDialog>
#include <QList>
#include <QString>

// Tells that the issue being updated was changed by someone else since it was shown, lists the
// fields it is given (those both changed: as shown, as stored now) and lets the user choose:
// keep the own values, take the stored ones, or go back to editing (also Esc).
class CCollisionDlg : public QDialog {
    Q_OBJECT

public:
    enum Choice { BackToEditing = 0, KeepMine = 1, TakeTheirs = 2 };

    struct Row {
        QString field;
        QString shown;
        QString stored;
    };

    CCollisionDlg(quint32 issueId, const QList<Row>& rows, QWidget* parent);
};

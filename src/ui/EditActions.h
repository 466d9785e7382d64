#pragma once

#include <QList>
#include <QObject>

class QAction;

// Undo, Redo, Cut, Copy, Paste and Select All of the Edit menu. Each works on the text
// field that has the focus, as the field's own keys and context menu do; the keys shown
// stay the field's, so no key is taken from it. FollowFocus enables each where it applies.
class CEditActions : public QObject {
    Q_OBJECT

public:
    explicit CEditActions(QObject* parent);

    QList<QAction*> Actions() const { return m_Actions; }
    // Enabled where the field with the focus can do it: a read-only field is copied from only.
    void FollowFocus();

private:
    QList<QAction*> m_Actions;
};

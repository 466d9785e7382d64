#pragma once

#include <QKeySequence>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Presses keys as a user would: "<Shift+Left>" (any QKeySequence text in angle brackets) is one
// key press, any other step is typed character by character.
inline void PressKeySteps(QWidget* widget, const QStringList& steps)
{
    for (const QString& step : steps) {
        if (step.size() > 2 && step.startsWith(u'<') && step.endsWith(u'>')) {
            const QKeyCombination key = QKeySequence(step.mid(1, step.size() - 2))[0];
            QTest::keyClick(widget, key.key(), key.keyboardModifiers());
            continue;
        }
        for (const QChar character : step)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(character.toUpper().unicode()), QString(character),
                                Qt::NoModifier);
    }
}

#include "support/AccessibilityChecks.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QWidget>

namespace AccessibilityChecks {

namespace {

bool IsInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown: return true;
    default: return false;
    }
}

// A name of its own, or a label that names it (on Linux a combo box's name is its
// text, and its label reaches the screen reader as a relation).
bool IsNamed(QAccessibleInterface* node)
{
    return !node->text(QAccessible::Name).trimmed().isEmpty() || !node->relations(QAccessible::Label).isEmpty();
}

void CollectUnnamed(QAccessibleInterface* node, QStringList& unnamed)
{
    if (!node || node->state().invisible)
        return;
    if (IsInteractive(node->role()) && !IsNamed(node)) {
        const QObject* object = node->object();
        unnamed << QStringLiteral("%1 %2").arg(int(node->role())).arg(object ? object->objectName() : QString());
    }
    for (int index = 0; index < node->childCount(); ++index)
        CollectUnnamed(node->child(index), unnamed);
}

QString Describe(const QWidget* widget)
{
    return widget->objectName() + u' ' + QString::fromLatin1(widget->metaObject()->className());
}

} // namespace

QStringList UnnamedControls(QWidget* window)
{
    QStringList unnamed;
    CollectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
    return unnamed;
}

QString FocusNotShown(QWidget* window)
{
    QSet<QWidget*> focusable;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->focusProxy())
            focusable << widget;
    QSet<QWidget*> reached;
    QTest::keyClick(window, Qt::Key_Tab);
    for (qsizetype step = 0; step < 2 * focusable.size() && reached.size() < focusable.size(); ++step) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            return QStringLiteral("no control has the focus");
        const QImage with = focused->grab().toImage();
        QTest::keyClick(focused, Qt::Key_Tab);
        if (QApplication::focusWidget() == focused)
            return QStringLiteral("Tab stays in ") + Describe(focused);
        if (focused->grab().toImage() == with)
            return QStringLiteral("no sign of the focus on ") + Describe(focused);
        reached << focused;
    }
    QStringList missed;
    for (const QWidget* widget : focusable - reached)
        missed << Describe(widget);
    return missed.isEmpty() ? QString() : QStringLiteral("not reached with Tab: ") + missed.join(QStringLiteral(", "));
}

} // namespace AccessibilityChecks

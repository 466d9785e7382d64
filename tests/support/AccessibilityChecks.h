#pragma once

#include <QStringList>

class QWidget;

// What a screen reader and a keyboard user find in a window that is shown.
namespace AccessibilityChecks {

// The interactive controls that have neither a name nor a label naming them,
// each as "role objectName"; empty when all have one.
QStringList UnnamedControls(QWidget* window);

// Goes round the window with Tab from its first control: what does not look
// other with the focus than after the focus left it, or is never reached;
// empty when the focus shows on every control that takes it.
QString FocusNotShown(QWidget* window);

} // namespace AccessibilityChecks

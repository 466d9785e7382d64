#include "controls/ReadOnlyComboBox.h"

#include <QEvent>
#include <QLineEdit>

CReadOnlyComboBox::CReadOnlyComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // Enter in the field would otherwise add its text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    OnEnable();
}

void CReadOnlyComboBox::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        OnEnable();
}

// A Qt child cannot stay enabled inside a disabled parent, so the field's disabled text colour is
// made the normal one instead.
void CReadOnlyComboBox::OnEnable()
{
    QLineEdit* field = lineEdit();
    field->setReadOnly(true);
    QPalette readable;
    readable.setColor(QPalette::Disabled, QPalette::Text,
                      field->palette().color(QPalette::Active, QPalette::Text));
    field->setPalette(readable);
}

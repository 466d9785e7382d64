#include "controls/ReadOnlyComboBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

CReadOnlyComboBox::CReadOnlyComboBox(QWidget* parent) : QComboBox(parent)
{
    // The field is given directly: setEditable(true) would also build the list's popup
    // window at once, a good part of the main window's start, rather than when the list
    // first opens.
    auto* field = new QLineEdit(this);
    // Nothing is typed, so nothing is completed: a completer without a list spares
    // the one the box would build over its own list.
    field->setCompleter(new QCompleter(field));
    field->setPalette(palette());
    setLineEdit(field);
    // Enter in the field would otherwise add its text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    OnEnable();
}

void CReadOnlyComboBox::showPopup()
{
    // What setEditable(true) gives the list of an editable box in a style with popup lists.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this))
        view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QComboBox::showPopup();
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
    readable.setColor(QPalette::Disabled, QPalette::Text, field->palette().color(QPalette::Active, QPalette::Text));
    field->setPalette(readable);
}

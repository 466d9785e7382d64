/*
 * Makes labels and buttons without a parent, which the caller's layout takes over, and sets the
 * names by which screen readers and style sheets know them.
 */
#include "ui/DialogParts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

QLabel* CentredLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* LabelFor(const QString& text, QWidget* field)
{
    QLabel* label = CentredLabel(text);
    label->setBuddy(field);
    // Qt names an edit after its buddy label, not a combo box nor the field inside it.
    const QString name = QString(text).remove(u'&').remove(u':').trimmed();
    field->setAccessibleName(name);
    // An editable combo box takes typing in its inner edit, so that one needs the name too; a
    // fixed one has no inner edit and is passed over.
    if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit())
        box->lineEdit()->setAccessibleName(name);
    return label;
}

QPushButton* NamedButton(const QString& text, const QString& objectName)
{
    auto* button = new QPushButton(text);
    button->setObjectName(objectName);
    return button;
}

int ListRowHeight(const QWidget& list)
{
    // Six pixels of air: a font 15 pixels high gives rows of 21.
    return list.fontMetrics().height() + 6;
}

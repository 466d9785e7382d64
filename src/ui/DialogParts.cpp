#include "ui/DialogParts.h"

#include <QLabel>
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
    return list.fontMetrics().height() + 6;
}

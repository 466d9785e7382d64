#include "controls/FieldNote.h"

#include "controls/ColourContrast.h"

#include <QVBoxLayout>

CFieldNote::CFieldNote(const QWidget& field, QWidget* parent) : QLabel(parent)
{
    setObjectName(field.objectName() + QStringLiteral("Note"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    ApplyColour();
    hide();
}

CFieldNote* CFieldNote::Below(QWidget* field, QVBoxLayout*& fieldWithNote)
{
    auto* note = new CFieldNote(*field, field->parentWidget());
    fieldWithNote = new QVBoxLayout;
    fieldWithNote->setContentsMargins(0, 0, 0, 0);
    fieldWithNote->setSpacing(0);
    fieldWithNote->addWidget(field);
    fieldWithNote->addWidget(note);
    return note;
}

void CFieldNote::Say(const QString& text)
{
    setText(text);
    setVisible(!text.isEmpty());
}

void CFieldNote::Clear()
{
    Say(QString());
}

void CFieldNote::ApplyColour()
{
    QPalette colours = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::WindowText,
                         ColourContrast::ErrorMark(colours.color(group, QPalette::Window),
                                                   colours.color(group, QPalette::WindowText), ColourContrast::Text));
    }
    setPalette(colours);
}

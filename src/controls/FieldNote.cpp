/*
 * A label that shows a message beside a field and gives its room back to the field when the
 * message is empty. Beside builds the label and the row that holds both; after that, Say and Clear
 * decide whether it shows.
 */
#include "controls/FieldNote.h"

#include "controls/ColourContrast.h"

#include <QHBoxLayout>

namespace {

// The field's and the note's shares of the width while the note shows.
constexpr int FieldStretch = 3;
constexpr int NoteStretch = 2;

} // namespace

CFieldNote::CFieldNote(const QWidget& field, QWidget* parent) : QLabel(parent)
{
    // Read once, here: the field needs its object name before Beside is called.
    setObjectName(field.objectName() + QStringLiteral("Note"));
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ApplyColour();
    hide();
}

CFieldNote* CFieldNote::Beside(QWidget* field, QHBoxLayout*& fieldWithNote)
{
    auto* note = new CFieldNote(*field, field->parentWidget());
    // Created without a parent, so the caller has to put it into a layout, which then owns it.
    fieldWithNote = new QHBoxLayout;
    fieldWithNote->setContentsMargins(0, 0, 0, 0);
    fieldWithNote->addWidget(field, FieldStretch);
    fieldWithNote->addWidget(note, NoteStretch);
    return note;
}

void CFieldNote::Say(const QString& text)
{
    setText(text);
    setToolTip(text);
    setVisible(!text.isEmpty());
}

void CFieldNote::Clear()
{
    Say(QString());
}

QSize CFieldNote::minimumSizeHint() const
{
    // The label's own minimum would be as wide as its text; with 0 the 3:2 stretch decides.
    return {0, QLabel::minimumSizeHint().height()};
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

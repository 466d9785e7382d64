#pragma once

#include <QLabel>

class QHBoxLayout;

// A short text beside a field that says why the field was refused, or what it is asked
// about; hidden while it says nothing. It takes two fifths of the field's width while it
// shows, so that the window keeps its size; a longer text is cut and whole in its tooltip.
// Tests and style sheets find it by the field's object name followed by "Note".
class CFieldNote : public QLabel {
    Q_OBJECT

public:
    // Places field and the note beside it in a layout of their own, which takes the field's
    // place in the layout of the field's window (the field keeps its parent, so that its
    // label still names it); the note is returned.
    static CFieldNote* Beside(QWidget* field, QHBoxLayout*& fieldWithNote);

    void Say(const QString& text);
    void Clear();

    // A line high; as narrow as the layout makes it.
    QSize minimumSizeHint() const override;

private:
    explicit CFieldNote(const QWidget& field, QWidget* parent);
    // The error mark's red, made darker or lighter as the window's background needs for text.
    void ApplyColour();
};

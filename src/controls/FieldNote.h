#pragma once

#include <QLabel>

class QVBoxLayout;

// A short text under a field that says why the field was refused, or what it is asked
// about; hidden while it says nothing. Tests and style sheets find it by the field's
// object name followed by "Note".
class CFieldNote : public QLabel {
    Q_OBJECT

public:
    // Places field and the note under it in a layout of their own, which takes the field's
    // place in the layout of the field's window (the field keeps its parent, so that its
    // label still names it); the note is returned.
    static CFieldNote* Below(QWidget* field, QVBoxLayout*& fieldWithNote);

    void Say(const QString& text);
    void Clear();

private:
    explicit CFieldNote(const QWidget& field, QWidget* parent);
    // The error mark's red, made darker or lighter as the window's background needs.
    void ApplyColour();
};

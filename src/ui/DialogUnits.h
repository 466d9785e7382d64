#pragma once

class QWidget;

// Converts the form's measures, given in dialog units (a quarter of the font's
// average character width, an eighth of its height), into pixels of a widget's
// font, so the window keeps its proportions with any font and screen.
class DialogUnits {
public:
    explicit DialogUnits(const QWidget& widget);

    int X(int units) const { return (units * m_nBaseX + 2) / 4; }
    int Y(int units) const { return (units * m_nBaseY + 4) / 8; }

private:
    int m_nBaseX;
    int m_nBaseY;
};

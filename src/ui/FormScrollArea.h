#pragma once

#include <QScrollArea>

// Holds the issue form so that the window can be smaller than the form (a small screen, a large
// scale factor): the form then scrolls, and the focused field is scrolled into view. Asked for
// its size, it asks for the whole form, so that the window starts with all of it where it fits.
class CFormScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit CFormScrollArea(QWidget& form, QWidget* parent = nullptr);

    QSize sizeHint() const override;
};

#include "ui/FormScrollArea.h"

CFormScrollArea::CFormScrollArea(QWidget& form, QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("FormScrollArea"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The fields take the focus, the area only scrolls them into view.
    setFocusPolicy(Qt::NoFocus);
    setWidget(&form);
}

QSize CFormScrollArea::sizeHint() const
{
    const int frames = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frames, frames);
}

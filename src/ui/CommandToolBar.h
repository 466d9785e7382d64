#pragma once

#include <QToolBar>

class CCommandActions;

// The main window's toolbar: the commands of the issue shown, each with the
// desktop theme's icon (the style's where the theme has none) and its name.
class CCommandToolBar : public QToolBar {
    Q_OBJECT

public:
    CCommandToolBar(QWidget* parent, const CCommandActions& commands);
};

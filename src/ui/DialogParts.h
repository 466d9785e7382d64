#pragma once

#include <QString>

class QLabel;
class QPushButton;

// Building blocks the dialogs share.
QLabel* CentredLabel(const QString& text);
// A push button that tests and style sheets can find by its object name.
QPushButton* NamedButton(const QString& text, const QString& objectName);

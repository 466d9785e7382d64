#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Building blocks the dialogs share.
QLabel* CentredLabel(const QString& text);
// A push button that tests and style sheets can find by its object name.
QPushButton* NamedButton(const QString& text, const QString& objectName);
// The row height of the client's lists (issues, attachments), from the widget's font.
int ListRowHeight(const QWidget& list);

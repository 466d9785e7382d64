#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Building blocks the dialogs share.
QLabel* CentredLabel(const QString& text);
// The centred label of a field: its mnemonic (Alt and the underlined letter)
// moves the focus to the field, and screen readers name the field by it.
QLabel* LabelFor(const QString& text, QWidget* field);
// A push button that tests and style sheets can find by its object name.
QPushButton* NamedButton(const QString& text, const QString& objectName);
// The row height of the client's lists (issues, attachments), from the widget's font.
int ListRowHeight(const QWidget& list);

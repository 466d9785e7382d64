#pragma once

#include <QByteArray>
#include <QString>

class CIssueDataItem;
class QWidget;

// Asks for a file name (proposing "Issue%.6u.html") and writes the issue there
// as an HTML page; a file error is shown to the user, cancelling writes nothing.
// Returns the path written, or an empty text when nothing was.
QString SaveIssueAsHtml(QWidget* parent, const CIssueDataItem& issue, const QString& notesText);

// Replaces the characters that HTML gives a meaning to, and the named ones of
// the export's table, by their entities; every other character stays itself,
// except a lone surrogate, which has no UTF-8 form and becomes U+FFFD.
QString EncodeHtml(const QString& text);

// The page: UTF-8 bytes, declared in its head so that every browser reads every
// character as stored, CR LF line ends. Every stored text is encoded, so nothing
// in the database can add markup or script to the page.
QByteArray BuildIssueHtml(const CIssueDataItem& issue, const QString& notesText);

#pragma once

#include <QString>

#include <memory>

class CIssueDataItem;
class QTextDocument;
class QWidget;

// The issue as its exported HTML page shows it (BuildIssueHtml), as a document that lays
// itself out on a printer's pages.
std::unique_ptr<QTextDocument> BuildIssuePrintDocument(const CIssueDataItem& issue, const QString& notesText);

// Qt's print dialog over parent, then the issue's pages on the printer chosen; false when
// the user cancelled.
bool PrintIssue(QWidget* parent, const CIssueDataItem& issue, const QString& notesText);
// Qt's print preview of the issue's pages, from which the user may print them.
void PreviewIssue(QWidget* parent, const CIssueDataItem& issue, const QString& notesText);

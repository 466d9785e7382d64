#include "ui/IssuePrint.h"

#include "controls/PrintDialogs.h"
#include "ui/IssueHtmlExport.h"

#include <QPrinter>
#include <QTextDocument>

std::unique_ptr<QTextDocument> BuildIssuePrintDocument(const CIssueDataItem& issue, const QString& notesText)
{
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(QString::fromUtf8(BuildIssueHtml(issue, notesText)));
    return document;
}

bool PrintIssue(QWidget* parent, const CIssueDataItem& issue, const QString& notesText)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!UiServices::ChoosePrinter(printer, parent))
        return false;
    BuildIssuePrintDocument(issue, notesText)->print(&printer);
    return true;
}

void PreviewIssue(QWidget* parent, const CIssueDataItem& issue, const QString& notesText)
{
    // Built once: the preview paints again whenever the user changes the page set-up.
    const std::unique_ptr<QTextDocument> document = BuildIssuePrintDocument(issue, notesText);
    UiServices::ShowPrintPreview(parent, [&document](QPrinter* printer) { document->print(printer); });
}

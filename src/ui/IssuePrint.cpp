#include "ui/IssuePrint.h"

#include "controls/PrintDialogs.h"
#include "ui/IssueHtmlExport.h"

#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

std::unique_ptr<QTextDocument> BuildIssuePrintDocument(const CIssueDataItem& issue, const QString& notesText)
{
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(QString::fromUtf8(BuildIssueHtml(issue, notesText)));
    // A browser widens the page's label column (10% wide) to its longest word; the document
    // would break the labels inside their words: its columns take the width their texts need.
    for (QTextFrame* frame : document->rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setColumnWidthConstraints(QList<QTextLength>(table->columns(), QTextLength()));
            table->setFormat(format);
        }
    }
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

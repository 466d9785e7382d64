#include "controls/PrintDialogs.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace UiServices {
namespace {

PrintHook& InstalledPrintHook()
{
    static PrintHook hook;
    return hook;
}

PreviewHook& InstalledPreviewHook()
{
    static PreviewHook hook;
    return hook;
}

} // namespace

bool ChoosePrinter(QPrinter& printer, QWidget* parent)
{
    if (InstalledPrintHook())
        return InstalledPrintHook()(printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void ShowPrintPreview(QWidget* parent, const std::function<void(QPrinter* printer)>& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
    if (InstalledPreviewHook())
        InstalledPreviewHook()(preview);
    else
        preview.exec();
}

void SetPrintHook(PrintHook hook)
{
    InstalledPrintHook() = std::move(hook);
}

void SetPreviewHook(PreviewHook hook)
{
    InstalledPreviewHook() = std::move(hook);
}

} // namespace UiServices

/*
 * Runs the print and preview dialogs, or calls a hook in their place. Both hooks live in one
 * static object, so a hook stays in force until another, or an empty one, is set.
 */
#include "controls/PrintDialogs.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace UiServices {
namespace {

struct PrintHooks {
    PrintHook print;
    PreviewHook preview;
};

PrintHooks& Installed()
{
    static PrintHooks hooks;
    return hooks;
}

} // namespace

bool ChoosePrinter(QPrinter& printer, QWidget* parent)
{
    if (Installed().print)
        return Installed().print(printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void ShowPrintPreview(QWidget* parent, const std::function<void(QPrinter* printer)>& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, parent);
    // Connected before the hook is called, so a hook's preview can paint too. The preview may ask
    // for its pages more than once.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
    if (Installed().preview)
        Installed().preview(preview);
    else
        preview.exec();
}

void SetPrintHook(PrintHook hook)
{
    Installed().print = std::move(hook);
}

void SetPreviewHook(PreviewHook hook)
{
    Installed().preview = std::move(hook);
}

} // namespace UiServices

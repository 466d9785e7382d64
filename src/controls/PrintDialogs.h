#pragma once

#include <functional>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

// The desktop's print dialogs, as the other dialogs of UiServices: tests replace each
// with a hook so that no real dialog blocks a run.
namespace UiServices {

using PrintHook = std::function<bool(QPrinter& printer)>;
// Handed the preview, ready to show, instead of its modal run.
using PreviewHook = std::function<void(QPrintPreviewDialog& preview)>;

// Qt's print dialog over parent sets up printer; false when the user cancelled.
bool ChoosePrinter(QPrinter& printer, QWidget* parent);
// Qt's print preview over parent shows the pages that paint draws; its Print button prints them.
void ShowPrintPreview(QWidget* parent, const std::function<void(QPrinter* printer)>& paint);

void SetPrintHook(PrintHook hook);
void SetPreviewHook(PreviewHook hook);

} // namespace UiServices

/*
 * Initialisation precedes QDialog's own show handling; the flag, set first, stops re-entry.
 */
#include "ui/InitOnShowDialog.h"

void CInitOnShowDialog::showEvent(QShowEvent* event)
{
    if (!m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

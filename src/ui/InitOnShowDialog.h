#pragma once

#include <QDialog>

// A dialog whose caller fills in its members after constructing it: its
// initialisation runs once, when the dialog is first shown.
class CInitOnShowDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

protected:
    virtual void OnInitDialog() = 0;
    void showEvent(QShowEvent* event) override;

private:
    bool m_bInitialised = false;
};

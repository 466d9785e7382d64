#pragma once

#include <QDialog>

class QLabel;
class QTextEdit;

// Names the product and its version, read from the running program file's
// version information, and shows the warranty disclaimer.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);

private:
    void OnInitDialog();
    // The disclaimer edit has no scroll bars, so it is made tall enough for all of its text.
    void FitDisclaimer();

    QLabel* m_pTitleText;
    QLabel* m_pCopyrightText;
    QTextEdit* m_pDisclaimerEdit;
};

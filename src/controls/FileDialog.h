#pragma once

#include <QFileDialog>

class QLineEdit;

// The file dialog the client shows. Qt's own dialog reads double quotes in the
// typed name as marks around several names ("a" "b"), so a name that holds
// quotes (say "hi".txt) could be neither opened nor saved; here a typed text
// with quotes is one name, quotes and all, when a file of that name exists or
// is saved, except that a name in quotes as a whole ("report.html") means the
// name inside them (when opening: unless a file with the quotes in its name
// exists). Other quoted texts, such as a selection of several files to open,
// are read as Qt reads them.
class CFileDialog : public QFileDialog {
    Q_OBJECT

public:
    CFileDialog(QWidget* parent, const QString& caption, const QString& initialPath, const QString& filter);

    // The files chosen (several only where the file mode allows); none before the dialog
    // was accepted.
    QStringList ChosenPaths() const;

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The path a typed text with quotes names, or empty when the text holds
    // none (the dialog's own reading applies) or names no file to open.
    QString LiteralPath() const;
    void EnableAcceptForLiteralName();

    QLineEdit* m_pFileNameField;
    QString m_strLiteralChoice;
};

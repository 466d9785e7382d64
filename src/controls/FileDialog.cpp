/*
 * Lets typed text with double quotes in it stand for one file. LiteralPath turns that text into a
 * path, or into an empty string when QFileDialog's own reading should apply; the button, the Enter
 * key and accept() all go by its answer. accept() stores the path, and ChosenPaths then returns it
 * in place of the dialog's selection.
 */
#include "controls/FileDialog.h"

#include "controls/FileDialogTexts.h"
#include "controls/UiServices.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// "name": one name in quotes as a whole, as some desktops have users type it.
bool IsOneQuotedName(const QString& text)
{
    // The length rules out a bare pair of quotes, the count a list such as "a" "b".
    return text.size() > 2 && text.startsWith(u'"') && text.endsWith(u'"') && text.count(u'"') == 2;
}

} // namespace

CFileDialog::CFileDialog(QWidget* parent, const QString& caption, const QString& initialPath, const QString& filter)
    : QFileDialog(parent, caption, initialPath, filter),
      m_pFileNameField(findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
{
    // A native dialog has no such field and reads names as its desktop does.
    if (m_pFileNameField) {
        m_pFileNameField->installEventFilter(this);
        // Slots run in the order they were connected, so this one follows the dialog's own and can
        // turn the button back on.
        connect(m_pFileNameField, &QLineEdit::textChanged, this, &CFileDialog::EnableAcceptForLiteralName);
    }
}

QStringList CFileDialog::ChosenPaths() const
{
    // selectedFiles() would also answer while the dialog is open or after a cancel.
    if (result() != Accepted)
        return {};
    if (!m_strLiteralChoice.isEmpty())
        return {m_strLiteralChoice};
    return selectedFiles();
}

QString CFileDialog::LiteralPath() const
{
    if (!m_pFileNameField)
        return QString();
    const QString typed = m_pFileNameField->text().trimmed();
    if (!typed.contains(u'"'))
        return QString();
    const QString literal = directory().absoluteFilePath(typed);
    const QString unquoted =
        IsOneQuotedName(typed) ? directory().absoluteFilePath(typed.mid(1, typed.size() - 2)) : literal;
    if (acceptMode() == AcceptOpen) {
        // The name with its quotes goes first, so an existing file of that name wins over the
        // unquoted one.
        for (const QString& path : {literal, unquoted}) {
            if (QFileInfo(path).isFile())
                return path;
        }
        return QString();
    }
    QString path = unquoted;
    // With the default suffix html, "report" becomes report.html, while "report.txt" stays
    // report.txt.
    if (QFileInfo(path).suffix().isEmpty() && !defaultSuffix().isEmpty())
        path += u'.' + defaultSuffix();
    return path;
}

// The dialog's own check found no file of the quoted names and disabled its button.
void CFileDialog::EnableAcceptForLiteralName()
{
    if (LiteralPath().isEmpty())
        return;
    auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* button =
        buttons ? buttons->button(acceptMode() == AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save)
                : nullptr;
    if (button)
        button->setEnabled(true);
}

bool CFileDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pFileNameField && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !LiteralPath().isEmpty()) {
            accept();
            return true;
        }
    }
    return QFileDialog::eventFilter(watched, event);
}

void CFileDialog::accept()
{
    const QString literal = LiteralPath();
    if (literal.isEmpty()) {
        QFileDialog::accept();
        return;
    }
    // QDialog::accept() below passes over QFileDialog's own checks, so the question about
    // replacing is asked here; any answer but Yes leaves the dialog open.
    if (acceptMode() == AcceptSave && QFileInfo::exists(literal)) {
        const QString question = FileDialogTexts::ReplaceQuestion.arg(QFileInfo(literal).fileName());
        if (UiServices::ShowMessage(this, QMessageBox::Warning, windowTitle(), question,
                                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    m_strLiteralChoice = literal;
    QDialog::accept();
}

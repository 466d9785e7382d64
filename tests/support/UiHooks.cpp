/*
 * Replaces the dialogs of UiServices with functions that record each request and answer it at
 * once, so a test runs without a user. A test queues answers, runs the client's code and then
 * inspects what was recorded, for instance with CheckSingleError. When the object goes, the hooks
 * are either cleared or, after FailOnUnexpectedDialogs, replaced by ones that fail the test.
 */
#include "UiHooks.h"

#include <QFileInfo>
#include <QTest>

namespace {
// Answers are used up from the front; once none is left, the dialog gets an empty path.
QString NextAnswer(QStringList& answers)
{
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

// Picks the button with the lowest bit: for Yes (0x4000) and No (0x10000) that is Yes. An empty
// set gives NoButton.
QMessageBox::StandardButton FirstButton(QMessageBox::StandardButtons buttons)
{
    for (int bit = 0; bit < 32; ++bit) {
        const auto button = static_cast<QMessageBox::StandardButton>(1u << bit);
        if (buttons.testFlag(button))
            return button;
    }
    return QMessageBox::NoButton;
}

bool& FailingOnUnexpectedDialogs()
{
    static bool failing = false;
    return failing;
}

// Without hooks of a test: a dialog that would wait for a user fails the test function at once.
void InstallFailingHooks()
{
    UiServices::SetMessageHook([](QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                  QMessageBox::StandardButtons buttons, const QString&) {
        // qFail records the failure but does not leave the client's code, so an answer still has
        // to be returned.
        QTest::qFail(qPrintable(QStringLiteral("a message no test expected: ") + text), __FILE__, __LINE__);
        return FirstButton(buttons);
    });
    const auto failFileDialog = [](const UiServices::FileDialogRequest& request) {
        QTest::qFail(qPrintable(QStringLiteral("a file dialog no test expected: ") + request.caption), __FILE__,
                     __LINE__);
        return QString();
    };
    UiServices::SetOpenFileHook(failFileDialog);
    UiServices::SetSaveFileHook(failFileDialog);
    UiServices::SetOpenHook(nullptr);
}
} // namespace

void UiHooks::FailOnUnexpectedDialogs()
{
    // Stays set for the rest of the process, so that each later UiHooks puts the failing hooks
    // back when it ends.
    FailingOnUnexpectedDialogs() = true;
    InstallFailingHooks();
}

UiHooks::UiHooks()
{
    // The hooks capture this object, so it must stay in place until its destructor replaces them.
    // A second UiHooks made meanwhile takes them over, and its end does not give them back.
    UiServices::SetMessageHook([this](QWidget*, QMessageBox::Icon icon, const QString& caption, const QString& text,
                                      QMessageBox::StandardButtons buttons, const QString& details) {
        messages.append(Message{icon, caption, text, details});
        // A queued answer is used only if the dialog offers that button. With No queued, a message
        // that has only OK returns OK, and No waits for a later message.
        if (!answers.isEmpty() && buttons.testFlag(answers.constFirst()))
            return answers.takeFirst();
        return FirstButton(buttons);
    });
    UiServices::SetOpenFileHook([this](const UiServices::FileDialogRequest& request) {
        openFileRequests.append(request);
        return NextAnswer(openFileAnswers);
    });
    UiServices::SetSaveFileHook([this](const UiServices::FileDialogRequest& request) {
        saveFileRequests.append(request);
        return NextAnswer(saveFileAnswers);
    });
    UiServices::SetOpenHook([this](const QString& path) {
        openedPaths.append(path);
        return true;
    });
}

// Returns an empty text when the check passes, otherwise the reason, which a test can print.
QString UiHooks::CheckSingleError(const QStringList& parts) const
{
    if (messages.size() != 1)
        return QStringLiteral("%1 messages shown").arg(messages.size());
    const Message& message = messages.constFirst();
    if (message.icon != QMessageBox::Critical || message.caption != u"Quillet")
        return QStringLiteral("icon %1, caption \"%2\"").arg(int(message.icon)).arg(message.caption);
    for (const QString& part : parts) {
        if (!message.text.contains(part))
            return QStringLiteral("\"%1\" lacks \"%2\"").arg(message.text, part);
    }
    return QString();
}

QString UiHooks::CheckSingleFileError(const QString& path, const QString& cause) const
{
    constexpr qsizetype MessageLimit = 255;
    // A short path is named whole; a long one gives way, but keeps its beginning and the file's
    // name, and the cause always stays.
    const bool shortPath = path.size() + cause.size() <= MessageLimit / 2;
    const QString problem =
        CheckSingleError(shortPath ? QStringList{path, cause}
                                   : QStringList{path.left(20), u'/' + QFileInfo(path).fileName(), cause + u'.'});
    if (!problem.isEmpty())
        return problem;
    // CheckSingleError has passed, so there is exactly one message to read.
    const QString& text = messages.constFirst().text;
    if (text.size() > MessageLimit)
        return QStringLiteral("%1 characters: \"%2\"").arg(text.size()).arg(text);
    return QString();
}

void UiHooks::AddFileErrorRows()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("short path") << QStringLiteral("no/such/folder");
    // 8 characters, three names of 100 and two slashes make 310, more than the 255 a message may
    // have.
    QTest::newRow("path longer than a message")
        << QStringLiteral("no/such/") + QStringList(3, QString(100, u'f')).join(u'/');
}

UiHooks::~UiHooks()
{
    if (FailingOnUnexpectedDialogs()) {
        InstallFailingHooks();
        return;
    }
    UiServices::SetMessageHook(nullptr);
    UiServices::SetOpenFileHook(nullptr);
    UiServices::SetSaveFileHook(nullptr);
    UiServices::SetOpenHook(nullptr);
}

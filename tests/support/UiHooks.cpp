#include "UiHooks.h"

#include <QTest>

namespace {
QString NextAnswer(QStringList& answers)
{
    return answers.isEmpty() ? QString() : answers.takeFirst();
}
} // namespace

UiHooks::UiHooks()
{
    UiServices::SetMessageHook([this](QWidget*, QMessageBox::Icon icon, const QString& caption, const QString& text,
                                      QMessageBox::StandardButtons buttons, const QString& details) {
        messages.append(Message{icon, caption, text, details});
        if (!answers.isEmpty() && buttons.testFlag(answers.constFirst()))
            return answers.takeFirst();
        for (int bit = 0; bit < 32; ++bit) {
            const auto button = static_cast<QMessageBox::StandardButton>(1u << bit);
            if (buttons.testFlag(button))
                return button;
        }
        return QMessageBox::NoButton;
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
    // A short path leaves room for the cause and the words around them.
    const bool shortPath = path.size() + cause.size() <= MessageLimit / 2;
    const QString problem = CheckSingleError(shortPath ? QStringList{path, cause} : QStringList{path.left(40)});
    if (!problem.isEmpty())
        return problem;
    const QString& text = messages.constFirst().text;
    if (text.size() > MessageLimit)
        return QStringLiteral("%1 characters: \"%2\"").arg(text.size()).arg(text);
    return QString();
}

void UiHooks::AddFileErrorRows()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("short path") << QStringLiteral("no/such/folder");
    QTest::newRow("path longer than a message")
        << QStringLiteral("no/such/") + QStringList(3, QString(100, u'f')).join(u'/');
}

UiHooks::~UiHooks()
{
    UiServices::SetMessageHook(nullptr);
    UiServices::SetOpenFileHook(nullptr);
    UiServices::SetSaveFileHook(nullptr);
    UiServices::SetOpenHook(nullptr);
}

#include "UiHooks.h"

namespace {
QString NextAnswer(QStringList& answers)
{
    return answers.isEmpty() ? QString() : answers.takeFirst();
}
}

UiHooks::UiHooks()
{
    UiServices::SetMessageHook([this](QWidget*, QMessageBox::Icon icon, const QString& caption, const QString& text,
                                      QMessageBox::StandardButtons buttons) {
        messages.append(Message{icon, caption, text});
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

UiHooks::~UiHooks()
{
    UiServices::SetMessageHook(nullptr);
    UiServices::SetOpenFileHook(nullptr);
    UiServices::SetSaveFileHook(nullptr);
    UiServices::SetOpenHook(nullptr);
}

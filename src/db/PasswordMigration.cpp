#include "db/PasswordMigration.h"

#include "db/Password.h"

#include <atomic>

namespace {

// Armed on the user-interface thread, taken by the first connection of any thread.
std::atomic<KeyringQuestion>& ArmedQuestion()
{
    static std::atomic<KeyringQuestion> question{nullptr};
    return question;
}

} // namespace

void OfferKeyringAtNextConnection(KeyringQuestion question)
{
    ArmedQuestion().store(question);
}

void TakeKeyringOffer()
{
    // Connections made at the same time: only one of them asks.
    const KeyringQuestion question = ArmedQuestion().exchange(nullptr);
    if (!question)
        return;
    const PasswordPlace place = ChosenPasswordPlace();
    QString password;
    // An empty password has nothing to protect.
    if (place == PasswordPlace::Block || !HasPasswordBlock() || !LoadPassword(password) || password.isEmpty() ||
        !KeyringAnswers())
        return;
    if (place == PasswordPlace::NotChosen) {
        const bool keyring = question();
        if (!ChoosePasswordPlace(keyring) || !keyring)
            return;
    }
    SavePassword(password);
}

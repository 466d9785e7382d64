#pragma once

#include "db/ConnectionFailure.h"

#include <functional>

// Asked after a failed connection attempt with the driver's reason; 1 means "settings changed,
// try again", anything else gives up.
using ConnectionFailedFunction = std::function<int(const ConnectionFailure& failure)>;

// While it lives, the connectors made on this thread ask prompt after a failed attempt (an empty
// prompt: nobody is asked and the attempt is not retried). Whoever runs data operations puts its
// prompt in place: the client its connection settings dialog, a test its own or none, so that no
// prompt is shared by all. RunOffUiThread hands the prompt of the thread that starts a work to it.
class ConnectionPromptScope {
public:
    explicit ConnectionPromptScope(ConnectionFailedFunction prompt);
    ~ConnectionPromptScope();
    ConnectionPromptScope(const ConnectionPromptScope&) = delete;
    ConnectionPromptScope& operator=(const ConnectionPromptScope&) = delete;

private:
    ConnectionFailedFunction m_Previous;
};

// The prompt in place on this thread (empty when none).
const ConnectionFailedFunction& CurrentConnectionPrompt();

/*
 * Holds one prompt per thread: a scope swaps its own in and its end restores the previous one, so
 * nested scopes must end in reverse order.
 */
#include "db/ConnectionPrompt.h"

#include <utility>

namespace {

ConnectionFailedFunction& ThreadPrompt()
{
    thread_local ConnectionFailedFunction prompt;
    return prompt;
}

} // namespace

ConnectionPromptScope::ConnectionPromptScope(ConnectionFailedFunction prompt)
    : m_Previous(std::exchange(ThreadPrompt(), std::move(prompt)))
{}

ConnectionPromptScope::~ConnectionPromptScope()
{
    ThreadPrompt() = std::move(m_Previous);
}

const ConnectionFailedFunction& CurrentConnectionPrompt()
{
    return ThreadPrompt();
}

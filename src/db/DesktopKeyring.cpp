#include "db/DesktopKeyring.h"

#include "platform/Product.h"

#include <QCoreApplication>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <type_traits>

namespace DesktopKeyring {
namespace {

using namespace std::chrono_literals;
using Status = Answer::Status;

// Long enough for the user to type the keyring's own password when it asks to be unlocked.
constexpr auto AnswerLimit = 2min;

// The one thread every job runs on: QtKeychain queues its jobs in an object of its own that
// belongs to the thread of the first job and is not made for use from several threads. The
// thread's event loop also delivers the Secret Service's answers.
class JobThread {
public:
    static JobThread& Instance()
    {
        static JobThread thread;
        return thread;
    }

    // Runs start on the thread; false without an application object, or once it ended.
    bool Post(std::function<void()> start)
    {
        const std::lock_guard<std::mutex> lock(m_Guard);
        if (m_bEnded || !QCoreApplication::instance())
            return false;
        if (!m_pThread) {
            m_pThread = std::make_unique<QThread>();
            m_pThread->setObjectName(QStringLiteral("keyring"));
            m_pContext = std::make_unique<QObject>();
            m_pContext->moveToThread(m_pThread.get());
            m_pThread->start();
            // A thread still running when the application object is destroyed would end the process.
            qAddPostRoutine([] { Instance().End(); });
        }
        QMetaObject::invokeMethod(m_pContext.get(), std::move(start), Qt::QueuedConnection);
        return true;
    }

private:
    void End()
    {
        const std::lock_guard<std::mutex> lock(m_Guard);
        m_bEnded = true;
        m_pThread->quit();
        m_pThread->wait();
        m_pContext.reset();
        m_pThread.reset();
    }

    std::mutex m_Guard;
    std::unique_ptr<QThread> m_pThread;
    // Lives on the thread: what Post hands it runs there.
    std::unique_ptr<QObject> m_pContext;
    bool m_bEnded = false;
};

template <typename Job>
Answer AnswerOf(const Job& job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        if constexpr (std::is_same_v<Job, QKeychain::ReadPasswordJob>)
            return {Status::Done, job.textData(), QString()};
        else
            return {Status::Done, QString(), QString()};
    case QKeychain::EntryNotFound: return {Status::NotFound, QString(), QString()};
    default: return {Status::Unavailable, QString(), job.errorString()};
    }
}

// Runs one job of the given type for key on the job thread, prepared by prepare, and waits for its answer.
template <typename Job>
Answer Run(const QString& key, std::function<void(Job&)> prepare = {})
{
    auto promise = std::make_shared<std::promise<Answer>>();
    std::future<Answer> answer = promise->get_future();
    const bool posted = JobThread::Instance().Post([promise, key, prepare = std::move(prepare)] {
        // Deletes itself once finished.
        auto* job = new Job(QString::fromUtf16(Product::Name));
        job->setKey(key);
        if (prepare)
            prepare(*job);
        QObject::connect(job, &QKeychain::Job::finished, job, [promise](QKeychain::Job* finished) {
            promise->set_value(AnswerOf(*static_cast<Job*>(finished)));
        });
        job->start();
    });
    if (!posted)
        return {Status::Unavailable, QString(), QStringLiteral("no application object")};
    if (answer.wait_for(AnswerLimit) != std::future_status::ready)
        return {Status::Unavailable, QString(), QStringLiteral("the keyring did not answer")};
    return answer.get();
}

} // namespace

Answer Read(const QString& key)
{
    return Run<QKeychain::ReadPasswordJob>(key);
}

Answer Write(const QString& key, const QString& secret)
{
    return Run<QKeychain::WritePasswordJob>(key,
                                            [secret](QKeychain::WritePasswordJob& job) { job.setTextData(secret); });
}

Answer Remove(const QString& key)
{
    Answer answer = Run<QKeychain::DeletePasswordJob>(key);
    if (answer.status == Status::NotFound)
        answer.status = Status::Done;
    return answer;
}

} // namespace DesktopKeyring

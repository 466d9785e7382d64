#include "db/DesktopKeyring.h"

#include "platform/Product.h"

#include <QCoreApplication>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

namespace DesktopKeyring {
namespace {

using namespace std::chrono_literals;
using Status = Answer::Status;

// Long enough for the user to type the keyring's own password when it asks to be unlocked.
constexpr std::chrono::seconds AnswerLimit = 2min;

// What the job thread runs, queued by other threads. Run by name, so that what carries the
// request across is made and freed by Qt, and queued under a mutex that ThreadSanitizer sees.
class JobQueue : public QObject {
    Q_OBJECT

public:
    void Add(std::function<void()> start)
    {
        const std::lock_guard<std::mutex> lock(m_Guard);
        m_Added.push_back(std::move(start));
    }

    Q_INVOKABLE void RunAdded()
    {
        for (;;) {
            std::function<void()> next;
            {
                const std::lock_guard<std::mutex> lock(m_Guard);
                if (m_Added.empty())
                    return;
                next = std::move(m_Added.front());
                m_Added.pop_front();
            }
            next();
        }
    }

private:
    std::mutex m_Guard;
    std::deque<std::function<void()>> m_Added;
};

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
            m_pQueue = std::make_unique<JobQueue>();
            m_pQueue->moveToThread(m_pThread.get());
            m_pThread->start();
            // A thread still running when the application object is destroyed would end the process.
            qAddPostRoutine([] { Instance().End(); });
        }
        m_pQueue->Add(std::move(start));
        QMetaObject::invokeMethod(m_pQueue.get(), "RunAdded", Qt::QueuedConnection);
        return true;
    }

private:
    void End()
    {
        const std::lock_guard<std::mutex> lock(m_Guard);
        m_bEnded = true;
        m_pThread->quit();
        m_pThread->wait();
        m_pQueue.reset();
        m_pThread.reset();
    }

    std::mutex m_Guard;
    std::unique_ptr<QThread> m_pThread;
    std::unique_ptr<JobQueue> m_pQueue;
    bool m_bEnded = false;
};

// Where the job thread leaves a job's answer for the thread that waits for it.
class AnswerSlot {
public:
    void Give(Answer answer)
    {
        {
            const std::lock_guard<std::mutex> lock(m_Guard);
            m_Answer = std::move(answer);
        }
        m_Given.notify_all();
    }

    // Empty when no answer came in time.
    std::optional<Answer> WaitFor(std::chrono::seconds limit)
    {
        std::unique_lock<std::mutex> lock(m_Guard);
        m_Given.wait_for(lock, limit, [this] { return m_Answer.has_value(); });
        return m_Answer;
    }

private:
    std::mutex m_Guard;
    std::condition_variable m_Given;
    std::optional<Answer> m_Answer;
};

template <typename Job>
Answer AnswerOf(const Job& job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        if constexpr (std::is_same_v<Job, QKeychain::ReadPasswordJob>)
            return {Status::Done, job.textData()};
        else
            return {Status::Done, QString()};
    case QKeychain::EntryNotFound: return {Status::NotFound, QString()};
    default: return {Status::Unavailable, QString()};
    }
}

// Runs one job of the given type for key on the job thread, prepared by prepare, and waits for its answer.
template <typename Job>
Answer Run(const QString& key, std::function<void(Job&)> prepare = {})
{
    auto slot = std::make_shared<AnswerSlot>();
    const bool posted = JobThread::Instance().Post([slot, key, prepare = std::move(prepare)] {
        // Deletes itself once finished.
        auto* job = new Job(QString::fromUtf16(Product::Name));
        job->setKey(key);
        if (prepare)
            prepare(*job);
        QObject::connect(job, &QKeychain::Job::finished, job,
                         [slot](QKeychain::Job* finished) { slot->Give(AnswerOf(*static_cast<Job*>(finished))); });
        job->start();
    });
    if (!posted)
        return {Status::Unavailable, QString()};
    return slot->WaitFor(AnswerLimit).value_or(Answer{Status::Unavailable, QString()});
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

} // namespace DesktopKeyring

#include "DesktopKeyring.moc"

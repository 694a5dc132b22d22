#include "engine/platform/DiskWriter.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/core/Global.h"
#include "engine/core/Logging.h"
#include "engine/core/MainThread.h"

namespace keld::DiskWriter {
namespace {

struct Job {
    /// None for a mark that only waits for the writes before it.
    std::optional<DurableFile> file;
    std::string content;
    Answer answer;
};

struct Finished {
    Answer answer;
    std::error_code error;
};

/// The queue that the main thread fills and the writing thread empties, and the answers going back.
class Writer {
public:
    // What is still queued is written before the thread ends; its answers have nobody left to hear them.
    ~Writer() { Stop(); }

    void Finish() {
        std::unique_lock lock(mMutex);
        mIdle.wait(lock, [this] { return mJobs.empty() && !mIsWriting; });
    }

    /// Ends the thread once the queue is empty; the next write starts another, with the rights of the thread that
    /// asks for it.
    void Stop() {
        if (!mThread.joinable()) return;
        {
            std::lock_guard lock(mMutex);
            mIsEnding = true;
        }
        mWork.notify_one();
        mThread.join();
        mIsEnding = false;
    }

    void Push(Job job) {
        ++mUnanswered;
        {
            std::lock_guard lock(mMutex);
            mJobs.push_back(std::move(job));
            if (!mThread.joinable()) mThread = std::thread([this] { Run(); });
        }
        mWork.notify_one();
    }

    bool IsBusy() const { return mUnanswered > 0; }

    /// An answer that waits for the writer itself leaves the answers that come after it to the loop that runs it, so
    /// that they keep their order.
    void Deliver() {
        if (std::exchange(mIsDelivering, true)) return;
        for (std::deque<Finished> finished = Take(); !finished.empty(); finished = Take()) {
            for (Finished& done : finished) {
                --mUnanswered;
                if (done.answer) Guarded("disk write answer", [&] { done.answer(done.error); });
            }
        }
        mIsDelivering = false;
    }

private:
    std::deque<Finished> Take() {
        std::lock_guard lock(mMutex);
        return std::exchange(mFinished, {});
    }

    void Run() {
        std::unique_lock lock(mMutex);
        for (;;) {
            mWork.wait(lock, [this] { return !mJobs.empty() || mIsEnding; });
            if (mJobs.empty()) return;
            Job job = std::move(mJobs.front());
            mJobs.pop_front();
            mIsWriting = true;
            lock.unlock();
            const std::error_code error = job.file ? job.file->TryWrite(job.content) : std::error_code();
            lock.lock();
            mFinished.push_back({std::move(job.answer), error});
            mIsWriting = false;
            mIdle.notify_all();
            MainThread::Post([] { DiskWriter::Deliver(); });
        }
    }

    std::mutex mMutex;
    std::condition_variable mWork;
    std::condition_variable mIdle;
    bool mIsWriting = false;
    std::deque<Job> mJobs;
    std::deque<Finished> mFinished;
    bool mIsEnding = false;
    /// Asked for and not yet answered. A write may be asked for on any thread.
    std::atomic<int> mUnanswered = 0;
    /// The main thread's alone.
    bool mIsDelivering = false;
    std::thread mThread;
};

}  // namespace

void Write(const DurableFile& file, std::string content, Answer answer) {
    Global<Writer>().Push({file, std::move(content), std::move(answer)});
}

void AfterPending(std::function<void()> then) {
    if (!IsBusy()) {
        if (then) then();
        return;
    }
    Global<Writer>().Push({std::nullopt, {}, [then = std::move(then)](std::error_code) {
                               if (then) then();
                           }});
}

bool IsBusy() { return Global<Writer>().IsBusy(); }

void Finish() {
    Global<Writer>().Finish();
    Deliver();
}

void End() {
    Global<Writer>().Stop();
    Deliver();
}

void Deliver() { Global<Writer>().Deliver(); }

}  // namespace keld::DiskWriter

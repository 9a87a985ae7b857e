/*
 * Hands jobs from the calling thread to one writer thread and back. `Queue` adds a job, `Run`
 * takes the oldest and writes it without holding the lock, and `Report` runs the answers on the
 * caller's thread. One mutex guards the queue, the key being written and the finished jobs, and
 * one condition variable wakes both sides.
 */
#include "engine/storage/FileWriter.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace quillon {

FileWriter::FileWriter() : thread_([this](const std::stop_token& stop) { Run(stop); }) {}

FileWriter::~FileWriter() {
    Flush();
    thread_.request_stop();
}

void FileWriter::Queue(std::string key, Write write, Done done) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !IsUnfinished(key); });
    queued_.push_back({.key = std::move(key), .write = std::move(write), .done = std::move(done)});
    changed_.notify_all();
}

void FileWriter::Report() {
    std::vector<Job> over;
    {
        const std::scoped_lock lock(mutex_);
        // Taken out under the lock but called without it, so an answer may queue another write.
        over.swap(over_);
    }
    for (Job& job : over) {
        if (job.done) job.done(job.written);
    }
}

void FileWriter::Flush() {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return queued_.empty() && !writing_; });
    }
    Report();
}

void FileWriter::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [&] { return !queued_.empty(); })) {
        Job job = std::move(queued_.front());
        queued_.pop_front();
        writing_ = job.key;
        lock.unlock();
        try {
            job.written = job.write();
        } catch (...) {
            log::Exception(std::current_exception());
        }
        // Frees what the write captured on this thread, before the job counts as over.
        job.write = nullptr;
        lock.lock();
        writing_.reset();
        over_.push_back(std::move(job));
        changed_.notify_all();
    }
}

bool FileWriter::IsUnfinished(const std::string& key) const {
    return writing_ == key || std::ranges::any_of(queued_, [&](const Job& job) { return job.key == key; });
}

}  // namespace quillon

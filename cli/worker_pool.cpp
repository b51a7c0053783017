/*
 * Spreads one run's indexes over the caller and the helper threads through a shared counter, so a
 * slow task holds up only the worker that took it. Run publishes the task and raises the
 * generation to wake the helpers, drains alongside them, then waits until each has checked in. The
 * run's state lives in fields under one mutex, so one run must return before the next begins.
 */
#include "cli/worker_pool.h"

#include <system_error>

namespace kvg::cli {

WorkerPool::WorkerPool(unsigned helpers) {
  helpers_.reserve(helpers);
  for (unsigned i = 0; i < helpers; ++i) {
    try {
      helpers_.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
      break;  // a thread limit or no room for a stack: the threads already started do the work
    }
  }
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& helper : helpers_) helper.join();
}

void WorkerPool::Drain() {
  for (;;) {
    std::size_t k;
    {
      const std::lock_guard lock(mutex_);
      if (next_ >= count_) return;
      k = next_++;
    }
    try {
      (*task_)(k);
    } catch (...) {
      // A throw ends only its own index; the remaining ones are still handed out.
      const std::lock_guard lock(mutex_);
      if (!error_) error_ = std::current_exception();
    }
  }
}

void WorkerPool::Serve() {
  unsigned long seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    // A helper not yet waiting when notified still sees the changed generation here.
    wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
    if (stopping_) return;
    seen = generation_;
    lock.unlock();
    Drain();
    lock.lock();
    if (--busy_ == 0) done_.notify_one();
  }
}

void WorkerPool::Run(std::size_t count, const std::function<void(std::size_t)>& task) {
  {
    const std::lock_guard lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = 0;
    busy_ = static_cast<unsigned>(helpers_.size());
    error_ = nullptr;
    ++generation_;
  }
  wake_.notify_all();
  Drain();
  std::exception_ptr error;
  {
    std::unique_lock lock(mutex_);
    // An exhausted counter is not enough: a helper may still be inside the caller's task.
    done_.wait(lock, [&] { return busy_ == 0; });
    error = error_;
    task_ = nullptr;
  }
  if (error) std::rethrow_exception(error);
}

}  // namespace kvg::cli

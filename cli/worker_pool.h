// Threads that a batch starts once and sizes every block with. The calling
// thread takes a share of each run too, so a pool with no helper (one CPU,
// or no thread to be had) still does all the work, on the caller.
//   WorkerPool pool(UsableCpus() - 1);
//   pool.Run(stretches, [&](std::size_t k) { Size(stretch[k]); });
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kvg::cli {

// The CPUs this process may run on (its affinity mask), at least 1; in
// cli/system_calls_*.cpp, as it asks the operating system.
unsigned UsableCpus();

class WorkerPool {
 public:
  // Starts up to `helpers` threads, as many as the system grants.
  explicit WorkerPool(unsigned helpers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The helpers started and the calling thread.
  unsigned Workers() const { return static_cast<unsigned>(helpers_.size()) + 1; }

  // Calls task(k) once for each k below `count`, spread over the workers,
  // and returns when all are done; the first exception a task threw is
  // thrown here.
  void Run(std::size_t count, const std::function<void(std::size_t)>& task);

 private:
  void Serve();
  void Drain();

  std::vector<std::thread> helpers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(std::size_t)>* task_ = nullptr;
  std::size_t count_ = 0;
  std::size_t next_ = 0;
  unsigned busy_ = 0;
  unsigned long generation_ = 0;
  bool stopping_ = false;
  std::exception_ptr error_;
};

}  // namespace kvg::cli

#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/BackgroundPriority.h"
#include "platform/TaskRunner.h"

namespace tarvix::testing {

// Runs each piece of work on a thread of its own, at the program's background priority, and keeps its
// `finished` until the test, standing in for the user-interface thread's event loop, delivers it.
class ThreadedTaskRunner : public TaskRunner {
 public:
  ~ThreadedTaskRunner() override {
    for (auto& worker : workers_) worker.join();
  }

  void Run(std::function<void()> work, std::function<void()> finished) override {
    std::lock_guard lock(mutex_);
    ++running_;
    workers_.emplace_back([this, work = std::move(work), finished = std::move(finished)] {
      {
        std::unique_lock gate(mutex_);
        changed_.wait(gate, [&] { return !held_; });
      }
      LowerThisThreadsPriority();
      work();
      std::lock_guard done(mutex_);
      delivered_.push_back(finished);
      --running_;
      changed_.notify_all();
    });
  }

  // Work started from now on waits until Release.
  void Hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
  }
  void Release() {
    std::lock_guard lock(mutex_);
    held_ = false;
    changed_.notify_all();
  }

  // Delivers what has finished so far, as the event loop would between two events.
  void Deliver() {
    std::deque<std::function<void()>> ready;
    {
      std::lock_guard lock(mutex_);
      ready.swap(delivered_);
    }
    for (auto& finished : ready) finished();
  }

  // Waits until no work runs, delivering nothing.
  void WaitForWork() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return running_ == 0; });
  }

  // Waits for every piece of work, delivering results (which may start more) until none is left.
  void Settle() {
    for (;;) {
      WaitForWork();
      {
        std::lock_guard lock(mutex_);
        if (delivered_.empty()) return;
      }
      Deliver();
    }
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> delivered_;
  std::vector<std::thread> workers_;
  int running_ = 0;
  bool held_ = false;
};

}  // namespace tarvix::testing

#pragma once
#include <functional>

namespace tarvix {

// Runs work away from the user-interface thread and hands the result back to it. `work` may run
// on any thread and must touch only what it was given; `finished` runs on the user-interface
// thread once `work` has returned.
class TaskRunner {
 public:
  virtual ~TaskRunner() = default;
  virtual void Run(std::function<void()> work, std::function<void()> finished) = 0;
  // False when Run finishes before it returns, so work done ahead of need would only cost time.
  virtual bool InBackground() const { return true; }
};

// Runs both at once on the calling thread: the headless renderer and the tests get the same
// results as the program without waiting for anything.
class SynchronousTaskRunner : public TaskRunner {
 public:
  void Run(std::function<void()> work, std::function<void()> finished) override {
    work();
    finished();
  }
  bool InBackground() const override { return false; }
  static SynchronousTaskRunner& Instance() {
    static SynchronousTaskRunner runner;
    return runner;
  }
};

}  // namespace tarvix

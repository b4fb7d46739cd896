#pragma once
#include <QObject>
#include <QThreadPool>

#include "platform/TaskRunner.h"

namespace tarvix {

// Runs work on a pool of its own threads, at a low priority, and queues `finished` to the thread that made
// the runner (the user-interface thread). Destroying the runner waits for the work running and drops the
// results not yet delivered.
class QtTaskRunner : public TaskRunner {
 public:
  QtTaskRunner();
  ~QtTaskRunner() override;
  QtTaskRunner(const QtTaskRunner&) = delete;
  QtTaskRunner& operator=(const QtTaskRunner&) = delete;

  void Run(std::function<void()> work, std::function<void()> finished) override;

 private:
  QObject receiver_;
  QThreadPool pool_;
};

}  // namespace tarvix

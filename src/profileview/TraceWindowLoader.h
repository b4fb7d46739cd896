#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/TaskRunner.h"
#include "profileview/TraceWindow.h"

namespace tarvix {

// Reads the profile view's trace windows through a task runner, so that loading, filtering and
// migrating happen away from the user-interface thread: the window the view wants now, and the
// one it will want next while it scrolls towards an edge. Results come back on the
// user-interface thread; a result read before the view forgot its windows is dropped unseen.
class TraceWindowLoader {
 public:
  explicit TraceWindowLoader(TraceWindow& shown);
  ~TraceWindowLoader();
  TraceWindowLoader(const TraceWindowLoader&) = delete;
  TraceWindowLoader& operator=(const TraceWindowLoader&) = delete;

  void SetRunner(TaskRunner& runner) { runner_ = &runner; }
  // Whether a wanted window is read before Want returns.
  bool ReadsAtOnce() const { return !runner_->InBackground(); }
  // Whether the shown window is waiting for the one wanted.
  bool Waiting() const { return wanted_.has_value(); }
  // Called when a wanted window arrives after the view asked for it.
  std::function<void()> onArrived;

  // Makes the shown window hold the request: at once when it or a window read ahead holds it,
  // else when the runner has read it. Until then the shown window stays as it is.
  void Want(const TraceWindowRequest& request);
  // Reads a window the view will soon want, when the runner works in the background.
  void ReadAhead(const TraceWindowRequest& request);
  // Forgets the windows read ahead and drops those on their way: what they read has changed.
  void Forget();

 private:
  struct Load {
    TraceWindowRequest request;
    std::shared_ptr<std::atomic<bool>> dropped;
  };

  void Start(const TraceWindowRequest& request);
  void Arrived(const TraceWindowRequest& request, TraceWindow&& window);
  bool Underway(const TraceWindowRequest& request) const;
  // Drops the loads on their way that read neither of these.
  void DropLoadsBut(const TraceWindowRequest& wanted, const std::optional<TraceWindowRequest>& ahead);

  TraceWindow& shown_;
  TaskRunner* runner_;
  std::optional<TraceWindowRequest> wanted_;
  std::optional<TraceWindowRequest> ahead_;
  std::vector<Load> underway_;
  std::vector<TraceWindow> readAhead_;
  // Lets a result find the loader, and tells it the loader is gone.
  std::shared_ptr<TraceWindowLoader*> self_;
};

}  // namespace tarvix

/*
 * Tracks one wanted request, one read-ahead request, the loads under way and at most two finished
 * read-ahead windows. Want checks the shown window first, then the kept read-ahead windows, and
 * only then starts a load. Arrived runs from the runner's finished callback: it adopts a wanted
 * result into the shown window and keeps any other as read ahead. A per-load dropped flag and a
 * weak pointer to self_ make results of dropped loads, or those arriving after Forget or
 * destruction, vanish undelivered.
 */
#include "profileview/TraceWindowLoader.h"

#include <algorithm>

namespace tarvix {

namespace {

// Windows read ahead that are kept: one each way.
constexpr std::size_t kReadAheadKept = 2;

}  // namespace

// Starts with the synchronous runner; self_ points back at this loader for the finished callbacks.
TraceWindowLoader::TraceWindowLoader(TraceWindow& shown)
    : shown_(shown),
      runner_(&SynchronousTaskRunner::Instance()),
      self_(std::make_shared<TraceWindowLoader*>(this)) {}

TraceWindowLoader::~TraceWindowLoader() {
  // Work not yet begun sees the flag and skips reading; finished callbacks already find self_
  // gone.
  for (auto& load : underway_) load.dropped->store(true);
}

bool TraceWindowLoader::Underway(const TraceWindowRequest& request) const {
  return std::any_of(underway_.begin(), underway_.end(),
                     [&](const Load& load) { return load.request.SameAs(request); });
}

void TraceWindowLoader::Want(const TraceWindowRequest& request) {
  if (shown_.ReadFor(request)) {
    wanted_.reset();
    return;
  }
  if (wanted_ && wanted_->SameAs(request)) return;
  wanted_ = request;
  // Keeps only the load for this request and the current read-ahead.
  DropLoadsBut(request, ahead_);
  const auto ready = std::find_if(readAhead_.begin(), readAhead_.end(),
                                  [&](const TraceWindow& window) { return window.ReadFor(request); });
  if (ready != readAhead_.end()) {
    shown_.Adopt(std::move(*ready));
    readAhead_.erase(ready);
    wanted_.reset();
    return;
  }
  if (!Underway(request)) Start(request);
}

void TraceWindowLoader::ReadAhead(const TraceWindowRequest& request) {
  // Reads ahead only when the runner works in the background.
  if (!runner_->InBackground() || shown_.ReadFor(request) || Underway(request)) return;
  if (std::any_of(readAhead_.begin(), readAhead_.end(),
                  [&](const TraceWindow& window) { return window.ReadFor(request); }))
    return;
  // Recorded so that the next Want's DropLoadsBut keeps this load.
  ahead_ = request;
  Start(request);
}

void TraceWindowLoader::Forget() {
  for (auto& load : underway_) load.dropped->store(true);
  underway_.clear();
  readAhead_.clear();
  wanted_.reset();
  ahead_.reset();
  shown_.Outdate();
  // Results on their way find no loader.
  self_ = std::make_shared<TraceWindowLoader*>(this);
}

void TraceWindowLoader::DropLoadsBut(const TraceWindowRequest& wanted,
                                     const std::optional<TraceWindowRequest>& ahead) {
  std::erase_if(underway_, [&](const Load& load) {
    const bool keep = load.request.SameAs(wanted) || (ahead && load.request.SameAs(*ahead));
    if (!keep) load.dropped->store(true);
    return !keep;
  });
}

void TraceWindowLoader::Start(const TraceWindowRequest& request) {
  auto dropped = std::make_shared<std::atomic<bool>>(false);
  underway_.push_back({request, dropped});
  auto result = std::make_shared<std::optional<TraceWindow>>();
  // The work owns its request, its block and its migration; nothing else is shared with it.
  auto work = [request, dropped, result] {
    // A load dropped before it starts reads nothing and leaves the result empty.
    if (dropped->load()) return;
    Migration migration;
    result->emplace(TraceWindow::Read(request, migration));
  };
  auto finished = [request, dropped, result, loader = std::weak_ptr<TraceWindowLoader*>(self_)] {
    const auto self = loader.lock();
    // Delivers only when the loader is alive, the load was not dropped and the work produced a
    // window.
    if (!self || dropped->load() || !result->has_value()) return;
    (*self)->Arrived(request, std::move(**result));
  };
  runner_->Run(std::move(work), std::move(finished));
}

void TraceWindowLoader::Arrived(const TraceWindowRequest& request, TraceWindow&& window) {
  std::erase_if(underway_, [&](const Load& load) { return load.request.SameAs(request); });
  if (wanted_ && wanted_->SameAs(request)) {
    shown_.Adopt(std::move(window));
    wanted_.reset();
    // Called only for background runners; a synchronous arrival happens inside Want itself.
    if (onArrived && runner_->InBackground()) onArrived();
    return;
  }
  // With two windows kept, the oldest is discarded first.
  if (readAhead_.size() == kReadAheadKept) readAhead_.erase(readAhead_.begin());
  readAhead_.push_back(std::move(window));
}

}  // namespace tarvix

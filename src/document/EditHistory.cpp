/*
 * Keeps a list of edits with a cursor, done_, that splits the applied steps from the redoable
 * ones, and the index where the project was last saved. Record cuts off the redoable tail. While a
 * run is open, each edit after the run's first merges into the last step. StepBack and StepForward
 * only move the cursor and hand back the step, and the caller applies it.
 */
#include "document/EditHistory.h"

#include <algorithm>

namespace tarvix {

void EditHistory::Record(const ProjectEdit& edit) {
  // Only the run's first edit becomes a step of its own; each later one is appended and renames
  // the step, so a run of one edit keeps that edit's name.
  if (run_ && runRecorded_) {
    ProjectEdit& step = steps_[done_ - 1];
    step.Append(edit);
    step.name = *run_;
    return;
  }
  // Example: saved at 5, undone to 3, then a new edit. If steps 3 and 4 leave the files as they
  // are, saved_ becomes 3, where the new step starts; otherwise it is lost and the project counts
  // as changed until saved again.
  if (saved_ && *saved_ > done_) {
    // The saved state lay among the steps that can no longer be redone: it stays reachable only
    // when those left the project's files as they are here.
    saved_ = ChangesProject(done_, *saved_) ? std::nullopt : std::optional<std::size_t>(done_);
  }
  steps_.resize(done_);
  steps_.push_back(edit);
  ++done_;
  runRecorded_ = run_.has_value();
}

void EditHistory::BeginRun(std::string name) {
  run_ = std::move(name);
  runRecorded_ = false;
}

void EditHistory::EndRun() {
  run_.reset();
  runRecorded_ = false;
}

std::string EditHistory::UndoName() const { return CanUndo() ? Next(false)->name : std::string(); }

std::string EditHistory::RedoName() const { return CanRedo() ? Next(true)->name : std::string(); }

const ProjectEdit* EditHistory::Next(bool forward) const {
  if (forward) return CanRedo() ? &steps_[done_] : nullptr;
  return CanUndo() ? &steps_[done_ - 1] : nullptr;
}

const ProjectEdit* EditHistory::StepBack() {
  // Undo and Redo close any open run, so a later edit starts a new step instead of merging into
  // the one just passed over.
  EndRun();
  if (!CanUndo()) return nullptr;
  return &steps_[--done_];
}

const ProjectEdit* EditHistory::StepForward() {
  EndRun();
  if (!CanRedo()) return nullptr;
  return &steps_[done_++];
}

void EditHistory::Clear() {
  steps_.clear();
  done_ = 0;
  // An empty history counts as saved.
  saved_ = 0;
  EndRun();
}

void EditHistory::MarkSaved() { saved_ = done_; }

bool EditHistory::ChangedSinceSave() const {
  if (!saved_) return true;
  // The steps between the save point and the cursor are checked in either direction; when done_
  // equals saved_ the range is empty and nothing has changed.
  return ChangesProject(std::min(*saved_, done_), std::max(*saved_, done_));
}

bool EditHistory::ChangesProject(std::size_t from, std::size_t to) const {
  for (std::size_t i = from; i < to; ++i)
    if (steps_[i].ChangesProject()) return true;
  return false;
}

}  // namespace tarvix

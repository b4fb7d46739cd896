#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "document/ProjectEdit.h"

namespace tarvix {

// The edits of the open project that Undo and Redo walk, and where the project was last saved,
// so that returning there leaves it unmodified again.
class EditHistory {
 public:
  // A new edit: what was undone before it can no longer be redone. Inside a run it joins the
  // run's step.
  void Record(const ProjectEdit& edit);
  // The edits recorded until EndRun undo as one step, named `name` once it holds more than one
  // (the markers one drag inserts).
  void BeginRun(std::string name);
  void EndRun();

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  // The name of the step Undo or Redo would take; empty when there is none.
  std::string UndoName() const;
  std::string RedoName() const;
  // The step Undo (forward false) or Redo would take; null when there is none.
  const ProjectEdit* Next(bool forward) const;
  // The step to take back or to apply again, the history moving over it; null when there is none.
  const ProjectEdit* StepBack();
  const ProjectEdit* StepForward();

  void Clear();
  void MarkSaved();
  // Whether the project's files differ from the last saved ones, going by the steps taken or
  // taken back since.
  bool ChangedSinceSave() const;

 private:
  bool ChangesProject(std::size_t from, std::size_t to) const;

  std::vector<ProjectEdit> steps_;
  std::size_t done_ = 0;                  // steps_[0, done_) are applied
  std::optional<std::size_t> saved_ = 0;  // none: the saved state can no longer be reached
  std::optional<std::string> run_;        // an open run's name
  bool runRecorded_ = false;              // the open run has its step
};

}  // namespace tarvix

#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "document/Commands.h"

namespace tarvix {

class CTarvixDoc;

// The Edit menu's texts: "&Undo Move Marker\tCtrl+Z", or "&Undo\tCtrl+Z" with no step to name.
std::string UndoMenuText(const std::string& step);
std::string RedoMenuText(const std::string& step);

// The commands of the open project's menu: when each is enabled or checked, and what it does.
class DocumentCommandTable {
 public:
  explicit DocumentCommandTable(CTarvixDoc& document);
  DocumentCommandTable(const DocumentCommandTable&) = delete;
  DocumentCommandTable& operator=(const DocumentCommandTable&) = delete;

  // Nothing when the command is not one of the document's.
  std::optional<CommandState> State(int id) const;
  // Runs an enabled command of the document; false when it is not one or is disabled.
  bool Run(int id);

 private:
  struct Entry {
    std::function<CommandState()> state;
    std::function<void()> run;
  };
  void Add(int id, std::function<CommandState()> state, std::function<void()> run);

  std::map<int, Entry> entries_;
};

}  // namespace tarvix

#pragma once
#include <string>
#include <utility>
#include <vector>

namespace tarvix {

// An entry of a menu as the core builds it: a command (its id, text and state), a separator
// (id 0, no text) or a sub-menu (id 0 with items). Texts mark the mnemonic with '&' and may show
// the keys after a tab. The shell shows the menu and reports the chosen id.
struct MenuItem {
  int id = 0;
  std::string text;
  bool enabled = true;
  bool checked = false;
  std::vector<MenuItem> submenu;

  MenuItem() = default;
  MenuItem(int itemId, std::string itemText, bool isEnabled = true, bool isChecked = false)
      : id(itemId), text(std::move(itemText)), enabled(isEnabled), checked(isChecked) {}
  MenuItem(std::string itemText, std::vector<MenuItem> items, bool isEnabled = true)
      : text(std::move(itemText)), enabled(isEnabled), submenu(std::move(items)) {}

  static MenuItem Separator() { return {}; }
  bool IsSeparator() const { return id == 0 && text.empty(); }
  bool IsSubmenu() const { return id == 0 && !text.empty(); }
  friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

using PopupMenu = std::vector<MenuItem>;

// The command with this id, searched through the sub-menus; null when there is none.
inline const MenuItem* FindMenuItem(const PopupMenu& menu, int id) {
  for (const auto& item : menu) {
    if (item.id == id && !item.IsSeparator()) return &item;
    if (const MenuItem* found = FindMenuItem(item.submenu, id)) return found;
  }
  return nullptr;
}

}  // namespace tarvix

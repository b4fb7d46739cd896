#include <gtest/gtest.h>

#include "platform/MemorySettingsStore.h"
#include "platform/SilentUserInterface.h"

namespace tarvix {
namespace {

// A headless run keeps every message, in order, and answers each with the button that changes nothing.
TEST(SilentUserInterfaceTest, KeepsEveryMessageAndAnswersWithTheButtonThatChangesNothing) {
  const struct Case {
    MessageButtons buttons;
    MessageAnswer answer;
  } cases[] = {{MessageButtons::Ok, MessageAnswer::Ok},
               {MessageButtons::YesNo, MessageAnswer::No},
               {MessageButtons::OkCancel, MessageAnswer::Cancel},
               {MessageButtons::YesNoCancel, MessageAnswer::Cancel}};
  SilentUserInterface ui;
  for (const auto& c : cases) {
    const std::string text = "question " + std::to_string(static_cast<int>(c.buttons));
    EXPECT_EQ(ui.ShowMessage({text, "Tarvix", MessageIcon::Question, c.buttons}), c.answer) << text;
  }
  ASSERT_EQ(ui.Messages().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(ui.Messages()[i].text, "question " + std::to_string(static_cast<int>(cases[i].buttons)));
}

// As in the registry, a value is read back only as the type it was written with.
TEST(MemorySettingsStoreTest, ReadsAValueOnlyAsTheTypeItWasWrittenWith) {
  MemorySettingsStore store;
  store.WriteInt("Count", 7);
  store.WriteString("Name", "7");
  store.WriteBinary("Block", {7});
  store.WriteInt("Count", 8);

  EXPECT_EQ(store.ReadInt("Count"), 8);
  EXPECT_EQ(store.ReadString("Name"), "7");
  EXPECT_EQ(store.ReadBinary("Block"), std::vector<std::uint8_t>{7});
  EXPECT_FALSE(store.ReadString("Count"));
  EXPECT_FALSE(store.ReadInt("Name"));
  EXPECT_FALSE(store.ReadInt("Block"));
  EXPECT_FALSE(store.ReadInt("Missing"));
  EXPECT_EQ(store.WriteLog(), (std::vector<std::string>{"Count", "Name", "Block", "Count"}));
}

}  // namespace
}  // namespace tarvix

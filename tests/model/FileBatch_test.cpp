#include "model/FileBatch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/TempDir.h"

namespace tarvix {
namespace {

using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFileBytes;

std::set<std::string> Names(const TempDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    names.insert(entry.path().filename().string());
  return names;
}

// A batch that replaces one file and adds another: kept, both new files stay and the replaced
// one is gone; not kept, the folder is as it was, the replaced file back in place.
TEST(FileBatchTest, KeepsEverythingOrPutsEverythingBack) {
  for (const bool commit : {true, false}) {
    TempDir dir;
    WriteFileBytes(dir.File("source"), "new");
    WriteFileBytes(dir.File("a.rad"), "earlier");
    {
      FileBatch batch;
      ASSERT_TRUE(batch.Copy(dir.File("source"), dir.File("a.rad")));
      ASSERT_TRUE(batch.Claim(dir.File("b.cor")));
      WriteFileBytes(dir.File("b.cor"), "fixes");
      EXPECT_FALSE(batch.Copy(dir.File("missing"), dir.File("c.rd3")));
      if (commit) batch.Commit();
    }
    if (commit) {
      EXPECT_EQ(Names(dir), (std::set<std::string>{"source", "a.rad", "b.cor"}));
      EXPECT_EQ(ReadFileBytes(dir.File("a.rad")), "new");
    } else {
      EXPECT_EQ(Names(dir), (std::set<std::string>{"source", "a.rad"}));
      EXPECT_EQ(ReadFileBytes(dir.File("a.rad")), "earlier");
    }
  }
}

}  // namespace
}  // namespace tarvix

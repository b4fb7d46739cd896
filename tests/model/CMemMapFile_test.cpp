#include "model/CMemMapFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "model/KBaseLineProfile.h"
#include "support/SurveyBuilder.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace tarvix {
namespace {

using testing::TempDir;

TEST(CMemMapFileTest, MapsExistingNonEmptyFilesOnly) {
  TempDir dir;
  testing::WriteFileBytes(dir.File("data.rd3"), "abcd");
  testing::WriteFileBytes(dir.File("empty.rd3"), "");
  CMemMapFile file;
  EXPECT_FALSE(file.Open(dir.File("missing.rd3")));
  EXPECT_FALSE(file.Open(dir.File("empty.rd3")));
  EXPECT_FALSE(file.Open(dir.Path().string()));  // a folder is no data file
  ASSERT_TRUE(file.Open(dir.File("data.rd3")));
  EXPECT_EQ(file.size, 4u);
  EXPECT_EQ(file.view[3], 'd');
  EXPECT_EQ(file.mappingName, CMemMapFile::MappingNameOf(dir.File("data.rd3")));
  EXPECT_EQ(file.mappingName.find('/'), std::string::npos);
  EXPECT_EQ(file.mappingName.substr(file.mappingName.size() - 8), "DATA.RD3");
  file.Close();
  EXPECT_EQ(file.view, nullptr);
  EXPECT_EQ(file.size, 0u);
  EXPECT_EQ(file.mappingName, "");
}

TEST(CMemMapFileTest, LockIsReentrantInOneProcessAndCountsHolders) {
  TempDir dir;
  testing::WriteFileBytes(dir.File("data.rd3"), "abcd");

  // The other process starts before this one holds anything, as a separate program would.
  int go[2];
  int result[2];
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(result), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    char byte = 0;
    (void)!read(go[0], &byte, 1);
    CMemMapFile other;
    byte = other.Open(dir.File("data.rd3")) && other.Lock(200) != nullptr ? 'y' : 'n';
    (void)!write(result[1], &byte, 1);
    _exit(0);
  }

  CMemMapFile first;
  CMemMapFile second;
  ASSERT_TRUE(first.Open(dir.File("data.rd3")));
  ASSERT_TRUE(second.Open(dir.File("data.rd3")));
  ASSERT_NE(first.Lock(100), nullptr);
  ASSERT_NE(second.Lock(100), nullptr);
  EXPECT_TRUE(first.Unlock());
  EXPECT_FALSE(first.Unlock());

  // The second holder still has the file: the other process must not get it.
  (void)!write(go[1], "x", 1);
  char got = 0;
  ASSERT_EQ(read(result[0], &got, 1), 1);
  EXPECT_EQ(got, 'n') << "another process took a held lock";
  waitpid(child, nullptr, 0);
}

TEST(CMemMapFileTest, ProfileOfAFileHeldByAnotherProcessFailsWithoutHanging) {
  testing::TestApp app;
  TempDir dir;
  testing::SurveyBuilder survey(dir.Path().string());
  const auto base = survey.Profile("held", 4, 3, true);

  int ready[2];
  int release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CMemMapFile holder;
    const bool got = holder.Open(base + ".rd7") && holder.Lock(1000) != nullptr;
    char byte = got ? 'y' : 'n';
    (void)!write(ready[1], &byte, 1);
    (void)!read(release[0], &byte, 1);
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  ASSERT_EQ(byte, 'y');

  KBaseLineProfile profile;
  EXPECT_FALSE(profile.Load(base));
  ASSERT_EQ(app.ui.messages.size(), 1u);
  EXPECT_EQ(app.ui.messages[0].text,
            "Cannot read data file:\n" + base + ".rd7\nThe file is in use by another program.");

  (void)!write(release[1], "x", 1);
  int status = 0;
  waitpid(child, &status, 0);
  KBaseLineProfile again;
  EXPECT_TRUE(again.Load(base));
}

// Whether another program can lock the file at `path` right now, as a second Tarvix would (a fork
// would inherit this process's table of held files, so the child takes the lock itself).
bool AnotherProcessCanLock(const std::string& path) {
  const pid_t child = fork();
  if (child == 0) {
    const int fd = open(path.c_str(), O_RDONLY);
    _exit(fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The lock belongs to the file itself: every link to it reaches the lock, another file never
// shares it whatever its name, and no lock file is left anywhere.
TEST(CMemMapFileTest, TheLockIsTheFilesOwn) {
  TempDir dir;
  TempDir runtime;
  const char* savedRuntime = std::getenv("XDG_RUNTIME_DIR");
  const std::string restore = savedRuntime ? savedRuntime : "";
  setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
  testing::WriteFileBytes(dir.File("P.rd3"), "abcd");
  testing::WriteFileBytes(dir.File("p.rd3"), "efgh");
  std::filesystem::create_hard_link(dir.File("P.rd3"), dir.File("hard.rd3"));
  std::filesystem::create_symlink(dir.File("P.rd3"), dir.File("soft.rd3"));
  {
    CMemMapFile held;
    ASSERT_TRUE(held.Open(dir.File("P.rd3")));
    ASSERT_NE(held.Lock(100), nullptr);
    const struct {
      const char* name;
      bool free;
    } cases[] = {{"P.rd3", false}, {"hard.rd3", false}, {"soft.rd3", false}, {"p.rd3", true}};
    for (const auto& c : cases) EXPECT_EQ(AnotherProcessCanLock(dir.File(c.name)), c.free) << c.name;
  }
  EXPECT_TRUE(AnotherProcessCanLock(dir.File("hard.rd3")));
  EXPECT_TRUE(std::filesystem::is_empty(runtime.Path()));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 4);
  if (savedRuntime)
    setenv("XDG_RUNTIME_DIR", restore.c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
}

// Holding the same file twice in one process passes the lock on when the first holder goes.
TEST(CMemMapFileTest, TheLockStaysWhileAnyHolderInTheProcessRemains) {
  TempDir dir;
  testing::WriteFileBytes(dir.File("data.rd3"), "abcd");
  auto first = std::make_unique<CMemMapFile>();
  CMemMapFile second;
  ASSERT_TRUE(first->Open(dir.File("data.rd3")));
  ASSERT_TRUE(second.Open(dir.File("data.rd3")));
  ASSERT_NE(first->Lock(100), nullptr);
  ASSERT_NE(second.Lock(100), nullptr);
  first.reset();
  EXPECT_FALSE(AnotherProcessCanLock(dir.File("data.rd3")));
  EXPECT_EQ(second.view[0], 'a');
  second.Close();
  EXPECT_TRUE(AnotherProcessCanLock(dir.File("data.rd3")));
}

}  // namespace
}  // namespace tarvix

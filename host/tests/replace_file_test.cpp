// replace_file: the file holds its old or all of its new contents, never a
// part, whatever happens while the new ones are written.
#include "replace_file.hpp"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Gives each test its own empty folder, so names() reveals every file a replacement leaves behind,
// temporary ones included.
class ReplaceFile : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/replace-file-XXXXXX";
    folder_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const char* name) const { return (folder_ / name).string(); }
  static void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
  static std::string read(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder_)) out.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order; sorting makes the comparison with a literal list
    // possible.
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path folder_;
};

std::vector<std::uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

TEST_F(ReplaceFile, WritesANewFileAndReplacesAnOldOneKeepingItsMode) {
  EXPECT_EQ(replace_file(path("new.json"), bytes_of("{}")), "");
  EXPECT_EQ(read(path("new.json")), "{}");

  // The old text has 28 characters and the new one 3, so a leftover tail would show.
  write(path("old.json"), "old contents that are longer");
  // With the common umask 022 a new file would get 0644, so finding 0640 afterwards shows that the
  // mode was carried over.
  chmod(path("old.json").c_str(), 0640);
  EXPECT_EQ(replace_file(path("old.json"), bytes_of("new")), "");
  EXPECT_EQ(read(path("old.json")), "new");
  struct stat info{};
  ASSERT_EQ(stat(path("old.json").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(names(), (std::vector<std::string>{"new.json", "old.json"}));
}

TEST_F(ReplaceFile, ThroughALinkReplacesTheFileItNames) {
  write(path("real.json"), "old");
  fs::create_symlink(path("real.json"), path("link.json"));
  EXPECT_EQ(replace_file(path("link.json"), bytes_of("new")), "");
  // Renaming over the link itself would have turned it into a regular file.
  EXPECT_TRUE(fs::is_symlink(path("link.json")));
  EXPECT_EQ(read(path("real.json")), "new");
}

// A file-size limit makes the write fail partway, as a full disk would.
TEST_F(ReplaceFile, AWriteThatFailsMidwayLeavesTheOldFileIntact) {
  write(path("old.json"), "the old exchange file");
  std::signal(SIGXFSZ, SIG_IGN);  // report EFBIG instead of ending the process
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit limit = before;
  // Only the soft limit is lowered, so the process may raise it again. Of the 262144 bytes, 65536
  // fit and the following write fails.
  limit.rlim_cur = 64 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const std::string error = replace_file(path("old.json"), std::vector<std::uint8_t>(256 * 1024, 'x'));
  // The limit covers the whole process, so it is restored before anything else is written.
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_NE(error, "");
  EXPECT_EQ(read(path("old.json")), "the old exchange file");
  EXPECT_EQ(names(), std::vector<std::string>{"old.json"});
}

TEST_F(ReplaceFile, AMissingFolderIsReportedAndNothingIsWritten) {
  // Opening the target gives ENOENT, which replace_file takes for a new file; the error comes from
  // creating the temporary file in the absent folder.
  EXPECT_NE(replace_file(path("missing/a.json"), bytes_of("{}")), "");
  EXPECT_TRUE(names().empty());
}

}  // namespace

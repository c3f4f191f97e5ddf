// The floors of the source tree: every include points to a lower floor, or
// stays in its own folder on the same floor. A screen never includes the
// main loop or a screen of another folder; ui/ and the bottom never include
// a screen or the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path Source = fs::path(__FILE__).parent_path() / ".." / ".." / "src";

// Top to bottom; a file is on the floor of the first entry its path starts
// with.
struct Floor {
  const char* prefix;
  int level;
};
// clang-format off
const Floor Floors[] = {
    {"shell/main.cpp", 4},     {"shell/main_loop", 4}, {"shell/start_options", 4},  // entry and main loop
    {"shell/answer", 4},                                                            // answers on the command line
    {"shell/", 3},             {"detail/", 3},         {"calc/", 3},
    {"glossary/", 3},          {"reference/", 3},                                   // screens
    {"table/", 2},                                                                  // the table shared by screens
    {"ui/", 1},                                                                     // terminal, keys, menu, pager
    {"platform/", 0},          {"elements/", 0},                                    // platform pieces, element data
};
// clang-format on

int floorOf(const std::string& path) {
  for (const Floor& f : Floors)
    if (path.starts_with(f.prefix)) return f.level;
  return -1;
}

std::string folderOf(const std::string& path) { return path.substr(0, path.find('/')); }

std::vector<std::string> projectIncludes(const fs::path& file) {
  std::vector<std::string> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("#include \"")) continue;
    const auto end = line.find('"', 10);
    out.push_back(line.substr(10, end - 10));
  }
  return out;
}

TEST(Floors, EveryIncludePointsDown) {
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(Source)) {
    if (!entry.is_regular_file()) continue;
    const std::string path = fs::relative(entry.path(), Source).generic_string();
    const int floor = floorOf(path);
    ASSERT_GE(floor, 0) << path << " stands on no floor";
    ++files;
    for (const std::string& included : projectIncludes(entry.path())) {
      const int target = floorOf(included);
      ASSERT_GE(target, 0) << path << " includes " << included << ", which stands on no floor";
      const bool down = target < floor;
      const bool sameFolder = target == floor && folderOf(included) == folderOf(path);
      EXPECT_TRUE(down || sameFolder) << path << " includes " << included;
    }
  }
  EXPECT_GT(files, 30);
}

}  // namespace

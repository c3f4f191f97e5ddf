// The floors of the source tree: every include points to a lower floor, or
// stays in its own folder on the same floor, and no unit (a header with its
// source) reaches itself again through what it includes. A screen never
// includes the main loop or a screen of another folder; ui/ and the bottom
// never include a screen or the table; whole folders stand on one floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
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
    {"app/", 6},                                                          // entry, main loop, key table, start options
    {"answers/", 5},                                                      // answers on the command line
    {"help/", 4},     {"detail/", 4}, {"calc/", 4},
    {"glossary/", 4}, {"reference/", 4}, {"maps/", 4},                    // screens and their models
    {"plot/", 4},                                                         // the plot screen
    {"table/", 3},                                                        // the table shared by screens
    {"ui/", 2},                                                           // terminal, keys, menu, pager
    {"trends/", 2},                                                       // properties, steps, states, years
    {"platform/", 1}, {"elements/", 1},                                   // platform pieces, element data
    {"text/", 0},                                                         // character helpers of every parser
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

// "answers/answer_json.cpp" and "answers/answer_json.h" are one unit.
std::string unitOf(const std::string& path) { return path.substr(0, path.rfind('.')); }

// Unit to the units it includes, other than itself.
std::map<std::string, std::set<std::string>> includeGraph() {
  std::map<std::string, std::set<std::string>> graph;
  for (const auto& entry : fs::recursive_directory_iterator(Source)) {
    if (!entry.is_regular_file()) continue;
    const std::string unit = unitOf(fs::relative(entry.path(), Source).generic_string());
    auto& targets = graph[unit];
    for (const std::string& included : projectIncludes(entry.path()))
      if (unitOf(included) != unit) targets.insert(unitOf(included));
  }
  return graph;
}

// A path of units that comes back to its first, or empty.
std::vector<std::string> findCircle(const std::map<std::string, std::set<std::string>>& graph) {
  enum class Mark { None, OnPath, Done };
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  std::vector<std::string> circle;
  auto visit = [&](auto& self, const std::string& unit) -> void {
    marks[unit] = Mark::OnPath;
    path.push_back(unit);
    const auto targets = graph.find(unit);
    if (targets != graph.end())
      for (const std::string& next : targets->second) {
        if (!circle.empty()) return;
        if (marks[next] == Mark::OnPath) {
          circle.assign(std::find(path.begin(), path.end(), next), path.end());
          circle.push_back(next);
          return;
        }
        if (marks[next] == Mark::None) self(self, next);
      }
    path.pop_back();
    marks[unit] = Mark::Done;
  };
  for (const auto& [unit, targets] : graph)
    if (circle.empty() && marks[unit] == Mark::None) visit(visit, unit);
  return circle;
}

// A unit draws when its header or source speaks to the terminal.
bool drawsOnTheTerminal(const std::string& unit) {
  for (const char* ending : {".h", ".cpp"}) {
    std::ifstream in(Source / (unit + ending));
    for (std::string line; std::getline(in, line);)
      if (line == "#include <curses.h>" || line == "#include \"ui/terminal.h\"") return true;
  }
  return false;
}

// The answers on the command line use the models that the screens draw,
// never a screen: nothing they include, directly or through a header, is
// the header of a screen or of the table that draws.
TEST(Floors, NoAnswerIncludesAScreen) {
  int answers = 0;
  for (const auto& entry : fs::directory_iterator(Source / "answers")) {
    ++answers;
    std::vector<std::string> todo = projectIncludes(entry.path());
    std::set<std::string> seen;
    while (!todo.empty()) {
      const std::string header = todo.back();
      todo.pop_back();
      if (!seen.insert(header).second) continue;
      if (floorOf(header) >= floorOf("table/") && floorOf(header) < floorOf("answers/")) {
        EXPECT_FALSE(drawsOnTheTerminal(unitOf(header)))
            << entry.path().filename().string() << " includes " << header << ", a screen's header";
      }
      for (const std::string& next : projectIncludes(Source / header)) todo.push_back(next);
    }
  }
  EXPECT_GT(answers, 4);
}

TEST(Floors, NoUnitIncludesItselfInACircle) {
  const std::vector<std::string> circle = findCircle(includeGraph());
  std::string shown;
  for (const std::string& unit : circle) shown += (shown.empty() ? "" : " -> ") + unit;
  EXPECT_TRUE(circle.empty()) << shown;
}

// The search itself: a small circle is found, a tree is not one.
TEST(Floors, CircleSearchFindsACircleAndOnlyThen) {
  EXPECT_EQ(findCircle({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}), (std::vector<std::string>{"a", "b", "c", "a"}));
  EXPECT_TRUE(findCircle({{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}).empty());
}

}  // namespace

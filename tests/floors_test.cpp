// The floors of the house: which folder may include which. Every include of src/, app/,
// tools/sim and server/ is read and placed; one that goes up a floor, or sideways out of the
// order, fails the test with its file, its line and the two floors.
//
// The order is strict, bottom-up, the same list as docs/ARCHITECTURE.md: each folder of src/
// includes its own headers and those of the floors below it, never one above. A call from a
// lower floor to a higher one is a hook set in src/game/ (or a broadcast, or an operation name a
// widget carries). Because no two floors stand level, no two folders can include each other,
// directly or round a longer loop: a test that passes here also rules out every folder cycle.
// A folder of src/ that is on no floor fails too (each of its includes, and each include into
// it): it has to be given its place first.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "temp_folder.h"

namespace pf {
namespace {

namespace fs = std::filesystem;

// src/, bottom-up.
constexpr std::array<std::string_view, 11> kFloors = {
    "engine",      // our stand-in for the game engine: store, widgets, operations, frame loop
    "state",       // the career's record, the settings, the language files
    "events",      // the news queue, SMS, the message log, dated events
    "player",      // balances, levels, energy, the clock, the room
    "services",    // sign-in, achievements, the cloud slot, adverts, the start menu
    "production",  // concepts, stages, the work balls, freelance, knowledge
    "market",      // releases, ratings, sales, the statistics
    "studio",      // the studio, its staff, engines
    "shop",        // the shop's browser: devices, books, cards
    "ui",          // the main screen's shell: the bar, pause, music, tutorials, the epilogue
    "game",        // the game screen put together: every hook is set here
};

// The programs around the core, and what each may include besides its own folder: the core
// (every floor of src/) and nothing else. tests/, bench/ and fuzz/ may include anything.
constexpr std::array<std::string_view, 3> kPrograms = {
    "app",        // the window: never the runner's tools
    "tools/sim",  // the headless runner
    "server",     // the services server
};

// Where a file or an include lands: a floor of src/ ("state"), a program ("app"), or a folder
// of src/ that is on no floor ("src/newfolder").
using Place = std::string;

std::optional<std::size_t> floorOf(std::string_view name) {
  for (std::size_t i = 0; i < kFloors.size(); ++i)
    if (kFloors[i] == name) return i;
  return std::nullopt;
}

// The place of a file by its path under the tree's root; nothing for tests, bench and the rest.
std::optional<Place> placeOf(const fs::path& relative) {
  const std::string p = relative.lexically_normal().generic_string();
  if (p.rfind("src/", 0) == 0) {
    const auto slash = p.find('/', 4);
    if (slash == std::string::npos) return Place("src");  // a file of src/ itself: no floor
    const std::string folder = p.substr(4, slash - 4);
    return floorOf(folder) ? Place(folder) : Place("src/" + folder);
  }
  for (std::string_view program : kPrograms)
    if (p.rfind(std::string(program) + "/", 0) == 0) return Place(program);
  return std::nullopt;
}

bool mayInclude(const Place& from, const Place& to) {
  if (from.rfind("src", 0) == 0) return false;  // a folder of src/ on no floor: first its place
  if (from == to) return true;
  const auto a = floorOf(from), b = floorOf(to);
  if (a) return b && *b <= *a;  // down, never up, never out of the core
  return b.has_value() && std::find(kPrograms.begin(), kPrograms.end(), from) != kPrograms.end();
}

// An include that breaks the order (or, with `allowed`, one tolerated for now).
struct Break {
  std::string file;  // under the root
  int line = 0;
  std::string header;  // as written
  Place from, to;

  std::string said() const {
    return file + ":" + std::to_string(line) + ": \"" + header + "\": " + from +
           " may not include " + to;
  }
};

// Where `header`, included from `file` (both under `root`), lands: the including file's own
// folder first, as the compiler looks; then a floor of src/ by its first folder, whether the
// file exists or not (a planted include of a header still to be written counts); then the
// programs' folders. Nothing when it is not ours (a library's header).
std::optional<Place> resolve(const fs::path& root, const fs::path& file,
                             const std::string& header) {
  std::error_code ec;
  const fs::path beside = file.parent_path() / header;
  if (fs::exists(root / beside, ec)) return placeOf(beside);
  const auto slash = header.find('/');
  if (slash != std::string::npos && floorOf(header.substr(0, slash)))
    return Place(header.substr(0, slash));
  for (std::string_view program : kPrograms)
    if (fs::exists(root / program / header, ec)) return placeOf(fs::path(program) / header);
  if (fs::exists(root / "src" / header, ec)) return placeOf(fs::path("src") / header);
  return std::nullopt;
}

// Every include of the tree under `root` that breaks the order, in file order.
std::vector<Break> floorBreaks(const fs::path& root) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
  std::vector<fs::path> files;
  for (const char* top : {"src", "app", "tools", "server"}) {
    std::error_code ec;
    if (!fs::is_directory(root / top, ec)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const std::string ext = entry.path().extension().string();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp" || ext == ".inl"))
        files.push_back(fs::relative(entry.path(), root));
    }
  }
  std::sort(files.begin(), files.end());
  std::vector<Break> found;
  for (const fs::path& file : files) {
    const std::optional<Place> from = placeOf(file);
    if (!from) continue;  // tools/web and the like: no C++ of the game
    std::ifstream in(root / file);
    std::string text;
    std::smatch m;
    for (int line = 1; std::getline(in, text); ++line) {
      if (text.find("include") == std::string::npos || !std::regex_search(text, m, kInclude))
        continue;
      const std::string header = m[2];
      // A library's header in angle brackets is not ours; one of ours spelled so still counts.
      const auto slash = header.find('/');
      if (m[1] == "<" && (slash == std::string::npos || !floorOf(header.substr(0, slash))))
        continue;
      const std::optional<Place> to = resolve(root, file, header);
      if (!to) continue;
      if (mayInclude(*from, *to)) continue;
      found.push_back({file.generic_string(), line, header, *from, *to});
    }
  }
  return found;
}

TEST(Floors, NoIncludeGoesUpOrOutOfTheOrder) {
  const auto found = floorBreaks(PF_SOURCE_DIR);
  for (const Break& b : found) ADD_FAILURE() << b.said();
  // The scan read the tree: a wrong root would pass on nothing.
  EXPECT_TRUE(fs::exists(fs::path(PF_SOURCE_DIR) / "src/game/game.h"));
}

// A small tree with one include of each kind planted in it: every one that breaks the order
// is reported with its file, line and floors, and none of the others.
TEST(Floors, APlantedIncludeIsReported) {
  test::TempFolder tree("floors_tree");
  const std::vector<std::pair<std::string, std::string>> files = {
      {"src/engine/x.cpp", "#include <string>\n#include \"engine/x.h\"\n#include \"ui/y.h\"\n"},
      {"src/engine/x.h", "#pragma once\n"},
      {"src/ui/y.h", "#pragma once\n#include \"engine/x.h\"\n#include \"game/z.h\"\n"},
      {"src/player/p.h", "  #  include <market/m.h>\n#include \"state/s.h\"\n"},
      {"src/events/e.cpp", "#include \"../studio/w.h\"\n#include \"e.h\"\n"},
      {"src/events/e.h", "#pragma once\n"},
      {"src/studio/w.h", "#pragma once\n"},
      {"src/extras/n.cpp", "#include \"engine/x.h\"\n"},
      {"src/state/s.h", "#include \"window.h\"\n"},
      {"app/window.h", "#include \"state/s.h\"\n#include \"recorder.h\"\n#include \"imgui.h\"\n"},
      {"tools/sim/recorder.h", "#include \"game/z.h\"\n#include \"window.h\"\n"},
      {"server/api.cpp", "#include \"engine/x.h\"\n#include \"recorder.h\"\n"},
      {"tests/t.cpp", "#include \"ui/y.h\"\n#include \"recorder.h\"\n"},
  };
  for (const auto& [name, text] : files) {
    fs::create_directories(fs::path(tree / name).parent_path());
    std::ofstream(tree / name) << text;
  }
  std::vector<std::string> said;
  for (const Break& b : floorBreaks(tree.path)) said.push_back(b.said());
  EXPECT_EQ(said, (std::vector<std::string>{
                      "app/window.h:2: \"recorder.h\": app may not include tools/sim",
                      "server/api.cpp:2: \"recorder.h\": server may not include tools/sim",
                      "src/engine/x.cpp:3: \"ui/y.h\": engine may not include ui",
                      "src/events/e.cpp:1: \"../studio/w.h\": events may not include studio",
                      "src/extras/n.cpp:1: \"engine/x.h\": src/extras may not include engine",
                      "src/player/p.h:1: \"market/m.h\": player may not include market",
                      "src/state/s.h:1: \"window.h\": state may not include app",
                      "src/ui/y.h:3: \"game/z.h\": ui may not include game",
                      "tools/sim/recorder.h:2: \"window.h\": tools/sim may not include app",
                  }));
}

}  // namespace
}  // namespace pf

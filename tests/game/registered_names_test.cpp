// The names a game screen registers are what scripts, recorded sessions, the scenarios and the
// fuzz corpus call and read: moving code between classes must leave every one of them in place.
// The list is kept in registered_names.txt beside this file; PF_WRITE_REGISTERED_NAMES=1 writes
// it anew from the game, for a change that means to add or drop a name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "test_game.h"

namespace pf {
namespace {

std::vector<std::string> registeredNames(Engine& e) {
  std::vector<std::string> out;
  for (const auto& name : e.ops.names()) out.push_back("op " + name);
  std::sort(out.begin(), out.end());
  const auto inspected = e.catalog.listing();
  out.insert(out.end(), inspected.begin(), inspected.end());
  return out;
}

std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> without(std::vector<std::string> a, std::vector<std::string> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  std::vector<std::string> out;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
  return out;
}

TEST(RegisteredNames, AGameScreenRegistersExactlyTheKeptList) {
  test::TestGame g;
  g.newCareer();
  const auto actual = registeredNames(g.engine);
  const std::string path = PF_SOURCE_DIR "/tests/game/registered_names.txt";
  if (std::getenv("PF_WRITE_REGISTERED_NAMES")) {
    std::ofstream out(path);
    for (const auto& n : actual) out << n << "\n";
  }
  const auto kept = readLines(path);
  ASSERT_FALSE(kept.empty()) << path << " is missing";
  for (const auto& n : without(kept, actual)) ADD_FAILURE() << "no longer registered: " << n;
  for (const auto& n : without(actual, kept)) ADD_FAILURE() << "newly registered: " << n;
}

}  // namespace
}  // namespace pf

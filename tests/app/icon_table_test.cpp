// Every picture the game asks for has an icon, and every emoji of the table is one picture of
// the emoji font the window draws with.
#include "../../app/render/icon_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "../../app/render/emoji_font.h"
#include "engine/data_folder.h"
#include "engine/fields.h"
#include "player/player_stats.h"
#include "player/room_manager.h"
#include "production/concept_game.h"
#include "production/frilance.h"
#include "services/achievements.h"
#include "shop/shop_script.h"
#include "state/lang_fields.h"

namespace pfapp {
namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

pf::Lang language(const char* code) {
  pf::Lang l;
  auto text = pf::DataFolder(PF_SOURCE_DATA_DIR).read(std::string("Language/") + code + ".json");
  EXPECT_TRUE(text) << code;
  std::string err;
  if (text) {
    EXPECT_TRUE(pf::fields::fromJson(*text, l, &err)) << err;
  }
  return l;
}

// How many pictures of each set the controllers can ask for.
std::map<std::string, int> wantedCounts() {
  using pf::ConceptGame, pf::ShopScript;
  int news = 0, clients = 0;
  for (const char* code : {"ru_RU", "en_US"}) {
    const pf::Lang l = language(code);
    for (const auto& a : l.NewsArray) news = std::max(news, a.id + 1);
    clients = std::max(clients, static_cast<int>(l.freelanceClients.size()));
  }
  auto n = [](const auto& list) { return static_cast<int>(list.size()); };
  const int leaders = static_cast<int>(std::tuple_size_v<decltype(pf::Achivment::Leaders)>);
  const int avatars = std::max(pf::PlayerStats::kAvatarCount, leaders);  // rivals show avatars too
  return {
      // Sprite 0 of these three is "nothing chosen yet", item i shows sprite i + 1.
      {"genre", ConceptGame::kGenres + 1},
      {"theme", ConceptGame::kThemes + 1},
      {"platform", ConceptGame::kPlatforms + 1},
      {"cpu", n(ShopScript::CPUSend)},
      {"motherboard", n(ShopScript::MotherSend)},
      {"gpu", n(ShopScript::GPUSend)},
      {"memory", n(ShopScript::OperSend)},
      {"case", n(ShopScript::CorpSend)},
      {"monitor",
       std::max(n(ShopScript::MoniSend),
                static_cast<int>(std::tuple_size_v<decltype(pf::RoomManager::monitors)>))},
      {"console", n(ShopScript::ConsoleSend)},
      {"phone", n(ShopScript::PhoneSend)},
      {"book", ShopScript::kBooks},
      {"avatar", avatars},
      {"figure", pf::PlayerStats::kAvatarCount},
      {"worker_m", 16},
      {"worker_g", 16},
      {"engine", ConceptGame::kEngines},  // one icon per engine slot at least
      {"news", news},
      {"client", clients},
      {"achievement", static_cast<int>(std::tuple_size_v<decltype(pf::Achivment::Rows)>)},
      {"room",
       11},  // desk, computer, monitor, phone, console, wardrobe, window, cat, bed, plant, lamp
      {"room_view", 3},
      {"concept_backdrop", ConceptGame::kSpritesFon},
      {"size", 3},
      {"year", 3},
      {"select", 2},
      {"job_button", 2},
      {"stats_tab", 2},
      {"radio", 2},
      {"musicSet", 2},
      {"tutorMark", 1},
      {"sales", 1},
      {"store_badge", 2},
      {"campaign", 5},  // four campaigns and the lock
      {"history_row", 9},
  };
}

TEST(IconTable, EveryPictureTheGameShowsHasAnIcon) {
  for (const auto& [set, count] : wantedCounts()) {
    EXPECT_GE(iconCount(set), count) << set;
    for (int i = 0; i < count; ++i) {
      const Icon* icon = iconFor(set, i);
      ASSERT_NE(icon, nullptr) << set << " " << i;
      EXPECT_TRUE(icon->glyph ? *icon->glyph != '\0' : icon->shape != Shape::None)
          << set << " " << i << " draws nothing";
    }
    // Pictures of one set must tell their items apart.
    std::set<std::tuple<std::string, int, std::uint32_t>> seen;
    for (int i = 0; i < iconCount(set); ++i) {
      const Icon& icon = *iconFor(set, i);
      EXPECT_TRUE(
          seen.insert({icon.glyph ? icon.glyph : "", static_cast<int>(icon.shape), icon.tint})
              .second)
          << set << " " << i << " looks like an earlier picture of the set";
    }
  }
  EXPECT_EQ(iconFor("genre", -1), nullptr);
  EXPECT_EQ(iconFor("no such set", 0), nullptr);
}

// A set name written in the game's code that the table does not know would show placeholders.
TEST(IconTable, EverySetNamedInTheCodeIsInTheTable) {
  const std::set<std::string_view> known = [] {
    auto v = iconSets();
    return std::set<std::string_view>(v.begin(), v.end());
  }();
  const std::regex assign(R"(\.set\s*=\s*([^;]*))"), quoted(R"re("([A-Za-z_0-9]+)")re");
  int names = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PF_SOURCE_DIR "/src")) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (std::sregex_iterator m(s.begin(), s.end(), assign), end; m != end; ++m) {
      const std::string rhs = (*m)[1];
      for (std::sregex_iterator q(rhs.begin(), rhs.end(), quoted); q != end; ++q) {
        ++names;
        EXPECT_TRUE(known.count((*q)[1].str()))
            << (*q)[1] << " (" << entry.path().filename().string() << ") has no icons";
      }
    }
  }
  EXPECT_GT(names, 20);  // the scan did find the game's picture sets
}

TEST(IconTable, EveryEmojiIsOnePictureOfTheFont) {
  if (!std::filesystem::exists(kEmojiFont)) GTEST_SKIP() << "no emoji font at " << kEmojiFont;
  EmojiFont font;
  std::string error;
  ASSERT_TRUE(font.open(kEmojiFont, error)) << error;
  // The check itself: a sequence the font has no ligature for is not one picture.
  EXPECT_NE(font.sequenceGlyph(EmojiFont::decodeUtf8("👩🏾‍🦱")), 0u);
  EXPECT_EQ(font.sequenceGlyph(EmojiFont::decodeUtf8("🐈🐈")), 0u);

  for (std::string_view set : iconSets())
    for (int i = 0; i < iconCount(set); ++i) {
      const Icon& icon = *iconFor(set, i);
      if (!icon.glyph) continue;
      const unsigned g = font.sequenceGlyph(EmojiFont::decodeUtf8(icon.glyph));
      EXPECT_NE(g, 0u) << set << " " << i << " (" << icon.glyph << ") is not in the font";
      EmojiFont::Bitmap bm;
      EXPECT_TRUE(g == 0 || (font.render(g, bm) && bm.w > 0 && bm.h > 0))
          << set << " " << i << " cannot be drawn";
    }
}

// The browser's page packs the emoji font cut to the pictures the game draws
// (tools/web/font_cut.py): every emoji of the table must come out of it as out of the whole font.
TEST(IconTable, ThePagesCutEmojiFontDrawsEveryEmojiOfTheTable) {
  if (!std::filesystem::exists(kEmojiFont)) GTEST_SKIP() << "no emoji font at " << kEmojiFont;
  if (std::system("/usr/bin/python3 -c 'import fontTools.subset' 2>/dev/null") != 0)
    GTEST_SKIP() << "no python3-fonttools";
  const auto dir = std::filesystem::temp_directory_path() / "pf_icon_table_cut";
  std::filesystem::create_directories(dir);
  const std::string cut = (dir / "emoji.ttf").string();
  const std::string command =
      std::string("/usr/bin/python3 " PF_SOURCE_DIR "/tools/web/font_cut.py emoji ") + kEmojiFont +
      " " + cut + " " PF_SOURCE_DIR "/app " PF_SOURCE_DIR "/src >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EmojiFont whole, part;
  std::string error;
  ASSERT_TRUE(whole.open(kEmojiFont, error)) << error;
  ASSERT_TRUE(part.open(cut, error)) << error;
  int emoji = 0;
  for (std::string_view set : iconSets())
    for (int i = 0; i < iconCount(set); ++i) {
      const Icon& icon = *iconFor(set, i);
      if (!icon.glyph) continue;
      ++emoji;
      const auto seq = EmojiFont::decodeUtf8(icon.glyph);
      EmojiFont::Bitmap a, b;
      ASSERT_TRUE(whole.render(whole.glyphFor(seq), a)) << icon.glyph;
      ASSERT_TRUE(part.render(part.glyphFor(seq), b))
          << set << " " << i << " (" << icon.glyph << ") is missing from the cut font";
      EXPECT_TRUE(a.w == b.w && a.h == b.h && a.rgba == b.rgba)
          << set << " " << i << " (" << icon.glyph << ") looks otherwise in the cut font";
    }
  EXPECT_GT(emoji, 100);
  // What the game never draws is left out: a family, a skin tone of its own.
  for (const char* absent : {"👨‍👩‍👧", "👩🏿‍🦰"}) {
    EXPECT_NE(whole.sequenceGlyph(EmojiFont::decodeUtf8(absent)), 0u) << absent;
    EXPECT_EQ(part.sequenceGlyph(EmojiFont::decodeUtf8(absent)), 0u) << absent;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pfapp

// Every text stands out 4.5:1 from what it is drawn on and the focus ring 3:1: the theme's own
// pairs, and the colour tags of the language files as they are mended on screen.
#include "../../app/render/contrast.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../../app/render/rich_text.h"
#include "../../app/render/theme.h"

namespace pfapp {
namespace {

using namespace palette;

// The surfaces texts are drawn on: the screens, the cards, the buttons' fills, and faint fills
// as they look over the screens and the cards.
const std::uint32_t kSurfaces[] = {kPaper,
                                   kNight,
                                   kNightDeep,
                                   kBar | 0xFF,
                                   kAccent,
                                   kAccentBlue,
                                   kWarn,
                                   kDanger,
                                   kGrey,
                                   0xE6E1D6FF,
                                   paintedOver(0xFFFFFF1A, kNight),
                                   paintedOver(0x00000055, kPaper)};

TEST(Contrast, TheThemesPairsReachTheirRatios) {
  EXPECT_NEAR(contrastRatio(0x000000FF, 0xFFFFFFFF), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio(0x777777FF, 0x777777FF), 1.0, 1e-9);
  struct Pair {
    const char* what;
    std::uint32_t ink, under;
    double need;
  };
  for (const Pair& p : {
           Pair{"white on the main action", kWhite, kAccent, kTextContrast},
           Pair{"white on the blue action", kWhite, kAccentBlue, kTextContrast},
           Pair{"white on a warning", kWhite, kWarn, kTextContrast},
           Pair{"white on danger", kWhite, kDanger, kTextContrast},
           Pair{"white on the screens", kWhite, kNight, kTextContrast},
           Pair{"white on the bars", kWhite, kBar | 0xFF, kTextContrast},
           Pair{"ink on paper", kInk, kPaper, kTextContrast},
           Pair{"soft ink on paper", kInkSoft, kPaper, kTextContrast},
           Pair{"the ring's yellow on the screens", kFocusRing, kNight, kMarkContrast},
           Pair{"the ring's yellow on the bars", kFocusRing, kBar | 0xFF, kMarkContrast},
           Pair{"the ring's ink edge on paper", kInk, kPaper, kMarkContrast},
       })
    EXPECT_GE(contrastRatio(p.ink, p.under), p.need) << p.what;
}

TEST(Contrast, EveryTextColourReadsOnEverySurfaceItIsDrawnOn) {
  // The colours the screens write with, and the surfaces cards and buttons are filled with
  // (opaque, or a faint fill over the screens); a text read against a surface is mended there.
  const std::uint32_t texts[] = {kInk,        kInkSoft,    kGrey,       kWhite,      0xFF6B6BFFu,
                                 0xFFE08AFFu, 0xC8CEE8FFu, 0x7FE0A8FFu, 0x30B454FFu, kFocusRing};

  for (const std::uint32_t t : texts)
    for (const std::uint32_t s : kSurfaces) {
      if (!readAgainst(t, s)) {
        // Left alone only where it cannot be meant: far below any readable ratio.
        EXPECT_LT(contrastRatio(t, s), kPlausibleContrast);
        continue;
      }

      EXPECT_GE(contrastRatio(readableOn(t, s), s), kTextContrast) << std::hex << t << " on " << s;
    }
  // The faint caption that needed it: grey on a paper card is mended, not drawn as written.
  ASSERT_LT(contrastRatio(kGrey, kPaper), kTextContrast);
  EXPECT_TRUE(readAgainst(kGrey, kPaper));
  // White on paper is drawn on a pill of its own: not darkened against the card.
  EXPECT_FALSE(readAgainst(kWhite, kPaper));
  // A faint fill is seen mixed with what it is painted over.
  EXPECT_EQ(paintedOver(0xFFFFFF00, kNight), kNight);
  EXPECT_EQ(paintedOver(0xFFFFFFFF, kNight), 0xFFFFFFFFu);
}

TEST(Contrast, AColourIsMendedOnlyAsFarAsItNeeds) {
  // Already readable: kept exactly.
  EXPECT_EQ(readableOn(kInk, kPaper), kInk);
  // A hovered green button (lighter) under white text: the fill darkens until it reads.
  const std::uint32_t hovered = 0x4FB48AFF;
  ASSERT_LT(contrastRatio(hovered, kWhite), kTextContrast);
  const std::uint32_t mended = readableOn(hovered, kWhite);
  EXPECT_GE(contrastRatio(mended, kWhite), kTextContrast);
  EXPECT_LT(contrastRatio(mended, kWhite), kTextContrast + 1.5) << "darkened far past the need";
  EXPECT_EQ(mended & 0xFF, hovered & 0xFF);
  // Alpha is kept; a light background darkens, a dark one lightens.
  EXPECT_EQ(readableOn(0xFFE08A80, kPaper) & 0xFF, 0x80u);
  EXPECT_LT(readableOn(0x30B454FF, kPaper) >> 8, 0x30B454u);
  EXPECT_GT(readableOn(0x1A3E67FF, kNight) >> 8, 0x1A3E67u);
}

TEST(Contrast, EveryColourTagOfTheTextsReadsOnTheBackgroundsItIsDrawnOn) {
  const std::regex tag("<color=(#[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?)>");
  int tags = 0;
  for (const char* file : {"ru_RU.json", "en_US.json"}) {
    std::ifstream in(std::filesystem::path(PF_SOURCE_DATA_DIR) / "Language" / file);
    ASSERT_TRUE(in) << file;
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag);
         it != std::sregex_iterator(); ++it) {
      std::uint32_t c = 0;
      ASSERT_TRUE(rich::detail::parseColor((*it)[1].str(), c)) << (*it)[1];
      ++tags;
      // On an unknown background light default text sits on the dark screens, dark default
      // text on the paper cards; on a card or button the tag is mended against its colour.
      std::vector<std::uint32_t> unders(std::begin(kSurfaces), std::end(kSurfaces));
      unders.push_back(backgroundUnder(kWhite));
      unders.push_back(backgroundUnder(kInk));
      for (const std::uint32_t under : unders)
        EXPECT_GE(contrastRatio(readableOn(c, under), under), kTextContrast)
            << file << " " << (*it)[1] << " on " << std::hex << under;
    }
  }
  EXPECT_GT(tags, 0);  // the files do colour their texts: the check above saw them
}

}  // namespace
}  // namespace pfapp

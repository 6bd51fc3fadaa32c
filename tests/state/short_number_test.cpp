/*
 * Checks shortNumber, which cuts an integer to three leading digits and a magnitude word, and
 * shortenNumbers, which does the same to numbers inside a text. The words and the decimal sign
 * follow the current language, so each test stores a language code and calls LangLoad before
 * converting.
 */
#include "state/short_number.h"

#include <gtest/gtest.h>

#include <limits>

#include "state/lang_manager.h"
#include "test_game.h"

namespace pf {
namespace {

const std::string nb = "\u00A0";  // the number and its word never part at a line's end

TEST(ShortNumber, ThreeDigitsCutTowardZeroWithTheLanguagesWords) {
  struct Case {
    std::int64_t v;
    std::string en, ru;
  };
  const std::int64_t most = std::numeric_limits<std::int64_t>::max();
  // The least value has no positive counterpart in 64 bits, so plainly negating it would overflow.
  const std::int64_t least = std::numeric_limits<std::int64_t>::min();
  for (const char* code : {"en_US", "ru_RU"}) {
    test::TestGame g;
    g.engine.store.set("Language", code);
    LangManager::instance().LangLoad();
    const bool en = std::string(code) == "en_US";
    // Zeros at the end of the fraction are dropped too: 1000000 gives 1 and 1500000 gives 1.5, not
    // 1.00 and 1.50.
    for (const Case& c : {
             Case{9999, "9999", "9999"},  // short enough as it is
             Case{-6926, "-6926", "-6926"},
             Case{10000, "10" + nb + "K", "10" + nb + "тыс."},
             Case{12399, "12.3" + nb + "K", "12,3" + nb + "тыс."},
             Case{999999, "999" + nb + "K", "999" + nb + "тыс."},  // never rounded up to 1000
             Case{1000000, "1" + nb + "M", "1" + nb + "млн"},
             Case{1500000, "1.5" + nb + "M", "1,5" + nb + "млн"},
             Case{14634970, "14.6" + nb + "M", "14,6" + nb + "млн"},
             Case{3561970812, "3.56" + nb + "B", "3,56" + nb + "млрд"},
             Case{-3561970812, "-3.56" + nb + "B", "-3,56" + nb + "млрд"},
             Case{most, "9.22" + nb + "Qi", "9,22" + nb + "квинтлн"},
             Case{least, "-9.22" + nb + "Qi", "-9,22" + nb + "квинтлн"},
         })
      EXPECT_EQ(shortNumber(c.v), en ? c.en : c.ru) << code << " " << c.v;
  }
}

TEST(ShortNumber, TextsKeepTheirTagsSmallNumbersAndFractions) {
  test::TestGame g;
  g.engine.store.set("Language", "en_US");
  LangManager::instance().LangLoad();
  struct Case {
    std::string in, out;
  };
  // Digits after a decimal point belong to their number, so 7.123456 stays whole though 123456
  // alone would be shortened. Signs, tags and line breaks around a number stay in place.
  for (const Case& c : {
           Case{"14634970 / 1234", "14.6" + nb + "M / 1234"},
           Case{"<color=#30B454>+3561970812</color>", "<color=#30B454>+3.56" + nb + "B</color>"},
           Case{"-450000", "-450" + nb + "K"},
           Case{"7.123456 and 12345", "7.123456 and 12.3" + nb + "K"},
           Case{"99999999999999999999", "99999999999999999999"},  // beyond 64 bits: as it is
           Case{"3561970812\n/450000", "3.56" + nb + "B\n/450" + nb + "K"},
       })
    EXPECT_EQ(shortenNumbers(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace pf

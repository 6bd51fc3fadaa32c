// The sizes of the game's fixed tables, in one place: the stored record's lists, the repair that
// grows a short record back to them, and the screens that show one row per entry all read these.
#pragma once

namespace pf {

inline constexpr int kGameSizes = 4;        // game sizes, from the small one to the largest
inline constexpr int kGenres = 6;           // genres a game can have
inline constexpr int kThemes = 42;          // themes, researched one by one
inline constexpr int kPlatforms = 11;       // platforms a game can be released on
inline constexpr int kConsoles = 8;         // consoles in the device store
inline constexpr int kPhones = 22;          // phones in the device store
inline constexpr int kComputerParts = 11;   // goods of each computer-part category
inline constexpr int kEngineSlots = 10;     // engines a career can hold
inline constexpr int kTechFunctions = 6;    // technology functions an engine can research
inline constexpr int kDesignFunctions = 5;  // design functions an engine can research
inline constexpr int kSoundFunctions = 4;   // sound functions an engine can research
inline constexpr int kStudioPlaces = 8;     // work places in the studio
inline constexpr int kCampaignKinds = 4;    // advertising campaigns of a released game
inline constexpr int kSalesWeeks = 12;      // weeks of downloads a released game keeps
inline constexpr int kChartRows = 10;       // games in each size's best-of list
inline constexpr int kFreelanceSlots = 5;   // freelance contracts on offer at once
inline constexpr int kBooks = 12;           // books in the literature store
inline constexpr int kAchievements = 35;    // achievements
inline constexpr int kTrends = 3;           // trending themes at once

}  // namespace pf

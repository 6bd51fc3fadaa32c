// Which picture each set and index of the game shows. Sprite numbers are indices into a set,
// counted from 0; an index past the end draws a placeholder.
#include "render/icon_table.h"

#include <array>
#include <string_view>
#include <vector>

namespace pfapp {

namespace {

Icon E(const char* glyph, std::uint32_t badge = 0) { return Icon{glyph, Shape::None, badge}; }
Icon S(Shape shape, std::uint32_t tint) { return Icon{nullptr, shape, tint}; }

// Badge colours that read apart from each other, for items that share one emoji.
constexpr std::array<std::uint32_t, 22> kBadges = {
    0x4A90D9FF, 0x7CC46AFF, 0xC9CED6FF, 0x5B6CD8FF, 0x2E9E4FFF, 0xD8483EFF, 0x3B3F4AFF, 0xE8B33AFF,
    0x8E5BD8FF, 0x29A3B8FF, 0xD85BA0FF, 0xF08A3CFF, 0x6A8CAFFF, 0xA0C040FF, 0xB05050FF, 0x50B0A0FF,
    0x9070C0FF, 0xE0D060FF, 0x607080FF, 0xC07840FF, 0x40A0E0FF, 0xE06080FF};

// Better parts look warmer: grey, green, blue, purple, then gold.
constexpr std::array<std::uint32_t, 11> kGrades = {0x8C8C8CFF, 0x7A9A6AFF, 0x5FA35FFF, 0x4AA88CFF,
                                                   0x3E8FC8FF, 0x3E6AC8FF, 0x6A4EC8FF, 0x9A4EC8FF,
                                                   0xC84E9AFF, 0xD8843EFF, 0xE8C23AFF};

std::vector<Icon> graded(Shape shape, int n) {
  std::vector<Icon> v;
  for (int i = 0; i < n; ++i) {
    // Spread the grades over the whole range whatever the count.
    const auto g =
        static_cast<std::size_t>(n > 1 ? i * (static_cast<int>(kGrades.size()) - 1) / (n - 1) : 0);
    v.push_back(S(shape, kGrades[g]));
  }
  return v;
}

std::vector<Icon> badged(std::initializer_list<const char*> glyphs, int n,
                         std::size_t firstBadge = 0) {
  std::vector<Icon> v;
  std::vector<const char*> g(glyphs);
  for (int i = 0; i < n; ++i)
    v.push_back(E(g[static_cast<std::size_t>(i) % g.size()],
                  kBadges[(firstBadge + static_cast<std::size_t>(i)) % kBadges.size()]));
  return v;
}

struct Set {
  std::string_view name;
  std::vector<Icon> icons;
};

const std::vector<Set>& table() {
  static const std::vector<Set> sets = [] {
    std::vector<Set> s;
    s.push_back({"avatar",
                 {E("👨‍💻"), E("👩‍💻"), E("🧑‍💻"), E("👨🏽‍💻"),
                  E("👩🏻‍💻"), E("🧑🏿‍💻"), E("🧔"), E("👱‍♀️"),
                  E("👨‍🦰"), E("👩🏾‍🦱"), E("🧑‍🎨"), E("👩‍🚀")}});
    // Genres, themes and platforms show sprite i + 1 for item i; sprite 0 is "not chosen yet".
    s.push_back(
        {"genre",
         {E("❔"), E("💥"), E("🗺️"), E("⚔️"), E("🏗️"), E("♟️"), E("🧩")}});
    // In the order of the language files' theme names: war, fantasy, business, ... dinosaurs.
    s.push_back({"theme", {E("❔"),       E("🪖"),    E("🧙"),
                           E("💼"),       E("🏰"),       E("🥋"),
                           E("🎖️"), E("🥷"),    E("🍳"),
                           E("🧚"),    E("🏫"),       E("🕹️"),
                           E("🚀"),       E("🌾"),       E("⚽"),
                           E("🚓"),       E("🐾"),       E("🧛"),
                           E("🔮"),       E("😱"),       E("🧟"),
                           E("🏥"),       E("🐉"),       E("🏛️"),
                           E("🏎️"), E("☢️"),  E("🏴‍☠️"),
                           E("🦸"),    E("🕵️"), E("🏙️"),
                           E("🌃"),       E("🗳️"), E("🏨"),
                           E("🏯"),       E("🪓"),    E("🤖"),
                           E("👹"),       E("🚂"),       E("🤠"),
                           E("🗿"),       E("🪄"),    E("👽"),
                           E("🦖")}});
    // 1 the computer, 2-3 the phone platforms, 4-11 the consoles.
    s.push_back(
        {"platform",
         {E("❔"), E("💻", kBadges[0]), E("📱", kBadges[1]), E("📱", kBadges[2]), E("🎮", kBadges[3]),
          E("🎮", kBadges[4]), E("🎮", kBadges[5]), E("🎮", kBadges[6]), E("🎮", kBadges[7]),
          E("🎮", kBadges[8]), E("🕹️", kBadges[9]), E("👾", kBadges[10])}});
    // Game sizes (indie, medium, AAA) and the concept's three year choices.
    s.push_back({"size", {E("🌱"), E("🌿"), E("🌳")}});
    s.push_back({"year", {E("1️⃣"), E("2️⃣"), E("3️⃣")}});
    // A function of a development stage: 0 not taken, 1 taken.
    s.push_back({"select", {E("⬜"), E("✅")}});
    // Achievements, in index order: game revenue, career money, releases, ratings, downloads,
    // fans, debt, the four surprises.
    s.push_back({"achievement", {E("💰"), E("💸"),    E("🏆"), E("💵"), E("🤑"), E("🏦"), E("🎉"),
                                 E("📚"), E("🤝"), E("🌟"), E("📥"), E("🙂"), E("👥"), E("📣"),
                                 E("⭐"), E("👑"),    E("📉"), E("📻"), E("🎁"),    E("🔮"), E("🏢")}});
    s.push_back({"cpu", graded(Shape::Chip, 11)});
    s.push_back({"motherboard", graded(Shape::Board, 5)});
    s.push_back({"gpu", graded(Shape::GpuCard, 9)});
    s.push_back({"memory", graded(Shape::Ram, 4)});
    s.push_back({"case", graded(Shape::Tower, 7)});
    s.push_back({"monitor", graded(Shape::Monitor, 4)});
    s.push_back({"console", badged({"🎮", "🎮", "🎮", "🕹️", "🎮", "🎮", "👾", "🎮"}, 8, 3)});
    s.push_back({"phone", badged({"📱", "📱", "📲", "📱"}, 22)});
    s.push_back({"book",
                 {E("📕"), E("📗"), E("📘"), E("📙"), E("📓"), E("📔"), E("📒"), E("📚"), E("📖"), E("📜"),
                  E("📑"), E("🗒️")}});
    // Studio staff faces: AvatarID 0-15 of the men's and of the women's set.
    s.push_back({"worker_m",
                 {E("👨"), E("👨🏻"), E("👨🏽"), E("👨🏿"), E("🧔"), E("🧔🏻"),
                  E("🧔🏾"), E("👱‍♂️"), E("👱🏼‍♂️"), E("👨‍🦰"),
                  E("👨🏻‍🦰"), E("👨‍🦱"), E("👨🏾‍🦱"), E("👨‍🦳"),
                  E("👨‍🦲"), E("👴")}});
    s.push_back({"worker_g",
                 {E("👩"), E("👩🏻"), E("👩🏽"), E("👩🏿"), E("👱‍♀️"),
                  E("👱🏼‍♀️"), E("👩‍🦰"), E("👩🏻‍🦰"), E("👩‍🦱"),
                  E("👩🏾‍🦱"), E("👩‍🦳"), E("👩🏼‍🦳"), E("👩‍🦲"),
                  E("👵"), E("👧"), E("👩🏽‍🦰")}});
    s.push_back({"engine",
                 {E("⚙️"), E("🔧"), E("🛠️"), E("🧩"), E("🚀"), E("⚡"), E("🔥"), E("💎"),
                  E("🧲"), E("🛰️")}});
    // 0 industry, 1 console launch, 2 phone launch, 3 computer platform, 4 money and market,
    // 5 award, 6 expo, 7 scandal, 8 studio, 9 cat and home, 10 technology, 11 reviews.
    s.push_back({"news",
                 {E("📰"), E("🎮"), E("📱"), E("💻"), E("📈"), E("🏆"), E("🎪"), E("😱"), E("🏢"), E("🐈"),
                  E("🌐"), E("⭐")}});
    // 0 desk, 1 computer, 2 monitor, 3 phone, 4 console, 5 wardrobe, 6 window, 7 cat, 8 bed,
    // 9 plant, 10 lamp.
    s.push_back({"room",
                 {S(Shape::Desk, 0xB07A4AFF), S(Shape::Tower, 0x5A6275FF), E("🖥️"), E("📱"),
                  E("🎮"), S(Shape::Wardrobe, 0x9A6A3EFF), S(Shape::Window, 0xE6DED2FF), E("🐈"),
                  E("🛏️"), E("🪴"), S(Shape::Lamp, 0xF0C860FF)}});
    // Freelance clients, in the order of the language files' client names.
    s.push_back(
        {"client",
         {E("🦌", kBadges[19]), E("🥐", kBadges[7]), E("🔧", kBadges[12]), E("💇", kBadges[10]),
          E("👾", kBadges[8]), E("🏋️", kBadges[5]), E("⚓", kBadges[0]), E("☕", kBadges[17]),
          E("🏫", kBadges[1]), E("🐕", kBadges[11]), E("🦎", kBadges[4]), E("🎨", kBadges[16]),
          E("👴", kBadges[18]), E("🧳", kBadges[9]), E("☁️", kBadges[20])}});
    // The take button of a job offer: 0 free, 1 busy.
    s.push_back({"job_button", {E("🤝"), E("🔒")}});
    // A sales panel's picture; its store badge: 0 the phone store, 1 the other shops.
    s.push_back({"sales", {E("🛒")}});
    s.push_back({"store_badge", {E("📱"), E("🏷️")}});
    // The four campaign kinds (social post, press, television, expo) and a locked slot.
    s.push_back({"campaign", {E("📢"), E("📰"), E("📺"), E("🎪"), E("🔒")}});
    // The player's figure in the flat, one per avatar, as the avatar pictures show them.
    s.push_back({"figure",
                 {E("👨‍💻"), E("👩‍💻"), E("🧑‍💻"), E("👨🏽‍💻"),
                  E("👩🏻‍💻"), E("🧑🏿‍💻")}});
    // The flat by the player's level: a first flat, a bigger one, a loft in town.
    s.push_back({"room_view", {E("🏠"), E("🏡"), E("🌆")}});
    // The finger that points at what a tutorial page talks about.
    s.push_back({"tutorMark", {E("👆")}});
    // Settings: the music (0 on, 1 off) and the two music sets (0 not chosen, 1 chosen).
    s.push_back({"radio", {E("📻"), E("🔇")}});
    s.push_back({"musicSet", {E("⬜"), E("🎵")}});
    // Statistics tab headers: 0 not shown, 1 shown.
    s.push_back({"stats_tab", {S(Shape::Plate, 0x6A7385FF), S(Shape::Plate, 0x3E8FC8FF)}});
    // A history row's captions: technology, design, bugs, the game, genre and theme, rating,
    // downloads, money, rank.
    s.push_back(
        {"history_row",
         {E("🔧"), E("🎨"), E("🐞"), E("🎮"), E("🏷️"), E("⭐"), E("📥"), E("💰"), E("🏅")}});
    // The concept panel's backgrounds: night blue, plum, forest, ocean, ember, slate.
    s.push_back({"concept_backdrop",
                 {S(Shape::Backdrop, 0x2B3470FF), S(Shape::Backdrop, 0x4A2D66FF),
                  S(Shape::Backdrop, 0x1F5548FF), S(Shape::Backdrop, 0x1E4C74FF),
                  S(Shape::Backdrop, 0x6A3A2AFF), S(Shape::Backdrop, 0x3A4252FF)}});
    return s;
  }();
  return sets;
}

const Set* findSet(std::string_view name) {
  for (const Set& s : table())
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace

const Icon* iconFor(std::string_view set, int sprite) {
  const Set* s = findSet(set);
  if (!s || sprite < 0 || sprite >= static_cast<int>(s->icons.size())) return nullptr;
  return &s->icons[static_cast<std::size_t>(sprite)];
}

int iconCount(std::string_view set) {
  const Set* s = findSet(set);
  return s ? static_cast<int>(s->icons.size()) : 0;
}

std::vector<std::string_view> iconSets() {
  std::vector<std::string_view> out;
  for (const Set& s : table()) out.push_back(s.name);
  return out;
}

}  // namespace pfapp

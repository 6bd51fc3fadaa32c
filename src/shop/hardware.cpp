// The parts shop: six categories of computer parts, each gated by the player's level. Buying a
// part only owns it; pressing it again equips it, which changes the computer's characteristics.
#include <algorithm>
#include <span>
#include <string>

#include "engine/engine.h"
#include "engine/media.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "player/room_manager.h"
#include "shop/shop_browser.h"
#include "shop/shop_script.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {

using Characteristics = std::string (*)(const Lang&, int id);

// Reads a characteristic from a table and gives 0 for an id outside it. For a table of 5, both -1
// and 5 give 0. The sign is tested before the cast, which would turn a negative id into a large
// one.
template <std::size_t N>
int value(const std::array<int, N>& t, int id) {
  return id >= 0 && static_cast<std::size_t>(id) < N ? t[static_cast<std::size_t>(id)] : 0;
}

// Power is red, graphics keep the default colour and speed is blue. The line break before speed
// sits inside the blue tag.
std::string threeLines(const Lang& l, int power, int graphic, int speed) {
  return "<color=#E05E5E>" + l.power + ": " + std::to_string(power) + "</color>\n" + l.graphic +
         ": " + std::to_string(graphic) + "<color=#6EA5FF>\n" + l.speed + ": " +
         std::to_string(speed) + "</color>";
}

// Everything that differs between the six categories, in category order (1..6).
struct CategoryInfo {
  // Both lists are indexed by the same id, but View and Buy check the id against the price list
  // alone, so the level list must be at least as long.
  std::span<const int> level, price;
  // The pointers to members name a field without holding an object. They are applied to the
  // current Lang and Save at each use, so this constant table holds no player or language data.
  std::string Lang::*title;
  std::vector<stringShop> Lang::*items;
  const char* picture;
  Bools Save::*owned;
  int RoomSetting::*slot;
  Characteristics characteristics;
};

using RM = RoomManager;
using SS = ShopScript;

// The position is the category number less one: category 3 reads entry 2, the graphics cards. A
// new entry in the middle would shift every category after it.
const CategoryInfo kCategories[6] = {
    {SS::CPULVL, SS::CPUSend, &Lang::cpuTE, &Lang::CPU, "cpu", &Save::unlockCPU, &RoomSetting::cpu,
     [](const Lang& l, int id) {
       return threeLines(l, value(RM::CPUPower, id), value(RM::CPUGraf, id),
                         value(RM::CPUSpeed, id));
     }},
    {SS::MotherLVL, SS::MotherSend, &Lang::motherBoardTE, &Lang::MotherBoard, "motherboard",
     &Save::unlockMother, &RoomSetting::motherbBoard,
     [](const Lang& l, int id) {
       return threeLines(l, value(RM::MotherPower, id), value(RM::MotherGraf, id),
                         value(RM::MotherSpeed, id));
     }},
    {SS::GPULVL, SS::GPUSend, &Lang::gpuTE, &Lang::GPU, "gpu", &Save::unlockGPU, &RoomSetting::gpu,
     [](const Lang& l, int id) {
       return threeLines(l, value(RM::GPUPower, id), value(RM::GPUGraf, id),
                         value(RM::GPUSpeed, id));
     }},
    {SS::OperLVL, SS::OperSend, &Lang::operaTE, &Lang::Operativka, "memory", &Save::unlockOper,
     &RoomSetting::memory,
     [](const Lang& l, int id) {
       // Memory affects speed alone, so it has one line instead of three.
       return "<color=#6EA5FF>" + l.speed + ": " + std::to_string(value(RM::OperaSpeed, id)) +
              "</color>";
     }},
    {SS::CorpLVL, SS::CorpSend, &Lang::corpusTE, &Lang::Corpus, "case", &Save::unlockCorpus,
     &RoomSetting::corpus, [](const Lang&, int) { return std::string(); }},
    {SS::MoniLVL, SS::MoniSend, &Lang::moniTE, &Lang::Monitor, "monitor", &Save::unlockMonitor,
     &RoomSetting::monitor,
     [](const Lang& l, int id) {
       return l.graphic + ": " + std::to_string(value(RM::MonitorGraf, id));
     }},
};

// The open category, or nullptr for the category list (and for anything outside 1..6).
const CategoryInfo* openCategory() {
  // Without a browser the category counts as 0, so View leaves all blocks hidden and Buy does
  // nothing.
  auto* browser = ShopBrowser::get();
  const int c = browser ? browser->openHardwareCategory : 0;
  return c >= 1 && c <= 6 ? &kCategories[c - 1] : nullptr;
}

// A flag list too short for the id counts as not owned.
bool owns(const Bools& flags, int id) {
  return id >= 0 && static_cast<std::size_t>(id) < flags.size() &&
         flags[static_cast<std::size_t>(id)];
}

}  // namespace

// Hides the whole pool before filling it, so a category with fewer goods shows no blocks left from
// a longer one.
void ShopScript::View() {
  for (auto& b : PoolBlock) b.block.active = false;
  const CategoryInfo* c = openCategory();
  if (!c) return;
  const Save& sv = SV();
  const Lang& l = L();
  PanelName.text = l.*c->title;
  // The shorter of the two lengths wins: 12 prices and a pool of 10 would show ids 0 to 9.
  const int goods = static_cast<int>(std::min(c->price.size(), PoolBlock.size()));
  for (int id = 0; id < goods; ++id) {
    ShopBlock& b = PoolBlock[static_cast<std::size_t>(id)];
    const auto i = static_cast<std::size_t>(id);
    b.block.active = true;
    const stringShop& item = itemAt(l.*c->items, id);
    b.NameTE.text = item.name;
    b.InfTE.text = item.inf;
    b.HarTE.text = c->characteristics(l, id);
    b.PriceTE.text = std::to_string(c->price[i]);
    b.ImgBlock.set = c->picture;
    b.ImgBlock.sprite = id;
    // The level is tested before ownership, as in Buy. A part that needs level 5 reads "LVL 5" at
    // level 4, even if it is already owned.
    if (sv.LVL < c->level[i])
      b.BuyTE.text = "LVL " + std::to_string(c->level[i]);
    else if (owns(sv.*c->owned, id))
      b.BuyTE.text = sv.roomSetting.*c->slot == id ? l.Selected : l.Select;
    else
      b.BuyTE.text = l.Buy;
    b.button.label = b.BuyTE.text;
    // The button carries a price only when the press would spend money. The caption decides this,
    // so the word for buying must differ from the words for selecting in each language.
    b.button.price = b.BuyTE.text == l.Buy ? c->price[i] : 0;
  }
}

// One press has three outcomes: a refusal by level, equipping an owned part, or a purchase. The id
// is checked first because it arrives as an operation's argument.
void ShopScript::Buy(int id) {
  const CategoryInfo* c = openCategory();
  if (!c || id < 0 || static_cast<std::size_t>(id) >= c->price.size()) return;
  const auto i = static_cast<std::size_t>(id);
  Save& sv = SV();
  if (sv.LVL < c->level[i])
    return explainRefusal(fillIn(L().HelpTexts.NeedLevel, {{"lvl", std::to_string(c->level[i])}}));
  Bools& owned = sv.*c->owned;
  if (owns(owned, id)) {
    if (sv.roomSetting.*c->slot != id) {
      // The new slot is stored before the room and the computer are updated. Both calls are joined
      // by a comma under one condition, so both are skipped when there is no room. Pressing the
      // equipped part just redraws the page.
      sv.roomSetting.*c->slot = id;
      if (auto* r = RoomManager::get()) r->RoomsUpdate(), r->UpdateKompHar();
    }
    View();
    return;
  }
  if (i >= owned.size()) return;  // a foreign record too short to hold the flag
  auto& stats = PlayerStats::instance();
  if (!(stats.Data.Money >= Securelong(c->price[i]))) {  // the exact price is enough
    PushSent::instance().SetNews(NewsKind::Message, "", L().Messages.Offers.NoMoney, 0, 1, 0, 0);
    Engine::instance().audio.play(sound::kAttention);
    View();
    return;
  }
  // The slot is left as it is, so after the purchase the caption changes from buying to selecting.
  owned[i] = true;
  stats.ChangeMoney(true, c->price[i]);
  Engine::instance().audio.play(sound::kSend);
  View();
}

// These six answer ownership alone. They say nothing about whether the part is equipped or the
// level is reached.
bool ShopScript::GetCPU(int id) const { return owns(SV().unlockCPU, id); }
bool ShopScript::GetMother(int id) const { return owns(SV().unlockMother, id); }
bool ShopScript::GetGPU(int id) const { return owns(SV().unlockGPU, id); }
bool ShopScript::GetOper(int id) const { return owns(SV().unlockOper, id); }
bool ShopScript::GetCorp(int id) const { return owns(SV().unlockCorpus, id); }
bool ShopScript::GetMoni(int id) const { return owns(SV().unlockMonitor, id); }

}  // namespace pf

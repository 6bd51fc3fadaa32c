// The bot's day: the habits of a careful player, each through the panel a player would open.
#include <algorithm>
#include <string>

#include "autoplay_bot.h"
#include "engine/engine.h"
#include "events/push_sent.h"
#include "market/release_tables.h"
#include "market/reliz_game_script.h"
#include "player/player_stats.h"
#include "production/books.h"
#include "production/concept_game.h"
#include "production/frilance.h"
#include "production/knowledge_tabs.h"
#include "production/znania.h"
#include "shop/agency_pages.h"
#include "shop/shop_browser.h"
#include "shop/shop_script.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"
#include "studio/studio_script.h"
#include "studio/studio_tabs.h"
#include "ui/menu_manager.h"
#include "ui/tutors.h"

namespace pf {

namespace {
Save& sv() { return PlayerSaves::instance().sv; }
constexpr long long kReserve = 6000;  // kept back for the next game's stages at home
constexpr int kThemesFirst = 3;       // themes researched before any book

int researchedThemes() {
  const auto& u = sv().themeUnlocked;
  return static_cast<int>(std::count(u.begin(), u.end(), 25));
}

// What a new game of this genre, theme and platform promises: the rating's fit factors and the
// platform's share of the market.
float promise(int genre, int theme, int platform) {
  const auto& share = sv().platformProc;
  const float s = platform < static_cast<int>(share.size())
                      ? static_cast<float>(share[static_cast<std::size_t>(platform)])
                      : 0.0f;
  return market::themeFit(genre, theme) * market::platformFit(genre, platform) *
         (10.0f + std::max(s, 0.0f));
}
}  // namespace

long long Bot::money() const {
  auto* ps = PlayerStats::get();
  return ps ? static_cast<long long>(ps->Data.Money.value()) : 0;
}

bool Bot::openBar(int bar) {
  auto* m = MenuManager::get();
  if (!m || bar < 0 || bar >= MenuManager::kBarCount) return false;
  if (m->flag(bar)) return true;
  return press(m->barButtons[static_cast<std::size_t>(bar)]) && m->flag(bar);
}

void Bot::closeBars() {
  auto* m = MenuManager::get();
  if (!m) return;
  for (int b = 0; b < MenuManager::kBarCount; ++b)
    if (m->flag(b)) press(m->barButtons[static_cast<std::size_t>(b)]);
}

void Bot::daily() {
  rest();
  collectPrize();
  spendSkillPoints();
  spendResearch();
  if (policy_.uses("parts")) buyParts();
  if (policy_.uses("campaigns")) runCampaigns();
  upgradeStudio();
  if (policy_.uses("searches")) orderWorkers();
  closeBars();
}

// Paid rest when energy is low and the money allows it.
void Bot::rest() {
  auto* ps = PlayerStats::get();
  if (!ps || sv().energy > 30.0f || money() < 2000) return;
  press(ps->restButton);
}

// The cat's bonus pop-ups in the information column.
void Bot::collectPrize() {
  auto* p = PushSent::get();
  if (!p) return;
  for (std::size_t i = 0; i < p->smsItems.size(); ++i) {
    const SmsItem& it = p->smsItems[i];
    if (it.sms.id == 1 && !it.isPrize && !it.closing) {
      press(it.prize);
      return;  // one prize at most; the column changes under the press
    }
  }
}

// Skill points into the weakest of design, technology and speed.
void Bot::spendSkillPoints() {
  auto* z = ZnaniaScript::get();
  auto* m = KnowledgeTabs::get();
  if (!z || !m || sv().op < 1 || !openBar(MenuManager::Znanie)) return;
  press(m->knowledgeTabButtons[0]);
  const float* skills[3] = {&sv().playerDesign, &sv().playerTech, &sv().speedPlayer};
  for (int guard = 0; guard < 1000 && sv().op >= 1; ++guard) {
    int low = -1;
    for (int i = 0; i < 3; ++i)
      if (*skills[i] < z->skillCap() && (low < 0 || *skills[i] < *skills[low])) low = i;
    if (low < 0 || !press(z->HarBut[static_cast<std::size_t>(low)])) break;
  }
}

// Research points: a few themes first, more as the games add up; otherwise the books in turn,
// and once no book is open to study, the points are saved for the base engine's functions.
void Bot::spendResearch() {
  for (int guard = 0; guard < 5000 && sv().researchPoints > 0; ++guard) {
    const bool themeTurn = researchedThemes() < kThemesFirst + n.started / 4;
    const bool books = policy_.uses("books"), functions = policy_.uses("functions");
    if (themeTurn ? (researchTheme() || (books && studyBook()))
                  : ((books && studyBook()) || (functions && researchFunction()) ||
                     (!books && researchTheme())))
      continue;
    break;
  }
}

// The cheapest function of the base engine the saved points pay for, on its tab.
bool Bot::researchFunction() {
  auto* z = ZnaniaScript::get();
  auto* m = KnowledgeTabs::get();
  if (!z || !m) return false;
  const std::vector<FuncBloc>* lists[3] = {&ZnaniaScript::techFunction, &ZnaniaScript::grafFunc,
                                           &ZnaniaScript::soundFunc};
  const Bools* owned[3] = {&sv().engines[0].techFunctions, &sv().engines[0].designFunctions,
                           &sv().engines[0].soundFunctions};
  int tab = -1, row = -1, cost = 0;
  for (int k = 0; k < 3; ++k)
    for (std::size_t i = 0; i < lists[k]->size(); ++i) {
      const int c = (*lists[k])[i].researchCost;
      const bool has = i < owned[k]->size() && (*owned[k])[i];
      if (!has && c <= sv().researchPoints && (row < 0 || c < cost))
        tab = k, row = static_cast<int>(i), cost = c;
    }
  if (row < 0 || !openBar(MenuManager::Znanie)) return false;
  press(m->knowledgeTabButtons[2]);
  press(m->engineFunctionTabButtons[static_cast<std::size_t>(tab)]);
  const auto r = static_cast<std::size_t>(row);
  const bool done = tab == 0   ? press(z->texnolRows[r].button)
                    : tab == 1 ? press(z->grafRows[r].button)
                               : press(z->soundRows[r].button);
  if (done) ++n.functions, bought("function");
  return done;
}

// One point into the theme on offer that is furthest on.
bool Bot::researchTheme() {
  auto* z = ZnaniaScript::get();
  auto* m = KnowledgeTabs::get();
  if (!z || !m || !openBar(MenuManager::Znanie)) return false;
  if (m->openKnowledgeTab != 1) press(m->knowledgeTabButtons[1]);
  int best = -1, bestPoints = -1;
  for (int t = 0; t < ConceptGame::kThemes; ++t) {
    const auto& o = z->themeObjects[static_cast<std::size_t>(t)];
    if (!o.researchButton.visible() || !o.researchButton.interactable) continue;
    const int points = sv().themeUnlocked[static_cast<std::size_t>(o.order)];
    if (points > bestPoints) best = t, bestPoints = points;
  }
  return best >= 0 && press(z->themeObjects[static_cast<std::size_t>(best)].researchButton);
}

// One point into the first book the player's level allows that is not finished.
bool Bot::studyBook() {
  auto* s = ShopScript::get();
  auto* m = ShopBrowser::get();
  if (!s || !m || !openBar(MenuManager::Shop)) return false;
  if (m->openShopTab != 3) press(m->shopTabButtons[3]);
  for (int b = 0; b < ShopScript::kBooks; ++b) {
    const auto i = static_cast<std::size_t>(b);
    if (sv().LVL < ShopScript::SkillLVL[i] || ShopScript::GetSkill(b)) continue;
    if (press(s->PoolBlockLitra[i].button)) {
      if (ShopScript::GetSkill(b)) bought("book");
      return true;
    }
  }
  return false;
}

// The parts shop: in each category the best part the level allows and a quarter of the money
// pays for, bought and put in.
void Bot::buyParts() {
  auto* s = ShopScript::get();
  auto* m = ShopBrowser::get();
  if (!s || !m || money() < 3 * kReserve || !openBar(MenuManager::Shop)) return;
  const Lang& l = L();
  press(m->shopTabButtons[1]);
  for (int c = 1; c <= 6; ++c) {
    press(m->avitoButtons[static_cast<std::size_t>(c - 1)]);
    if (m->openHardwareCategory != c) continue;
    int equipped = -1;
    for (int i = 0; i < ShopScript::kPoolBlock; ++i) {
      const auto& b = s->PoolBlock[static_cast<std::size_t>(i)];
      if (b.block.visible() && b.BuyTE.text == l.Selected) equipped = i;
    }
    const long long budget = (money() - kReserve) / 4;
    for (int i = ShopScript::kPoolBlock - 1; i > equipped; --i) {
      const auto& b = s->PoolBlock[static_cast<std::size_t>(i)];
      if (!b.block.visible()) continue;
      if (b.BuyTE.text == l.Buy && b.button.price <= budget && press(b.button))
        ++n.parts, bought("part");
      if (b.BuyTE.text == l.Select && press(b.button)) break;
    }
    press(m->shopBack);
  }
}

// What a campaign should bring: the hype it adds (up to the cap) held for the sales time left,
// at the game's sales per point of hype, less a quarter for the drift and the floor of the hype.
// The sensible bot works the sales per point out from the market's tables, the player-like one
// from the panel: this week's downloads over the hype and the days the week has run.
long long Bot::campaignReturn(std::size_t index, std::size_t slot) const {
  const auto* r = RelizGameScript::get();
  const RelizGame& g = sv().releasedGames[index];
  const AdBoostParametr& kind = r->AdboostPtr[slot];
  const float left = static_cast<float>(11 - g.CountWeek) * 7.0f * ToolBox::SecondTimeDelay +
                     static_cast<float>(7 - g.CountDay) * ToolBox::SecondTimeDelay - g.TimeDelay -
                     kind.Time / 2;
  const float added = std::min(kind.Value * kind.Time, 500.0f - g.hype);
  if (left <= 0 || added <= 0) return 0;
  float perHype = 0;  // money a second for each point of hype
  if (policy_.playerLike) {
    const float days = static_cast<float>(g.CountDay) * ToolBox::SecondTimeDelay + g.TimeDelay;
    const auto w = static_cast<std::size_t>(std::clamp(g.CountWeek, 0, 11));
    if (days < ToolBox::SecondTimeDelay || g.hype < 1) return 0;  // nothing to judge by yet
    perHype = g.weeklyDownloads[w] / days / g.hype;
  } else {
    const float size = g.idGamesize == 3 ? 148.2f : g.idGamesize == 2 ? 29.64f : 6.95f;
    const auto& share = sv().platformProc;
    const float s = g.idPlatform >= 0 && g.idPlatform < static_cast<int>(share.size())
                        ? static_cast<float>(share[static_cast<std::size_t>(g.idPlatform)])
                        : 0.0f;
    float trend = 1;
    for (int t : sv().TrendId) trend += t == g.themeId ? 0.1f : 0.0f;
    perHype = size * g.rate * trend * s / 420.0f * market::platformPrice(g.idPlatform);
  }
  return static_cast<long long>(added * left * 0.75f * perHype);
}

// Campaigns on the games on sale: each ready slot expected to bring half as much again as it
// costs, while its price leaves most of the money alone.
void Bot::runCampaigns() {
  auto* r = RelizGameScript::get();
  if (!r) return;
  const auto& games = sv().releasedGames;
  for (std::size_t i = 0; i < games.size() && i < r->Panelgames.size(); ++i) {
    SalesPanel& p = *r->Panelgames[i];
    for (std::size_t c = 0; c < p.campaign.size(); ++c) {
      const RelizGame& g = games[i];
      const long long price = p.campaign[c].price;
      // a panel made this frame shows no price yet: nothing to judge
      if (!RelizGameScript::campaignUnlocked(static_cast<int>(c)) || g.Adboost[c] ||
          g.TimeDelayAdboost[c] > 0 || price <= 0 || price * 4 > money() - kReserve)
        continue;
      const long long expected = campaignReturn(i, c);
      if (2 * expected < 3 * price) continue;
      if (!p.drawer.visible()) press(p.drawerButton);
      const long long before = money();
      if (press(p.campaign[c]) && money() < before)
        ++n.campaigns, n.campaignSpent += before - money(), n.campaignExpected += expected;
    }
    if (p.drawer.visible()) press(p.drawerButton);
  }
}

// The next building level once the fans are there and the price is half the money.
void Bot::upgradeStudio() {
  auto* st = StudioScript::get();
  auto* m = StudioTabs::get();
  if (!st || !m || !sv().isStudio || st->atLastLevel()) return;
  const auto& row = st->currentRow();
  auto* ps = PlayerStats::get();
  if (!ps || money() < 2 * row.price || ps->Data.Fans.value() <= row.fans) return;
  if (!openBar(MenuManager::Studio)) return;
  press(m->studioTabButtons[0]);
  if (press(st->StudioUpdate)) ++n.upgrades, bought("building");
}

// A free desk in the studio and money to spare: a search at the hiring agency, the special one
// at the dearest option ten times its price pays for, else the common one.
void Bot::orderWorkers() {
  auto* s = ShopScript::get();
  auto* m = ShopBrowser::get();
  const Save& v = sv();
  if (!s || !m || !v.isStudio || !v.CardList.empty() || s->isOpen) return;
  int free = 0;
  for (int k = 0; k < s->places() && k < static_cast<int>(v.Studio.ListWorker.size()); ++k)
    free += v.Studio.ListWorker[static_cast<std::size_t>(k)].inPlace ? 0 : 1;
  if (free == 0 || money() < 4 * ShopScript::priceCommon[0] + 100000) return;
  if (!openBar(MenuManager::Shop)) return;
  press(m->shopTabButtons[6]);
  int option = -1;
  for (int k = 2; k >= 0 && option < 0; --k)
    if (money() >= 10LL * ShopScript::priceSpecial[static_cast<std::size_t>(k)]) option = k;
  const int page = option >= 0 ? 1 : 0;
  press(AgencyPages::instance().codehuntButtons[static_cast<std::size_t>(page)]);
  if (!s->SelectParametr[static_cast<std::size_t>(page)].visible()) return;  // one under way
  if (page == 1)
    press(s->BttnMoneyCardSpecial[static_cast<std::size_t>(option)].button);
  else
    press(s->BttnMoneyCardCommon[0].button);
  if (press(s->BuyCodeButton[static_cast<std::size_t>(page)])) {
    ++n.orders, bought("search");
    if (page == 1) ++n.special;
  }
}

// A new game once the money allows one: the best fit of genre and researched theme (a theme in
// fashion counts for more), not the last game's pair again, on the licensed platform that promises
// most, at the largest size the books allow (the large one only with staff).
bool Bot::startGame() {
  Save& s = sv();
  auto* c = ConceptGame::get();
  if (!c || s.isFreelance || s.isGameInDevelopment || s.energy < 60.0f) return false;
  if (money() < (s.isStudio ? 60000 : 8000)) return false;
  if (today() == lastConcept_) return false;
  lastConcept_ = today();
  if (!call("MenuManager.CreatPanel") || !c->ParentGB.visible()) return false;
  if (Tutors::get()) return true;  // the creation tutorial first; the concept again tomorrow

  int genre = -1, theme = -1;
  float best = -1;
  const int lastGenre = s.releasedGames.empty() ? -1 : s.releasedGames.back().genreId;
  const int lastTheme = s.releasedGames.empty() ? -1 : s.releasedGames.back().themeId;
  const std::size_t slots = std::min(s.themeOrder.size(), s.themeUnlocked.size());
  for (std::size_t k = 0; k < slots; ++k) {
    const int t = s.themeOrder[k];
    if (s.themeUnlocked[k] != 25 || t < 0 || t >= ConceptGame::kThemes) continue;
    for (int g = 0; g < ConceptGame::kGenres; ++g) {
      if (g == lastGenre && t == lastTheme) continue;
      // a theme in fashion starts with extra hype
      const bool trend = std::find(s.TrendId.begin(), s.TrendId.end(), t) != s.TrendId.end();
      float fit = market::themeFit(g, t);
      if (policy_.playerLike) {  // what its own games' ratings taught it; a new pair is a 6
        auto known = pairRating_.find(g * 100LL + t);
        fit = known != pairRating_.end() ? known->second : 6.0f;
      }
      const float f = fit * (trend ? 1.25f : 1.0f);
      if (f > best) best = f, genre = g, theme = t;
    }
  }
  int platform = -1, offer = -1;
  float bestOwned = -1, bestOffer = -1;
  for (int p = 0; genre >= 0 && p < ConceptGame::kPlatforms; ++p) {
    const auto i = static_cast<std::size_t>(p);
    if (i >= s.unlocPlatformsTime.size() || !s.unlocPlatformsTime[i]) continue;
    const float f = policy_.playerLike ? 10.0f + std::max<float>(s.platformProc[i], 0.0f)
                                       : promise(genre, theme, p);
    const bool owned = i < s.unlocPlatformsLicensie.size() && s.unlocPlatformsLicensie[i];
    if (owned && f > bestOwned) bestOwned = f, platform = p;
    if (!owned && p >= 1 && f > bestOffer && policy_.uses("licences") &&
        money() > 3LL * ConceptGame::SendPlatform[i - 1] + 3 * kReserve)
      bestOffer = f, offer = p;
  }
  if (genre < 0 || platform < 0) {
    press(c->closeButton);
    return false;
  }
  if (offer >= 0 && bestOffer > 1.2f * bestOwned) {
    // the licence offer answers on the next frames; the concept is drawn again tomorrow
    press(c->pageButtons[3]);
    wantLicence_ = press(c->PoolBlockPlatform[static_cast<std::size_t>(offer)].button);
    if (wantLicence_) lastConcept_ = -1;
    press(c->closeButton);
    return wantLicence_;
  }
  engine_.ops.call(c->GameNameTE.op, {"Bot Game " + std::to_string(n.started + 1)});
  bool staff = false;
  for (int k = 0; k < StudioScript::kPlaces && k < static_cast<int>(s.Studio.ListWorker.size());
       ++k)
    staff = staff || s.Studio.ListWorker[static_cast<std::size_t>(k)].inPlace;
  for (int size = staff ? 3 : 2; size >= 1; --size)
    if (press(c->GameSizeB[static_cast<std::size_t>(size - 1)])) break;
  press(c->pageButtons[1]);
  press(c->genreButtons[static_cast<std::size_t>(genre)]);
  press(c->pageButtons[2]);
  press(c->themeObjects[static_cast<std::size_t>(theme)].button);
  press(c->pageButtons[3]);
  press(c->PoolBlockPlatform[static_cast<std::size_t>(platform)].button);
  press(c->nextButton);
  if (!s.isGameInDevelopment && c->GameParametr[1].visible()) {  // the release-year page
    press(c->GameYearB[1]);
    press(c->startButton);
  }
  if (s.isGameInDevelopment) {
    ++n.started;
    return true;
  }
  if (c->ParentGB.visible()) press(c->closeButton);
  return false;
}

namespace {
// What the team makes in `seconds`: the player and every seated worker, a ball for three tries
// in four at each one's interval, as the cards and the player's panel show their skills.
long long teamWork(float seconds, bool technology) {
  auto* ps = PlayerStats::get();
  if (!ps) return 0;
  const float own = std::max(technology ? ps->ps.techForce : ps->ps.designForce, 0.5f);
  double balls = 0.75 * seconds / own;
  if (sv().isStudio)
    for (const auto& w : sv().Studio.ListWorker)
      if (w.inPlace)
        balls +=
            0.75 * seconds / StudioScript::interval(technology ? w.tech : w.design, w.Speed, 0.0f);
  return static_cast<long long>(balls);
}
}  // namespace

// Once a day with nothing on the go: the jobs panel, and the smallest contract on offer that
// the team can finish with a fifth of the time to spare.
void Bot::takeContract() {
  Save& s = sv();
  if (!policy_.uses("contracts")) return;
  if (s.isFreelance || s.isGameInDevelopment || s.energy < 20.0f) return;
  if (today() == lastLook_) return;
  lastLook_ = today();
  auto* f = Frilance::get();
  if (!f || !openBar(MenuManager::Jobs)) return;
  int best = -1;
  long long bestWork = 0;
  for (int i = 0; i < Frilance::kSlots; ++i) {
    const auto& b = f->JobSelectButton[static_cast<std::size_t>(i)];
    if (!b.visible() || !b.interactable) continue;
    const auto& w = s.freelanceJobs[static_cast<std::size_t>(i)];
    const long long work = static_cast<long long>(w.techLeft) + w.designLeft;
    const float time = w.timeWork * 0.8f;
    if (w.techLeft > teamWork(time, true) || w.designLeft > teamWork(time, false)) continue;
    if (best < 0 || work < bestWork) best = i, bestWork = work;
  }
  if (best >= 0 && press(f->JobSelectButton[static_cast<std::size_t>(best)])) ++n.contracts;
  closeBars();
}

}  // namespace pf

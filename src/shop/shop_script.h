// The in-game browser's shops: computer parts, consoles and phones, and the books the player
// studies with research points. The browser shell itself (tabs, address bar, back control) is
// ShopBrowser's (shop_browser.h); this controller draws and sells the goods of its pages.
//
//   hardware.cpp    the parts shop: six categories, level and price tables, buying and equipping
//   devices.cpp     the console and phone store: goods released over the years, buying and placing
//   literature.cpp  the twelve books: study progress, and the skills other areas read from them
//   cards_agency.cpp  the hiring agency (tab 6): ordering a search, its countdown and delivery
//   cards.cpp       hiring-card packs: the waiting list, opening, the three cards, seating a worker
//   cards_view.cpp  the card view's widgets: cards, workplaces, a studio worker's card
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"
#include "state/save.h"

namespace pf {

// One good of the parts shop: a copy of the block template under the goods list.
struct ShopBlock {
  ui::Panel block;  // shown for the goods of the open category
  ui::Text NameTE, InfTE, HarTE, PriceTE,
      BuyTE;           // name, description, characteristics, price, caption
  ui::Image ImgBlock;  // the item picture
  ui::Button button;   // Buy(i)
};

// One good of the console and phone store.
struct IvidelBlock {
  ui::Panel block;
  ui::Text NameIvidelTE, InfIvidelTE, PriceIvidelTE, BuyIvidelTE;
  ui::Image ImgBlockIvidel;
  ui::Button button;  // BuyIvidel(i)
};

// One book of the literature page.
struct LitraBlock {
  ui::Panel block;
  ui::Text NameLitraTE, InfLitraTE, BuyLitraTE;
  ui::Image picture;   // "book" set, the book number
  ui::Image progress;  // points put in over points needed (fill); only beside the points caption
  ui::Button button;   // ExploreLitra(i)
};

// A price or speed choice of the agency: the button and the plate whose colour marks the choice.
struct CodeButton {
  ui::Button button;
  ui::Image image;  // colorBttn[1] when chosen, colorBttn[0] otherwise
};

// Receiver of the pack-opening animation's events, in the order the animation sends them.
struct CardOpenScript {
  void Open();   // the pack tears open: its sound
  void Sound();  // the cards fan out: the panel sound
  void Next();   // the pack is open: ShopScript.CreatCard
};

class ShopScript {
 public:
  ShopScript();
  ~ShopScript();
  ShopScript(const ShopScript&) = delete;
  ShopScript& operator=(const ShopScript&) = delete;
  static ShopScript& instance();
  static ShopScript* get();

  // ---- hardware shop (hardware.cpp) ----
  void View();       // redraws the goods of the open category (MenuManager.openHardwareCategory)
  void Buy(int id);  // good `id` of the open category: equip it, or buy it
  bool GetCPU(int id) const;
  bool GetMother(int id) const;
  bool GetGPU(int id) const;
  bool GetOper(int id) const;
  bool GetCorp(int id) const;
  bool GetMoni(int id) const;
  // Minimum level per good; a level table may run longer than its price table (never read).
  static constexpr std::array<int, 11> CPULVL{0, 3, 7, 12, 17, 22, 25, 31, 35, 40, 42};
  static constexpr std::array<int, 11> MotherLVL{0, 2, 7, 12, 17, 22, 25, 31, 35, 40, 42};
  static constexpr std::array<int, 11> GPULVL{0, 4, 7, 12, 17, 22, 25, 31, 35, 40, 42};
  static constexpr std::array<int, 5> OperLVL{0, 5, 10, 15, 20};
  static constexpr std::array<int, 11> CorpLVL{0, 4, 8, 12, 16, 20, 24, 28, 32, 40, 42};
  static constexpr std::array<int, 10> MoniLVL{0, 6, 12, 18, 22, 25, 31, 35, 40, 42};
  // Prices; the length of a price table is the number of goods in its category.
  static constexpr std::array<int, 11> CPUSend{2050,  3790,  4000,  7580,  8504, 10000,
                                               11440, 16000, 18555, 25777, 35999};
  static constexpr std::array<int, 5> MotherSend{2650, 5000, 7035, 11999, 18565};
  static constexpr std::array<int, 9> GPUSend{2555,  4550,  7100,  7450, 15000,
                                              16791, 24015, 40560, 71000};
  static constexpr std::array<int, 4> OperSend{610, 1399, 5600, 11300};
  static constexpr std::array<int, 7> CorpSend{500, 1450, 2050, 3450, 5555, 7800, 11000};
  static constexpr std::array<int, 4> MoniSend{1000, 5555, 12000, 35000};
  static constexpr int kPoolBlock = kComputerParts;  // the owned-flag arrays bound every category
  std::array<ShopBlock, kPoolBlock> PoolBlock;
  ui::Panel ParentAvitia;  // the goods list, on the hardware goods page
  ui::Text PanelName;      // the open category's title

  // ---- console and phone store (devices.cpp) ----
  void ViewIvidel();       // redraws the open store page; the dated events call it on a release
  void BuyIvidel(int id);  // good `id` of the open page: place it, or buy it
  int GetConsole(int id) const;  // 0 not on sale, 1 on sale, 2 on sale and owned
  int GetPhone(int id) const;
  static constexpr std::array<int, 8> ConsoleSend{15999, 14500, 25999, 31000,
                                                  25999, 31000, 25999, 35600};
  static constexpr std::array<int, 22> PhoneSend{
      3110,  20000, 25600, 28099, 23459, 26000, 27550, 30000, 35000, 31200, 31199,
      20000, 25600, 28099, 23459, 26000, 27550, 30000, 45000, 70000, 67900, 90000};
  static constexpr int kPoolBlockIvidel = kPhones;  // the longer of the two store pages
  std::array<IvidelBlock, kPoolBlockIvidel> PoolBlockIvidel;
  ui::Panel ParentIvidel;  // the goods list, on the store's goods page

  // ---- literature (literature.cpp) ----
  void ViewLitra();                  // redraws the twelve books; tab 3 and every study step
  void ExploreLitra(int id);         // one research point into book `id`
  static bool GetSkill(int id);      // book `id` is finished
  static int GetValueSkill(int id);  // research points put into book `id`
  static constexpr int kBooks = pf::kBooks;
  static constexpr std::array<int, kBooks> SkillLVL{6, 5, 11, 15, 17, 20, 0, 0, 0, 0, 0, 0};
  static constexpr std::array<int, kBooks> SkillScore{50,  150, 221, 120, 368, 389,
                                                      300, 300, 300, 300, 300, 300};
  static constexpr std::array<bool, kBooks> SkillStudio{true,  false, false, false, true,  true,
                                                        false, false, false, false, false, false};
  std::array<LitraBlock, kBooks> PoolBlockLitra;
  ui::Panel ParentLitra;   // the book list, on the literature page
  ui::Text researchBooks;  // the research points left to spend, shown above the books

  // ---- hiring agency (cards_agency.cpp) ----
  void ViewCode();            // redraws the open agency page (MenuManager.openAgencyPage)
  void PressTimeCH(int id);   // the common search's speed: 0 slow, 1 fast
  void PressPriceCH(int id);  // the price option (0..2) of the common and special searches
  void BuyCode();             // the order button of the open page
  void UpdateTimeCH();        // the countdown texts from the pending order
  static constexpr std::array<int, 3> priceCommon{50000, 75000, 100000};
  static constexpr std::array<int, 3> priceSpecial{125000, 250000, 777000};
  // Per pack kind and price option: how many of the three cards are of the pack's own class.
  // Gold packs have one option; its columns 1 and 2 repeat option 0.
  static constexpr std::array<std::array<int, 3>, 3> ColTrueCH{{{2, 2, 1}, {2, 1, 1}, {2, 2, 2}}};
  // Per pack kind and price option: the chances shown for common, special and gold; the second
  // and third are the draw thresholds of the other cards.
  static constexpr std::array<std::array<std::array<float, 3>, 3>, 3> ShancCH{{
      {{{100, 10, 0.5f}, {100, 15, 0.6f}, {100, 20, 0.8f}}},
      {{{40, 55, 5}, {40, 53, 7}, {40, 50, 10}}},
      {{{10, 40, 90}, {10, 40, 90}, {10, 40, 90}}},
  }};
  // Per ordered kind and price options 0 and 1: a draw 0..99 below this finds candidates.
  static constexpr std::array<std::array<int, 2>, 2> kSearchSuccess{{{50, 75}, {75, 90}}};
  static constexpr std::array<int, 2> kSearchDays{7, 5};  // slow and fast common search
  static constexpr int kSpecialSearchDays = 5;
  // Colours of the price and speed plates: not chosen, chosen.
  static constexpr std::array<std::uint32_t, 2> colorBttn{0xE4E8EDFF, 0x30B454FF};
  int idtime = 1;                           // chosen speed on the common page
  int idprice = 0;                          // chosen price option on the common and special pages
  std::array<ui::Panel, 2> SelectParametr;  // pages 0 and 1: the order area (with the order button)
  std::array<ui::Panel, 2> TimeDelay;       // pages 0 and 1: the countdown area
  std::array<CodeButton, 3> BttnMoneyCardCommon;   // PressPriceCH(i), page 0
  std::array<CodeButton, 3> BttnMoneyCardSpecial;  // PressPriceCH(i), page 1
  std::array<CodeButton, 2> BttnTimeCardCommon;    // PressTimeCH(i), page 0
  std::array<ui::Button, 2> BuyCodeButton;         // BuyCode, in each order area
  std::array<ui::Text, 3> HarPriceCH;              // the chances text of each page
  std::array<ui::Text, 2> TimeCH;                  // the countdown text of pages 0 and 1

  // ---- hiring-card packs (cards.cpp) ----
  // Adds packs: `ColCard` packs of kind `idCrad` (notRandom), or the pending order's delivery.
  void PlusCard(bool notRandom, int idCrad, int ColCard);
  void SetPachka(int idCreat, int idPrice);  // a pack into the list; the opening news if it can
  void OpenWaitingPacks();         // packs left in the list: the opening news, once a studio exists
  void OpenCard();                 // starts opening the first pack of the list
  void CreatCard();                // the three cards of the first pack; the animation calls it
  void ChangeWorker(bool isleft);  // turns the cards one step
  void SelectChangherWorker(int id);        // chooses or un-chooses workplace `id`
  void SureWorker();                        // the front card's worker onto the chosen workplace
  void ClosePachka();                       // discards the first pack, then nextPack
  void nextPack();                          // the next pack, or the end of the opening
  void UpdateCard();                        // the three cards' widgets
  void UpdateWorker();                      // the workplaces' widgets
  void OpenCardWorkerinStudio(bool value);  // one studio worker's card (true), or close it
  int places() const;                       // workplaces of the current studio building
  std::array<WorkerParametr, 3> WorkerCH;   // the cards of the pack being opened; 2 is the front
  int idSelect = 8;                         // chosen workplace 0..7; 8 none
  bool isOpen = false;                      // packs are being opened
  static constexpr int kNoPlace = 8;
  // The opening animation: the pack's sound at once, the cards fan out, then they are drawn.
  // chosen: 0.6 s to fan out and 1.2 s in all: long enough to feel the pack open, short enough
  // not to keep a player who opens several waiting.
  static constexpr double kPackFanTime = 0.6;
  static constexpr double kPackOpenTime = 1.2;
  CardOpenScript CardOpen;
  // Pictures are plates in a colour: packs by kind, card backgrounds by class (common blue,
  // special violet, gold), the empty workplace's face and background.
  static constexpr std::array<std::uint32_t, 3> PachkaSprite{0x2374BFFF, 0x7529D3FF, 0xF8D97FFF};
  static constexpr std::array<std::uint32_t, 3> CardFonSprite{0x2374BFFF, 0x7529D3FF, 0xF8D97FFF};
  static constexpr std::uint32_t GhostTemp = 0xFFFFFF33;
  static constexpr std::uint32_t FonTemp = 0x3A3F47FF;

  // ---- the card view (cards_view.cpp) ----
  ui::Panel CardParent;   // the whole view
  ui::Animator CardAnim;  // bools "Wait", "isSelect", "StudioSelect": exactly one is true
  ui::Image Pachka;       // the pack being opened (sprite = kind, PachkaSprite colour); "Wait"
  ui::Panel SelectTools;  // "isSelect": turning, workplaces, confirm, skip
  ui::Panel StudioTools;  // "StudioSelect": dismiss, close
  std::array<ui::Panel, 3> CardPanel;  // the three cards; only the front one in "StudioSelect"
  std::array<ui::Text, 3> NameCard, InfCard, DisainCard, TexnolCard, SpeedCard;
  std::array<ui::Image, 3> AvatarCard;  // "worker_m"/"worker_g" set, sprite = AvatarID
  std::array<ui::Image, 3> FonsCard;    // a plate: sprite = class, CardFonSprite colour
  ui::Text MoneyCard;                   // the front card's salary
  std::array<ui::Panel, 8> WorkerCard;  // one per workplace of the current building
  std::array<ui::Text, 8> NameCardWorker, DisainCardWorker, TexnolCardWorker, SpeedCardWorker;
  std::array<ui::Image, 8> AvatarCardWorker;   // the face, or a GhostTemp plate when free
  std::array<ui::Image, 8> FonsCardWorker;     // a plate by class, or FonTemp when free
  std::array<ui::Button, 8> WorkerCardButton;  // SelectChangherWorker(k)
  ui::Button LeftCard, RightCard;              // ChangeWorker(true) / (false)
  ui::Button SureButton;                       // SureWorker
  ui::Button SkipButton;                       // ClosePachka
  ui::Button RemoveWorkerButton;               // StudioScript.RemoveWorkerInStudio
  ui::Button CloseCardButton;                  // OpenCardWorkerinStudio(false)

 private:
  void buildPools();
  void buildCardWidgets();            // the agency's and the card view's widgets (cards_view.cpp)
  void showState(const char* state);  // the view's animation state and the panels it shows
  void deliverOrder();                // the pending order's search result
  bool validPlace(int id, const char* op) const;  // logs a refusal
  std::uint64_t openRoutine_[2] = {0, 0};         // the running animation's events
  int openedPack_ = -1;      // 0 the pack shows ("Wait"), 1 its cards are drawn; -1 nothing open
  bool studioCard_ = false;  // the view shows a studio worker's card
  void closeCardNews(bool pack);  // the view's own news item (pack run or worker card)
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf

// The in-game browser's shops: computer parts, consoles and phones, and the books the player
// studies with research points. The browser shell itself (tabs, address bar, back control) is
// MenuManager's; this controller draws and sells the goods of its pages.
//
//   hardware.cpp    the parts shop: six categories, level and price tables, buying and equipping
//   devices.cpp     the console and phone store: goods released over the years, buying and placing
//   literature.cpp  the twelve books: study progress, and the skills other areas read from them
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/hook_list.h"
#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"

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

class ShopScript {
 public:
  ShopScript();
  ~ShopScript();
  ShopScript(const ShopScript&) = delete;
  ShopScript& operator=(const ShopScript&) = delete;
  static ShopScript& instance();
  static ShopScript* get();

  // The message of every purchase the player cannot pay for.
  static constexpr const char* kNoMoney =
      "К сожалению твои средства не позволят тебе это купить.\nИди работать!";

  // ---- hardware shop (hardware.cpp) ----
  void View();       // redraws the goods of the open category (MenuManager.CloseVkladkaAvito)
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
  static constexpr int kPoolBlock = 11;  // the owned-flag arrays bound every category to 11 goods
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
  static constexpr int kPoolBlockIvidel = 22;
  std::array<IvidelBlock, kPoolBlockIvidel> PoolBlockIvidel;
  ui::Panel ParentIvidel;  // the goods list, on the store's goods page

  // ---- literature (literature.cpp) ----
  void ViewLitra();                  // redraws the twelve books; tab 3 and every study step
  void ExploreLitra(int id);         // one research point into book `id`
  static bool GetSkill(int id);      // book `id` is finished
  static int GetValueSkill(int id);  // research points put into book `id`
  static constexpr int kBooks = 12;
  static constexpr std::array<int, kBooks> SkillLVL{6, 5, 11, 15, 17, 20, 0, 0, 0, 0, 0, 0};
  static constexpr std::array<int, kBooks> SkillScore{50,  150, 221, 120, 368, 389,
                                                      300, 300, 300, 300, 300, 300};
  static constexpr std::array<bool, kBooks> SkillStudio{true,  false, false, false, true,  true,
                                                        false, false, false, false, false, false};
  std::array<LitraBlock, kBooks> PoolBlockLitra;
  ui::Panel ParentLitra;  // the book list, on the literature page
  ui::Text SienceLitra;   // the research points left to spend, shown above the books

  // What other areas do when the shop changes something they show.
  struct Hooks {
    std::function<void()> sienceDisplay;  // the research-points texts (knowledge panel)

    static constexpr std::size_t kCount = 1;
    template <class F>
    void each(F&& f) {
      f("sienceDisplay", sienceDisplay);
    }
  } hooks;
  static_assert(holdsHooks<Hooks>(Hooks::kCount), "ShopScript::Hooks::each misses a member");

 private:
  void buildPools();
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf

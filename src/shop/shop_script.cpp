/*
 * Sets up the shop object and ties its widgets to its methods. The constructor builds the block
 * pools and the card widgets, then registers the operations, and last puts the filled widget table
 * in the engine's catalogue. A button holds an operation's name and an index as text, and a press
 * reaches the matching method through that name. The parents are looked up once during
 * construction, so the browser has to exist before the shop if the lists are to hang under its
 * pages.
 */
#include "shop/shop_script.h"

#include <cassert>

#include "engine/engine.h"
#include "shop/shop_browser.h"

namespace pf {

namespace {
// Points to the live shop without owning it. The constructor sets it and the destructor clears it.
ShopScript* g_shop = nullptr;

// Builds names for the parts of a block: indexed("PoolBlock", 3, "NameTE") gives
// "PoolBlock[3].NameTE".
std::string indexed(const char* pool, std::size_t i, const char* child) {
  return std::string(pool) + "[" + std::to_string(i) + "]." + child;
}
}  // namespace

// Requires a live shop. Code that may run without one should call get() and test for nullptr.
ShopScript& ShopScript::instance() {
  assert(g_shop);
  return *g_shop;
}
ShopScript* ShopScript::get() { return g_shop; }

ShopScript::ShopScript() {
  g_shop = this;
  buildPools();
  buildCardWidgets();
  // The names must match the op strings given to the buttons, here and in buildCardWidgets. The
  // lambdas hold this, so the object must stay at its address while they are registered.
  opsToken_ =
      OpsScope(Engine::instance().ops)
          .add("ShopScript.Buy", [this](int id) { Buy(id); })
          .add("ShopScript.BuyIvidel", [this](int id) { BuyIvidel(id); })
          .add("ShopScript.ExploreLitra", [this](int id) { ExploreLitra(id); })
          // the hiring agency and the card view
          .add("ShopScript.PressTimeCH", [this](int id) { PressTimeCH(id); })
          .add("ShopScript.PressPriceCH", [this](int id) { PressPriceCH(id); })
          .add("ShopScript.BuyCode", [this] { BuyCode(); })
          .add("ShopScript.ChangeWorker", [this](bool left) { ChangeWorker(left); })
          .add("ShopScript.SelectChangherWorker", [this](int id) { SelectChangherWorker(id); })
          .add("ShopScript.SureWorker", [this] { SureWorker(); })
          .add("ShopScript.ClosePachka", [this] { ClosePachka(); })
          .add("ShopScript.OpenCardWorkerinStudio", [this](bool v) { OpenCardWorkerinStudio(v); })
          .done();
  // The catalogue receives the address of table_, which is already filled by the two build calls
  // above.
  catalogToken_ = Engine::instance().catalog.add("ShopScript", &table_);
}

ShopScript::~ShopScript() {
  Engine::instance().loop.cancelOwner(this);  // the opening animation's events
  // The test matters if a second shop was created before this one died: the pointer then belongs
  // to the newer one and must stay.
  if (g_shop == this) g_shop = nullptr;
}

// The pools are filled once, as copies of their block templates; every redraw only shows, hides
// and rewrites them. The lists hang under the browser's pages when the main screen exists.
void ShopScript::buildPools() {
  // Without a browser the lists simply get no parent. The widgets are still built and registered
  // under the same names.
  if (auto* m = ShopBrowser::get()) {
    ParentAvitia.parent = PanelName.parent = &m->hardwarePages[1];
    ParentIvidel.parent = &m->deviceStorePages[1];
    ParentLitra.parent = researchBooks.parent = &m->shopPages[3];
  }
  ParentAvitia.active = ParentIvidel.active = ParentLitra.active = true;
  table_.widget("ParentAvitia", ParentAvitia)
      .widget("PanelName", PanelName)
      .widget("ParentIvidel", ParentIvidel)
      .widget("ParentLitra", ParentLitra)
      .widget("SienceLitra", researchBooks);

  // Block i stands for good i in whichever category is open. Block 4 sends "4", View draws good 4
  // into it and Buy(4) handles the press, so the index must mean the same in all three places.
  for (std::size_t i = 0; i < PoolBlock.size(); ++i) {
    ShopBlock& b = PoolBlock[i];
    b.block.parent = &ParentAvitia;
    // Every part hangs under its block, so a redraw needs to switch b.block alone.
    for (ui::Widget* w : {static_cast<ui::Widget*>(&b.NameTE), static_cast<ui::Widget*>(&b.InfTE),
                          static_cast<ui::Widget*>(&b.HarTE), static_cast<ui::Widget*>(&b.PriceTE),
                          static_cast<ui::Widget*>(&b.BuyTE), static_cast<ui::Widget*>(&b.ImgBlock),
                          static_cast<ui::Widget*>(&b.button)})
      w->parent = &b.block;
    b.button.op = "ShopScript.Buy";
    b.button.args = {std::to_string(i)};
    table_.widget(indexed("PoolBlock", i, "block"), b.block)
        .widget(indexed("PoolBlock", i, "NameTE"), b.NameTE)
        .widget(indexed("PoolBlock", i, "InfTE"), b.InfTE)
        .widget(indexed("PoolBlock", i, "HarTE"), b.HarTE)
        .widget(indexed("PoolBlock", i, "PriceTE"), b.PriceTE)
        .widget(indexed("PoolBlock", i, "BuyTE"), b.BuyTE)
        .widget(indexed("PoolBlock", i, "ImgBlock"), b.ImgBlock)
        .widget(indexed("PoolBlock", i, "button"), b.button);
  }
  // The same arrangement for the device store: one pool serves both consoles and phones, and the
  // open page decides what id i means.
  for (std::size_t i = 0; i < PoolBlockIvidel.size(); ++i) {
    IvidelBlock& b = PoolBlockIvidel[i];
    b.block.parent = &ParentIvidel;
    for (ui::Widget* w :
         {static_cast<ui::Widget*>(&b.NameIvidelTE), static_cast<ui::Widget*>(&b.InfIvidelTE),
          static_cast<ui::Widget*>(&b.PriceIvidelTE), static_cast<ui::Widget*>(&b.BuyIvidelTE),
          static_cast<ui::Widget*>(&b.ImgBlockIvidel), static_cast<ui::Widget*>(&b.button)})
      w->parent = &b.block;
    b.button.op = "ShopScript.BuyIvidel";
    b.button.args = {std::to_string(i)};
    const char* p = "PoolBlockIvidel";
    table_.widget(indexed(p, i, "block"), b.block)
        .widget(indexed(p, i, "NameIvidelTE"), b.NameIvidelTE)
        .widget(indexed(p, i, "InfIvidelTE"), b.InfIvidelTE)
        .widget(indexed(p, i, "PriceIvidelTE"), b.PriceIvidelTE)
        .widget(indexed(p, i, "BuyIvidelTE"), b.BuyIvidelTE)
        .widget(indexed(p, i, "ImgBlockIvidel"), b.ImgBlockIvidel)
        .widget(indexed(p, i, "button"), b.button);
  }
  // Block i is book i for good, as there are no categories here. A hidden studio book leaves its
  // block unused and the later books keep their numbers.
  for (std::size_t i = 0; i < PoolBlockLitra.size(); ++i) {
    LitraBlock& b = PoolBlockLitra[i];
    b.block.parent = &ParentLitra;
    for (ui::Widget* w :
         {static_cast<ui::Widget*>(&b.NameLitraTE), static_cast<ui::Widget*>(&b.InfLitraTE),
          static_cast<ui::Widget*>(&b.BuyLitraTE), static_cast<ui::Widget*>(&b.picture),
          static_cast<ui::Widget*>(&b.progress), static_cast<ui::Widget*>(&b.button)})
      w->parent = &b.block;
    b.picture.set = "book";
    // The picture is set once, because ViewLitra does not touch it. The other two pools change
    // theirs on each redraw, as their blocks are shared between categories or pages.
    b.picture.sprite = static_cast<int>(i);
    b.progress.color = 0x30B454FF;  // the game's green of gains
    b.button.op = "ShopScript.ExploreLitra";
    b.button.args = {std::to_string(i)};
    b.button.repeat = true;  // a book takes hundreds of presses: one hold
    const char* p = "PoolBlockLitra";
    table_.widget(indexed(p, i, "block"), b.block)
        .widget(indexed(p, i, "NameLitraTE"), b.NameLitraTE)
        .widget(indexed(p, i, "InfLitraTE"), b.InfLitraTE)
        .widget(indexed(p, i, "BuyLitraTE"), b.BuyLitraTE)
        .widget(indexed(p, i, "picture"), b.picture)
        .widget(indexed(p, i, "progress"), b.progress)
        .widget(indexed(p, i, "button"), b.button);
  }
}

}  // namespace pf

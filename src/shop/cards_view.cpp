// The card view: the pack being opened, its three worker cards, the studio's workplaces, and the
// same view showing one worker of the studio. Also the agency's widgets and every name the
// runner and the tests read.
#include <string>
#include <tuple>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "shop/agency_pages.h"
#include "shop/shop_script.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"
#include "studio/studio_script.h"

namespace pf {

namespace {

// showState compares its argument with these names by content, so a state passed there has to be
// spelled exactly like one of them. Any other word would clear all three animation flags.
constexpr const char* kStates[3] = {"Wait", "isSelect", "StudioSelect"};
// The chosen workplace's name is red, the others white.
constexpr const char* kNameChosen = "<color=#C93131>";
constexpr const char* kNameOther = "<color=#FFFFFF>";

// Writes the reason to the engine's log and nothing more. The caller still has to return by itself
// after a refusal.
void refuse(const std::string& why) { Engine::instance().log.line(why); }

// Builds the names under which array widgets are registered: at("CardPanel", 2) gives
// "CardPanel[2]".
std::string at(const char* name, std::size_t i) {
  return std::string(name) + "[" + std::to_string(i) + "]";
}

// FirstName is a position in one of two lists, and isMan picks the list, so the same number means
// a different name for a man and a woman.
const std::string& firstName(const WorkerParametr& w) {
  const Lang& l = L();
  return textAt(w.isMan ? l.FirstNameM : l.FirstNameG, w.FirstName);
}

std::string fullName(const WorkerParametr& w) {
  const Lang& l = L();
  return firstName(w) + " " + textAt(w.isMan ? l.LastNameM : l.LastNameG, w.LastName);
}

// AvatarID is read within the picture set chosen by isMan, so the set and the sprite have to be
// written together.
void face(ui::Image& img, const WorkerParametr& w) {
  img.set = w.isMan ? "worker_m" : "worker_g";
  img.sprite = w.AvatarID;
  img.color = 0xFFFFFFFF;  // untinted, after a free place's plate
}

// A card's background is a plate in its class colour; a stored class outside the three shows the
// common one.
void background(ui::Image& img, int cls) {
  // The limited value serves twice, as the sprite and as the index of the colour. A stored class
  // of 7 becomes 0 and takes CardFonSprite[0], so the colour lookup stays inside 0..2.
  img.sprite = cls >= 0 && cls <= 2 ? cls : 0;
  img.color = ShopScript::CardFonSprite[static_cast<std::size_t>(img.sprite)];
}

// Registers the whole record under its name, then one entry per field under "name.field". The
// fields come from the shared field table, so a field added there shows up here without a change
// to this function.
void addWorker(Inspector& t, const std::string& name, WorkerParametr& w) {
  t.field(name, w);
  std::apply(
      [&](const auto&... f) { (t.field(name + "." + std::string(f.name), w.*(f.ptr)), ...); },
      fields::Table<WorkerParametr>::fields);
}

}  // namespace

// Runs once, from the constructor, and looks for the agency's pages at that moment. They have to
// exist before the shop does, or the agency widgets are registered without a parent. After this,
// the redraws change only the contents and visibility of the widgets, not their place in the tree.
void ShopScript::buildCardWidgets() {
  // The agency: widgets hang under the pages of tab 6 when the main screen exists.
  if (auto* m = AgencyPages::get()) {
    for (std::size_t p = 0; p < 2; ++p) {
      // Each page has its own SelectParametr and TimeDelay, and the time text hangs under
      // TimeDelay, so it belongs to that panel and not directly to the page.
      SelectParametr[p].parent = TimeDelay[p].parent = &m->agencyPages[p];
      TimeCH[p].parent = &TimeDelay[p];
    }
    for (std::size_t p = 0; p < HarPriceCH.size(); ++p) HarPriceCH[p].parent = &m->agencyPages[p];
    for (auto& b : BttnMoneyCardCommon) b.button.parent = b.image.parent = &m->agencyPages[0];
    // Time choices exist on page 0 alone, while price choices exist on both pages.
    for (auto& b : BttnTimeCardCommon) b.button.parent = b.image.parent = &m->agencyPages[0];
    for (auto& b : BttnMoneyCardSpecial) b.button.parent = b.image.parent = &m->agencyPages[1];
  }
  SelectParametr[0].active = SelectParametr[1].active = true;
  for (std::size_t p = 0; p < 2; ++p) {
    BuyCodeButton[p].parent = &SelectParametr[p];
    BuyCodeButton[p].op = "ShopScript.BuyCode";
    table_.widget(at("SelectParametr", p), SelectParametr[p])
        .widget(at("TimeDelay", p), TimeDelay[p])
        .widget(at("BuyCodeButton", p), BuyCodeButton[p])
        .widget(at("TimeCH", p), TimeCH[p]);
  }
  for (std::size_t p = 0; p < HarPriceCH.size(); ++p)
    table_.widget(at("HarPriceCH", p), HarPriceCH[p]);
  // Ties each choice button to its position in the list: button 1 sends the argument "1". Both
  // price lists use the same operation, so the argument alone does not tell which page was
  // pressed. Every choice starts in colorBttn[0].
  auto choices = [this](const char* name, auto& list, const char* op) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      list[i].button.op = op;
      list[i].button.args = {std::to_string(i)};
      list[i].image.color = colorBttn[0];
      table_.widget(at(name, i), list[i].button).widget(at(name, i) + ".image", list[i].image);
    }
  };
  choices("BttnMoneyCardCommon", BttnMoneyCardCommon, "ShopScript.PressPriceCH");
  choices("BttnMoneyCardSpecial", BttnMoneyCardSpecial, "ShopScript.PressPriceCH");
  choices("BttnTimeCardCommon", BttnTimeCardCommon, "ShopScript.PressTimeCH");
  table_.field("idtime", idtime).field("idprice", idprice);

  // The card view.
  Pachka.parent = SelectTools.parent = StudioTools.parent = MoneyCard.parent = &CardParent;
  // Gives every state a flag from the start, so each name can be read before the first showState.
  for (const char* s : kStates) CardAnim.bools[s] = false;
  for (std::size_t i = 0; i < CardPanel.size(); ++i) {
    CardPanel[i].parent = &CardParent;
    // The casts give the list one element type. Without them the texts and images would have
    // different pointer types and the loop would not compile.
    for (ui::Widget* w :
         {static_cast<ui::Widget*>(&NameCard[i]), static_cast<ui::Widget*>(&InfCard[i]),
          static_cast<ui::Widget*>(&DisainCard[i]), static_cast<ui::Widget*>(&TexnolCard[i]),
          static_cast<ui::Widget*>(&SpeedCard[i]), static_cast<ui::Widget*>(&AvatarCard[i]),
          static_cast<ui::Widget*>(&FonsCard[i])})
      w->parent = &CardPanel[i];
    table_.widget(at("CardPanel", i), CardPanel[i])
        .widget(at("NameCard", i), NameCard[i])
        .widget(at("InfCard", i), InfCard[i])
        .widget(at("DisainCard", i), DisainCard[i])
        .widget(at("TexnolCard", i), TexnolCard[i])
        .widget(at("SpeedCard", i), SpeedCard[i])
        .widget(at("AvatarCard", i), AvatarCard[i])
        .widget(at("FonsCard", i), FonsCard[i]);
    addWorker(table_, at("WorkerCH", i), WorkerCH[i]);
  }
  // These cards stand for the studio's places and not for the pack's workers. They hang under
  // SelectTools, which showState turns on in the "isSelect" state.
  for (std::size_t k = 0; k < WorkerCard.size(); ++k) {
    WorkerCard[k].parent = &SelectTools;
    for (ui::Widget* w : {static_cast<ui::Widget*>(&NameCardWorker[k]),
                          static_cast<ui::Widget*>(&DisainCardWorker[k]),
                          static_cast<ui::Widget*>(&TexnolCardWorker[k]),
                          static_cast<ui::Widget*>(&SpeedCardWorker[k]),
                          static_cast<ui::Widget*>(&AvatarCardWorker[k]),
                          static_cast<ui::Widget*>(&FonsCardWorker[k]),
                          static_cast<ui::Widget*>(&WorkerCardButton[k])})
      w->parent = &WorkerCard[k];
    WorkerCardButton[k].op = "ShopScript.SelectChangherWorker";
    // The place number travels as text, so card 3 calls SelectChangherWorker(3).
    WorkerCardButton[k].args = {std::to_string(k)};
    table_.widget(at("WorkerCard", k), WorkerCard[k])
        .widget(at("NameCardWorker", k), NameCardWorker[k])
        .widget(at("DisainCardWorker", k), DisainCardWorker[k])
        .widget(at("TexnolCardWorker", k), TexnolCardWorker[k])
        .widget(at("SpeedCardWorker", k), SpeedCardWorker[k])
        .widget(at("AvatarCardWorker", k), AvatarCardWorker[k])
        .widget(at("FonsCardWorker", k), FonsCardWorker[k])
        .widget(at("WorkerCardButton", k), WorkerCardButton[k]);
  }
  LeftCard.parent = RightCard.parent = SureButton.parent = SkipButton.parent = &SelectTools;
  RemoveWorkerButton.parent = CloseCardButton.parent = &StudioTools;
  // Both arrows share one operation and differ in the argument: "true" is left, "false" is right.
  LeftCard.op = RightCard.op = "ShopScript.ChangeWorker";
  LeftCard.args = {"true"}, RightCard.args = {"false"};
  SureButton.op = "ShopScript.SureWorker";
  SkipButton.op = "ShopScript.ClosePachka";
  // The dismissal is handled by the studio's script. The confirmation text is not set here,
  // because it names the worker and is written each time a card opens.
  RemoveWorkerButton.op = "StudioScript.RemoveWorkerInStudio";
  CloseCardButton.op = "ShopScript.OpenCardWorkerinStudio";
  // The close button calls the same operation that opens the card, with false as its argument.
  CloseCardButton.args = {"false"};
  table_.widget("CardParent", CardParent)
      .widget("CardAnim", CardAnim)
      .widget("Pachka", Pachka)
      .widget("SelectTools", SelectTools)
      .widget("StudioTools", StudioTools)
      .widget("MoneyCard", MoneyCard)
      .widget("LeftCard", LeftCard)
      .widget("RightCard", RightCard)
      .widget("SureButton", SureButton)
      .widget("SkipButton", SkipButton)
      .widget("RemoveWorkerButton", RemoveWorkerButton)
      .widget("CloseCardButton", CloseCardButton)
      .field("idSelect", idSelect)
      .field("isOpen", isOpen);
}

// One animation state at a time, and the panels that belong to it.
void ShopScript::showState(const char* state) {
  // The copy makes the comparisons below work on the text. Comparing two char pointers would
  // compare addresses.
  const std::string s = state;
  for (const char* k : kStates) CardAnim.bools[k] = s == k;
  CardAnim.trigger(s);
  Pachka.active = s == "Wait";
  SelectTools.active = s == "isSelect";
  StudioTools.active = s == "StudioSelect";
  MoneyCard.active = s != "Wait";
  // A pack shows all its cards. A studio worker borrows the panel at index 2 alone, which is why
  // OpenCardWorkerinStudio writes to index 2 throughout.
  for (std::size_t i = 0; i < CardPanel.size(); ++i)
    CardPanel[i].active = s == "isSelect" || (s == "StudioSelect" && i == 2);
}

// Copies the pack's workers from WorkerCH into the card widgets. It changes no visibility, which
// is the task of showState, so a change in WorkerCH stays unseen until this runs again.
void ShopScript::UpdateCard() {
  const Lang& l = L();
  for (std::size_t i = 0; i < WorkerCH.size(); ++i) {
    const WorkerParametr& w = WorkerCH[i];
    NameCard[i].text = fullName(w);
    InfCard[i].text = textAt(l.InfWorker, w.Inf);
    DisainCard[i].text = std::to_string(w.design);
    TexnolCard[i].text = std::to_string(w.tech);
    SpeedCard[i].text = std::to_string(w.Speed);
    face(AvatarCard[i], w);
    background(FonsCard[i], w.Class);
  }
  // The view has a single money label, and it follows the worker at index 2.
  MoneyCard.text = std::to_string(WorkerCH[2].Money);
}

// Redraws the studio's places from the save, with the place idSelect marked by a red name. If
// idSelect matches no shown place, all names stay white.
void ShopScript::UpdateWorker() {
  const Save& sv = SV();
  const int n = places();
  const std::string& free = L().CardTexts.FreePlace;
  for (std::size_t k = 0; k < WorkerCard.size(); ++k) {
    // A place must lie below both the number of places and the length of the stored list. With 4
    // places and 6 stored records, cards 0 to 3 are shown; with 4 places and 2 records, only 0 and
    // 1, so the read below stays in range.
    const bool shown = static_cast<int>(k) < n && k < sv.Studio.ListWorker.size();
    WorkerCard[k].active = shown;
    if (!shown) continue;
    const WorkerParametr& w = sv.Studio.ListWorker[k];
    const char* colour = static_cast<int>(k) == idSelect ? kNameChosen : kNameOther;
    // The bracketed part is a std::string, which is what lets the plus signs join the plain colour
    // tag to it. A free place gets the same colouring, so it can be the chosen one too.
    NameCardWorker[k].text = colour + (w.inPlace ? firstName(w) : free) + "</color>";
    for (ui::Text* t : {&DisainCardWorker[k], &TexnolCardWorker[k], &SpeedCardWorker[k]})
      t->active = w.inPlace;
    if (w.inPlace) {
      DisainCardWorker[k].text = std::to_string(w.design);
      TexnolCardWorker[k].text = std::to_string(w.tech);
      SpeedCardWorker[k].text = std::to_string(w.Speed);
      face(AvatarCardWorker[k], w);
      background(FonsCardWorker[k], w.Class);
    } else {
      // A free place keeps its card but drops everything left from a former worker: numbers,
      // picture and class colour. When someone is hired, face and background write the set, sprite
      // and colours again.
      DisainCardWorker[k].text = TexnolCardWorker[k].text = SpeedCardWorker[k].text = "";
      AvatarCardWorker[k].set.clear(), AvatarCardWorker[k].color = GhostTemp;
      FonsCardWorker[k].sprite = 0, FonsCardWorker[k].color = FonTemp;
    }
  }
}

// Opens (true) or closes (false) the view on one studio worker. The pack and the studio share the
// same widgets, so studioCard_ and openedPack_ record who holds them, and a call that does not fit
// the current holder is logged and changes nothing.
void ShopScript::OpenCardWorkerinStudio(bool value) {
  if (!value) {
    if (!studioCard_) {
      refuse("ShopScript.OpenCardWorkerinStudio: no worker's card is open");
      return;
    }
    studioCard_ = false;
    CardParent.active = false;
    // Closing clears the flags directly instead of through showState, since none of the three
    // states applies to a hidden view.
    for (const char* k : kStates) CardAnim.bools[k] = false;
    closeCardNews(false);
    // This is the studio script's own UpdateWorker, not the method of the same name above.
    if (auto* studio = StudioScript::get()) studio->UpdateWorker();
    return;
  }
  if (openedPack_ >= 0 || studioCard_) {
    refuse("ShopScript.OpenCardWorkerinStudio: the card view is in use");
    return;
  }
  const auto* studio = StudioScript::get();
  // Without a studio the place is -1 and goes through the same validity check as any other bad
  // number.
  const int id = studio ? studio->idWorker : -1;  // the studio's place whose card is asked for
  if (!validPlace(id, "OpenCardWorkerinStudio")) {
    // The news that asked for the card must not stall the queue.
    auto& q = PushSent::instance()._newpaper;
    // Looks only at the front of the queue, and closes that news only if it is of the card kind
    // and its IdPress is not 1. Any other news is left alone.
    if (!q.empty() && q.front().IdPanel == static_cast<int>(NewsKind::CardPack) &&
        q.front().IdPress != 1)
      PushSent::instance().CloseNews();
    return;
  }
  // The pause and the muting wait until every check has passed, so a refused call leaves the game
  // running as it was.
  ToolBox::PauseAllGame(true);
  Engine::instance().audio.typingMuted = true;
  // A reference into the save, not a copy. The cast relies on the check above, because a negative
  // place would turn into a huge index.
  const WorkerParametr& w = SV().Studio.ListWorker[static_cast<std::size_t>(id)];
  NameCard[2].text = fullName(w);
  RemoveWorkerButton.confirm = fillIn(L().ComfortTexts.ConfirmDismiss, {{"name", fullName(w)}});
  InfCard[2].text = textAt(L().InfWorker, w.Inf);
  DisainCard[2].text = std::to_string(w.design);
  TexnolCard[2].text = std::to_string(w.tech);
  SpeedCard[2].text = std::to_string(w.Speed);
  face(AvatarCard[2], w);
  background(FonsCard[2], w.Class);
  MoneyCard.text = std::to_string(w.Money);
  // The flag goes up once the texts are filled. The closing branch accepts a call only while it is
  // set.
  studioCard_ = true;
  CardParent.active = true;
  showState("StudioSelect");
}

}  // namespace pf

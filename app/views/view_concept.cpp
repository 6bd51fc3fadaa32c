// The game concept: a full-screen panel over the dimmed screen with its title and close control,
// the overview page (name, size, the four choices, the cost, next) and the year page. The
// choice pages are in view_concept_pages.cpp.
#include "views/view_concept.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "events/push_sent.h"
#include "production/concept_game.h"
#include "render/icons.h"
#include "state/lang_manager.h"
#include "ui/tutors.h"

namespace pfapp {

namespace concept_view {

using namespace palette;

void panelBackdrop(Rect r, int sprite) {
  // Night blue, plum, forest, ocean, ember, slate: one per backdrop picture.
  static constexpr std::array<std::array<std::uint32_t, 2>, 6> kMoods{{{0x2B3470FF, 0x151931FF},
                                                                       {0x4A2D66FF, 0x1C1430FF},
                                                                       {0x1F5548FF, 0x0F231EFF},
                                                                       {0x1E4C74FF, 0x0E1D33FF},
                                                                       {0x6A3A2AFF, 0x24140FFF},
                                                                       {0x3A4252FF, 0x171B24FF}}};
  const auto& m = kMoods[static_cast<std::size_t>(std::clamp(sprite, 0, 5))];
  ImDrawList* dl = drawList();
  dl->PushClipRect(r.min(), r.max(), true);
  backdrop(r, m[0], m[1]);
  dl->PopClipRect();
  dl->AddRect(r.min(), r.max(), rgba(0xFFFFFF30), dp(18), 0, std::max(1.0f, dp(1.5f)));
}

void plateIcon(std::string_view set, int sprite, Rect r, std::uint32_t plate, std::uint32_t tint) {
  if (r.empty()) return;
  drawList()->AddCircleFilled(r.center(), std::min(r.w, r.h) * 0.5f, rgba(plate), 40);
  if (const Icon* icon = iconFor(set, sprite)) {
    const Rect in = r.inset(std::min(r.w, r.h) * 0.16f);
    Icons::instance().drawIcon(drawList(), *icon, in.min(), in.max(), tint);
  }
}

}  // namespace concept_view

namespace {

using namespace palette;

// A size or year button: its picture, bright when chosen and dim otherwise (the model's tint),
// with a ring around the chosen one.
// A caption, when given, names the picture under it; a locked choice shows its lock and its
// reason as a tooltip.
void pictureChoice(const pf::ui::Button& b, const pf::ui::Image& img, Rect r,
                   std::string_view caption = {}) {
  if (!b.visible()) return;
  button(b, r, ButtonOpts{.fill = 0xFFFFFF1A, .roundingDp = 14, .caption = " "});
  const bool chosen = img.color == pf::ConceptGame::kHighlight;
  if (chosen)
    drawList()->AddRect(r.min(), r.max(), rgba(0x7FE0A8FF), dp(14), 0, std::max(1.0f, dp(3)));
  pf::ui::Image shown = img;
  if (!b.interactable) shown.color = fade(shown.color, 0.45f);
  Rect pic = r;
  if (!caption.empty()) {
    Rect cap = pic.cutBottom(dp(16), 0).inset(dp(4), 0);
    label(caption, cap.offset(0, -dp(3)),
          {.sizeDp = 11,
           .color = b.interactable ? kWhite : 0xFFFFFFC8,  // locked: fainter, 4.5:1 still
           .align = 1,
           .valign = 1,
           .bold = true,
           .wrap = false,
           .ellipsis = true});
  }
  const float side = std::min(pic.w, pic.h) - dp(16);
  image(shown, pic.centered(side, side));
  if (!b.interactable && !b.refusal.empty()) {
    glyph("🔒", Rect{r.right() - dp(22), r.y + dp(4), dp(18), dp(18)});
    tooltip(r, b.refusal);
  } else if (!caption.empty()) {
    tooltip(r, caption);
  }
}

// One of the four choices of the overview: a card that opens its page, with the caption of
// that page, the chosen item's picture and its name (or the placeholder until one is chosen).
Rect choiceCard(const pf::ui::Button& b, Rect r, std::string_view caption, const pf::ui::Image& img,
                const pf::ui::Text& name, float extraDp = 0) {
  button(b, r, ButtonOpts{.fill = kPaper, .ink = kInk, .roundingDp = 16, .caption = " "});
  Rect in = r.inset(dp(10), dp(8));
  // Until a choice is made the name shows the page's name itself: no caption over it then.
  Rect head = in.cutTop(dp(18), dp(4));
  if (name.text != caption)
    label(caption, head,
          TextOpts{.sizeDp = 12.5f, .color = kInkSoft, .align = 1, .bold = true, .wrap = false});
  const TextOpts nameOpts{.sizeDp = 15, .color = kInk, .align = 1, .valign = 1, .bold = true};
  const float nameH = std::min(textHeight(name.text, in.w, nameOpts), dp(40));
  Rect extra = extraDp > 0 ? in.cutBottom(dp(extraDp), dp(2)) : Rect{};
  Rect nameBox = in.cutBottom(nameH + dp(2), dp(4));
  drawList()->PushClipRect(nameBox.min(), nameBox.max(), true);
  text(name, nameBox, nameOpts);
  drawList()->PopClipRect();
  const float side = std::min({in.w, in.h, dp(76)});
  Rect pic = in.centered(side, side);
  drawList()->AddCircleFilled(pic.center(), side * 0.5f, rgba(0xE6E1D6FF), 40);
  image(img, pic.inset(side * 0.14f));
  return extra;
}

// The engine's level and its researched design, technology and sound function counts.
void engineFacts(const pf::ConceptGame& c, Rect r) {
  struct Fact {
    const char* emoji;
    const pf::ui::Text* value;
  };
  std::vector<Fact> facts;
  if (c.engineLevelText.visible() && !c.engineLevelText.text.empty())
    facts.push_back({"⭐", &c.engineLevelText});
  facts.push_back({"🎨", &c.engineFunctionTexts[0]});
  facts.push_back({"⚙️", &c.engineFunctionTexts[1]});
  facts.push_back({"🎵", &c.engineFunctionTexts[2]});
  const int n = static_cast<int>(facts.size());
  for (int i = 0; i < n; ++i) {
    Rect cell = r.column(i, n, dp(2));
    const float g = std::min(cell.h, dp(16));
    const float w = g + dp(3) + dp(16);
    Rect in = cell.centered(std::min(cell.w, w + dp(6)), cell.h);
    glyph(facts[static_cast<std::size_t>(i)].emoji, in.cutLeft(g, dp(3)).centered(g, g));
    text(*facts[static_cast<std::size_t>(i)].value, in,
         TextOpts{.sizeDp = 13, .color = kInk, .valign = 1, .bold = true, .wrap = false});
  }
}

void overviewPage(pf::ConceptGame& c, Rect in) {
  const pf::Lang& l = pf::L();
  // The name: a pencil, then the field.
  Rect nameRow = in.cutTop(dp(48), dp(12));
  glyph("✏️", nameRow.cutLeft(dp(30), dp(8)).centered(dp(26), dp(26)));
  inputField(c.GameNameTE, nameRow, FieldOpts{17, "…"});
  // The three sizes.
  Rect sizes = in.cutTop(dp(70), dp(12));
  for (int i = 0; i < 3; ++i)
    pictureChoice(c.GameSizeB[static_cast<std::size_t>(i)],
                  c.GameSizeImg[static_cast<std::size_t>(i)], sizes.column(i, 3, dp(10)),
                  pf::textAt(l.HelpTexts.Sizes, i));
  // Next, and the cost so far above it.
  Rect next = in.cutBottom(dp(56), dp(10));
  button(c.nextButton, next, ButtonOpts{.caption = l.Next});
  Rect cost = in.cutBottom(dp(34), dp(10));
  if (c.MoneyMinus.visible()) {
    const std::string line =
        l.cost + ": <color=#7FE0A8>" + shownAmount(c.MoneyMinus.text) + "</color>";
    pill(cost.x, cost.y, cost.h, "💵", line, 0x00000055, kWhite, 15);
  }
  // The four choices, two by two.
  const float cardH = std::min((in.h - dp(10)) * 0.5f, dp(224));
  Rect grid = in.top(cardH * 2 + dp(10));
  Rect row0 = grid.top(cardH), row1 = grid.bottomPart(cardH);
  choiceCard(c.pageButtons[1], row0.column(0, 2, dp(10)), pf::textAt(l.TitelConcept, 1),
             c.genreImage, c.genreText);
  choiceCard(c.pageButtons[2], row0.column(1, 2, dp(10)), pf::textAt(l.TitelConcept, 2),
             c.themeImage, c.themeText);
  choiceCard(c.pageButtons[3], row1.column(0, 2, dp(10)), pf::textAt(l.TitelConcept, 3),
             c.PlatformImg, c.PlatformsTE);
  const Rect facts = choiceCard(c.pageButtons[4], row1.column(1, 2, dp(10)),
                                pf::textAt(l.TitelConcept, 4), c.engineImage, c.engineText, 20);
  engineFacts(c, facts);
}

void yearPage(pf::ConceptGame& c, Rect in) {
  const pf::Lang& l = pf::L();
  Rect row = in.cutBottom(dp(56), dp(10));
  button(c.backButton, row.cutLeft(dp(72), dp(10)),
         ButtonOpts{.fill = kAccentBlue, .glyph = "◀️", .caption = {}});
  button(c.startButton, row, ButtonOpts{.glyph = "🚀", .caption = l.Creat});
  const float side = std::min((in.w - dp(20)) / 3, dp(130));
  Rect years = in.centered(side * 3 + dp(20), side);
  glyph("📅", Rect{years.center().x - dp(36), years.y - dp(96), dp(72), dp(72)});
  for (int i = 0; i < 3; ++i)
    pictureChoice(c.GameYearB[static_cast<std::size_t>(i)],
                  c.GameYearImg[static_cast<std::size_t>(i)], years.column(i, 3, dp(10)));
}

}  // namespace

void drawConcept() {
  auto* c = pf::ConceptGame::get();
  if (!c || !c->ParentGB.visible()) return;
  dim();
  const Rect s = screenRect();
  const Rect frame = s.inset(dp(8));
  // The root alone is the stage setup screens' backdrop: they draw over it.
  concept_view::panelBackdrop(frame, c->Fon.sprite);
  if (c->ConceptGamePanel.visible()) {
    Rect in = frame.inset(dp(14));
    Rect head = in.cutTop(dp(44), dp(12));
    button(c->closeButton, head.cutRight(dp(44), dp(8)),
           ButtonOpts{.fill = 0xFFFFFF22, .roundingDp = 22, .glyph = "✖️", .caption = {}});
    const bool subPage = c->ClosePanelConcept != 0 && c->GameParametr[0].visible();
    if (subPage)
      button(c->pageButtons[0], head.cutLeft(dp(44), dp(8)),
             ButtonOpts{.fill = 0xFFFFFF22, .roundingDp = 22, .glyph = "◀️", .caption = {}});
    else
      head.cutLeft(dp(44), dp(8));  // keeps the title centred on the panel
    text(c->TitelConcept, head,
         TextOpts{
             .sizeDp = 22, .align = 1, .valign = 1, .bold = true, .shadow = true, .wrap = false});
    if (c->PanelsConcept[0].visible()) overviewPage(*c, in);
    if (c->PanelsConcept[1].visible()) concept_view::genrePage(*c, in);
    if (c->PanelsConcept[2].visible()) concept_view::themePage(*c, in);
    if (c->PanelsConcept[3].visible()) concept_view::platformPage(*c, in);
    if (c->PanelsConcept[4].visible()) concept_view::enginePage(*c, in);
    if (c->GameParametr[1].visible()) yearPage(*c, in);
  }
}

}  // namespace pfapp

// The concept's choice pages: genres, researched themes, platforms on the market with their
// costs, shares and licences, and the engines the player owns. Each choice is a card or a row
// that calls its choice handler when pressed.
#include <algorithm>
#include <vector>

#include "production/concept_game.h"
#include "render/icons.h"
#include "views/view_concept.h"

namespace pfapp::concept_view {

namespace {

using namespace palette;

constexpr ButtonOpts kCard{.fill = kPaper, .ink = kInk, .roundingDp = 14, .caption = " "};

// A scrolling list of `n` rows of height `rowH`; `draw(i, rect)` draws row i.
template <typename Draw>
void scrollList(const char* id, Rect body, int n, float rowH, Draw draw) {
  // The template draws every row on each call, including those scrolled out of view, so `draw`
  // should stay cheap.
  const float gap = dp(10);
  // There is one gap fewer than rows: three rows of 104 dp make 3 * 114 - 10 = 332 dp. An empty
  // list is 0 high and not minus one gap.
  const float contentH = n > 0 ? static_cast<float>(n) * (rowH + gap) - gap : 0;
  const float top = beginScroll(id, body, contentH);
  for (int i = 0; i < n; ++i)
    draw(i, Rect{body.x, top + static_cast<float>(i) * (rowH + gap), body.w, rowH});
  // Reached for an empty list as well, so each beginScroll has its endScroll.
  endScroll();
}

}  // namespace

void genrePage(pf::ConceptGame& c, Rect body) {
  // Six genres, two columns of three, each with its picture above its name.
  const float gap = dp(12);
  // Three rows have two gaps between them; on a tall page the cells stop growing at 150 dp.
  const float cellH = std::min((body.h - gap * 2) / 3, dp(150));
  for (int g = 0; g < pf::ConceptGame::kGenres; ++g) {
    const auto& b = c.genreButtons[static_cast<std::size_t>(g)];
    if (!b.visible()) continue;
    // The place comes from the genre's index, so a hidden genre leaves its cell empty and the
    // others stay put. Genre 3 lands in row 1, column 1.
    Rect row{body.x, body.y + static_cast<float>(g / 2) * (cellH + gap), body.w, cellH};
    Rect cell = row.column(g % 2, 2, gap);
    button(b, cell,
           ButtonOpts{
               .fill = kPaper, .ink = kInk, .roundingDp = 16, .caption = " ", .ownLabel = false});
    Rect in = cell.inset(dp(10));
    Rect name = in.cutBottom(dp(26), dp(6));
    label(b.label, name,
          TextOpts{
              .sizeDp = 17, .color = kInk, .align = 1, .valign = 1, .bold = true, .wrap = false});
    const float side = std::min({in.w, in.h, dp(84)});
    // The pictures are counted from one here: genre 0 shows sprite 1 of the set that the chosen
    // genre's image uses.
    plateIcon(c.genreImage.set, g + 1, in.centered(side, side), 0xE6E1D6FF);
  }
}

void themePage(pf::ConceptGame& c, Rect body) {
  // Researched themes in research order, three to a row.
  std::vector<const pf::ConceptGame::ThemeObject*> shown;
  // Pointers into themeObjects, kept only for this call; the container must not be resized before
  // the list is drawn.
  for (const auto& o : c.themeObjects)
    if (o.obj.visible()) shown.push_back(&o);
  // Themes with an equal `order` may come out in either order, as std::sort is not stable.
  std::sort(shown.begin(), shown.end(),
            [](const auto* a, const auto* b) { return a->order < b->order; });
  constexpr int kCols = 3;
  // Rounds up, so a part-filled row counts: 7 themes give (7 + 2) / 3 = 3 rows, and none give 0.
  const int rows = (static_cast<int>(shown.size()) + kCols - 1) / kCols;
  scrollList("concept-themes", body, rows, dp(112), [&](int r, Rect row) {
    for (int k = 0; k < kCols; ++k) {
      const auto i = static_cast<std::size_t>(r * kCols + k);
      // The last row may be short. With 7 themes, row 2 draws index 6 and stops at 7.
      if (i >= shown.size()) break;
      const auto& o = *shown[i];
      Rect cell = row.column(k, kCols, dp(10));
      button(o.button, cell, kCard);
      Rect in = cell.inset(dp(6), dp(8));
      Rect name = in.cutBottom(dp(34), dp(4));
      text(o.name, name,
           TextOpts{.sizeDp = 13.5f, .color = kInk, .align = 1, .valign = 1, .bold = true});
      const float side = std::min({in.w, in.h, dp(60)});
      Rect pic = in.centered(side, side);
      drawList()->AddCircleFilled(pic.center(), side * 0.5f, rgba(0xE6E1D6FF), 32);
      image(o.icon, pic.inset(side * 0.14f));
    }
  });
}

void platformPage(pf::ConceptGame& c, Rect body) {
  // The platforms on the market: picture, name, development cost, market share, licence.
  std::vector<const pf::ConceptGame::PlatformBlock*> shown;
  for (const auto& b : c.PoolBlockPlatform)
    if (b.block.visible()) shown.push_back(&b);
  // The height is fitted to the text: 104 dp less 10 at top and bottom leaves 84, and the lines
  // below take 24 + 2 + 3 * 19 = 83. Another line needs a taller row.
  scrollList("concept-platforms", body, static_cast<int>(shown.size()), dp(104),
             [&](int i, Rect row) {
               const auto& b = *shown[static_cast<std::size_t>(i)];
               button(b.button, row, kCard);
               Rect in = row.inset(dp(12), dp(10));
               // The picture's column is cut off first, so the text lines that follow share the
               // width that remains.
               Rect pic = in.cutLeft(dp(72), dp(12)).centered(dp(72), dp(72));
               drawList()->AddCircleFilled(pic.center(), pic.w * 0.5f, rgba(0xE6E1D6FF), 40);
               image(b.picture, pic.inset(dp(10)));
               const TextOpts small{.sizeDp = 14, .color = kInkSoft, .wrap = false};
               text(b.name, in.cutTop(dp(24), dp(2)),
                    TextOpts{.sizeDp = 18, .color = kInk, .bold = true, .wrap = false});
               text(b.cost, in.cutTop(dp(19)), small);
               text(b.share, in.cutTop(dp(19)), small);
               text(b.license, in.cutTop(dp(19)), small);
             });
}

void enginePage(pf::ConceptGame& c, Rect body) {
  // The engines the player owns: picture, name, level and researched function counts.
  std::vector<const pf::ConceptGame::EngineBlock*> shown;
  for (const auto& b : c.engineChoices)
    if (b.block.visible()) shown.push_back(&b);
  scrollList("concept-engines", body, static_cast<int>(shown.size()), dp(96), [&](int i, Rect row) {
    const auto& b = *shown[static_cast<std::size_t>(i)];
    button(b.button, row, kCard);
    Rect in = row.inset(dp(12), dp(10));
    Rect pic = in.cutLeft(dp(68), dp(12)).centered(dp(68), dp(68));
    drawList()->AddCircleFilled(pic.center(), pic.w * 0.5f, rgba(0xE6E1D6FF), 40);
    image(b.picture, pic.inset(dp(10)));
    text(b.name, in.cutTop(dp(26), dp(6)),
         TextOpts{.sizeDp = 18, .color = kInk, .bold = true, .wrap = false});
    struct Fact {
      const char* emoji;
      const pf::ui::Text* value;
    };
    std::vector<Fact> facts;
    // The level joins the line only when it has text; the three function counts are added
    // regardless and tested for visibility when drawn.
    if (!b.lvl.text.empty()) facts.push_back({"⭐", &b.lvl});
    facts.push_back({"🎨", &b.design});
    facts.push_back({"⚙️", &b.tech});
    facts.push_back({"🎵", &b.sound});
    Rect line = in.cutTop(dp(26));
    for (const Fact& f : facts) {
      // Skipped before a cell is cut, so the facts after a hidden one move left and leave no hole.
      if (!f.value->visible()) continue;
      Rect cell = line.cutLeft(dp(64), dp(4));
      glyph(f.emoji, cell.cutLeft(dp(20), dp(4)).centered(dp(20), dp(20)));
      text(*f.value, cell,
           TextOpts{.sizeDp = 15, .color = kInk, .valign = 1, .bold = true, .wrap = false});
    }
  });
}

}  // namespace pfapp::concept_view

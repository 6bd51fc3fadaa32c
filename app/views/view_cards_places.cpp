// The studio's workplaces under the fanned cards, each a small card a press chooses (or lets
// go again), and the front card's salary.
#include <algorithm>
#include <string>

#include "shop/shop_script.h"
#include "state/lang_manager.h"
#include "views/view_cards_parts.h"

namespace pfapp::cards {

namespace {

using namespace palette;

// Sizes in dp, shared by placesHeight, which reserves the room, and workplaces, which fills it; a
// change to the layout in one must be matched in the other.
constexpr float kTitle = 22, kCell = 76, kGap = 8, kPad = 10, kMaxCell = 104;
constexpr std::uint32_t kChosen = 0xFFD84AFF;

// Counts the visible places. Height and grid both start from this number, so they agree on the
// rows.
int shownPlaces(const pf::ShopScript& s) {
  int n = 0;
  for (const auto& c : s.WorkerCard) n += c.visible() ? 1 : 0;
  return n;
}

// Four to a row; five or six places in rows of three, so the rows stay even.
int columnsFor(int n) { return n <= 4 ? n : n <= 6 ? 3 : 4; }

// Draws place `k` over its button. The chosen card is raised by 3 dp here, after the button has
// taken its cell, so the press area does not move with it.
void place(const pf::ShopScript& s, std::size_t k, Rect r) {
  ImDrawList* dl = drawList();
  const bool chosen = s.idSelect == static_cast<int>(k);
  if (chosen) r = r.offset(0, -dp(3));
  const pf::ui::Image& fon = s.FonsCardWorker[k];
  const std::uint32_t col = fon.visible() ? fon.color : kGrey;
  dl->AddRectFilled(ImVec2(r.x + dp(2), r.y + dp(3)), ImVec2(r.right() + dp(2), r.bottom() + dp(3)),
                    rgba(0x00000060), dp(10));
  dl->AddRectFilled(r.min(), r.max(), rgba(col), dp(10));
  dl->AddRectFilled(r.min(), ImVec2(r.right(), r.y + r.h * 0.4f), rgba(fade(kWhite, 0.12f)), dp(10),
                    ImDrawFlags_RoundCornersTop);
  dl->AddRect(r.min(), r.max(), rgba(chosen ? kChosen : mix(col, kWhite, 0.45f)), dp(10), 0,
              chosen ? dp(3) : std::max(1.0f, dp(1.5f)));

  // The name on a dark strip, where both its colours (chosen red, white) read.
  Rect in = r.inset(dp(5));
  const Rect strip = in.cutTop(dp(20), dp(5));
  dl->AddRectFilled(strip.min(), strip.max(), rgba(0x151931C8), dp(6));
  // The name does not wrap, so a long one is cut at the strip's edges instead of running over the
  // neighbouring cards.
  dl->PushClipRect(strip.min(), strip.max(), true);
  text(s.NameCardWorker[k], strip,
       {.sizeDp = 12, .align = 1, .valign = 1, .bold = true, .wrap = false});
  dl->PopClipRect();

  const pf::ui::Image& face = s.AvatarCardWorker[k];
  const pf::ui::Text* skills[3] = {&s.DisainCardWorker[k], &s.TexnolCardWorker[k],
                                   &s.SpeedCardWorker[k]};
  // The design skill's visibility stands for the whole seat: it moves the face to the left to make
  // room for the skills, and without it the face is centred and the skill lines are skipped.
  const bool seated = skills[0]->visible();
  const float fd = std::min(in.h, dp(38));
  Rect faceR = seated ? in.cutLeft(fd, dp(4)).centered(fd, fd) : in.centered(fd, fd);
  dl->AddCircleFilled(faceR.center(), fd * 0.5f, rgba(fade(kNightDeep, 0.35f)), 28);
  if (face.visible() && !face.set.empty()) {
    image(face, faceR.inset(fd * 0.1f));
  } else if (face.visible()) {  // a free place: a ghost of a worker in the place's tint
    const ImVec2 c = faceR.center();
    dl->AddCircleFilled(ImVec2(c.x, c.y - fd * 0.12f), fd * 0.2f, rgba(face.color), 20);
    // The shoulders are a circle centred on the face's bottom edge; the clip keeps its upper half.
    dl->PushClipRect(faceR.min(), faceR.max(), true);
    dl->AddCircleFilled(ImVec2(c.x, c.y + fd * 0.5f), fd * 0.36f, rgba(face.color), 24);
    dl->PopClipRect();
  }
  if (!seated) return;
  constexpr int kBall[3] = {1, 0, 2};  // design, technology, speed
  // A 76 dp cell less 10 dp of inset and 25 dp of name strip leaves 41 dp, so a line is about 13.7
  // dp high and its icon about 10.9 dp, under the 12 dp cap.
  const float lh = in.h / 3;
  for (int j = 0; j < 3; ++j) {
    const Rect line{in.x, in.y + lh * static_cast<float>(j), in.w, lh};
    const float ic = std::min(lh * 0.8f, dp(12));
    const ImVec2 c(line.x + ic * 0.5f, line.center().y);
    if (kBall[j] < 2)
      ballIcon(c, ic * 0.5f, kBall[j]);
    else
      glyph("⚡", Rect{line.x, c.y - ic * 0.5f, ic, ic});
    text(*skills[j], Rect{line.x + ic + dp(3), line.y, line.w - ic - dp(3), line.h},
         {.sizeDp = 11, .color = inkOn(col), .valign = 1, .bold = true, .wrap = false});
  }
}

}  // namespace

// The caller asks for this height before it cuts the strip for workplaces. Five places make two
// rows of three columns: 40 dp of padding and title, 152 of cells, 8 between the rows and 10 at
// the foot, 210 dp in all.
float placesHeight(const pf::ShopScript& s, float) {
  const int n = shownPlaces(s);
  // With no places columnsFor gives 0, and the division below would be by zero.
  if (n == 0) return 0;
  const int rows = (n + columnsFor(n) - 1) / columnsFor(n);
  return dp(kPad + kTitle + kGap) + dp(kCell) * static_cast<float>(rows) +
         dp(kGap) * static_cast<float>(rows - 1) + dp(kPad);
}

void workplaces(const pf::ShopScript& s, Rect r) {
  const int n = shownPlaces(s);
  if (n == 0 || r.empty()) return;
  ImDrawList* dl = drawList();
  dl->AddRectFilled(r.min(), r.max(), rgba(0x1E2342E6), dp(14));
  dl->AddRect(r.min(), r.max(), rgba(0x3C4475FF), dp(14), 0, std::max(1.0f, dp(1)));
  Rect in = r.inset(dp(kPad));
  const auto& w = pf::L().CardWindowTexts;
  Rect title = in.cutTop(dp(kTitle), dp(kGap));
  label(w.Workplaces, title, {.sizeDp = 15, .valign = 1, .bold = true, .wrap = false});
  if (s.idSelect == pf::ShopScript::kNoPlace)  // what the hire button waits for
    label(w.ChoosePlace, title,
          {.sizeDp = 12, .color = 0xFFD84AFF, .align = 2, .valign = 1, .wrap = false});

  const int cols = columnsFor(n);
  // The cells share the width left by the gaps, up to 104 dp, so one or two places do not stretch
  // across the panel. With 400 dp and four columns a cell is (400 - 24) / 4 = 94 dp wide.
  const float cw = std::min(
      dp(kMaxCell), (in.w - dp(kGap) * static_cast<float>(cols - 1)) / static_cast<float>(cols));
  // `shown` gives the position in the grid while `k` indexes the worker's data and button; the two
  // drift apart once a hidden card is skipped.
  int shown = 0;
  for (std::size_t k = 0; k < s.WorkerCard.size(); ++k) {
    if (!s.WorkerCard[k].visible()) continue;
    const int row = shown / cols, c = shown % cols;
    // Five places in three columns: the second row holds min(3, 5 - 3) = 2 cards, and its width is
    // measured from those two.
    const int inRow = std::min(cols, n - row * cols);  // a short last row stays centred
    const float rowW = cw * static_cast<float>(inRow) + dp(kGap) * static_cast<float>(inRow - 1);
    const Rect cell{in.center().x - rowW * 0.5f + (cw + dp(kGap)) * static_cast<float>(c),
                    in.y + (dp(kCell) + dp(kGap)) * static_cast<float>(row), cw, dp(kCell)};
    // The press covers the whole small card; the card itself is drawn over the bare button.
    button(s.WorkerCardButton[k], cell, {.fill = 0, .outline = true, .ownLabel = false});
    place(s, k, cell);
    ++shown;
  }
}

// Measures the caption and the sum first, so that the rounded box fits them and can be centred in
// `r`.
void salary(const pf::ui::Text& money, std::string_view caption, Rect r) {
  if (!money.visible()) return;
  const TextOpts cap{.sizeDp = 14, .color = 0xB9C0DCFF, .valign = 1, .wrap = false};
  const TextOpts sum{.sizeDp = 18, .color = 0x8EE3B0FF, .valign = 1, .bold = true, .wrap = false};
  const std::string head = std::string(caption) + ":";
  const float g = r.h * 0.7f, pad = r.h * 0.4f, gap = dp(8);
  const float cw = textWidth(head, cap), mw = textWidth(money.text, sum);
  // The terms follow the cuts below from left to right, so a new piece must be added in both
  // places. In a strip 32 dp high, all but the two texts comes to 64 dp.
  const float w = pad * 2 + g + gap + cw + gap + mw;
  const Rect box = r.centered(w, r.h);
  drawList()->AddRectFilled(box.min(), box.max(), rgba(0x151931F0), r.h * 0.5f);
  drawList()->AddRect(box.min(), box.max(), rgba(0x8EE3B066), r.h * 0.5f, 0, std::max(1.0f, dp(1)));
  Rect in = box.inset(pad, 0);
  glyph("💵", in.cutLeft(g, gap).centered(g, g));
  label(head, in.cutLeft(cw + dp(1), gap), cap);
  text(money, in, sum);
}

}  // namespace pfapp::cards

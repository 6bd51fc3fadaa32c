// The studio panel's engines tab: the studio's engines with their give-up buttons and the
// new-engine button, or the engine builder in its three steps (icon, name, the function lists)
// with the step marks, the bill and the close control. Everything comes from EngineBuilder.
#include <algorithm>

#include "render/icons.h"
#include "state/lang_manager.h"
#include "studio/studio_script.h"
#include "views/view_studio_panel.h"

namespace pfapp {

namespace {

using namespace palette;
using pf::EngineBuilder;

// The thin outline of engine and function rows, and the line behind the step marks.
constexpr std::uint32_t kLine = 0xE1E4EEFF;

// A small count with its picture: how many functions of one kind an engine has.
void count(Rect r, const char* emoji, const pf::ui::Text& value) {
  // A hidden value draws no pill, but the caller has fixed its place already, so the pills beside
  // it do not move.
  if (!value.visible()) return;
  drawList()->AddRectFilled(r.min(), r.max(), rgba(0xEEF1F8FF), r.h * 0.5f);
  glyph(emoji, Rect{r.x + dp(4), r.y + (r.h - dp(16)) * 0.5f, dp(16), dp(16)});
  text(value, Rect{r.x + dp(22), r.y, r.w - dp(24), r.h},
       TextOpts{.sizeDp = 13, .color = kInk, .valign = 1, .bold = true, .wrap = false});
}

// Reads the block's texts by position: 0 is the name, 1 the level, 2 to 4 the function counts. The
// picture and the give-up button are cut from the sides first, and the two text lines share what
// is left.
void engineRow(const EngineBuilder::EngineBlock& b, Rect box) {
  ImDrawList* dl = drawList();
  card(box, kWhite, 14, false);
  dl->AddRect(box.min(), box.max(), rgba(kLine), dp(14), 0, std::max(1.0f, dp(1)));
  Rect c = box.inset(dp(10), dp(8));
  // As wide as the row's inner height, so square: 72 dp less 8 at top and bottom gives 56.
  Rect pic = c.cutLeft(c.h, dp(10));
  dl->AddRectFilled(pic.min(), pic.max(), rgba(0xE6EEFAFF), dp(10));
  image(b.icon, pic.inset(dp(6)));
  // Space is taken only when the button shows; otherwise the name line runs to the row's edge.
  if (b.giveUp.visible()) {
    const Rect give = c.cutRight(dp(44), dp(8)).centered(dp(44), dp(44));
    button(b.giveUp, give, ButtonOpts{.fill = kDanger, .roundingDp = 12, .glyph = "🗑️"});
  }
  Rect line1 = c.cutTop(c.h * 0.5f, dp(2));
  // The level in a badge at the end of the name line.
  const TextOpts lvlO{.sizeDp = 13, .color = kWhite, .valign = 1, .bold = true, .wrap = false};
  // The 30 dp cover the star and the margins: the text starts 22 dp in and its box is 24 dp
  // narrower than the badge, which leaves it 6 dp to spare.
  const float lw = textWidth(b.texts[1].text, lvlO) + dp(30);
  if (b.texts[1].visible()) {
    const Rect badge = line1.cutRight(lw, dp(6)).centered(lw, dp(22));
    dl->AddRectFilled(badge.min(), badge.max(), rgba(kAccentBlue), badge.h * 0.5f);
    glyph("⭐", Rect{badge.x + dp(4), badge.y + dp(3), dp(16), dp(16)});
    text(b.texts[1], Rect{badge.x + dp(22), badge.y, badge.w - dp(24), badge.h}, lvlO);
  }
  // The name does not wrap, so without the clip a long one would run over the badge and the
  // give-up button.
  dl->PushClipRect(line1.min(), line1.max(), true);
  text(b.texts[0], line1,
       TextOpts{.sizeDp = 16, .color = kInk, .valign = 1, .bold = true, .wrap = false});
  dl->PopClipRect();
  // Design, technology and sound functions, in the order of the block's texts.
  constexpr const char* kKind[3] = {"🎨", "🛠️", "🎵"};
  // Three pills with two gaps of 6 dp must fit the width; they shrink on a narrow row and stop at
  // 56 dp on a wide one.
  const float pw = std::min(dp(56), (c.w - dp(12)) / 3);
  for (int k = 0; k < 3; ++k)
    count(Rect{c.x + static_cast<float>(k) * (pw + dp(6)), c.y + (c.h - dp(24)) * 0.5f, pw, dp(24)},
          kKind[k], b.texts[static_cast<std::size_t>(2 + k)]);
}

// Cuts the title from the top, then the button and the note from the bottom, and gives the rest to
// the scrolling rows. The button is cut before the note, which is what puts it lowest.
void engineList(const EngineBuilder& e, Rect r) {
  const auto& w = pf::L().StudioWindowTexts;
  label(w.Engines, r.cutTop(dp(24), dp(8)),
        TextOpts{.sizeDp = 17, .color = kInk, .valign = 1, .bold = true, .wrap = false});
  if (e.CreatNewEng.visible())
    button(e.CreatNewEng, r.cutBottom(dp(50), dp(10)),
           ButtonOpts{.fill = kAccent, .glyph = "➕", .caption = w.NewEngine});
  if (e.starsNote.visible() && !e.starsNote.text.empty()) {
    // What the star figure means, above the new-engine button.
    const TextOpts o{.sizeDp = 12, .color = kInkSoft};
    // Measured at the width left by the note's 8 dp side insets. The 12 dp added below are its 6
    // dp at top and bottom, so the three numbers change together.
    const float h = textHeight(e.starsNote.text, r.w - dp(16), o);
    Rect note = r.cutBottom(h + dp(12), dp(8));
    card(note, 0xF3F5FAFF, 10, false);
    text(e.starsNote, note.inset(dp(8), dp(6)), o);
  }
  const float rowH = dp(72), gap = dp(8);
  int shown = 0;
  // Counted ahead of drawing because beginScroll needs the content height first. Only visible
  // blocks count, as only they advance `y` below.
  for (const auto& b : e.engineBlocks) shown += b.block.visible() ? 1 : 0;
  float y = beginScroll("engines", r, static_cast<float>(shown) * (rowH + gap));
  for (const auto& b : e.engineBlocks) {
    if (!b.block.visible()) continue;
    engineRow(b, Rect{r.x, y, r.w, rowH});
    y += rowH + gap;
  }
  endScroll();
}

// ---- the builder -----------------------------------------------------------------------------

// The three step marks, joined by a line: a step entered shows its mark as chosen.
void stepMarks(const EngineBuilder& e, Rect r) {
  const auto& w = pf::L().StudioWindowTexts;
  const std::string_view names[3] = {w.StepIcon, w.StepName, w.StepFunc};
  ImDrawList* dl = drawList();
  const float y = r.center().y;
  // Runs between the centres of the outer columns, a sixth of the width from either edge: at 300
  // dp the columns are 100 wide and the line goes from 50 to 250. It is drawn first so that the
  // marks cover it.
  dl->AddLine(ImVec2(r.x + r.w / 6, y - dp(8)), ImVec2(r.right() - r.w / 6, y - dp(8)), rgba(kLine),
              std::max(1.0f, dp(3)));
  for (int i = 0; i < 3; ++i) {
    const Rect c = r.column(i, 3);
    const auto& mark = e.BallsShapka[static_cast<std::size_t>(i)];
    const Rect dot = Rect{c.center().x - dp(13), c.y, dp(26), dp(26)};
    // A white disc 2 dp wider all round than the mark separates it from the line.
    dl->AddCircleFilled(dot.center(), dp(15), rgba(kWhite), 24);
    image(mark, dot);
    // The step is read off the mark's own sprite, so label and mark cannot disagree.
    const bool reached = mark.sprite == EngineBuilder::BallsSprite;
    label(names[i], Rect{c.x, dot.bottom() + dp(2), c.w, c.bottom() - dot.bottom() - dp(2)},
          TextOpts{.sizeDp = 12,
                   .color = reached ? kInk : kGrey,
                   .align = 1,
                   .valign = 1,
                   .bold = reached,
                   .wrap = false});
  }
}

void iconPage(const EngineBuilder& e, Rect r) {
  constexpr int kCols = 5;
  const int rows = (EngineBuilder::kIcons + kCols - 1) / kCols;
  const float gap = dp(8);
  // The smaller of the width's and the height's share, so the grid fits the page both ways without
  // scrolling.
  const float cell =
      std::min((r.w - gap * (kCols - 1)) / kCols,
               (r.h - gap * static_cast<float>(rows - 1)) / static_cast<float>(rows));
  const Rect grid =
      r.top(cell * static_cast<float>(rows) + gap * static_cast<float>(rows - 1))
          .centered(cell * kCols + gap * (kCols - 1),
                    cell * static_cast<float>(rows) + gap * static_cast<float>(rows - 1));
  for (int i = 0; i < EngineBuilder::kIcons; ++i) {
    const auto& b = e.IconButtons[static_cast<std::size_t>(i)];
    // Filled row by row: icon 7 stands in column 2 of row 1.
    const Rect c{grid.x + static_cast<float>(i % kCols) * (cell + gap),
                 grid.y + static_cast<float>(i / kCols) * (cell + gap), cell, cell};
    button(b.button, c, ButtonOpts{.fill = 0xE6EEFAFF, .roundingDp = 14});
    image(b.picture, c.inset(cell * 0.18f));
  }
}

void namePage(EngineBuilder& e, Rect r) {
  const auto& w = pf::L().StudioWindowTexts;
  // At most 40% of the page's height, which keeps room for the field and the button below on a
  // short screen.
  const float pic = std::min(dp(84), r.h * 0.4f);
  Rect top = r.cutTop(pic, dp(12));
  const Rect p = top.centered(pic, pic);
  drawList()->AddRectFilled(p.min(), p.max(), rgba(0xE6EEFAFF), dp(16));
  image(e.chosenIconImage, p.inset(pic * 0.14f));
  const Rect field = r.cutTop(dp(46), dp(12));
  inputField(e.NameField, field, FieldOpts{.hint = w.NameHint});
  // A border round the field: it is white on the white page.
  drawList()->AddRect(field.min(), field.max(), rgba(0xB8C0D4FF), dp(10), 0,
                      std::max(1.0f, dp(1.5f)));
  button(e.TrueNameButton, r.cutTop(dp(48)),
         ButtonOpts{.fill = kAccentBlue, .glyph = "✅", .caption = w.NameDone});
}

void functionPage(const EngineBuilder& e, Rect r) {
  const auto& w = pf::L().StudioWindowTexts;
  // The value indexes the two tables below, so it is held to 0..2.
  const int list = std::clamp(e.stageFunc, 0, 2);
  // The lists run design, sound, technology, while an engine's counts in engineRow run design,
  // technology, sound. An index from one does not fit the other.
  const std::string_view titles[3] = {w.ListDisain, w.ListSound, w.ListTexnol};
  constexpr const char* kGlyph[3] = {"🎨", "🎵", "🛠️"};
  Rect title = r.cutTop(dp(26), dp(8));
  glyph(kGlyph[list], title.cutLeft(dp(24), dp(8)).centered(dp(22), dp(22)));
  label(titles[list], title,
        TextOpts{.sizeDp = 16, .color = kInk, .valign = 1, .bold = true, .wrap = false});
  button(e.ConfigureButton, r.cutBottom(dp(48), dp(10)),
         ButtonOpts{.fill = kAccent,
                    .glyph = list == 2 ? "🔨" : "➡️",
                    .caption = list == 2 ? std::string_view(w.Build) : std::string_view(w.Next)});
  // With the list hidden, the title and the button are still shown.
  if (!e.ParentFunction.visible()) return;
  const TextOpts rowO{.sizeDp = 14, .color = kInk, .valign = 1, .bold = true};
  // The row's width less its 10 dp side insets, the 28 dp mark column and the 10 dp gap after it:
  // a 320 dp row leaves 262. It must match the cuts in the drawing loop, or the text wraps
  // differently from what was measured.
  const float textW = r.w - dp(20) - dp(28) - dp(10);
  std::vector<float> heights;
  float total = 0;
  for (const auto& row : e.PoolFunction) {
    // Hidden functions get height 0 and still take an entry, which keeps `heights` in step with
    // PoolFunction. Visible rows are at least 44 dp high and grow with wrapped text.
    const float h = row.button.visible()
                        ? std::max(dp(44), textHeight(row.text.text, textW, rowO) + dp(14))
                        : 0;
    heights.push_back(h);
    total += h > 0 ? h + dp(6) : 0;
  }
  float y = beginScroll("engine_functions", r, total);
  ImDrawList* dl = drawList();
  for (std::size_t i = 0; i < e.PoolFunction.size(); ++i) {
    if (heights[i] <= 0) continue;
    const auto& row = e.PoolFunction[i];
    const Rect box{r.x, y, r.w, heights[i]};
    y += heights[i] + dp(6);
    const bool chosen = row.image.sprite == 1;
    const bool locked = !row.button.interactable;
    // A row can be both chosen and locked: the chosen fill wins here, while the mark below shows
    // the lock.
    button(row.button, box,
           ButtonOpts{.fill = chosen   ? 0xE3F4EAFFu
                              : locked ? 0xF1F2F6FFu
                                       : 0xF7F8FCFFu,
                      .roundingDp = 12});
    dl->AddRect(box.min(), box.max(), rgba(chosen ? 0x8FD0A8FFu : kLine), dp(12), 0,
                std::max(1.0f, dp(1)));
    Rect c = box.inset(dp(10), dp(6));
    const Rect mark = c.cutLeft(dp(28), dp(10)).centered(dp(26), dp(26));
    if (locked)
      glyph("🔒", mark);
    else
      image(row.image, mark);
    text(row.text, c, rowO);
  }
  endScroll();
}

// Works down from the top: close button and step marks, the bill, then the notes. `r` shrinks with
// each cut, and the current step's page gets what remains.
void builder(EngineBuilder& e, Rect r) {
  const auto& w = pf::L().StudioWindowTexts;
  Rect head = r.cutTop(dp(46), dp(8));
  button(e.CloseButton, head.cutRight(dp(40), dp(8)).centered(dp(40), dp(40)),
         ButtonOpts{.fill = 0x5A6275FF, .roundingDp = 20, .textDp = 18, .caption = "✕"});
  stepMarks(e, head);
  // The bill: what the engine costs so far, in money and research points.
  Rect bill = r.cutTop(dp(34), dp(10));
  card(bill, 0xF3F5FAFF, 10, false);
  Rect b = bill.inset(dp(10), 0);
  if (e.chosenIconImage.visible())
    image(e.chosenIconImage, b.cutLeft(dp(24), dp(8)).centered(dp(22), dp(22)));
  const TextOpts o{.sizeDp = 14, .color = kInkSoft, .valign = 1, .bold = true, .wrap = false};
  const float lw = textWidth(w.Bill, o);
  label(w.Bill, b.cutLeft(lw, dp(8)), o);
  glyph("💵", b.cutLeft(dp(20), dp(6)).centered(dp(18), dp(18)));
  const TextOpts billO{.sizeDp = 15, .color = kInk, .valign = 1, .bold = true, .wrap = false};
  text(e.MoneyCreat, b, billO);
  // The research points close the bill, in their blue.
  if (e.MoneyCreat.visible()) {
    // Measured with the same options the bill was drawn with, so the picture lands 4 dp after its
    // last character.
    const float tw = textWidth(e.MoneyCreat.text, billO);
    const Rect pic{b.x + tw + dp(4), b.center().y - dp(9), dp(18), dp(18)};
    glyph("🔬", pic);
    tooltip(pic, pf::L().HelpTexts.researchPointsText);
  }
  // The whole bill and the research it needs, and a shortfall told from the first step on.
  const TextOpts planO{.sizeDp = 12, .color = kInkSoft};
  // A note takes height only while it shows; otherwise the page below moves up. Both notes are
  // measured at the full width they are drawn in.
  if (e.billPlan.visible())
    text(e.billPlan, r.cutTop(textHeight(e.billPlan.text, r.w, planO), dp(6)), planO);
  if (e.researchPointsShort.visible())
    text(e.researchPointsShort, r.cutTop(textHeight(e.researchPointsShort.text, r.w, planO), dp(8)),
         planO);
  // The first visible step wins, so one page at most is drawn even if several are switched on.
  if (e.CreatParametr[0].visible())
    iconPage(e, r);
  else if (e.CreatParametr[1].visible())
    namePage(e, r);
  else if (e.CreatParametr[2].visible())
    functionPage(e, r);
}

}  // namespace

// Draws nothing until the studio exists. The builder takes precedence over the engine list when
// both panels are visible.
void drawEnginesTab(Rect page) {
  auto* st = pf::StudioScript::get();
  if (!st) return;
  EngineBuilder& e = st->engines;
  if (e.CreatPanel.visible())
    builder(e, page);
  else if (e.ViewPanel.visible())
    engineList(e, page);
}

}  // namespace pfapp

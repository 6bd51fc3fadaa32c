// A development stage's setup screen over the concept's backdrop: the game's title line, the
// stage's cost, the three phase sliders with their hints and the share bar, the engine
// functions that can be bought into the stage, the worker plan of an AAA game, and next.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "production/concept_game.h"
#include "production/mini_indi.h"
#include "render/icons.h"
#include "render/shares.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"
#include "views/view_concept.h"

namespace pfapp {

namespace {

using namespace palette;

// The three phases' colours, as the worker page paints them.
std::uint32_t phaseColor(int j) { return pf::MiniIndi::PanelWorkerCol[std::clamp(j, 0, 2)]; }

// Which of the three stages this is: three segments, the current one lit.
void stageSteps(Rect r) {
  const int stage = pf::SV().CreatGame.Stage;
  for (int i = 0; i < 3; ++i) {
    Rect seg = r.column(i, 3, dp(8));
    const bool done = i + 1 < stage, now = i + 1 == stage;
    const std::uint32_t fill = now ? kAccent : done ? 0x2F9E6B80 : 0xFFFFFF1A;
    drawList()->AddRectFilled(seg.min(), seg.max(), rgba(fill), seg.h * 0.5f);
    label(std::to_string(i + 1), seg,
          TextOpts{.sizeDp = 14,
                   .color = now ? kWhite : 0xFFFFFFA0,
                   .align = 1,
                   .valign = 1,
                   .bold = true,
                   .wrap = false});
  }
}

// One slider with its label, the genre book's hint and, on the slider that counts, a crown.
void sliderBlock(pf::MiniIndi& m, int i, bool dominant, Rect r) {
  const auto s = static_cast<std::size_t>(i);
  drawList()->AddRectFilled(r.min(), r.max(), rgba(dominant ? 0xFFFFFF26 : 0xFFFFFF12), dp(14));
  if (dominant)
    drawList()->AddRect(r.min(), r.max(), rgba(fade(phaseColor(i), 0.9f)), dp(14), 0,
                        std::max(1.0f, dp(2)));
  Rect in = r.inset(dp(12), dp(8));
  Rect head = in.cutTop(dp(26), dp(2));
  drawList()->AddCircleFilled(ImVec2(head.x + dp(6), head.center().y), dp(6), rgba(phaseColor(i)),
                              16);
  head.cutLeft(dp(18));
  if (dominant) glyph("👑", head.cutRight(dp(24), dp(6)).centered(dp(22), dp(22)));
  const pf::ui::Text& hint = m.Pluss_TE[s];
  if (hint.visible() && !hint.text.empty()) {
    const bool minus = hint.text == "-";
    Rect badge = head.cutRight(dp(40), dp(6)).centered(dp(40), dp(24));
    drawList()->AddRectFilled(badge.min(), badge.max(), rgba(minus ? kDanger : kAccent),
                              badge.h * 0.5f);
    text(hint, badge, TextOpts{.sizeDp = 15, .align = 1, .valign = 1, .bold = true, .wrap = false});
  }
  text(m.ParametrTE[s], head,
       TextOpts{.sizeDp = 17, .valign = 1, .bold = true, .shadow = true, .wrap = false});
  slider(m.sliders[s], in, phaseColor(i));
}

// The stacked share bar (the model's two fills split it into three) and its legend.
void shareBar(pf::MiniIndi& m, Rect r) {
  if (!m.Procimg1.visible()) return;
  Rect bar = r.cutTop(dp(18), dp(8));
  ImDrawList* dl = drawList();
  const float f1 = std::clamp(m.Procimg1.fill, 0.0f, 1.0f);
  const float f2 = std::clamp(m.Procimg2.fill, f1, 1.0f);
  const float x1 = bar.x + bar.w * f1, x2 = bar.x + bar.w * f2;
  dl->AddRectFilled(bar.min(), bar.max(), rgba(phaseColor(2)), bar.h * 0.5f);
  dl->AddRectFilled(bar.min(), ImVec2(x2, bar.bottom()), rgba(phaseColor(1)), bar.h * 0.5f,
                    x2 < bar.right() - 1 ? ImDrawFlags_RoundCornersLeft : 0);
  dl->AddRectFilled(bar.min(), ImVec2(x1, bar.bottom()), rgba(phaseColor(0)), bar.h * 0.5f,
                    ImDrawFlags_RoundCornersLeft);
  const float raw[3] = {m.Proc1, m.Proc2, m.Proc3};
  const std::array<int, 3> shares = wholeShares(raw);  // whole, adding up to 100
  // Each cell is as wide as its dot, name and share need, and the spare width is shared out
  // evenly, so a long name ("Level design") is not cut beside two short ones; only when the three
  // cannot fit at all does each give up width in proportion and its name end in "…".
  const TextOpts o{.sizeDp = 13, .valign = 1, .wrap = false, .ellipsis = true};
  const float gap = dp(6), dot = dp(14);
  std::string share[3];
  float need[3], sum = 0;
  for (int i = 0; i < 3; ++i) {
    const pf::ui::Text& name = m.ParametrTE_3[static_cast<std::size_t>(i)];
    share[i] =
        "<color=#FFFFFFA0>" + std::to_string(shares[static_cast<std::size_t>(i)]) + "%</color>";
    need[i] = dot + textWidth(share[i], o) + dp(4) + (name.visible() ? textWidth(name.text, o) : 0);
    sum += need[i];
  }
  const Rect row = r.top(dp(22));
  const float avail = row.w - 2 * gap;
  float x = row.x;
  for (int i = 0; i < 3; ++i) {
    const float w = sum <= avail ? need[i] + (avail - sum) / 3 : avail * need[i] / sum;
    Rect cell{x, row.y, w, row.h};
    x += w + gap;
    dl->AddCircleFilled(ImVec2(cell.x + dp(5), cell.center().y), dp(5), rgba(phaseColor(i)), 12);
    cell.cutLeft(dot);
    const pf::ui::Text& name = m.ParametrTE_3[static_cast<std::size_t>(i)];
    if (!name.visible()) continue;
    // The share always shows whole; the name takes what is left.
    const Rect pct = cell.cutRight(std::min(cell.w, textWidth(share[i], o)), dp(4));
    label(share[i], pct, o);
    label(name.text, cell, o);
  }
}

void sliderPage(pf::MiniIndi& m, Rect in) {
  const int dominant = pf::ToolBox::dominantSlider(m.Proc1, m.Proc2, m.Proc3);
  const float blockH = std::min((in.h - dp(60)) / 3 - dp(10), dp(96));
  for (int i = 0; i < 3; ++i) sliderBlock(m, i, i == dominant, in.cutTop(blockH, dp(12)));
  in.cutTop(dp(6));
  shareBar(m, in);
}

void functionPage(pf::MiniIndi& m, Rect in) {
  std::vector<const pf::MiniIndi::FunctionButton*> shown;
  for (const auto& f : m.PoolFunction)
    if (f.button.visible()) shown.push_back(&f);
  const float rowH = dp(56), gap = dp(10);
  const float contentH = shown.empty() ? 0 : static_cast<float>(shown.size()) * (rowH + gap) - gap;
  const float top = beginScroll("stage-functions", in, contentH);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto& f = *shown[i];
    Rect row{in.x, top + static_cast<float>(i) * (rowH + gap), in.w, rowH};
    // The chosen/not chosen picture goes before the name and price, as the button's glyph.
    const Icon* mark = f.sprite.visible() ? iconFor(f.sprite.set, f.sprite.sprite) : nullptr;
    button(f.button, row,
           ButtonOpts{.fill = kPaper,
                      .ink = kInk,
                      .roundingDp = 14,
                      .textDp = 15,
                      .glyph = mark ? mark->glyph : nullptr,
                      .caption = " "});
  }
  endScroll();
}

void workerEntry(const pf::MiniIndi::WorkerEntry& w, Rect r) {
  button(w.button, r, ButtonOpts{.fill = kPaper, .ink = kInk, .roundingDp = 14, .caption = " "});
  Rect in = r.inset(dp(10), dp(8));
  Rect face = in.cutLeft(in.h, dp(10));
  drawList()->AddCircleFilled(face.center(), face.h * 0.5f, rgba(0xE6E1D6FF), 32);
  image(w.picture, face.inset(face.h * 0.12f));
  if (w.mark.visible()) glyph("✅", in.cutRight(dp(28), dp(6)).centered(dp(26), dp(26)));
  Rect top = in.cutTop(in.h * 0.5f);
  text(
      w.energy, top.cutRight(dp(52), dp(4)),
      TextOpts{.sizeDp = 14, .color = kWarn, .align = 2, .valign = 1, .bold = true, .wrap = false});
  text(w.name, top,
       TextOpts{.sizeDp = 16, .color = kInk, .valign = 1, .bold = true, .wrap = false});
  // Design on the left, technology on the right, the bar between them filled by technology.
  Rect facts = in;
  const TextOpts value{.sizeDp = 13, .color = kInkSoft, .valign = 1, .bold = true, .wrap = false};
  glyph("🎨", facts.cutLeft(dp(16), dp(3)).centered(dp(16), dp(16)));
  text(w.design, facts.cutLeft(dp(28), dp(4)), value);
  glyph("⚙️", facts.cutRight(dp(16), dp(3)).centered(dp(16), dp(16)));
  TextOpts right = value;
  right.align = 2;
  text(w.tech, facts.cutRight(dp(28), dp(4)), right);
  if (w.bar.visible()) {
    Rect bar = facts.centered(facts.w, dp(8));
    const float f = std::clamp(w.bar.fill, 0.0f, 1.0f);
    drawList()->AddRectFilled(bar.min(), bar.max(), rgba(0xC9A06AFF), bar.h * 0.5f);
    drawList()->AddRectFilled(bar.min(), ImVec2(bar.x + bar.w * f, bar.bottom()), rgba(kAccentBlue),
                              bar.h * 0.5f);
  }
}

// The worker plan of an AAA game, a card over the slider page: the phase tabs, then the studio
// workers in place, one of them marked as the shown phase's worker.
void workerPage(pf::MiniIndi& m, Rect in) {
  in = in.inset(-dp(3));  // covers the slider page's frames under it
  card(in, m.PanelWorker.visible() ? mix(m.PanelWorker.color, kNightDeep, 0.55f) : kNight, 16);
  Rect body = in.inset(dp(12));
  Rect tabs = body.cutTop(dp(44), dp(12));
  for (int j = 0; j < 3; ++j) {
    const auto& b = m.phaseButtons[static_cast<std::size_t>(j)];
    Rect tab = tabs.column(j, 3, dp(8));
    button(b, tab,
           ButtonOpts{.fill = phaseColor(j),
                      .roundingDp = 12,
                      .textDp = 15,
                      .caption = m.ParametrTE[static_cast<std::size_t>(j)].text});
    if (m.idPanel == j && b.visible())
      drawList()->AddRect(tab.min(), tab.max(), rgba(kWhite), dp(12), 0, std::max(1.0f, dp(2.5f)));
  }
  std::vector<const pf::MiniIndi::WorkerEntry*> shown;
  for (const auto& w : m.Worker)
    if (w.entry.visible()) shown.push_back(&w);
  if (shown.empty()) {
    // No studio worker in place: the plan stays empty.
    glyph("🪑", body.centered(dp(64), dp(64)), 0xFFFFFF80);
    return;
  }
  const float rowH = dp(70), gap = dp(8);
  const float top =
      beginScroll("stage-workers", body, static_cast<float>(shown.size()) * (rowH + gap) - gap);
  for (std::size_t i = 0; i < shown.size(); ++i)
    workerEntry(*shown[i], Rect{body.x, top + static_cast<float>(i) * (rowH + gap), body.w, rowH});
  endScroll();
}

}  // namespace

void drawStageSetup() {
  auto* m = pf::MiniIndi::get();
  if (!m) return;
  if (!m->StageParent.visible()) return;
  const Rect frame = screenRect().inset(dp(8));
  auto* c = pf::ConceptGame::get();
  if (!c || !c->ParentGB.visible()) {
    // Without the concept's root there is no backdrop under the screen: make one.
    dim();
    concept_view::panelBackdrop(frame, 0);
  }
  Rect in = frame.inset(dp(14));
  const TextOpts title{.sizeDp = 18, .align = 1, .bold = true, .shadow = true};
  const float titleH = std::min(textHeight(m->InfStage.text, in.w, title), dp(60));
  text(m->InfStage, in.cutTop(titleH, dp(10)), title);
  stageSteps(in.cutTop(dp(22), dp(12)).centered(std::min(in.w, dp(240)), dp(22)));
  Rect next = in.cutBottom(dp(56), dp(10));
  button(m->nextButton, next, ButtonOpts{.glyph = "▶️", .caption = pf::L().Next});
  Rect cost = in.cutBottom(dp(34), dp(10));
  if (m->MoneyTEStage.visible())
    pill(cost.x, cost.y, cost.h, "💵",
         pf::L().cost + ": <color=#7FE0A8>" + shownAmount(m->MoneyTEStage.text) + "</color>",
         0x00000055, kWhite, 15);
  const bool workers = m->StagePanel[2].visible();
  if (m->StagePanel[0].visible()) {
    // Under the worker card the sliders show but take no input.
    const bool under = inputBlocked();
    blockInput(under || workers);
    sliderPage(*m, in);
    blockInput(under);
  }
  if (m->StagePanel[1].visible()) functionPage(*m, in);
  if (workers) workerPage(*m, in);
}

}  // namespace pfapp

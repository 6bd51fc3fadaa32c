/*
 * Two sets of helpers that the views share. The first set asks whether something lies over the
 * game: newsOnTop, messageOnTop and mainScreenCovered are nested, each repeating the narrower test
 * and adding its own panels. The second set paints at once into the current draw list, so the
 * order of calls is the order of layers. Helpers that lay out a page or card hand back the space
 * that is left, and the caller fills it.
 */
#include <cmath>

#include "events/message_log.h"
#include "events/push_sent.h"
#include "market/statistics_panel.h"
#include "player/player_stats.h"
#include "production/concept_game.h"
#include "production/mini_game.h"
#include "production/mini_indi.h"
#include "render/icons.h"
#include "ui/tutors.h"
#include "views/views.h"

namespace pfapp {

bool newsOnTop() {
  if (const auto* p = pf::PushSent::get(); p && p->Fons.visible()) return true;
  if (epilogueOnTop() || confirmOnTop()) return true;
  if (const auto* t = pf::Tutors::get())
    for (const auto& root : t->TutorArray)
      if (root.visible()) return true;
  return false;
}

bool messageOnTop() { return newsOnTop() || cardViewOnTop() || reviewOnTop(); }

// A panel whose object does not exist yet counts as closed, so each pointer is tested before its
// visible(). A new full-screen panel needs its own line here to count as covering.
bool mainScreenCovered() {
  if (messageOnTop()) return true;
  if (const auto* s = pf::PlayerStats::get(); s && s->changeAvatarPanel.visible()) return true;
  if (const auto* m = pf::StatisticsPanel::get(); m && m->StatsPanel.visible()) return true;
  if (const auto* l = pf::MessageLog::get(); l && l->LogPanel.visible()) return true;
  if (const auto* c = pf::ConceptGame::get(); c && c->ConceptGamePanel.visible()) return true;
  if (const auto* i = pf::MiniIndi::get(); i && i->StageParent.visible()) return true;
  if (const auto* g = pf::MiniGame::get(); g && g->MiniGamePanel.visible()) return true;
  return false;
}

// Draws the frame and returns the body below the head. The close button is cut from `head` before
// returning, so the caller gets only the title's share of that strip.
Rect fullPage(pf::ui::Button& close, Rect& head) {
  const Rect screen = screenRect();
  backdrop(screen, 0x1B1F38FF, palette::kNightDeep);
  Rect page = screen.inset(dp(12), dp(12));
  page = page.centered(std::min(page.w, dp(520)), page.h);
  head = page.cutTop(dp(48), dp(12));
  button(close, head.cutRight(dp(48), dp(8)),
         {.fill = 0x3A4380FF, .roundingDp = 24, .textDp = 20, .caption = "✕"});
  return page;
}

void backdrop(Rect r, std::uint32_t top, std::uint32_t bottom) {
  ImDrawList* dl = drawList();
  dl->AddRectFilledMultiColor(r.min(), r.max(), rgba(top), rgba(top), rgba(bottom), rgba(bottom));
  // Scattered "pixels": a fixed pattern, so the screen does not shimmer.
  const float cell = dp(18);
  // The seed must not be zero: the shifts and xors below would keep it at zero, and every cell
  // would then pass the `h % 9` test and get a dot.
  std::uint32_t h = 0x2545F491u;
  for (float y = r.y; y < r.bottom(); y += cell)
    for (float x = r.x; x < r.right(); x += cell) {
      // The step runs before the skip, so empty cells advance the sequence too.
      h ^= h << 13, h ^= h >> 17, h ^= h << 5;
      if (h % 9 != 0) continue;
      const float sz = dp(static_cast<float>(2 + h % 4));
      const std::uint32_t c = (h & 0x100) ? 0x7FA8FF18u : 0xFFFFFF12u;
      dl->AddRectFilled(ImVec2(x, y), ImVec2(x + sz, y + sz), rgba(c));
    }
}

void spinner(ImVec2 c, float radius, double time, std::uint32_t color) {
  ImDrawList* dl = drawList();
  const int n = 8;
  for (int i = 0; i < n; ++i) {
    // The cast comes before the division, which would otherwise be an integer one and give 0 for
    // each square.
    const float a = static_cast<float>(i) / n * 6.2831853f + static_cast<float>(time) * 5.0f;
    const float lit = static_cast<float>(i) / n;  // a tail that fades behind the head
    const ImVec2 p(c.x + std::cos(a) * radius, c.y + std::sin(a) * radius);
    dl->AddRectFilled(ImVec2(p.x - radius * 0.14f, p.y - radius * 0.14f),
                      ImVec2(p.x + radius * 0.14f, p.y + radius * 0.14f),
                      rgba(fade(color, 0.25f + 0.75f * lit)), radius * 0.04f);
  }
}

std::uint32_t inkOn(std::uint32_t fill) {
  const float r = static_cast<float>((fill >> 24) & 0xFF);
  const float g = static_cast<float>((fill >> 16) & 0xFF);
  const float b = static_cast<float>((fill >> 8) & 0xFF);
  return 0.299f * r + 0.587f * g + 0.114f * b > 160 ? palette::kInk : palette::kWhite;
}

Rect messageCard(Rect screen, float maxWidthDp, const char* picture, float pictureDp,
                 const pf::ui::Text& body, float buttonsDp) {
  const float w = std::min(screen.w - dp(44), dp(maxWidthDp));
  const TextOpts o{.sizeDp = 15, .color = palette::kInk, .align = 1};
  // Measured at the width the text gets below: the card less 18 dp of padding on both sides.
  const float th = textHeight(body.text, w - dp(36), o);
  const float pic = pictureDp + 4;
  Rect box = screen.centered(w, dp(18) + dp(pic) + dp(12) + th + dp(18) + dp(buttonsDp) + dp(18));
  card(box, palette::kPaper, 20);
  Rect in = box.inset(dp(18));
  glyph(picture, in.cutTop(dp(pic), dp(12)).centered(dp(pictureDp), dp(pictureDp)));
  text(body, in.cutTop(th, dp(18)), o);
  return in.cutTop(dp(buttonsDp));
}

float pill(float x, float y, float h, const char* emoji, std::string_view text, std::uint32_t fill,
           std::uint32_t ink, float textDp) {
  const TextOpts o{.sizeDp = textDp, .color = ink, .valign = 1, .bold = true, .wrap = false};
  const float tw = textWidth(text, o);
  // Without an emoji both its width and its gap are 0, so the text starts right after the padding.
  const float pad = h * 0.32f, g = emoji ? h * 0.7f : 0, gap = emoji ? h * 0.18f : 0;
  const float w = pad * 2 + g + gap + tw;
  drawList()->AddRectFilled(ImVec2(x, y), ImVec2(x + w, y + h), rgba(fill), h * 0.5f);
  if (emoji) glyph(emoji, Rect{x + pad, y + (h - g) * 0.5f, g, g});
  label(text, Rect{x + pad + g + gap, y, tw + dp(2), h}, o);
  return w;
}

}  // namespace pfapp

// The player's own panel over the screen: the avatar change. The settings are the statistics
// panel's third tab (view_stats.cpp); the zero-energy and bank panels are news cards
// (view_news.cpp); the rest button sits in the top bar, the bonus pop-up and the level-up in the
// SMS column.
#include <algorithm>

#include "player/player_stats.h"
#include "render/icons.h"
#include "state/lang_manager.h"
#include "views/view_shell.h"

namespace pfapp {

namespace {

using namespace palette;

const TextOpts kTitle{.sizeDp = 20, .color = kInk, .align = 1, .valign = 1, .bold = true};

// A card in the middle of the screen, with a round close control in its corner when given.
Rect panelCard(float wDp, float hDp, const pf::ui::Button* close) {
  const Rect s = screenRect();
  const Rect box = s.centered(std::min(s.w - dp(28), dp(wDp)), std::min(s.h - dp(120), dp(hDp)));
  card(box, kPaper);
  if (close) {
    const Rect x{box.right() - dp(44), box.y + dp(8), dp(36), dp(36)};
    button(*close, x, ButtonOpts{0xD6DAE3FF, kInk, 18, 18, nullptr, "✕"});
  }
  return box.inset(dp(18), dp(14));
}

void avatarChange(pf::PlayerStats& ps) {
  if (!ps.changeAvatarPanel.visible()) return;
  dim();
  Rect in = panelCard(400, 430, &ps.changeAvatarClose);
  Rect head = in.cutTop(dp(36), dp(12));
  glyph("👤", head.cutLeft(dp(30), dp(8)).centered(dp(28), dp(28)));
  label(pf::L().Select, head.inset(dp(30), 0), kTitle);
  Rect confirm = in.cutBottom(dp(52), dp(12));
  // Six faces in two rows; the ring takes the highlight colour the model gives each.
  const int cols = 3, rows = 2;
  const float gap = dp(12);
  const float cell = std::min((in.w - gap * (cols - 1)) / cols, (in.h - gap * (rows - 1)) / rows);
  const Rect grid = in.centered(cell * cols + gap * (cols - 1), cell * rows + gap * (rows - 1));
  ImDrawList* dl = drawList();
  for (int i = 0; i < pf::PlayerStats::kAvatarCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Rect row = grid.offset(0, static_cast<float>(i / cols) * (cell + gap));
    row.h = cell;
    const Rect c = row.column(i % cols, cols, gap);
    const bool chosen = ps.avatarHighlights[k].color == ps.highlightColor[1];
    // The chosen face stands out (a full green plate and a check), never paler than the others.
    button(ps.avatarChoices[k], c,
           ButtonOpts{chosen ? 0x9FDDB4FFu : 0xE9EBF2FFu, kInk, 16, 12, nullptr, " "});
    if (ps.avatarHighlights[k].visible())
      dl->AddRect(c.min(), c.max(), rgba(chosen ? ps.avatarHighlights[k].color : 0xC5CAD6FFu),
                  dp(16), 0, dp(chosen ? 4 : 2));
    if (const Icon* icon = iconFor("avatar", i))
      Icons::instance().drawIcon(dl, *icon, c.inset(cell * 0.16f).min(),
                                 c.inset(cell * 0.16f).max());
    if (chosen)
      glyph("✅", Rect{c.right() - cell * 0.3f, c.y + cell * 0.04f, cell * 0.26f, cell * 0.26f});
  }
  // The change is paid by a video: the button stays dim while none is ready.
  button(ps.confirmAvatar, confirm, ButtonOpts{kAccent, kWhite, 12, 17, "🎬", pf::L().Select});
}

}  // namespace

void drawPlayerPanels() {
  pf::PlayerStats* ps = pf::PlayerStats::get();
  if (!ps) return;
  avatarChange(*ps);
}

}  // namespace pfapp

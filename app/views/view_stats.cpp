// The statistics panel over the whole screen: the player's header, the four tab headers and the
// tab shown; the totals and settings tabs are here, the histories and the chart in
// view_stats_tabs.cpp.
#include <algorithm>

#include "events/push_sent.h"
#include "market/statistics_panel.h"
#include "player/player_stats.h"
#include "state/lang_manager.h"
#include "ui/menu_manager.h"
#include "ui/tutors.h"
#include "views/view_market_parts.h"
#include "views/view_stats_tabs.h"
#include "views/views.h"

namespace pfapp {

namespace {

using namespace palette;

constexpr const char* kTabGlyph[4] = {"📊", "🏆", "⚙️", "📈"};

// News and tutorials are drawn over this panel: while one is up, it takes the presses.
bool cardAbove() {
  if (messageOnTop()) return true;
  auto* s = pf::PlayerStats::get();
  return s && s->changeAvatarPanel.visible();
}

// A total: its caption and big number as the model writes them, on a tile with a picture.
void total(const pf::ui::Text& t, const char* emoji, Rect r, bool inline_) {
  if (!t.visible()) return;
  card(r, 0x2A3158FF, 14, false);
  Rect in = r.inset(dp(12), dp(8));
  const float g = inline_ ? dp(26) : dp(30);
  glyph(emoji, in.cutLeft(g, dp(10)).centered(g, g));
  const TextOpts o{.sizeDp = 14, .color = 0xC9D0EEFF, .valign = 1, .bold = true};
  drawList()->PushClipRect(in.min(), in.max(), true);
  label(shownAmount(t.text), in, o);  // amounts grouped as the top bar groups them
  drawList()->PopClipRect();
}

void totalsTab(pf::PlayerStats& s, Rect r) {
  const float h = std::clamp((r.h - dp(10) * 5) / 5.5f, dp(64), dp(84));
  Rect row = r.cutTop(h, dp(10));
  total(s.gameCount, "🎮", row.column(0, 2, dp(10)), false);
  total(s.AvageRate, "⭐", row.column(1, 2, dp(10)), false);
  row = r.cutTop(h, dp(10));
  total(s.AvageMoney, "💰", row.column(0, 2, dp(10)), false);
  total(s.MaxMoneyGame, "🏅", row.column(1, 2, dp(10)), false);
  total(s.maxDownloadsText, "⬇️", r.cutTop(h, dp(10)), false);
  total(s.AllMoney, "💵", r.cutTop(h * 0.75f, dp(10)), true);
  total(s.AllMoneyFrill, "💼", r.cutTop(h * 0.75f, dp(10)), true);
}

// A row of the player's settings: the caption with its value, a step down, the slider (when
// there is one), a step up.
void settingRow(Rect row, const char* emoji, const pf::ui::Text& caption,
                const pf::ui::Slider* slider, const pf::ui::Button& down,
                const pf::ui::Button& up) {
  card(row, 0x2A3158FF, 14, false);
  Rect in = row.inset(dp(12), dp(8));
  glyph(emoji, in.cutLeft(dp(32), dp(10)).centered(dp(30), dp(30)));
  const std::uint32_t stepFill = 0x3A4380FF;
  const float b = dp(48);
  Rect capLine = in.cutTop(dp(22), dp(6));
  text(caption, capLine,
       {.sizeDp = 15, .color = kWhite, .valign = 1, .bold = true, .wrap = false, .ellipsis = true});
  Rect line = in;
  button(down, line.cutLeft(b, dp(10)), {stepFill, kWhite, 10, 20, nullptr, "−"});
  button(up, line.cutRight(b, dp(10)), {stepFill, kWhite, 10, 20, nullptr, "+"});
  if (slider) pfapp::slider(*slider, line.inset(0, dp(2)));
}

void settingsTab(pf::PlayerStats& s, pf::MenuManager& m, Rect r) {
  pf::SettingsPanel& st = s.settings;
  label(pf::L().Settings, r.cutTop(dp(28), dp(8)),
        {.sizeDp = 18, .color = 0xC9D0EEFF, .valign = 1, .bold = true, .wrap = false});
  const float rowH = dp(64), gap = dp(12);
  const TextOpts keysOpts{.sizeDp = 13, .color = 0xC9D0EEFF};
  const float keysH = textHeight(st.keysText.text, r.w - dp(24), keysOpts) + dp(16);
  const float settingH = dp(80);  // a caption over its control
  const int rows = 2 + (st.servicesPanel.visible() ? 1 : 0) + (st.musicSetPanel.visible() ? 1 : 0);
  const float contentH = (rowH + gap) * static_cast<float>(rows) + (settingH + gap) * 3 + keysH;
  // A short window scrolls the tab rather than squeezing its rows.
  ClipScroll scroll;
  const float top = scroll.begin("settingsTab", r, contentH);
  r = Rect{r.x, top, r.w - (scroll.scrolls() ? dp(6) : 0), contentH};

  // The radio: its picture says on or off, the switch beside it.
  Rect row = r.cutTop(rowH, gap);
  card(row, 0x2A3158FF, 14, false);
  Rect in = row.inset(dp(12), dp(8));
  image(st.radioStatus, in.cutLeft(dp(44), dp(12)).centered(dp(40), dp(40)));
  button(m.radioButton, in.rightPart(dp(120)),
         {.fill = st.radioStatus.sprite == 0 ? kAccent : kGrey,
          .textDp = 16,
          .glyph = st.radioStatus.sprite == 0 ? "🔊" : "🔇",
          .caption = ""});

  // The game services: connected or not, and the sign-in while not.
  if (st.servicesPanel.visible()) {
    row = r.cutTop(rowH, gap);
    card(row, 0x2A3158FF, 14, false);
    in = row.inset(dp(12), dp(8));
    glyph("🌐", in.cutLeft(dp(40), dp(12)).centered(dp(36), dp(36)));
    const pf::ui::Button& signIn = st.signInButtons[0];
    if (signIn.visible() && signIn.interactable)
      button(signIn, in.cutRight(dp(64), dp(10)),
             {.fill = kAccentBlue, .glyph = "🔄", .caption = ""});
    text(st.servicesStatus, in,
         {.sizeDp = 16, .color = kWhite, .valign = 1, .bold = true, .wrap = false});
  }

  // The second music set, once it is unlocked: one button per set, the chosen one marked.
  if (st.musicSetPanel.visible()) {
    row = r.cutTop(rowH, gap);
    card(row, 0x2A3158FF, 14, false);
    in = row.inset(dp(12), dp(8));
    glyph("🎵", in.cutLeft(dp(40), dp(12)).centered(dp(36), dp(36)));
    static constexpr const char* kSet[2] = {"1", "2"};
    for (int i = 0; i < 2; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const bool chosen = st.musicSetPictures[k].sprite == 1;
      button(
          st.musicSetButtons[k], in.column(i, 2, dp(10)),
          {.fill = chosen ? kAccent : 0x3A4380FFu, .textDp = 18, .glyph = "🎶", .caption = kSet[i]});
    }
  }

  // The player's own settings: volumes, the interface scale, the language.
  settingRow(r.cutTop(settingH, gap), "🎧", st.musicText, &st.musicVolume, st.musicSteps[0],
             st.musicSteps[1]);
  settingRow(r.cutTop(settingH, gap), "🔔", st.soundText, &st.soundVolume, st.soundSteps[0],
             st.soundSteps[1]);
  settingRow(r.cutTop(settingH, gap), "🔍", st.scaleText, nullptr, st.scaleSteps[0],
             st.scaleSteps[1]);
  row = r.cutTop(rowH, gap);
  card(row, 0x2A3158FF, 14, false);
  in = row.inset(dp(12), dp(8));
  glyph("🌍", in.cutLeft(dp(32), dp(10)).centered(dp(30), dp(30)));
  button(st.languageButton, in.cutRight(dp(64), dp(10)),
         {.fill = kAccentBlue, .glyph = "🔄", .caption = ""});
  text(st.languageText, in,
       {.sizeDp = 15, .color = kWhite, .valign = 1, .bold = true, .wrap = false, .ellipsis = true});
  text(st.keysText, r.cutTop(keysH).inset(dp(12), dp(8)), keysOpts);
  scroll.end();
}

}  // namespace

void drawStatsPanel() {
  auto* menu = pf::MenuManager::get();
  auto* m = pf::StatisticsPanel::get();
  auto* s = pf::PlayerStats::get();
  if (!menu || !m || !s || !m->StatsPanel.visible()) return;
  const bool wasBlocked = inputBlocked();
  blockInput(wasBlocked || cardAbove());
  // The player, and the way back.
  Rect head;
  Rect page = fullPage(m->statsCloseButton, head);
  Rect face = head.cutLeft(dp(48), dp(10));
  drawList()->AddCircleFilled(face.center(), face.w * 0.5f, rgba(0x454E8AFF), 32);
  image(s->avatarPictures[1], face.inset(dp(5)));
  text(s->nameText, head,
       {.sizeDp = 20, .color = kWhite, .valign = 1, .bold = true, .wrap = false});

  // The four tab headers; the selected one wears the model's "selected" sprite.
  Rect tabs = page.cutTop(dp(48), dp(12));
  for (int k = 0; k < 4; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const bool selected = m->StatsShapki[i].sprite == m->SpriteStats[1];
    button(m->statsTabButtons[i], tabs.column(k, 4, dp(8)),
           {.fill = selected ? kAccentBlue : 0x2A3158FFu,
            .roundingDp = 12,
            .glyph = kTabGlyph[k],
            .caption = ""});
    if (selected) {
      Rect t = tabs.column(k, 4, dp(8));
      drawList()->AddRectFilled(ImVec2(t.x + dp(14), t.bottom() + dp(3)),
                                ImVec2(t.right() - dp(14), t.bottom() + dp(6)), rgba(kWhite),
                                dp(2));
    }
  }

  if (m->statsPages[0].visible()) totalsTab(*s, page);
  if (m->statsPages[1].visible()) drawHistoryTab(*s, page);
  if (m->statsPages[2].visible()) settingsTab(*s, *menu, page);
  if (m->statsPages[3].visible()) drawCareerChartTab(*s, page);
  blockInput(wasBlocked);
}

}  // namespace pfapp

// The start menu: a phone browser page with the game's start, its settings and notices.
#include <algorithm>

#include "engine/engine.h"
#include "services/start_menu.h"
#include "state/lang_manager.h"
#include "views/views.h"

namespace pfapp {

namespace {

using namespace palette;

// The address bar across the top, as in a small phone browser.
void addressBar(const pf::StartMenu& m, Rect r) {
  ImDrawList* dl = drawList();
  dl->AddRectFilled(r.min(), r.max(), rgba(0x1B1F38FF));
  // Each cut takes its piece off the row, and the white address field fills what is left: 10 dp of
  // inset, three dots at 18 dp each and 4 dp more put its left edge 68 dp from the side.
  Rect row = r.inset(dp(10), dp(8));
  for (std::uint32_t c : {0xFF5F57FFu, 0xFEBC2EFFu, 0x28C840FFu}) {
    Rect dot = row.cutLeft(dp(12), dp(6));
    dl->AddCircleFilled(dot.center(), dp(5), rgba(c), 16);
  }
  row.cutLeft(dp(4));
  dl->AddRectFilled(row.min(), row.max(), rgba(0xECEFF5FF), row.h * 0.5f);
  Rect inner = row.inset(dp(10), 0);
  glyph("🔒", inner.cutLeft(row.h * 0.55f, dp(6)).centered(row.h * 0.55f, row.h * 0.55f));
  text(m.addressText, inner, {.sizeDp = 13, .color = kInkSoft, .valign = 1, .wrap = false});
}

// The picture takes half the height but at most 84 dp: 60 dp in a logo 120 dp tall, 84 dp in one
// of 190. The disc's radius is 0.62 of it, so the disc reaches a little past the picture's square.
void logo(Rect r) {
  ImDrawList* dl = drawList();
  const float icon = std::min(r.h * 0.5f, dp(84));
  Rect area = r;
  Rect pic = area.cutTop(icon).centered(icon, icon);
  dl->AddCircleFilled(pic.center(), icon * 0.62f, rgba(0x3A4380FF), 40);
  glyph("🎮", pic.inset(icon * 0.1f));
  label("PIXELFORGE", area.cutTop(dp(40)),
        {.sizeDp = 30,
         .color = kWhite,
         .align = 1,
         .valign = 1,
         .bold = true,
         .shadow = true,
         .wrap = false});
}

// Avatar, name and studio of the career, as the summary panels show them.
void summary(const pf::StartMenu& m, int i, Rect r, bool dark) {
  // The index i picks one avatar, name and studio: 0 is the start panel's set, 1 the local save's
  // in the settings. The flag only switches the colours.
  drawList()->AddRectFilled(r.min(), r.max(), rgba(dark ? 0x2E3560FFu : 0xECEEF4FFu), dp(16));
  Rect in = r.inset(dp(12));
  Rect pic = in.cutLeft(in.h, dp(12));
  drawList()->AddCircleFilled(pic.center(), pic.h * 0.5f, rgba(dark ? 0x454E8AFFu : 0xE3E7F1FFu),
                              32);
  image(m.avatar[i], pic.inset(pic.h * 0.1f));
  const std::uint32_t ink = dark ? kWhite : kInk;
  Rect nameRow = in.top(in.h * 0.55f);
  text(m.playerName[i], nameRow,
       {.sizeDp = 19, .color = ink, .valign = 2, .bold = true, .wrap = false});
  Rect studioRow{in.x, in.y + in.h * 0.58f, in.w, in.h * 0.42f};
  Rect g = studioRow.cutLeft(dp(18), dp(6));
  glyph("🏢", g.top(dp(18)));
  text(m.studioName[i], studioRow,
       {.sizeDp = 14, .color = dark ? 0xC8CEE8FFu : kInkSoft, .wrap = false});
}

// Must add up to what startPanel cuts from its column, since drawStartMenu places the whole group
// by it: 190 dp for a new player, and 94 more, 284 in all, with a career to continue.
float startHeight(const pf::StartMenu& m) {
  return (m.continueButton.visible() ? dp(76 + 18) : 0) + dp(64 + 16 + 52 + 14 + 44);
}

// The same sums for settingsPanel: 64 dp for the head, 188 for a saved career, 112 for an empty
// slot, then the cloud side. The list of backups starts right below this height, so a row added to
// the panel must be added here too.
float settingsHeight(const pf::StartMenu& m) {
  return dp(48 + 16) + (m.localSaveCareer.visible() ? dp(172 + 16) : 0) +
         (m.localSaveNone.visible() ? dp(96 + 16) : 0) + cloudSideHeight(m);
}

void startPanel(pf::StartMenu& m, Rect col) {
  const bool career = m.continueButton.visible();
  if (career) summary(m, 0, col.cutTop(dp(76), dp(18)), true);
  // The big button: new game or continue, captioned with the status text.
  Rect play = col.cutTop(dp(64), dp(16));
  // A hidden or empty status leaves just the arrow as the caption.
  const std::string caption =
      "▶  " +
      (m.statusText.visible() && !m.statusText.text.empty() ? m.statusText.text : std::string());
  // Both buttons get the same rectangle and caption; which of them shows depends on the model's
  // visibility flags.
  for (const pf::ui::Button* b : {&m.newGameButton, &m.continueButton})
    button(*b, play, {.fill = kAccent, .roundingDp = 18, .textDp = 22, .caption = caption});

  Rect row = col.cutTop(dp(52), dp(14));
  const pf::stringHelpTexts& help = pf::L().HelpTexts;
  button(m.settingsButton, row.cutLeft(dp(52), dp(12)),
         {.fill = 0x3A4380FF, .glyph = "⚙️", .tip = help.SettingsButton});
  button(m.langButton, row,
         {.fill = 0x3A4380FF, .textDp = 16, .glyph = "🌐", .tip = help.LanguageButton});

  Rect links = col.cutTop(dp(44));
  // Two buttons of 44 dp with 16 between them make 104 dp, which centres the pair in the column.
  links = links.centered(dp(44) * 2 + dp(16), dp(44));
  button(m.vkButton, links.cutLeft(dp(44), dp(16)),
         {.fill = 0x2F7FC1FF, .roundingDp = 22, .glyph = "💬", .tip = help.Community});
  button(m.storeButton, links,
         {.fill = 0xD9822BFF, .roundingDp = 22, .glyph = "⭐", .tip = help.StoreLink});
}

void settingsPanel(pf::StartMenu& m, Rect col) {
  Rect head = col.cutTop(dp(48), dp(16));
  button(m.backButton, head.cutLeft(dp(48), dp(12)),
         {.fill = 0x3A4380FF, .textDp = 22, .caption = "←"});
  glyph("⚙️", head.cutLeft(dp(30), dp(8)).centered(dp(30), dp(30)));

  // The local save: the career with its remove button, or an empty slot. Each side is named.
  const pf::stringHelpTexts& help = pf::L().HelpTexts;
  const TextOpts sideO{
      .sizeDp = 14, .color = kInkSoft, .valign = 1, .bold = true, .wrap = false, .ellipsis = true};
  if (m.localSaveCareer.visible()) {
    // Inside the 12 dp inset 148 dp remain; the heading takes 32 and the summary 80, which leaves
    // 36 dp for the remove button.
    Rect box = col.cutTop(dp(172), dp(16));
    card(box, kPaper);
    Rect in = box.inset(dp(12));
    Rect head = in.cutTop(dp(26), dp(6));
    glyph("💾", head.cutLeft(dp(26), dp(8)));
    label(help.LocalSide, head, sideO);
    summary(m, 1, in.cutTop(dp(70), dp(10)), false);
    button(m.removeButton, in.rightPart(dp(120)),
           {.fill = kDanger, .textDp = 15, .glyph = "🗑️"});
  }
  if (m.localSaveNone.visible()) {
    Rect box = col.cutTop(dp(96), dp(16));
    card(box, kPaper);
    Rect in = box.inset(dp(12));
    glyph("💾", in.cutLeft(dp(56), dp(12)).centered(dp(48), dp(48)));
    label(help.LocalSide, in.top(dp(22)), sideO);
    label("—", in, {.sizeDp = 28, .color = kGrey, .valign = 1, .wrap = false});
  }
  // The cloud slot (view_cloud.cpp).
  if (m.cloudPanel.visible()) drawCloudSide(m, col.cutTop(cloudSideHeight(m), dp(16)));
}

void confirmRemove(pf::StartMenu& m, Rect s, bool blocked) {
  dim();
  // drawStartMenu has blocked input for the page below; this opens it again for the dialog's own
  // buttons, unless a problem card or the wait overlay lies on top.
  blockInput(blocked);
  const float w = std::min(s.w - dp(48), dp(340));
  const TextOpts q{.sizeDp = 16, .color = kInk, .align = 1, .bold = true};
  // The question is measured at the width it is drawn in, the box less 18 dp on each side. Another
  // inset would change the line breaks, and the text would no longer match the height reserved for
  // it.
  const float qh = textHeight(m.confirmQuestion.text, w - dp(36), q);
  Rect box = s.centered(w, dp(18) + dp(70) + dp(12) + qh + dp(14) + dp(52) + dp(18));
  card(box, kPaper, 20);
  Rect in = box.inset(dp(18));
  Rect pic = in.cutTop(dp(70), dp(12));
  glyph("🗑️", pic.centered(dp(64), dp(64)));
  text(m.confirmQuestion, in.cutTop(qh, dp(14)), q);
  Rect row = in.cutTop(dp(52));
  button(m.confirmYes, row.column(0, 2, dp(14)),
         {.fill = kDanger, .textDp = 20, .glyph = "✔️"});
  button(m.confirmNo, row.column(1, 2, dp(14)), {.fill = kGrey, .textDp = 20, .glyph = "✖️"});
}

void problem(pf::StartMenu& m, Rect s, bool blocked) {
  dim();
  // Opens input for the OK button; it stays blocked only while the wait overlay covers the card.
  blockInput(blocked);
  const Rect buttons = messageCard(s, 360, "⚠️", 52, m.problemText, 48);
  button(m.problemClose, buttons.centered(dp(140), dp(48)), {.fill = kAccentBlue, .caption = "OK"});
}

// The wait overlay: a spinner while "Load" plays; "LoadGame" also fills a bar until the game
// screen replaces the menu.
void waitOverlay(const pf::StartMenu& m, Rect s) {
  static int seenTriggers = -1;
  static double since = 0;
  const double now = engine().loop.now();
  // The clock restarts when the trigger count changes, not the trigger's name, so playing the same
  // clip twice in a row starts from zero again.
  if (m.waitAnim.triggers != seenTriggers) seenTriggers = m.waitAnim.triggers, since = now;
  const bool loadGame = m.waitAnim.lastTrigger == "LoadGame";
  // The lower bound keeps the division below valid for a clip of zero length.
  const float length = std::max(0.05f, engine().clips.length(m.waitAnim.lastTrigger));
  const float t = static_cast<float>(std::clamp((now - since) / length, 0.0, 1.0));
  // "Load" is a quick veil that fades out; "LoadGame" covers the screen.
  const float veil = loadGame ? std::min(1.0f, t * 4) : 1.0f - t * t;
  // For "LoadGame" the strength rises from 0.75 to 1 in the first quarter of the clip and stays
  // there. For "Load" it falls from 0.75 to 0.2: halfway, t = 0.5 gives a veil of 0.75 and a
  // strength of about 0.61.
  dim(fade(0x111428FFu, loadGame ? 0.75f + 0.25f * veil : 0.55f * veil + 0.2f));
  blockInput(false);
  const ImVec2 c = s.center();
  spinner(c, dp(26), now, kWhite);
  if (loadGame) {
    Rect bar = Rect{c.x - dp(110), c.y + dp(56), dp(220), dp(10)};
    drawList()->AddRectFilled(bar.min(), bar.max(), rgba(0xFFFFFF30), bar.h * 0.5f);
    drawList()->AddRectFilled(bar.min(), ImVec2(bar.x + bar.w * t, bar.bottom()), rgba(kAccent),
                              bar.h * 0.5f);
    glyph("🎮", Rect{c.x - dp(24), c.y - dp(110), dp(48), dp(48)});
  }
}

}  // namespace

// Draws from the bottom up: the page, the confirmations, the problem card, the wait overlay. Input
// is blocked before the page if anything will cover it, and later layers open it for themselves,
// so a new overlay must join both the block and the drawing order.
void drawStartMenu(pf::StartMenu& m) {
  const Rect s = screenRect();
  backdrop(s, kNight, kNightDeep);

  const bool waiting = m.waitOverlay.visible();
  const bool problemShown = m.problemNotice.visible();
  const bool confirming = m.confirmPanel.visible() || m.restorePanel.visible();
  blockInput(waiting || problemShown || confirming);

  Rect page = s;
  addressBar(m, page.cutTop(dp(48)));
  // The version at the very bottom.
  Rect foot = page.cutBottom(dp(34));
  text(m.versionText, foot,
       {.sizeDp = 12, .color = 0x9AA3C8FF, .align = 1, .valign = 1, .wrap = false});

  const float colW = std::min(page.w - dp(48), dp(360));
  // The logo and the open panel form one group, a little above the middle of the page.
  const float need = m.settingsPanel.visible() ? settingsHeight(m) : startHeight(m);
  // The settings make room for the list of backups under them: no logo there.
  const float logoH =
      m.settingsPanel.visible() ? 0.0f : std::clamp(page.h * 0.26f, dp(120), dp(190));
  const float group = logoH + dp(28) + need;
  // The start panel gets 42% of the spare height above it. With a page area of 700 dp and no
  // career, the logo is 182 dp and the group 182 + 28 + 190 = 400, so the gap is 126 dp. When the
  // group does not fit, the gap stays at 16 dp.
  const float topGap =
      m.settingsPanel.visible() ? dp(16) : std::max(dp(16), (page.h - group) * 0.42f);
  Rect col{page.x + (page.w - colW) * 0.5f, page.y + topGap, colW, page.h - topGap};
  Rect top = col.cutTop(logoH, logoH > 0 ? dp(28) : 0.0f);
  if (logoH > 0) logo(top);
  if (m.updateNotice.visible()) {
    // A new version is out: a badge by the logo.
    pill(top.right() - dp(64), top.y + dp(4), dp(30), "🆕", "↑", kWarn, kWhite, 15);
  }
  if (m.startPanel.visible()) startPanel(m, col.top(need));
  if (m.settingsPanel.visible()) {
    settingsPanel(m, col.top(need));
    // Taking the top part for the panel leaves col whole, so the panel's height is cut from a copy
    // to find the room for the backups.
    Rect rest = col;
    rest.cutTop(need);
    drawBackups(m, rest.inset(0, dp(4)));
  }

  if (m.confirmPanel.visible()) confirmRemove(m, s, waiting || problemShown);
  if (m.restorePanel.visible()) drawRestoreConfirm(m, s);
  if (problemShown) problem(m, s, waiting);
  if (waiting) waitOverlay(m, s);
  // Leaves input open for whatever is drawn after the menu, whichever overlays were up.
  blockInput(false);
}

}  // namespace pfapp

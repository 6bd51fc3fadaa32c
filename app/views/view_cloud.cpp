// The start menu's cloud side: the slot's state (a cloud career with its summary and the upload
// and load controls, an empty slot, or no slot at all), the slot's folder and the services server.
#include "render/icons.h"
#include "state/lang_manager.h"
#ifdef __EMSCRIPTEN__
#include "web/web_page.h"
#endif
#include "services/start_menu.h"
#include "views/view_shell.h"

namespace pfapp {

namespace {
using namespace palette;
}

float cloudSideHeight(const pf::StartMenu& m) {
  const float link = m.linkButton.visible() ? 6 + 44 + 6 + 40 + 44 : 0;
  return m.cloudPanel.visible() ? dp(36 + 140 + 10 + 24 + 44 + 6 + 44 + 10 + 44 + 24 + link) : 0;
}

void drawCloudSide(pf::StartMenu& m, Rect box) {
  if (!m.cloudPanel.visible()) return;
  card(box, 0xE9ECF4FF);
  Rect in = box.inset(dp(12));
  Rect head = in.cutTop(dp(36), 0);
  glyph("☁️", head.cutLeft(dp(36), dp(8)).centered(dp(32), dp(32)), 0x5B6B9AFF);
  text(m.cloudTitle, head, {.sizeDp = 17, .color = kInk, .valign = 1, .bold = true});

  Rect state = in.cutTop(dp(140), dp(10));
  if (m.PanelsCloudSave[0].visible()) {
    Rect who = state.cutTop(dp(76), dp(10));
    const Rect face = who.cutLeft(dp(72), dp(12));
    card(face, 0xFFFFFFFF, 14, false);
    if (const Icon* icon = iconFor("avatar", m.AvatarCloudSave.sprite))
      Icons::instance().drawIcon(drawList(), *icon, face.inset(dp(6)).min(),
                                 face.inset(dp(6)).max());
    text(m.NamePlayerCloudSave, who.cutTop(dp(34)),
         {.sizeDp = 20, .color = kInk, .valign = 1, .bold = true, .wrap = false});
    Rect studio = who;
    glyph("🏢", studio.cutLeft(dp(20), dp(6)).top(dp(20)));
    text(m.StudioNameCloudSave, studio, {.sizeDp = 14, .color = kInkSoft, .wrap = false});
    Rect row = state.cutTop(dp(48));
    const bool both = m.RewriteCloudSave.visible();
    if (both)
      button(m.RewriteCloudSave, row.column(0, 2, dp(10)),
             {.fill = kAccentBlue, .textDp = 14, .glyph = "⬆️"});
    button(m.SelectSaveButton, both ? row.column(1, 2, dp(10)) : row,
           {.fill = kAccent, .textDp = 14, .glyph = "⬇️"});
  }
  if (m.PanelsCloudSave[1].visible()) {
    text(m.PanelCloudSaveTrue, state.cutTop(dp(90), dp(10)),
         {.sizeDp = 16, .color = kInk, .align = 1, .valign = 1});
    button(m.PanelCloudSaveTrueBttn, state.cutTop(dp(48)),
           {.fill = kAccentBlue, .textDp = 15, .glyph = "⬆️"});
  }
  if (m.PanelsCloudSave[2].visible()) {
    text(m.cloudErrorText, state.cutTop(dp(90), dp(10)),
         {.sizeDp = 15, .color = kInkSoft, .align = 1, .valign = 1});
    button(m.cloudSignIn, state.cutTop(dp(48)), {.fill = kAccent, .textDp = 15, .glyph = "🎮"});
  }
  if (!m.PanelsCloudSave[0].visible() && !m.PanelsCloudSave[1].visible() &&
      !m.PanelsCloudSave[2].visible())
    spinner(state.center(), dp(16), uiTime(), kGrey);

  // The folder the slot lives in: point it at a synced folder to carry the career along. In a
  // browser there is no folder to choose: where the copy is kept is said instead.
  if (m.cloudFolderField.visible()) {
    text(m.cloudFolderText, in.cutTop(dp(24), 0), {.sizeDp = 12, .color = kGrey, .wrap = false});
    inputField(m.cloudFolderField, in.cutTop(dp(44)),
               {.textDp = 14, .hint = pf::L().ServicesTexts.CloudFolderHint});
  } else {
    text(m.cloudFolderText, in.cutTop(dp(68)), {.sizeDp = 12, .color = kInkSoft});
  }
  // ...or at a services server, which then keeps the slot, the boards and the achievements.
  inputField(m.servicesServerField, in.cutTop(dp(44), dp(6)),
             {.textDp = 14, .hint = pf::L().OnlineTexts.ServerHint});
  // Another device of the player's: a code to give it, or its code to take.
  if (m.linkButton.visible()) {
    in.cutTop(dp(6), 0);
    button(m.linkButton, in.cutTop(dp(44), dp(6)),
           {.fill = kAccentBlue, .textDp = 14, .glyph = "📱"});
    text(m.linkText, in.cutTop(dp(40), 0),
         {.sizeDp = 12, .color = kInkSoft, .align = 1, .valign = 1});
    inputField(m.linkField, in.cutTop(dp(44)),
               {.textDp = 14, .hint = pf::L().OnlineTexts.LinkHint});
  }
  // The career to or from a file.
  in.cutTop(dp(10), 0);
  Rect files = in.cutTop(dp(44));
  const bool pressed = button(m.exportButton, files.column(0, 2, dp(10)),
                              {.fill = kAccentBlue, .textDp = 14, .glyph = "💾"});
  const bool picked = button(m.importButton, files.column(1, 2, dp(10)),
                             {.fill = kAccent, .textDp = 14, .glyph = "📂"});
#ifdef __EMSCRIPTEN__
  if (pressed && !m.exportedText.empty()) pfweb::download(m.exportedName, m.exportedText);
  if (picked) pfweb::pickFile();
#else
  (void)pressed, (void)picked;
#endif
}

}  // namespace pfapp

// The rewarded video: a sponsor card over everything, with its countdown bar and the skip control
// once it may be skipped. AdManager fills the texts and decides when it ends.
#include <cmath>

#include "services/ad_manager.h"
#include "views/view_shell.h"

namespace pfapp {

namespace {
using namespace palette;
// Each invented sponsor has its own colours and picture.
struct Look {
  std::uint32_t top, bottom;
  const char* emoji;
};
constexpr Look kLooks[] = {{0x19A7CEFF, 0x0B4F8AFF, "🥤"},
                           {0xD9822BFF, 0x7A3B12FF, "🪑"},
                           {0x4E9F5BFF, 0x1C4E2BFF, "🍵"}};
}  // namespace

void drawSponsorCard() {
  auto* ad = pf::AdManager::get();
  if (!ad || !ad->SponsorCard.visible()) return;
  dim(0x000000E0);
  const Rect s = screenRect();
  const Look& look = kLooks[static_cast<std::size_t>(std::abs(ad->sponsor)) % 3];
  Rect box = s.inset(dp(18), dp(70));
  backdrop(box, look.top, look.bottom);
  Rect in = box.inset(dp(18), dp(16));
  Rect head = in.cutTop(dp(30), dp(12));
  text(ad->adLabel, head, {.sizeDp = 13, .color = 0xFFFFFFB0, .valign = 1, .wrap = false});
  // The product bobs gently while the countdown runs.
  const float bob = std::sin(static_cast<float>(uiTime()) * 2.5f) * dp(6);
  Rect pic = in.cutTop(in.h * 0.45f, dp(12)).offset(0, bob);
  glyph(look.emoji, pic.centered(std::min(pic.w, pic.h) * 0.8f, std::min(pic.w, pic.h) * 0.8f));
  text(ad->sponsorName, in.cutTop(dp(44), dp(8)),
       {.sizeDp = 26, .color = kWhite, .align = 1, .valign = 1, .bold = true});
  text(ad->sponsorSlogan, in.cutTop(dp(56), dp(12)),
       {.sizeDp = 17, .color = 0xFFFFFFD8, .align = 1});
  Rect foot = in.cutBottom(dp(48));
  Rect bar = in.cutBottom(dp(8), dp(10));
  ImDrawList* dl = drawList();
  dl->AddRectFilled(bar.min(), bar.max(), rgba(0xFFFFFF40), dp(4));
  dl->AddRectFilled(bar.min(), ImVec2(bar.x + bar.w * ad->progress.fill, bar.bottom()),
                    rgba(kWhite), dp(4));
  text(ad->countdown, foot, {.sizeDp = 15, .color = kWhite, .valign = 1, .wrap = false});
  if (ad->skipButton.visible())
    button(ad->skipButton, foot.rightPart(dp(150)),
           ButtonOpts{.fill = 0x00000060, .textDp = 16, .glyph = "⏭️"});
}

}  // namespace pfapp

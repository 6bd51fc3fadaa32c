// A worker's card: a plate in the class colour with a double frame and corner marks, the class
// badge, the face in a medallion, the full name, the story line, and the three skills.
#include <algorithm>
#include <string>

#include "shop/shop_script.h"
#include "state/lang_manager.h"
#include "views/view_cards_parts.h"

namespace pfapp::cards {

namespace {

using namespace palette;

// A small diamond, for the frame's corners and the class badge's stars.
void diamond(ImDrawList* dl, ImVec2 c, float r, std::uint32_t col) {
  dl->AddQuadFilled(ImVec2(c.x, c.y - r), ImVec2(c.x + r, c.y), ImVec2(c.x, c.y + r),
                    ImVec2(c.x - r, c.y), rgba(col));
}

void plate(ImDrawList* dl, Rect r, std::uint32_t col, float sc) {
  const float round = dp(16) * sc;
  dl->AddRectFilled(ImVec2(r.x + dp(3), r.y + dp(6)), ImVec2(r.right() + dp(3), r.bottom() + dp(6)),
                    rgba(0x00000070), round);
  // Light from above: paler at the top, darker at the foot, the corners' bands in their ends'
  // colours so that the rounded edge meets the gradient.
  const std::uint32_t top = mix(col, kWhite, 0.18f), foot = mix(col, kInk, 0.22f);
  dl->AddRectFilled(r.min(), ImVec2(r.right(), r.y + round + 1), rgba(top), round,
                    ImDrawFlags_RoundCornersTop);
  dl->AddRectFilled(ImVec2(r.x, r.bottom() - round - 1), r.max(), rgba(foot), round,
                    ImDrawFlags_RoundCornersBottom);
  dl->AddRectFilledMultiColor(ImVec2(r.x, r.y + round), ImVec2(r.right(), r.bottom() - round),
                              rgba(top), rgba(top), rgba(foot), rgba(foot));
  dl->AddRect(r.min(), r.max(), rgba(mix(col, kWhite, 0.55f)), round, 0,
              std::max(1.5f, dp(3) * sc));
  const Rect in = r.inset(dp(7) * sc);
  const std::uint32_t line = fade(inkOn(col) == kInk ? kInk : kWhite, 0.35f);
  dl->AddRect(in.min(), in.max(), rgba(line), round * 0.6f, 0, std::max(1.0f, dp(1) * sc));
  for (ImVec2 c : {in.min(), ImVec2(in.right(), in.y), ImVec2(in.x, in.bottom()), in.max()})
    diamond(dl, c, dp(4.5f) * sc, mix(col, kWhite, 0.7f));
}

// A free place's face, or any face without a picture: a head and shoulders in the tint.
void silhouette(ImDrawList* dl, Rect r, std::uint32_t col) {
  const ImVec2 c = r.center();
  const float m = std::min(r.w, r.h);
  dl->AddCircleFilled(ImVec2(c.x, c.y - m * 0.14f), m * 0.22f, rgba(col), 24);
  dl->PushClipRect(r.min(), r.max(), true);
  dl->AddCircleFilled(ImVec2(c.x, c.y + m * 0.52f), m * 0.4f, rgba(col), 32);
  dl->PopClipRect();
}

void skill(const pf::ui::Text& value, std::string_view name, int kind, Rect r, std::uint32_t col,
           float sc) {
  if (!value.visible()) return;
  ImDrawList* dl = drawList();
  const std::uint32_t chip = mix(col, kNightDeep, 0.45f);
  dl->AddRectFilled(r.min(), r.max(), rgba(chip), dp(10) * sc);
  Rect in = r.inset(dp(4) * sc, dp(5) * sc);
  const float icon = dp(20) * sc;
  Rect top = in.cutTop(icon, dp(3) * sc);
  const TextOpts num{.sizeDp = 16 * sc, .color = kWhite, .valign = 1, .bold = true, .wrap = false};
  const float nw = textWidth(value.text, num);
  const float x = top.center().x - (icon + dp(4) * sc + nw) * 0.5f;
  const ImVec2 ic(x + icon * 0.5f, top.center().y);
  if (kind < 2)
    ballIcon(ic, icon * 0.5f, kind);  // technology and design look like their work balls
  else
    glyph("⚡", Rect{x, top.y, icon, icon});
  text(value, Rect{x + icon + dp(4) * sc, top.y, nw + dp(2), top.h}, num);
  label(name, in,
        {.sizeDp = 10.5f * sc, .color = 0xD6DBEEFF, .align = 1, .valign = 1, .wrap = false});
}

}  // namespace

void backCard(ImDrawList* dl, Rect r, std::uint32_t col) {
  dl->AddRectFilled(ImVec2(r.x + dp(2), r.y + dp(3)), ImVec2(r.right() + dp(2), r.bottom() + dp(3)),
                    rgba(0x00000050), dp(8));
  dl->AddRectFilled(r.min(), r.max(), rgba(col), dp(8));
  dl->AddRect(r.min(), r.max(), rgba(mix(col, kWhite, 0.6f)), dp(8), 0, std::max(1.0f, dp(2)));
  diamond(dl, r.center(), std::min(r.w, r.h) * 0.2f, mix(col, kWhite, 0.65f));
}

void workerCard(const pf::ShopScript& s, int i, Rect r, float sc, bool behind) {
  const auto k = static_cast<std::size_t>(i);
  if (!s.CardPanel[k].visible()) return;
  ImDrawList* dl = drawList();
  const pf::ui::Image& fon = s.FonsCard[k];
  const std::uint32_t col = fon.visible() ? fon.color : kGrey;
  const std::uint32_t ink = inkOn(col);
  plate(dl, r, col, sc);
  Rect in = r.inset(dp(16) * sc, dp(14) * sc);
  const auto& w = pf::L().CardWindowTexts;

  // The class badge: its name with one to three marks.
  const int cls = std::clamp(fon.sprite, 0, 2);
  Rect badge = in.cutTop(dp(22) * sc, dp(8) * sc);
  const TextOpts bo{.sizeDp = 12 * sc, .color = ink, .valign = 1, .bold = true, .wrap = false};
  const std::string& cname = pf::textAt(w.ClassNames, cls);
  const float marks = dp(11) * sc * static_cast<float>(cls + 1);
  const float bw = textWidth(cname, bo) + marks + dp(22) * sc;
  const Rect pillR = badge.centered(bw, badge.h);
  dl->AddRectFilled(pillR.min(), pillR.max(), rgba(fade(ink == kInk ? kWhite : kNightDeep, 0.45f)),
                    badge.h * 0.5f);
  Rect pin = pillR.inset(dp(9) * sc, 0);
  for (int m = 0; m <= cls; ++m)
    diamond(dl, ImVec2(pin.x + dp(4) * sc + dp(11) * sc * static_cast<float>(m), pin.center().y),
            dp(4) * sc, cls == 2 ? 0xB8860BFFu : mix(col, kWhite, 0.7f));
  pin.cutLeft(marks + dp(4) * sc);
  label(cname, pin, bo);

  // The face in a medallion.
  const float fd = std::min(in.w * 0.5f, dp(104) * sc);
  const Rect face = in.cutTop(fd, dp(8) * sc).centered(fd, fd);
  dl->AddCircleFilled(face.center(), fd * 0.5f, rgba(mix(col, kWhite, 0.55f)), 40);
  dl->AddCircle(face.center(), fd * 0.5f, rgba(mix(col, kInk, 0.3f)), 40,
                std::max(1.0f, dp(2.5f) * sc));
  const pf::ui::Image& avatar = s.AvatarCard[k];
  if (avatar.visible() && !avatar.set.empty())
    image(avatar, face.inset(fd * 0.16f));
  else
    silhouette(dl, face.inset(fd * 0.18f), fade(kInk, 0.4f));

  // The skills along the foot, then the name and the story in what is left.
  const Rect skills = in.cutBottom(dp(50) * sc, dp(8) * sc);
  const pf::ui::Text* values[3] = {&s.DisainCard[k], &s.TexnolCard[k], &s.SpeedCard[k]};
  constexpr int kBall[3] = {1, 0, 2};  // design, technology, speed
  for (int j = 0; j < 3; ++j)
    skill(*values[j], pf::textAt(w.SkillNames, j), kBall[j], skills.column(j, 3, dp(6) * sc), col,
          sc);
  const TextOpts name{.sizeDp = 18 * sc, .color = ink, .align = 1, .bold = true};
  const float nh = std::min(textHeight(s.NameCard[k].text, in.w, name), in.h);
  text(s.NameCard[k], in.cutTop(nh, dp(4) * sc), name);
  dl->PushClipRect(in.min(), in.max(), true);
  text(s.InfCard[k], in, {.sizeDp = 13 * sc, .color = fade(ink, 0.85f), .align = 1, .valign = 1});
  dl->PopClipRect();

  if (behind) dl->AddRectFilled(r.min(), r.max(), rgba(0x0B0E1C80), dp(16) * sc);
}

}  // namespace pfapp::cards

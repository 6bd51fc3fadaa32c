// The browser's home page, a search portal with the day's three trending themes, and the forum
// page of tab 4 (static texts, no goods).
#include <algorithm>
#include <string>

#include "shop/shop_browser.h"
#include "state/lang_manager.h"
#include "views/view_shop_parts.h"

namespace pfapp::shop {

namespace {

using namespace palette;

// The portal's name, one colour per letter as search portals like it.
constexpr const char* kPortal =
    "<color=#4A90D9>S</color><color=#E05E5E>e</color><color=#E8B33A>e</color>"
    "<color=#4A90D9>k</color><color=#2E9E4F>w</color><color=#E05E5E>i</color>"
    "<color=#8E5BD8>s</color><color=#E8B33A>e</color>";

constexpr float kTrendTile = 150;

// The largest of the name sizes at which every word of `name` fits on a line of `width`, so
// that a long single-word theme is never broken inside the word on a narrow screen.
float fittingSize(const std::string& name, float width) {
  float size = 14;
  for (; size > 10; size -= 1) {
    const TextOpts st{.sizeDp = size, .bold = true};
    float widest = 0;
    std::size_t start = 0;
    while (start <= name.size()) {
      const std::size_t end = std::min(name.find(' ', start), name.size());
      widest = std::max(widest, textWidth(name.substr(start, end - start), st));
      start = end + 1;
    }
    if (widest <= width) break;
  }
  return size;
}

void trendTile(const pf::ui::Image& picture, int place, Rect r) {
  ImDrawList* dl = drawList();
  dl->AddRectFilled(r.min(), r.max(), rgba(kBlock), dp(14));
  dl->AddRect(r.min(), r.max(), rgba(kBlockEdge), dp(14), 0, std::max(1.0f, dp(1)));
  Rect in = r.inset(dp(8));
  label("#" + std::to_string(place), in.top(dp(20)),
        {.sizeDp = 14, .color = 0xE8B33AFF, .bold = true, .wrap = false});
  Rect pic = in.cutTop(dp(80), dp(6)).centered(dp(72), dp(72));
  dl->AddCircleFilled(pic.center(), pic.w * 0.55f, rgba(0x3A4380FF), 32);
  image(picture, pic.inset(dp(8)));
  // The picture is the theme's: sprite t + 1 shows theme t, whose name the language file holds.
  if (picture.visible() && picture.sprite > 0) {
    const std::string& name = pf::textAt(pf::L().themeNames, picture.sprite - 1);
    label(name, in, {.sizeDp = fittingSize(name, in.w), .color = kWhite, .align = 1, .bold = true});
  }
}

}  // namespace

void homePage(const pf::ShopBrowser& m, Rect page) {
  const float contentH = dp(16 + 56 + 12 + 40 + 24 + 28 + 8) + dp(kTrendTile) + dp(16);
  Scroll scroll("shop_home", page, contentH);
  Rect col{page.x + dp(14), scroll.top() + dp(16), page.w - dp(28), contentH};
  label(kPortal, col.cutTop(dp(56), dp(12)),
        {.sizeDp = 34, .align = 1, .valign = 1, .bold = true, .shadow = true, .wrap = false});
  Rect search = col.cutTop(dp(40), dp(24));
  drawList()->AddRectFilled(search.min(), search.max(), rgba(0xECEFF5FF), search.h * 0.5f);
  glyph("🔍", search.inset(dp(14), 0).rightPart(dp(20)).centered(dp(20), dp(20)));

  Rect head = col.cutTop(dp(28), dp(8));
  glyph("🔥", head.cutLeft(dp(26), dp(8)).centered(dp(24), dp(24)));
  drawList()->AddLine(ImVec2(head.x, head.center().y), ImVec2(head.right(), head.center().y),
                      rgba(kBlockEdge), std::max(1.0f, dp(2)));
  Rect row = col.cutTop(dp(kTrendTile));
  for (std::size_t i = 0; i < m.TrendImg.size(); ++i)
    trendTile(m.TrendImg[i], static_cast<int>(i) + 1,
              row.column(static_cast<int>(i), static_cast<int>(m.TrendImg.size()), dp(10)));
}

void forumPage(const pf::ShopBrowser& m, Rect page) {
  Rect col = page.inset(dp(12), 0);
  const TextOpts title{19, kWhite, 0, 1, true};
  const TextOpts body{15, 0xDDE2F5FF};
  const float titleH = std::max(dp(40), textHeight(m.forumPage[0].text, col.w - dp(44), title));
  float total = dp(12) + titleH + dp(12);
  for (std::size_t i = 1; i < m.forumPage.size(); ++i)
    total += textHeight(m.forumPage[i].text, col.w - dp(24), body) + dp(24 + 10);
  Scroll scroll("shop_forum", page, total);
  Rect c{col.x, scroll.top() + dp(12), col.w, total};
  Rect head = c.cutTop(titleH, dp(12));
  glyph("💬", head.cutLeft(dp(36), dp(8)).centered(dp(34), dp(34)));
  text(m.forumPage[0], head, title);
  for (std::size_t i = 1; i < m.forumPage.size(); ++i) {
    const pf::ui::Text& t = m.forumPage[i];
    if (!t.visible()) continue;
    Rect post = c.cutTop(textHeight(t.text, col.w - dp(24), body) + dp(24), dp(10));
    drawList()->AddRectFilled(post.min(), post.max(), rgba(kBlock), dp(12));
    drawList()->AddRectFilled(post.min(), ImVec2(post.x + dp(4), post.bottom()),
                              rgba(i == 1   ? 0xE05E5EFFu
                                   : i == 2 ? 0x4A90D9FFu
                                            : 0x2E9E4FFFu),
                              dp(2));
    text(t, post.inset(dp(12)), body);
  }
}

}  // namespace pfapp::shop

// The news card: one panel at a time over the dimmed screen (energy, newspaper, message,
// review request), with the button set of the news once it shows.
#include "events/push_sent.h"
#include "views.h"

namespace pfapp {

void drawNews() {
  auto* p = pf::PushSent::get();
  if (!p || !p->Fons.visible()) return;
  dim();
  const Rect s = screenRect();
  Rect box = s.centered(std::min(s.w - dp(32), dp(400)), std::min(s.h - dp(140), dp(480)));
  card(box, palette::kPaper);
  Rect in = box.inset(dp(18));
  const Rect row = in.cutBottom(dp(50), dp(10));
  const TextOpts body{kBodyDp, palette::kInk};
  if (p->PanelNews[1].visible()) {  // the newspaper
    image(p->Izdat, in.cutTop(dp(64), dp(8)).centered(dp(68), dp(64)));
    text(
        p->ZagalovokNews,
        in.cutTop(textHeight(p->ZagalovokNews.text, in.w, TextOpts{20, palette::kInk, 1, 0, true}) +
                      dp(4),
                  dp(8)),
        TextOpts{20, palette::kInk, 1, 0, true});
    text(p->InfoNews, in, body);
  }
  for (const pf::ui::Text* t : {&p->infoDie, &p->InfoSob, &p->InfoRate})
    if (t->visible()) text(*t, in, body);

  // The button set: whichever of its controls are showing, side by side along the bottom.
  std::vector<const pf::ui::Button*> shown;
  for (const pf::ui::Button* b :
       {&p->ReklamaDie, &p->PolKapitDie, &p->closeButton, &p->reviewButton, &p->reviewClose,
        &p->buyYes, &p->buyNo, &p->yesNoYes, &p->yesNoNo, &p->ReklamaCredit, &p->creditDecline})
    if (b->visible()) shown.push_back(b);
  if (shown.empty()) return;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const pf::ui::Button* b = shown[i];
    const bool no =
        b == &p->buyNo || b == &p->yesNoNo || b == &p->reviewClose || b == &p->creditDecline;
    const char* caption = b == &p->closeButton || b == &p->reviewClose ? "OK"
                          : b == &p->buyYes || b == &p->yesNoYes       ? "✔"
                          : no                                         ? "✖"
                                                                       : "▶";
    button(*b, row.column(static_cast<int>(i), static_cast<int>(shown.size()), dp(10)),
           ButtonOpts{no ? palette::kAccentBlue : palette::kAccent, palette::kWhite, 12, 17,
                      nullptr, caption});
  }
}

}  // namespace pfapp

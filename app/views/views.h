// The screens and panels of the window, one file each. A view reads its controller's widgets
// and draws them with widgets.h; it decides layout and looks, never what happens.
//
// A new panel: app/views/view_<panel>.cpp with `void draw<Panel>(Rect area)` declared here, reading
// its controller through `X::get()` (nullptr while the screen has none), and one call from the
// screen that hosts it (drawGame for the main screen's panels). Lay out with Rect's cut*/column
// helpers in dp() units; draw with text/button/image/inputField/slider; while a modal card is
// up, draw what lies under it after blockInput(true).
#pragma once

#include "render/widgets.h"

namespace pf {
class StartMenu;
}  // namespace pf

namespace pfapp {

void drawStartMenu(pf::StartMenu& menu);  // view_start_menu.cpp
// view_cloud.cpp: the settings' cloud side, and the height it needs.
void drawCloudSide(pf::StartMenu& menu, Rect box);
float cloudSideHeight(const pf::StartMenu& menu);
// view_backups.cpp: the settings' list of backups in `area`, and the question before a restore
void drawBackups(pf::StartMenu& menu, Rect area);
void drawRestoreConfirm(pf::StartMenu& menu, Rect screen);
void drawGame();      // view_game.cpp: the main screen's controllers
void drawTutorial();  // view_tutorial.cpp: the running tutorial, over the screen
void drawNews();      // view_news.cpp: the open news card, over the screen
void drawCardView();  // view_cards.cpp: the hiring-card view, over the screen, under the news
// view_store_warning.cpp: while the career (or the message log) is not being saved, a warning
// from `top` down, over whatever screen is showing; else `other` (the session record's), if any.
void drawStoreWarning(float top, const std::string& other = {});

// ---- the main screen, layer by layer (drawGame calls them in this order) ----
// Where things sit this frame; drawGame fills it before the layers draw.
struct GameLayout {
  Rect screen;  // the whole window
  Rect top;     // the top bar
  Rect bar;     // the panel-button bar along the bottom
  Rect middle;  // between the two bars: the flat, and the sheet of an open bar panel
  Rect figure;  // the player at the desk; work balls rise from here
  Rect column;  // the information column along the left edge (sales panels, then SMS)
  Rect work;    // the work panel's strip at the foot of the middle
};
const GameLayout& gameLayout();

// In the middle, over the flat:
void drawWorkBalls(Rect figure);     // view_work.cpp: the balls in flight
void drawWorkPanel(Rect strip);      // view_work.cpp: job title, progress bar, counters
float drawSalesPanels(Rect column);  // view_sales.cpp: the games on sale; returns height used
void drawSms(Rect column);           // view_sms.cpp: the SMS items under the sales panels
// The open bar panel, as a sheet over the middle (each draws only while its panel is open):
void drawJobsPanel(Rect sheet);          // view_jobs.cpp
void drawKnowledgePanel(Rect sheet);     // view_knowledge.cpp
void drawShopPanel(Rect sheet);          // view_shop.cpp
void drawAchievementsPanel(Rect sheet);  // view_achievements.cpp
void drawReleasePanel(Rect sheet);       // view_release.cpp: the end-of-development panel
void drawStudioPanel(Rect sheet);        // view_studio_panel.cpp: the building and engines tabs
// Full-screen panels over everything but the news and the tutorial:
void drawConcept();         // view_concept.cpp: the game concept
void drawStageSetup();      // view_stages.cpp: a development stage's setup screen
void drawMiniGame();        // view_mini_game.cpp: the debugging mini-game
void drawStatsPanel();      // view_stats.cpp: the statistics panel
void drawMessageLog();      // view_message_log.cpp: the message log
void drawPlayerPanels();    // view_player.cpp: the avatar change
void drawPlatformScreen();  // view_platform.cpp: the game services' own screen
void drawSponsorCard();     // view_sponsor.cpp: a rewarded video, over everything
// view_comfort.cpp: the celebration's banner (it takes no presses) and the epilogue card
void drawCelebration();
void drawEpilogue();
bool epilogueOnTop();
// view_comfort.cpp: the confirming card before a big spend or a removal, over everything
void drawConfirmation();
bool confirmOnTop();
// view_review.cpp: the rating's review card, over the main screen and the statistics panel
void drawReviewCard();
bool reviewOnTop();

// A work ball's look (0 technology, 1 design, 2 bug), wherever a ball kind is pictured.
void ballIcon(ImVec2 center, float radius, int kind);  // view_work.cpp

// ---- what lies on top (view_common.cpp) ----
// A news card or a tutorial is up: everything drawn before it must take no presses.
bool newsOnTop();
// newsOnTop, or the card view: nothing of the main screen under them takes a press.
bool messageOnTop();
// messageOnTop, or a panel that covers the whole main screen (statistics, avatar change,
// concept, stage setup, mini-game).
bool mainScreenCovered();
// The card view (a pack opening, or a worker's card) is up: modal like a news card.
bool cardViewOnTop();  // view_cards.cpp

// ---- shared decoration (view_common.cpp) ----
void backdrop(Rect r, std::uint32_t top,
              std::uint32_t bottom);  // vertical gradient with a pixel pattern
// A page over the whole screen (statistics, the message log): the night backdrop, a column at
// most 520 dp wide, and its head row with `close` on the right. Returns the column below the
// head; `head` keeps the row's room left of the button.
Rect fullPage(pf::ui::Button& close, Rect& head);
void spinner(ImVec2 center, float radius, double time, std::uint32_t color);
// Dark ink on a light plate, white on a dark one.
std::uint32_t inkOn(std::uint32_t fill);
// A question or notice card centred on `screen` over the dimmed screen: a picture, the text, and
// a strip of `buttonsDp` for its buttons, which the card returns.
Rect messageCard(Rect screen, float maxWidthDp, const char* picture, float pictureDp,
                 const pf::ui::Text& body, float buttonsDp);
// A small rounded pill with an emoji and a rich text, sized to fit; returns its width.
float pill(float x, float y, float h, const char* emoji, std::string_view text, std::uint32_t fill,
           std::uint32_t ink, float textDp = 15);

}  // namespace pfapp

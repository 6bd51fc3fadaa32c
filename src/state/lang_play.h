// The texts around play: help captions, tutorial pages, comforts, the review card, the
// play-through's own words, the player's options and the message log.
#pragma once

#include <string>
#include <vector>

#include "state/lang_items.h"

namespace pf {

// Help for a new player. The pictures' captions and tooltips are the window's; the reasons a
// refused press gives are the controllers'. {name}-style marks are filled in by the game.
struct stringHelpTexts {
  Texts Skills = Texts(3);         // design, technology, speed: what each skill does
  std::string SkillPoints;         // the points a level-up gives to raise skills with
  std::string researchPointsText;  // research points, wherever their picture shows
  Texts Sizes = Texts(3);  // small, medium, large game: captions under the concept's pictures
  std::string Rating, Downloads, Hype, Campaigns;    // the sales card's numbers and its drawer
  std::string SettingsButton, LanguageButton;        // the start menu's two settings buttons
  std::string Community, StoreLink;                  // the start menu's two links
  std::string LocalSide, CloudSide;                  // the settings' two sides
  std::string Description;                           // the release's description field
  std::string NeedAvatar, NeedName, NeedStudioName;  // the tutorials' "next" refused
  std::string NeedConcept;                           // the concept's "next" with a choice missing
  std::string NeedBook;      // a locked game size: {name} the book that opens it
  std::string RestLater;     // the rest button above half energy
  std::string NeedLevel;     // a level-locked good: {lvl} the level it needs
  std::string ReleaseReady;  // the work panel once the bugs are gone
  std::string Release;       // the development button and the work panel's button then
};

// The tutorials' pages, one list per group (a group with an input has none).
struct stringTutorGroup {
  Texts Pages;
};

// The conveniences around play: game speed, the autosave mark, celebrations, the career's
// epilogue and the confirming step before big or final actions.
struct stringComfortTexts {
  std::string Speed;         // the speed button's caption, {n} the speed
  std::string SpeedTip;      // ...its tooltip
  std::string Saved;         // the autosave mark: the day's write landed
  std::string ReleaseCheer;  // a release rated 8 or more: {name} the game, {rating} its score
  std::string LevelCheer;    // a level-up: {lvl} the new level
  std::string EpilogueTitle, EpilogueIntro;  // the card after the last dated article
  std::string EpilogueGames;                 // {n} games released
  std::string EpilogueBest;                  // {name} and {rating} of the best game
  std::string EpilogueNoGame;                // no game released yet
  std::string EpilogueMoney, EpilogueFans;   // {money}, {fans}
  std::string EpilogueStudio;    // {studio} its name, {lvl} its level, {staff} its workers
  std::string EpilogueNoStudio;  // no studio was opened
  std::string EpilogueBoards;    // the local leaderboards: {money}, {fans}
  std::string EpilogueNoBoards;  // nothing on the leaderboards yet
  std::string EpilogueGoOn;      // the card's button: the career goes on
  std::string ConfirmTitle, ConfirmYes, ConfirmNo;  // the confirming card
  std::string ConfirmSpend;                         // a big spend: {amount}
  std::string ConfirmUpgrade;                       // the studio's upgrade: {amount}
  std::string ConfirmOrder;                         // an agency order: {amount}
  std::string ConfirmDismiss;                       // dismissing a worker: {name}
  std::string ConfirmDelete;                        // deleting the career: {name}
  std::string EngineNoName, EngineNoFunction;       // why the builder's step does not go on
  std::string EnginePlan;  // the whole bill: {total}, {base}, {functions}; {researchPoints}, {have}
  std::string EngineShort;   // {missing} research points short, told from the first step
  std::string EngineStars;   // what an engine's star figure means
  std::string NothingAdded;  // a lost contract mini-game whose job had nothing left to add
  std::string KeyTip;        // a shortcut's tooltip: {control} its name, {key} the key
  Texts KeyNames;            // the controls of keys 1-7, Esc, Space (7 when it is not "back")
  std::string StudioCost;    // beside the studio offer: {price} now, {upkeep} a month
};

// The rating's review card: one sentence per step; {v} is the step's value.
struct stringReviewTexts {
  std::string Title;          // the card's heading
  std::string NotKept;        // a game released before reviews were kept
  std::string NoPoints;       // a game without points
  std::string Points;         // the halved sum of points
  std::string Size;           // the size divisor
  std::string BalanceGreat;   // balance factor 1.1
  std::string BalanceFine;    // balance factor 1.0
  std::string BalancePoor;    // balance factor below 1
  std::string BugsNone;       // bug factor 1
  std::string Bugs;           // bug factor below 1
  std::string StageGreat;     // stage fit 0.15
  std::string StageFine;      // stage fit 0.05
  std::string StagePoor;      // stage fit -0.1
  std::string StagesNotKept;  // the slider sum when stages were not kept
  std::string PlatformGood;   // genre-platform fit above 1
  std::string PlatformEven;   // genre-platform fit 1
  std::string PlatformPoor;   // genre-platform fit below 1
  std::string ThemeGood;      // genre-theme fit 1
  std::string ThemeFine;      // genre-theme fit 0.8-0.9
  std::string ThemePoor;      // genre-theme fit below 0.8
  std::string Repeated;       // repetition penalty
  std::string NotRepeated;    // no repetition
  std::string Quality;        // the quality sum h + sliders + r
  std::string RawScore;       // the raw score
  std::string Trend;          // trend hits
  std::string NoTrend;        // no trend
  std::string Bar;            // best score plus margin
  std::string Result;         // the rating
  std::string Clamped;        // the rating after clamping
  std::string Phone;          // the phone store's five-point score
  std::string Close;          // the close button
  std::string ChartFans;      // the career chart's pointer note: fans when the game came out
};

struct stringTutorPages {
  std::vector<stringTutorGroup> Start, Creat, Studio;
};

// Texts found missing in a play-through: the concept's refusal, the short form of large numbers,
// the browser's home address and the log's note on entries in another language.
struct stringPlayTexts {
  std::string ConceptNeeds;         // the concept's "next" refused: {missing} is the list
  Texts ConceptParts = Texts(4);    // what may be missing: title, genre, theme, platform
  std::string ListComma, ListAnd;   // between the listed parts; before the last one
  Texts NumberSuffixes = Texts(6);  // thousands, millions, ... quintillions, shortest first
  std::string DecimalPoint;         // in a shortened number: 3.56 or 3,56
  std::string HomePage;             // the browser's address bar on its home page
  std::string LogOtherLanguage;     // the log holds entries that came in another language
};

// The message log's panel, its notices, and the session record's warning. {name}-style marks are
// filled in by the game.
struct stringLogTexts {
  std::string Title;                          // the panel's title
  std::string All, Money, Messages, News;     // the filter's tabs
  std::string Empty;                          // nothing of the chosen kind yet
  std::string NewsSender;                     // the sender of a news item without a headline
  std::string Unreadable;                     // the stored log could not be read, kept as {key}
  std::string NotSaving, NotSavingWhy;        // the log's write failed: headline, what it means
  std::string RecordFailed, RecordFailedWhy;  // the session record: headline, {path} and {why}
};

// The player's settings on the statistics' settings tab and the keyboard's shortcuts. {name}
// marks are filled in by the game.
struct stringOptionsTexts {
  std::string Music, Sounds, UiScale, Language;  // the rows' captions
  std::string Key;                               // a button's tooltip line: its shortcut, {key}
  std::string SpaceKey;                          // the space bar's name
  std::string Keys;                              // the settings tab: how to play with the keyboard
  std::string Unreadable;  // start menu: the stored settings are not readable ({why})
  std::string Partial;     // start menu: {fields} of the stored settings were reset
  std::string NotStored;   // a change could not be stored ({why}); it applies until the game ends
};

}  // namespace pf

// The texts of one language, as a language file fills them. Field names are the file's keys.
#pragma once

#include <string>
#include <vector>

#include "engine/fields.h"

namespace pf {

struct stringShop {
  std::string name;
  std::string inf;
};

struct stringNews {
  int id = 0;         // news picture
  std::string Text1;  // headline
  std::string Text2;  // body
};

struct stringFrilance {
  std::vector<std::string> string2 = std::vector<std::string>(2);
};

struct stringGameStage {
  std::vector<std::string> string3 = std::vector<std::string>(3);
};

struct stringMiniGame {
  std::vector<std::string> Text;  // code line added after each step
  std::vector<std::string> Word;  // word to pick at each step
};

using Texts = std::vector<std::string>;

// The studio's own lines: the pay-day SMS and the building tab of the studio panel.
struct stringStudioTexts {
  std::string Bank;         // the pay-day SMS's sender
  std::string PaySalaries;  // the salaries SMS
  std::string PayStudio;    // the upkeep SMS
  std::string PlacesTaken;  // before "occupied/places"
  std::string Stage;        // before the building's number
  std::string Level;        // before "level/levels" (starts on a new line)
  std::string Max;          // the building tab's money and fans at the last level
};

// The studio's engine builder. {name}-style marks are filled in by the game: {money} and
// {sience} the bill's amounts, {name} a function's or the player's name, {lvl} a player level.
struct stringEngineTexts {
  std::string Bill;                 // the builder's bill: money and research points
  std::string FunctionRow;          // a function that may be chosen, with its prices
  std::string FunctionLocked;       // a design or sound function above the player's level
  std::string FunctionLockedNamed;  // a technology function above the player's level
  std::string NoSience;             // news: not enough research points to build
  std::string GiveUp;               // news: the question before giving up an engine
  std::string BankName, BankCharge, BankAmount;  // the SMS of the builder's charge
};

// The hiring-card agency and the card view.
struct stringCardTexts {
  // The chances text: head, first value, ChancesSpecial, second, ChancesGold, third, ChancesEnd.
  std::string ChancesHead, ChancesSpecial, ChancesGold, ChancesEnd;
  std::string Searching, Days;       // the countdown: Searching + days left + Days
  std::string FreePlace;             // an empty workplace
  std::string AgencyName, NotFound;  // the SMS of a failed search
  std::string OrderPending;          // a second order while one runs
  Texts SpeedNames = Texts(2);       // slow and fast search
  std::string Order;                 // the order button
};

// Captions of the studio's window: the studio view, the studio panel's tabs and the engine
// builder's pages.
struct stringStudioWindowTexts {
  std::string TabBuilding, TabEngines;            // the studio panel's tabs
  std::string FreePlace;                          // under an empty desk of the studio view
  std::string Money, Fans;                        // the building tab's two bars
  std::string Upgrade;                            // the building tab's upgrade button
  std::string Engines, NewEngine;                 // the engine list's title, the new-engine button
  std::string StepIcon, StepName, StepFunc;       // the builder's three steps
  std::string NameHint, NameDone;                 // the name field's hint, its confirm
  std::string ListDisain, ListSound, ListTexnol;  // the three function lists
  std::string Next, Build;  // the function page's confirm: on to the next list / the last
  std::string Bill;         // before the builder's bill
};

// The window's own captions for the agency's pages and the card view.
struct stringCardWindowTexts {
  Texts PageTitles = Texts(3);       // the agency's pages: common search, special search, gold
  std::string Tagline;               // under the agency's name
  std::string PriceHead, SpeedHead;  // above the price and the speed choices
  std::string GoldInfo;              // the gold page: where gold candidates come from
  Texts ClassNames = Texts(3);       // common, special, gold: on packs and card badges
  std::string Opening;               // under the pack while it opens
  Texts SkillNames = Texts(3);       // design, technology, speed
  std::string Salary, Workplaces, ChoosePlace;  // the front card's pay; the workplaces' title, hint
  std::string Hire, Skip, Dismiss, Close;       // the view's buttons
};

// The browser page's own texts (loading, no WebGL 2, the upright card: the page reads these
// from the language files when it is built) and the words that differ in a browser: a second
// tab, the cloud slot kept in the browser's storage, a career taken to or from a file.
// {why}, {path} and {file} are filled in.
struct stringWebTexts {
  std::string Loading, LoadFailed, NoWebGLTitle, NoWebGL, TurnPhone, TurnPhoneHint;
  std::string OpenElsewhere, Elsewhere;          // the store held by another tab
  std::string CloudKeep, CloudSent, CloudWhere;  // the cloud side, honest about where it is
  std::string Export, Import, Exported, ExportFailed, ImportHint, ImportFailed, Imported;
};

// The online services: the platform's own screen, the sponsor card of a rewarded video, and the
// cloud side of the start menu's settings. {time}, {score}, {seconds} and {folder} are filled in.
struct stringServicesTexts {
  std::string PlatformAchievements, PlatformLeaderboards;  // the platform screen's two titles
  std::string Unlocked;                                    // an unlocked achievement, at {time}
  std::string Locked;                                      // one not unlocked yet
  std::string BoardMoney, BoardFans;                       // the two boards' names
  std::string Score;                                       // the player's entry: {score}, {time}
  std::string NoScore;                                     // a board without an entry
  std::string Close;
  std::string OpenAchievements, OpenLeaderboards;  // the achievements panel's two buttons
  std::string AdLabel;                             // over the sponsor card
  std::string AdCountdown;                         // the reward in {seconds}
  std::string AdSkip;
  std::vector<stringShop> Sponsors;     // invented sponsors: name and slogan
  std::string CloudTitle;               // the cloud side's title
  std::string CloudKeep, CloudCreate;   // the empty-slot panel: with a career / without one
  std::string CloudError;               // the slot cannot be reached
  std::string CloudSent, CloudNotSent;  // an upload's answer
  std::string CloudUpload, CloudLoad, SignIn;
  std::string CloudFolder;  // the slot's folder: {folder}
  std::string CloudFolderHint, CloudFolderSet;
};

// Help for a new player. The pictures' captions and tooltips are the window's; the reasons a
// refused press gives are the controllers'. {name}-style marks are filled in by the game.
struct stringHelpTexts {
  Texts Skills = Texts(3);  // design, technology, speed: what each skill does
  std::string SkillPoints;  // the points a level-up gives to raise skills with
  std::string Sience;       // research points, wherever their picture shows
  Texts Sizes = Texts(3);   // small, medium, large game: captions under the concept's pictures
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

// Messages the game builds itself: SMS, news panels and the captions around them, grouped by
// who sends them. {name}-style marks are filled in by the game (see state/fill_in.h).
struct stringBankTexts {
  std::string Name;         // the bank's SMS sender
  std::string Charge;       // a purchase paid from the card
  std::string Income;       // a week's sales paid in
  std::string Deposit;      // the starting capital paid in
  std::string Food;         // the rest button's meal
  std::string Treatment;    // the zero-energy treatment
  std::string Unexpected;   // a day's expenses of the rest week
  std::string DebtWarning;  // the balance has gone below zero
  std::string Demand;       // news: the bank wants its money back
};

struct stringPlayerTexts {
  std::string LevelUp, LevelUpGrant;  // the level-up SMS: sender, then {op} skill points
  std::string ZeroEnergy;             // news: energy at zero, {name} the player
  std::string TreatVideo, TreatPaid;  // the zero-energy panel's choices; {money} the price
  std::string RestWeek;
  std::string CreditVideo, CreditAccept;            // the bank demand's choices
  std::string CatName, CatTreat;                    // the cat's SMS: sender, a prize is waiting
  std::string CatMoney, CatFans, CatOp, CatSience;  // the four prizes
  std::string UtilitiesName, UtilitiesBill;         // the monthly bill: {watts}, {price}
};

struct stringOfferTexts {
  std::string Studio;        // news: the agent's studio offer, {name} the player
  std::string StudioNotice;  // news: what the studio needs
  std::string StudioLater;   // SMS: the offer turned down
  std::string Licence;       // news: a platform's licence, {name}, {platform}, {money}
  std::string NoMoney;       // news: a purchase the player cannot pay for
};

struct stringWorkTexts {
  std::string NextJobIn, Deadline;  // the jobs panel: {days} in-game days
  std::string Paid, Penalty;        // the client's SMS at the end of a contract
  std::string KindHacker, KindHackerJob, KindHackerGame, BugRemoved;  // the mini-game won
  std::string ClientRedo, EvilHacker, EvilHackerGame, BugAdded;       // the mini-game lost
  std::string Research;       // the knowledge panel's {sience} research points
  std::string EnergyPenalty;  // the knowledge panel's {percent} penalty of a tired player
};

struct stringMarketTexts {
  std::string Repeat;                       // news: the same game as last time, {name} the player
  std::string Trend;                        // news: a game on a trending theme
  std::string HighRating;                   // news: a rating above 9
  std::string Hype;                         // before a sales panel's hype
  std::string EndSalesTitle, EndSalesBody;  // the paper at the end of sales: {game}, {money}
  std::string Review;                       // news: the review request, {name} the player
  std::string Masthead;                     // the newspaper's name, over every article
};

struct stringStatsTexts {
  std::string Downloads, IncomeSpending;                           // a history row's two charts
  std::string GamesMade, AverageRating, AverageIncome, MaxIncome;  // the totals, before values
  std::string TotalEarned, FreelanceEarned, MaxDownloads;
};

struct stringEventTexts {
  std::string NewProduct;                                // SMS: a dated release reached the shop
  std::string Cat;                                       // news: the cat arrives, {name} the player
  std::string AgencyPromo, BooksPromo, GenreBooksPromo;  // the promotional SMS
  std::string NewAchievement;                            // SMS: an achievement unlocked
  std::string RadioPrize;  // news: the radio station prize, {name} the player
  std::string Welcome;     // news: the start of a career, {name} the player
};

struct stringAchievementTexts {
  std::string Opened;  // an unlocked achievement's state
  std::string Fans;    // the player's {fans} on the local leaderboard
};

struct stringMenuTexts {
  std::string LanguageName;    // the language button: this file's language
  std::string SaveUnreadable;  // the save could not be read, {key} the backup's key
};

struct stringSettingsTexts {
  std::string Connected, NotConnected;  // the game services' state
};

struct stringMessageTexts {
  stringBankTexts Bank;
  stringPlayerTexts Player;
  stringOfferTexts Offers;
  stringWorkTexts Work;
  stringMarketTexts Market;
  stringStatsTexts Stats;
  stringEventTexts Events;
  stringAchievementTexts Achievements;
  stringMenuTexts Menu;
  stringSettingsTexts Settings;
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
  std::string EnginePlan;    // the whole bill: {total}, {base}, {functions}; {sience}, {have}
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

// The save store's notices: the lasting warning while the career is not being saved, and what
// the start menu tells about a damaged store, a partly read career and the kept copies.
// {name}-style marks are filled in by the game.
struct stringStoreTexts {
  std::string NotSaving;  // the warning's headline
  // Why, in plain words: read-only, held by another program, disk full, open in another
  // window, a folder where no store can live, anything else.
  std::string ReadOnly, Locked, Full, OpenElsewhere, Unusable, Other;
  std::string Retry;         // under the reason: when the game tries again
  std::string Elsewhere;     // start menu: the career is open in another window
  std::string UnusableMenu;  // start menu: {path} cannot hold the store, {why}
  std::string Damaged;       // start menu: the store file {path} was set aside
  std::string Salvaged;      // after Damaged: the career found in it is kept as a backup
  std::string Partial;       // start menu: {fields} were reset, the original kept as {key}
  std::string Unreadable;    // start menu: not JSON ({why}), kept as {key}, a new game begun
  std::string AsideFailed;   // start menu: not readable ({why}) and no copy could be kept
  std::string ReadFailed;    // start menu: the store could not be read ({why})
  // The settings' list of backups: its title, an empty list, the two kinds, one row ({kind},
  // {saved} when it was kept, {player}, {money}, {date} the in-game date), a copy that does
  // not read as a career, the restore button, and the question before restoring.
  std::string Backups, NoBackups, MonthStart, SetAside, BackupRow, BackupUnreadable, Restore;
  std::string RestoreAsk;  // {player}, {saved}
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

// The desktop window's own notices. {package} is the Debian package that mends it.
struct stringDesktopTexts {
  std::string NoFont;     // no installed font has the texts' letters: the headline
  std::string NoFontHow;  // what to install, and that the game must start again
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

// The services server's side of the game: the connection as the settings show it ({host} the
// server), the answer to two devices' uploads, the player's place on a board, the server field.
struct stringOnlineTexts {
  std::string Offline, Connected;  // the settings' services side: no answer / {host}
  std::string KeptCloud;           // an upload met a career played longer: the slot keeps it
  std::string Rank;                // a board entry on the server: {score} at {rank}
  std::string ServerHint;          // the server field's hint
  std::string LinkButton;          // asks the server for a code for another device
  std::string LinkCode;            // the code: {code}, for {minutes}
  std::string LinkHint;            // the field that takes another device's code
  std::string Linked, LinkFailed;  // a code taken: this device is that player now / refused
  // The platform screen's list of a server board's first hundred: its heading, no entries, no
  // answer yet, an entry's place ({rank}) and the player's own entry ({score}).
  std::string TopTitle, TopEmpty, TopWaiting, TopPlace, TopYou;
};

// The language files' own notices on the start menu: {file} the file, {why} the reader's or the
// store's words, {fields} the places a file left out or got wrong, {language} the one shown.
struct stringLanguageFileTexts {
  std::string Missing, Unreadable;  // the file asked for is missing, or is not JSON
  std::string Incomplete;           // texts missing, of the wrong kind, lists too short
  std::string Instead;              // after the first: the other language is shown
  std::string ChoiceNotSaved;       // the language choice holds for this session only
};

// What the start menu tells about store writes besides the career's own. {why} the store's
// words, {key} a backup's key.
struct stringStoreCheckTexts {
  std::string SalvagedPart;         // after Damaged: only part of the career, kept as text
  std::string RemoveFailed;         // the saved career could not be removed
  std::string RestoreFailed;        // a backup could not be made the career
  std::string CloudTakeFailed;      // the cloud career could not be stored
  std::string CloudFolderNotSaved;  // the cloud folder holds for this session only
};

// What the start menu and the warning tell about a store that was saved from loss: a foreign
// log, a career taken from a backup, a store read from a copy, files of another user.
// {why} the store's words, {path} a file, {key} a backup's key.
struct stringSafetyTexts {
  std::string SideFiles;     // the warning's reason: -wal/-shm belong to another user
  std::string ForeignLog;    // a log of another database lay beside the store, moved aside
  std::string FromBackup;    // the career goes on from a backup, the newest whole one
  std::string FromCopy;      // the store could not be opened to write: shown from a copy
  std::string ReviewsAside;  // the reviews could not be read and are kept under a key
};

struct Lang {
  std::string Later, Next, NewGame, WorkPlace, Settings, Save, nullNews;
  Texts infStartMenu = Texts(2);
  std::string Delet, SaveLocal, SaveGoogle, Creat, Load, Replace;
  Texts StartTutorStage, StudioTutorStage, CreatTutorStage;
  Texts IzdatelFrilance = Texts(15);
  std::vector<stringFrilance> JobsFrilance = std::vector<stringFrilance>(8);
  std::string contract, time;
  std::vector<stringShop> CPU = std::vector<stringShop>(11);
  std::vector<stringShop> MotherBoard = std::vector<stringShop>(5);
  std::vector<stringShop> GPU = std::vector<stringShop>(9);
  std::vector<stringShop> Operativka = std::vector<stringShop>(4);
  std::vector<stringShop> Corpus = std::vector<stringShop>(7);
  std::vector<stringShop> Monitor = std::vector<stringShop>(4);
  std::vector<stringShop> Console = std::vector<stringShop>(6);
  std::vector<stringShop> Phone, Litra;
  std::string speed, power, graphic;
  std::string cpuTE, motherBoardTE, gpuTE, operaTE, corpusTE, moniTE;
  std::vector<stringGameStage> GameStage = std::vector<stringGameStage>(3);
  std::string Debug;
  Texts GameZhanar = Texts(6);
  Texts NameTematic = Texts(41);
  Texts NamePlatforms = Texts(10);
  std::string coast, dolyMarket, license, available, notAvailable;
  std::string concept_;  // key "concept" (a C++ keyword)
  Texts TitelConcept;
  std::vector<stringShop> funcTexnol, funcDisain, funcSound;
  stringEngineTexts EngineTexts;
  std::vector<stringNews> NewsArray;
  std::vector<stringMiniGame> MiniGame_1;
  Texts FirstNameG, LastNameG, FirstNameM, LastNameM, InfWorker;
  stringStudioTexts StudioTexts;
  stringStudioWindowTexts StudioWindowTexts;
  Texts Funs;
  std::string Select;
  stringHelpTexts HelpTexts;
  std::string Buy, Selected, Explore, Studied;
  stringStoreTexts StoreTexts;
  std::vector<stringShop> Achivments = std::vector<stringShop>(21);  // caption and what it asks
  stringCardTexts CardTexts;
  stringCardWindowTexts CardWindowTexts;
  Texts ForumPage = Texts(4);  // the browser's forum tab: title, topics, news, visitors
  stringWebTexts WebTexts;
  stringServicesTexts ServicesTexts;
  stringMessageTexts Messages;  // messages, notices and captions the game builds
  stringTutorPages TutorPages;
  stringPlayTexts PlayTexts;
  stringLogTexts LogTexts;
  stringDesktopTexts DesktopTexts;
  stringOptionsTexts OptionsTexts;
  stringComfortTexts ComfortTexts;  // speed, autosave mark, celebrations, epilogue, confirming
  stringReviewTexts ReviewTexts;    // the rating's review card
  stringOnlineTexts OnlineTexts;
  stringLanguageFileTexts LanguageFiles;
  stringSafetyTexts SafetyTexts;
  stringStoreCheckTexts StoreChecks;
};

// Element `i` of a list of texts, or an empty text when the list is shorter: a short language
// file shows a blank rather than read past its end.
const std::string& textAt(const Texts& list, int i);
const stringShop& itemAt(const std::vector<stringShop>& list, int i);

}  // namespace pf

// clang-format off
PF_RECORD(pf::stringShop, PF_FIELD(pf::stringShop, name), PF_FIELD(pf::stringShop, inf));
PF_RECORD(pf::stringNews, PF_FIELD(pf::stringNews, id), PF_FIELD(pf::stringNews, Text1),
          PF_FIELD(pf::stringNews, Text2));
PF_RECORD(pf::stringFrilance, PF_FIELD(pf::stringFrilance, string2));
PF_RECORD(pf::stringGameStage, PF_FIELD(pf::stringGameStage, string3));
PF_RECORD(pf::stringMiniGame, PF_FIELD(pf::stringMiniGame, Text), PF_FIELD(pf::stringMiniGame, Word));
PF_RECORD(pf::stringStudioTexts, PF_FIELD(pf::stringStudioTexts, Bank),
  PF_FIELD(pf::stringStudioTexts, PaySalaries), PF_FIELD(pf::stringStudioTexts, PayStudio),
  PF_FIELD(pf::stringStudioTexts, PlacesTaken), PF_FIELD(pf::stringStudioTexts, Stage),
  PF_FIELD(pf::stringStudioTexts, Level), PF_FIELD(pf::stringStudioTexts, Max));
PF_RECORD(pf::stringStudioWindowTexts, PF_FIELD(pf::stringStudioWindowTexts, TabBuilding),
  PF_FIELD(pf::stringStudioWindowTexts, TabEngines), PF_FIELD(pf::stringStudioWindowTexts, FreePlace),
  PF_FIELD(pf::stringStudioWindowTexts, Money), PF_FIELD(pf::stringStudioWindowTexts, Fans),
  PF_FIELD(pf::stringStudioWindowTexts, Upgrade), PF_FIELD(pf::stringStudioWindowTexts, Engines),
  PF_FIELD(pf::stringStudioWindowTexts, NewEngine), PF_FIELD(pf::stringStudioWindowTexts, StepIcon),
  PF_FIELD(pf::stringStudioWindowTexts, StepName), PF_FIELD(pf::stringStudioWindowTexts, StepFunc),
  PF_FIELD(pf::stringStudioWindowTexts, NameHint), PF_FIELD(pf::stringStudioWindowTexts, NameDone),
  PF_FIELD(pf::stringStudioWindowTexts, ListDisain), PF_FIELD(pf::stringStudioWindowTexts, ListSound),
  PF_FIELD(pf::stringStudioWindowTexts, ListTexnol), PF_FIELD(pf::stringStudioWindowTexts, Next),
  PF_FIELD(pf::stringStudioWindowTexts, Build), PF_FIELD(pf::stringStudioWindowTexts, Bill));
PF_RECORD(pf::stringEngineTexts, PF_FIELD(pf::stringEngineTexts, Bill),
          PF_FIELD(pf::stringEngineTexts, FunctionRow), PF_FIELD(pf::stringEngineTexts, FunctionLocked),
          PF_FIELD(pf::stringEngineTexts, FunctionLockedNamed), PF_FIELD(pf::stringEngineTexts, NoSience),
          PF_FIELD(pf::stringEngineTexts, GiveUp), PF_FIELD(pf::stringEngineTexts, BankName),
          PF_FIELD(pf::stringEngineTexts, BankCharge), PF_FIELD(pf::stringEngineTexts, BankAmount));
PF_RECORD(pf::stringCardTexts,
  PF_FIELD(pf::stringCardTexts, ChancesHead), PF_FIELD(pf::stringCardTexts, ChancesSpecial),
  PF_FIELD(pf::stringCardTexts, ChancesGold), PF_FIELD(pf::stringCardTexts, ChancesEnd),
  PF_FIELD(pf::stringCardTexts, Searching), PF_FIELD(pf::stringCardTexts, Days),
  PF_FIELD(pf::stringCardTexts, FreePlace), PF_FIELD(pf::stringCardTexts, AgencyName),
  PF_FIELD(pf::stringCardTexts, NotFound), PF_FIELD(pf::stringCardTexts, OrderPending),
  PF_FIELD(pf::stringCardTexts, SpeedNames), PF_FIELD(pf::stringCardTexts, Order));
PF_RECORD(pf::stringCardWindowTexts,
  PF_FIELD(pf::stringCardWindowTexts, PageTitles), PF_FIELD(pf::stringCardWindowTexts, Tagline),
  PF_FIELD(pf::stringCardWindowTexts, PriceHead), PF_FIELD(pf::stringCardWindowTexts, SpeedHead),
  PF_FIELD(pf::stringCardWindowTexts, GoldInfo), PF_FIELD(pf::stringCardWindowTexts, ClassNames),
  PF_FIELD(pf::stringCardWindowTexts, Opening), PF_FIELD(pf::stringCardWindowTexts, SkillNames),
  PF_FIELD(pf::stringCardWindowTexts, Salary), PF_FIELD(pf::stringCardWindowTexts, Workplaces),
  PF_FIELD(pf::stringCardWindowTexts, ChoosePlace), PF_FIELD(pf::stringCardWindowTexts, Hire),
  PF_FIELD(pf::stringCardWindowTexts, Skip), PF_FIELD(pf::stringCardWindowTexts, Dismiss),
  PF_FIELD(pf::stringCardWindowTexts, Close));
PF_RECORD(pf::stringWebTexts,
  PF_FIELD(pf::stringWebTexts, Loading), PF_FIELD(pf::stringWebTexts, LoadFailed), PF_FIELD(pf::stringWebTexts, NoWebGLTitle), PF_FIELD(pf::stringWebTexts, NoWebGL), PF_FIELD(pf::stringWebTexts, TurnPhone), PF_FIELD(pf::stringWebTexts, TurnPhoneHint), PF_FIELD(pf::stringWebTexts, OpenElsewhere), PF_FIELD(pf::stringWebTexts, Elsewhere), PF_FIELD(pf::stringWebTexts, CloudKeep), PF_FIELD(pf::stringWebTexts, CloudSent), PF_FIELD(pf::stringWebTexts, CloudWhere), PF_FIELD(pf::stringWebTexts, Export), PF_FIELD(pf::stringWebTexts, Import), PF_FIELD(pf::stringWebTexts, Exported), PF_FIELD(pf::stringWebTexts, ExportFailed), PF_FIELD(pf::stringWebTexts, ImportHint), PF_FIELD(pf::stringWebTexts, ImportFailed), PF_FIELD(pf::stringWebTexts, Imported));
PF_RECORD(pf::stringServicesTexts,
  PF_FIELD(pf::stringServicesTexts, PlatformAchievements), PF_FIELD(pf::stringServicesTexts, PlatformLeaderboards), PF_FIELD(pf::stringServicesTexts, Unlocked), PF_FIELD(pf::stringServicesTexts, Locked), PF_FIELD(pf::stringServicesTexts, BoardMoney), PF_FIELD(pf::stringServicesTexts, BoardFans), PF_FIELD(pf::stringServicesTexts, Score), PF_FIELD(pf::stringServicesTexts, NoScore), PF_FIELD(pf::stringServicesTexts, Close), PF_FIELD(pf::stringServicesTexts, OpenAchievements), PF_FIELD(pf::stringServicesTexts, OpenLeaderboards), PF_FIELD(pf::stringServicesTexts, AdLabel), PF_FIELD(pf::stringServicesTexts, AdCountdown), PF_FIELD(pf::stringServicesTexts, AdSkip), PF_FIELD(pf::stringServicesTexts, Sponsors), PF_FIELD(pf::stringServicesTexts, CloudTitle), PF_FIELD(pf::stringServicesTexts, CloudKeep), PF_FIELD(pf::stringServicesTexts, CloudCreate), PF_FIELD(pf::stringServicesTexts, CloudError), PF_FIELD(pf::stringServicesTexts, CloudSent), PF_FIELD(pf::stringServicesTexts, CloudNotSent), PF_FIELD(pf::stringServicesTexts, CloudUpload), PF_FIELD(pf::stringServicesTexts, CloudLoad), PF_FIELD(pf::stringServicesTexts, SignIn), PF_FIELD(pf::stringServicesTexts, CloudFolder), PF_FIELD(pf::stringServicesTexts, CloudFolderHint), PF_FIELD(pf::stringServicesTexts, CloudFolderSet));
PF_RECORD(pf::stringHelpTexts,
  PF_FIELD(pf::stringHelpTexts, Skills), PF_FIELD(pf::stringHelpTexts, SkillPoints),
  PF_FIELD(pf::stringHelpTexts, Sience), PF_FIELD(pf::stringHelpTexts, Sizes),
  PF_FIELD(pf::stringHelpTexts, Rating), PF_FIELD(pf::stringHelpTexts, Downloads),
  PF_FIELD(pf::stringHelpTexts, Hype), PF_FIELD(pf::stringHelpTexts, Campaigns),
  PF_FIELD(pf::stringHelpTexts, SettingsButton), PF_FIELD(pf::stringHelpTexts, LanguageButton),
  PF_FIELD(pf::stringHelpTexts, Community), PF_FIELD(pf::stringHelpTexts, StoreLink),
  PF_FIELD(pf::stringHelpTexts, LocalSide), PF_FIELD(pf::stringHelpTexts, CloudSide),
  PF_FIELD(pf::stringHelpTexts, Description), PF_FIELD(pf::stringHelpTexts, NeedAvatar),
  PF_FIELD(pf::stringHelpTexts, NeedName), PF_FIELD(pf::stringHelpTexts, NeedStudioName),
  PF_FIELD(pf::stringHelpTexts, NeedConcept), PF_FIELD(pf::stringHelpTexts, NeedBook),
  PF_FIELD(pf::stringHelpTexts, RestLater), PF_FIELD(pf::stringHelpTexts, NeedLevel),
  PF_FIELD(pf::stringHelpTexts, ReleaseReady), PF_FIELD(pf::stringHelpTexts, Release));
PF_RECORD(pf::stringBankTexts, PF_FIELD(pf::stringBankTexts, Name), PF_FIELD(pf::stringBankTexts, Charge), PF_FIELD(pf::stringBankTexts, Income), PF_FIELD(pf::stringBankTexts, Deposit), PF_FIELD(pf::stringBankTexts, Food), PF_FIELD(pf::stringBankTexts, Treatment), PF_FIELD(pf::stringBankTexts, Unexpected), PF_FIELD(pf::stringBankTexts, DebtWarning), PF_FIELD(pf::stringBankTexts, Demand));
PF_RECORD(pf::stringPlayerTexts, PF_FIELD(pf::stringPlayerTexts, LevelUp), PF_FIELD(pf::stringPlayerTexts, LevelUpGrant), PF_FIELD(pf::stringPlayerTexts, ZeroEnergy), PF_FIELD(pf::stringPlayerTexts, TreatVideo), PF_FIELD(pf::stringPlayerTexts, TreatPaid), PF_FIELD(pf::stringPlayerTexts, RestWeek), PF_FIELD(pf::stringPlayerTexts, CreditVideo), PF_FIELD(pf::stringPlayerTexts, CreditAccept), PF_FIELD(pf::stringPlayerTexts, CatName), PF_FIELD(pf::stringPlayerTexts, CatTreat), PF_FIELD(pf::stringPlayerTexts, CatMoney), PF_FIELD(pf::stringPlayerTexts, CatFans), PF_FIELD(pf::stringPlayerTexts, CatOp), PF_FIELD(pf::stringPlayerTexts, CatSience), PF_FIELD(pf::stringPlayerTexts, UtilitiesName), PF_FIELD(pf::stringPlayerTexts, UtilitiesBill));
PF_RECORD(pf::stringOfferTexts, PF_FIELD(pf::stringOfferTexts, Studio), PF_FIELD(pf::stringOfferTexts, StudioNotice), PF_FIELD(pf::stringOfferTexts, StudioLater), PF_FIELD(pf::stringOfferTexts, Licence), PF_FIELD(pf::stringOfferTexts, NoMoney));
PF_RECORD(pf::stringWorkTexts, PF_FIELD(pf::stringWorkTexts, NextJobIn), PF_FIELD(pf::stringWorkTexts, Deadline), PF_FIELD(pf::stringWorkTexts, Paid), PF_FIELD(pf::stringWorkTexts, Penalty), PF_FIELD(pf::stringWorkTexts, KindHacker), PF_FIELD(pf::stringWorkTexts, KindHackerJob), PF_FIELD(pf::stringWorkTexts, KindHackerGame), PF_FIELD(pf::stringWorkTexts, BugRemoved), PF_FIELD(pf::stringWorkTexts, ClientRedo), PF_FIELD(pf::stringWorkTexts, EvilHacker), PF_FIELD(pf::stringWorkTexts, EvilHackerGame), PF_FIELD(pf::stringWorkTexts, BugAdded), PF_FIELD(pf::stringWorkTexts, Research), PF_FIELD(pf::stringWorkTexts, EnergyPenalty));
PF_RECORD(pf::stringMarketTexts, PF_FIELD(pf::stringMarketTexts, Repeat), PF_FIELD(pf::stringMarketTexts, Trend), PF_FIELD(pf::stringMarketTexts, HighRating), PF_FIELD(pf::stringMarketTexts, Hype), PF_FIELD(pf::stringMarketTexts, EndSalesTitle), PF_FIELD(pf::stringMarketTexts, EndSalesBody), PF_FIELD(pf::stringMarketTexts, Review), PF_FIELD(pf::stringMarketTexts, Masthead));
PF_RECORD(pf::stringStatsTexts, PF_FIELD(pf::stringStatsTexts, Downloads), PF_FIELD(pf::stringStatsTexts, IncomeSpending), PF_FIELD(pf::stringStatsTexts, GamesMade), PF_FIELD(pf::stringStatsTexts, AverageRating), PF_FIELD(pf::stringStatsTexts, AverageIncome), PF_FIELD(pf::stringStatsTexts, MaxIncome), PF_FIELD(pf::stringStatsTexts, TotalEarned), PF_FIELD(pf::stringStatsTexts, FreelanceEarned), PF_FIELD(pf::stringStatsTexts, MaxDownloads));
PF_RECORD(pf::stringEventTexts, PF_FIELD(pf::stringEventTexts, NewProduct), PF_FIELD(pf::stringEventTexts, Cat), PF_FIELD(pf::stringEventTexts, AgencyPromo), PF_FIELD(pf::stringEventTexts, BooksPromo), PF_FIELD(pf::stringEventTexts, GenreBooksPromo), PF_FIELD(pf::stringEventTexts, NewAchievement), PF_FIELD(pf::stringEventTexts, RadioPrize), PF_FIELD(pf::stringEventTexts, Welcome));
PF_RECORD(pf::stringAchievementTexts, PF_FIELD(pf::stringAchievementTexts, Opened), PF_FIELD(pf::stringAchievementTexts, Fans));
PF_RECORD(pf::stringMenuTexts, PF_FIELD(pf::stringMenuTexts, LanguageName), PF_FIELD(pf::stringMenuTexts, SaveUnreadable));
PF_RECORD(pf::stringSettingsTexts, PF_FIELD(pf::stringSettingsTexts, Connected), PF_FIELD(pf::stringSettingsTexts, NotConnected));
PF_RECORD(pf::stringMessageTexts, PF_FIELD(pf::stringMessageTexts, Bank), PF_FIELD(pf::stringMessageTexts, Player), PF_FIELD(pf::stringMessageTexts, Offers), PF_FIELD(pf::stringMessageTexts, Work), PF_FIELD(pf::stringMessageTexts, Market), PF_FIELD(pf::stringMessageTexts, Stats), PF_FIELD(pf::stringMessageTexts, Events), PF_FIELD(pf::stringMessageTexts, Achievements), PF_FIELD(pf::stringMessageTexts, Menu), PF_FIELD(pf::stringMessageTexts, Settings));
PF_RECORD(pf::stringTutorGroup, PF_FIELD(pf::stringTutorGroup, Pages));
PF_RECORD(pf::stringComfortTexts, PF_FIELD(pf::stringComfortTexts, Speed), PF_FIELD(pf::stringComfortTexts, SpeedTip), PF_FIELD(pf::stringComfortTexts, Saved), PF_FIELD(pf::stringComfortTexts, ReleaseCheer), PF_FIELD(pf::stringComfortTexts, LevelCheer), PF_FIELD(pf::stringComfortTexts, EpilogueTitle), PF_FIELD(pf::stringComfortTexts, EpilogueIntro), PF_FIELD(pf::stringComfortTexts, EpilogueGames), PF_FIELD(pf::stringComfortTexts, EpilogueBest), PF_FIELD(pf::stringComfortTexts, EpilogueNoGame), PF_FIELD(pf::stringComfortTexts, EpilogueMoney), PF_FIELD(pf::stringComfortTexts, EpilogueFans), PF_FIELD(pf::stringComfortTexts, EpilogueStudio), PF_FIELD(pf::stringComfortTexts, EpilogueNoStudio), PF_FIELD(pf::stringComfortTexts, EpilogueBoards), PF_FIELD(pf::stringComfortTexts, EpilogueNoBoards), PF_FIELD(pf::stringComfortTexts, EpilogueGoOn), PF_FIELD(pf::stringComfortTexts, ConfirmTitle), PF_FIELD(pf::stringComfortTexts, ConfirmYes), PF_FIELD(pf::stringComfortTexts, ConfirmNo), PF_FIELD(pf::stringComfortTexts, ConfirmSpend), PF_FIELD(pf::stringComfortTexts, ConfirmUpgrade), PF_FIELD(pf::stringComfortTexts, ConfirmOrder), PF_FIELD(pf::stringComfortTexts, ConfirmDismiss), PF_FIELD(pf::stringComfortTexts, ConfirmDelete), PF_FIELD(pf::stringComfortTexts, EngineNoName), PF_FIELD(pf::stringComfortTexts, EngineNoFunction), PF_FIELD(pf::stringComfortTexts, EnginePlan), PF_FIELD(pf::stringComfortTexts, EngineShort), PF_FIELD(pf::stringComfortTexts, EngineStars), PF_FIELD(pf::stringComfortTexts, NothingAdded), PF_FIELD(pf::stringComfortTexts, KeyTip), PF_FIELD(pf::stringComfortTexts, KeyNames), PF_FIELD(pf::stringComfortTexts, StudioCost));
PF_RECORD(pf::stringReviewTexts, PF_FIELD(pf::stringReviewTexts, Title), PF_FIELD(pf::stringReviewTexts, NotKept), PF_FIELD(pf::stringReviewTexts, NoPoints), PF_FIELD(pf::stringReviewTexts, Points), PF_FIELD(pf::stringReviewTexts, Size), PF_FIELD(pf::stringReviewTexts, BalanceGreat), PF_FIELD(pf::stringReviewTexts, BalanceFine), PF_FIELD(pf::stringReviewTexts, BalancePoor), PF_FIELD(pf::stringReviewTexts, BugsNone), PF_FIELD(pf::stringReviewTexts, Bugs), PF_FIELD(pf::stringReviewTexts, StageGreat), PF_FIELD(pf::stringReviewTexts, StageFine), PF_FIELD(pf::stringReviewTexts, StagePoor), PF_FIELD(pf::stringReviewTexts, StagesNotKept), PF_FIELD(pf::stringReviewTexts, PlatformGood), PF_FIELD(pf::stringReviewTexts, PlatformEven), PF_FIELD(pf::stringReviewTexts, PlatformPoor), PF_FIELD(pf::stringReviewTexts, ThemeGood), PF_FIELD(pf::stringReviewTexts, ThemeFine), PF_FIELD(pf::stringReviewTexts, ThemePoor), PF_FIELD(pf::stringReviewTexts, Repeated), PF_FIELD(pf::stringReviewTexts, NotRepeated), PF_FIELD(pf::stringReviewTexts, Quality), PF_FIELD(pf::stringReviewTexts, RawScore), PF_FIELD(pf::stringReviewTexts, Trend), PF_FIELD(pf::stringReviewTexts, NoTrend), PF_FIELD(pf::stringReviewTexts, Bar), PF_FIELD(pf::stringReviewTexts, Result), PF_FIELD(pf::stringReviewTexts, Clamped), PF_FIELD(pf::stringReviewTexts, Phone), PF_FIELD(pf::stringReviewTexts, Close), PF_FIELD(pf::stringReviewTexts, ChartFans));
PF_RECORD(pf::stringTutorPages, PF_FIELD(pf::stringTutorPages, Start), PF_FIELD(pf::stringTutorPages, Creat), PF_FIELD(pf::stringTutorPages, Studio));
PF_RECORD(pf::stringStoreTexts, PF_FIELD(pf::stringStoreTexts, NotSaving),
  PF_FIELD(pf::stringStoreTexts, ReadOnly), PF_FIELD(pf::stringStoreTexts, Locked),
  PF_FIELD(pf::stringStoreTexts, Full), PF_FIELD(pf::stringStoreTexts, OpenElsewhere),
  PF_FIELD(pf::stringStoreTexts, Unusable), PF_FIELD(pf::stringStoreTexts, Other),
  PF_FIELD(pf::stringStoreTexts, Retry), PF_FIELD(pf::stringStoreTexts, Elsewhere),
  PF_FIELD(pf::stringStoreTexts, UnusableMenu), PF_FIELD(pf::stringStoreTexts, Damaged),
  PF_FIELD(pf::stringStoreTexts, Salvaged), PF_FIELD(pf::stringStoreTexts, Partial),
  PF_FIELD(pf::stringStoreTexts, Unreadable), PF_FIELD(pf::stringStoreTexts, AsideFailed),
  PF_FIELD(pf::stringStoreTexts, ReadFailed), PF_FIELD(pf::stringStoreTexts, Backups),
  PF_FIELD(pf::stringStoreTexts, NoBackups), PF_FIELD(pf::stringStoreTexts, MonthStart),
  PF_FIELD(pf::stringStoreTexts, SetAside), PF_FIELD(pf::stringStoreTexts, BackupRow),
  PF_FIELD(pf::stringStoreTexts, BackupUnreadable), PF_FIELD(pf::stringStoreTexts, Restore),
  PF_FIELD(pf::stringStoreTexts, RestoreAsk));
PF_RECORD(pf::stringPlayTexts, PF_FIELD(pf::stringPlayTexts, ConceptNeeds),
  PF_FIELD(pf::stringPlayTexts, ConceptParts), PF_FIELD(pf::stringPlayTexts, ListComma),
  PF_FIELD(pf::stringPlayTexts, ListAnd), PF_FIELD(pf::stringPlayTexts, NumberSuffixes),
  PF_FIELD(pf::stringPlayTexts, DecimalPoint), PF_FIELD(pf::stringPlayTexts, HomePage),
  PF_FIELD(pf::stringPlayTexts, LogOtherLanguage));
PF_RECORD(pf::stringLogTexts, PF_FIELD(pf::stringLogTexts, Title),
  PF_FIELD(pf::stringLogTexts, All), PF_FIELD(pf::stringLogTexts, Money),
  PF_FIELD(pf::stringLogTexts, Messages), PF_FIELD(pf::stringLogTexts, News),
  PF_FIELD(pf::stringLogTexts, Empty), PF_FIELD(pf::stringLogTexts, NewsSender),
  PF_FIELD(pf::stringLogTexts, Unreadable), PF_FIELD(pf::stringLogTexts, NotSaving),
  PF_FIELD(pf::stringLogTexts, NotSavingWhy), PF_FIELD(pf::stringLogTexts, RecordFailed),
  PF_FIELD(pf::stringLogTexts, RecordFailedWhy));
PF_RECORD(pf::stringDesktopTexts, PF_FIELD(pf::stringDesktopTexts, NoFont),
  PF_FIELD(pf::stringDesktopTexts, NoFontHow));
PF_RECORD(pf::stringOptionsTexts, PF_FIELD(pf::stringOptionsTexts, Music),
  PF_FIELD(pf::stringOptionsTexts, Sounds), PF_FIELD(pf::stringOptionsTexts, UiScale),
  PF_FIELD(pf::stringOptionsTexts, Language), PF_FIELD(pf::stringOptionsTexts, Key),
  PF_FIELD(pf::stringOptionsTexts, SpaceKey),
  PF_FIELD(pf::stringOptionsTexts, Keys), PF_FIELD(pf::stringOptionsTexts, Unreadable),
  PF_FIELD(pf::stringOptionsTexts, Partial), PF_FIELD(pf::stringOptionsTexts, NotStored));
PF_RECORD(pf::stringOnlineTexts, PF_FIELD(pf::stringOnlineTexts, Offline),
  PF_FIELD(pf::stringOnlineTexts, Connected), PF_FIELD(pf::stringOnlineTexts, KeptCloud),
  PF_FIELD(pf::stringOnlineTexts, Rank), PF_FIELD(pf::stringOnlineTexts, ServerHint),
  PF_FIELD(pf::stringOnlineTexts, LinkButton), PF_FIELD(pf::stringOnlineTexts, LinkCode),
  PF_FIELD(pf::stringOnlineTexts, LinkHint), PF_FIELD(pf::stringOnlineTexts, Linked),
  PF_FIELD(pf::stringOnlineTexts, LinkFailed), PF_FIELD(pf::stringOnlineTexts, TopTitle),
  PF_FIELD(pf::stringOnlineTexts, TopEmpty), PF_FIELD(pf::stringOnlineTexts, TopWaiting),
  PF_FIELD(pf::stringOnlineTexts, TopPlace), PF_FIELD(pf::stringOnlineTexts, TopYou));
PF_RECORD(pf::stringLanguageFileTexts, PF_FIELD(pf::stringLanguageFileTexts, Missing),
  PF_FIELD(pf::stringLanguageFileTexts, Unreadable), PF_FIELD(pf::stringLanguageFileTexts, Incomplete),
  PF_FIELD(pf::stringLanguageFileTexts, Instead), PF_FIELD(pf::stringLanguageFileTexts, ChoiceNotSaved));
PF_RECORD(pf::stringStoreCheckTexts, PF_FIELD(pf::stringStoreCheckTexts, SalvagedPart),
  PF_FIELD(pf::stringStoreCheckTexts, RemoveFailed), PF_FIELD(pf::stringStoreCheckTexts, RestoreFailed),
  PF_FIELD(pf::stringStoreCheckTexts, CloudTakeFailed), PF_FIELD(pf::stringStoreCheckTexts, CloudFolderNotSaved));
PF_RECORD(pf::stringSafetyTexts, PF_FIELD(pf::stringSafetyTexts, SideFiles),
  PF_FIELD(pf::stringSafetyTexts, ForeignLog), PF_FIELD(pf::stringSafetyTexts, FromBackup),
  PF_FIELD(pf::stringSafetyTexts, FromCopy), PF_FIELD(pf::stringSafetyTexts, ReviewsAside));
PF_RECORD(pf::Lang,
  PF_FIELD(pf::Lang, Later), PF_FIELD(pf::Lang, Next), PF_FIELD(pf::Lang, NewGame),
  PF_FIELD(pf::Lang, WorkPlace), PF_FIELD(pf::Lang, Settings), PF_FIELD(pf::Lang, Save),
  PF_FIELD(pf::Lang, nullNews), PF_FIELD(pf::Lang, infStartMenu), PF_FIELD(pf::Lang, Delet),
  PF_FIELD(pf::Lang, SaveLocal), PF_FIELD(pf::Lang, SaveGoogle), PF_FIELD(pf::Lang, Creat),
  PF_FIELD(pf::Lang, Load), PF_FIELD(pf::Lang, Replace), PF_FIELD(pf::Lang, StartTutorStage),
  PF_FIELD(pf::Lang, StudioTutorStage), PF_FIELD(pf::Lang, CreatTutorStage),
  PF_FIELD(pf::Lang, IzdatelFrilance), PF_FIELD(pf::Lang, JobsFrilance),
  PF_FIELD(pf::Lang, contract), PF_FIELD(pf::Lang, time), PF_FIELD(pf::Lang, CPU),
  PF_FIELD(pf::Lang, MotherBoard), PF_FIELD(pf::Lang, GPU), PF_FIELD(pf::Lang, Operativka),
  PF_FIELD(pf::Lang, Corpus), PF_FIELD(pf::Lang, Monitor), PF_FIELD(pf::Lang, Console),
  PF_FIELD(pf::Lang, Phone), PF_FIELD(pf::Lang, Litra), PF_FIELD(pf::Lang, speed),
  PF_FIELD(pf::Lang, power), PF_FIELD(pf::Lang, graphic), PF_FIELD(pf::Lang, cpuTE),
  PF_FIELD(pf::Lang, motherBoardTE), PF_FIELD(pf::Lang, gpuTE), PF_FIELD(pf::Lang, operaTE),
  PF_FIELD(pf::Lang, corpusTE), PF_FIELD(pf::Lang, moniTE), PF_FIELD(pf::Lang, GameStage),
  PF_FIELD(pf::Lang, Debug), PF_FIELD(pf::Lang, GameZhanar), PF_FIELD(pf::Lang, NameTematic),
  PF_FIELD(pf::Lang, NamePlatforms), PF_FIELD(pf::Lang, coast), PF_FIELD(pf::Lang, dolyMarket),
  PF_FIELD(pf::Lang, license), PF_FIELD(pf::Lang, available), PF_FIELD(pf::Lang, notAvailable),
  PF_FIELD_AS(pf::Lang, concept_, concept), PF_FIELD(pf::Lang, TitelConcept), PF_FIELD(pf::Lang, funcTexnol),
  PF_FIELD(pf::Lang, funcDisain), PF_FIELD(pf::Lang, funcSound), PF_FIELD(pf::Lang, EngineTexts), PF_FIELD(pf::Lang, NewsArray),
  PF_FIELD(pf::Lang, MiniGame_1), PF_FIELD(pf::Lang, FirstNameG), PF_FIELD(pf::Lang, LastNameG),
  PF_FIELD(pf::Lang, FirstNameM), PF_FIELD(pf::Lang, LastNameM), PF_FIELD(pf::Lang, InfWorker),
  PF_FIELD(pf::Lang, StudioTexts), PF_FIELD(pf::Lang, StudioWindowTexts), PF_FIELD(pf::Lang, Funs), PF_FIELD(pf::Lang, Select), PF_FIELD(pf::Lang, HelpTexts), PF_FIELD(pf::Lang, Buy),
  PF_FIELD(pf::Lang, Selected), PF_FIELD(pf::Lang, Explore), PF_FIELD(pf::Lang, Studied), PF_FIELD(pf::Lang, StoreTexts),
  PF_FIELD(pf::Lang, Achivments), PF_FIELD(pf::Lang, CardTexts),
  PF_FIELD(pf::Lang, CardWindowTexts), PF_FIELD(pf::Lang, ForumPage),
  PF_FIELD(pf::Lang, WebTexts), PF_FIELD(pf::Lang, ServicesTexts), PF_FIELD(pf::Lang, Messages),
  PF_FIELD(pf::Lang, TutorPages), PF_FIELD(pf::Lang, PlayTexts),
  PF_FIELD(pf::Lang, LogTexts), PF_FIELD(pf::Lang, DesktopTexts),
  PF_FIELD(pf::Lang, OptionsTexts),
  PF_FIELD(pf::Lang, ComfortTexts), PF_FIELD(pf::Lang, ReviewTexts), PF_FIELD(pf::Lang, OnlineTexts),
  PF_FIELD(pf::Lang, LanguageFiles), PF_FIELD(pf::Lang, SafetyTexts), PF_FIELD(pf::Lang, StoreChecks));
// clang-format on

// The field tables of the language records: the file's keys, read by the loader and the shape
// check. Only what reads or writes a language file includes this.
#pragma once

#include "engine/fields.h"
#include "state/lang.h"

// clang-format off
PF_RECORD(pf::stringShop, PF_FIELD(pf::stringShop, name), PF_FIELD(pf::stringShop, inf));
// PF_FIELD takes the member's own name as the file's key, so renaming a member under it also
// renames the key, and language files written with the old key no longer match; PF_FIELD_AS is the
// way to rename a member and keep its key. A member added to a struct needs an entry in its table
// as well, since the loader and the shape check know a record by its table. This record is the
// element of NewsArray, which starts empty, so an index into that list is valid only after a file
// has filled it.
PF_RECORD(pf::stringNews, PF_FIELD(pf::stringNews, id), PF_FIELD(pf::stringNews, Text1),
          PF_FIELD(pf::stringNews, Text2));
// With one field, an entry is still a record holding the key string2 and not a bare text, so the
// file must keep that level. Lang presets eight entries, found in the file under JobsFrilance, the
// key that the Lang table gives to freelanceJobTexts.
PF_RECORD(pf::freelanceJobText, PF_FIELD(pf::freelanceJobText, string2));
// Element of Lang's GameStage list, which is preset to three entries, so indices 0 to 2 exist
// before a file is read. As with the freelance jobs, the single key string3 keeps each entry a
// record.
PF_RECORD(pf::stringGameStage, PF_FIELD(pf::stringGameStage, string3));
// Element of MiniGame_1. Unlike GameStage, that list has no preset length, so code that picks an
// entry must first check that the list isn't empty.
PF_RECORD(pf::stringMiniGame, PF_FIELD(pf::stringMiniGame, Text), PF_FIELD(pf::stringMiniGame, Word));
// Nested in Lang under the key StudioTexts. The key comes from the name of Lang's member and not
// from the type, so renaming the struct leaves the files valid, while renaming the member does
// not.
PF_RECORD(pf::stringStudioTexts, PF_FIELD(pf::stringStudioTexts, Bank),
  PF_FIELD(pf::stringStudioTexts, PaySalaries), PF_FIELD(pf::stringStudioTexts, PayStudio),
  PF_FIELD(pf::stringStudioTexts, PlacesTaken), PF_FIELD(pf::stringStudioTexts, Stage),
  PF_FIELD(pf::stringStudioTexts, Level), PF_FIELD(pf::stringStudioTexts, Max));
// Keys are looked up within their own record, so Next here and Next at the top level of Lang are
// two separate texts, as are FreePlace here and FreePlace in the card texts. Changing the wording
// of one leaves the other as it was, and a translator has to fill in both.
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
// FunctionLocked and FunctionLockedNamed are separate keys, so a language file supplies both
// wordings. NoSience keeps its spelling because the member name is the key: correcting it in the
// struct alone would stop existing files from matching, and it would need PF_FIELD_AS as
// researchPointsText has.
PF_RECORD(pf::stringEngineTexts, PF_FIELD(pf::stringEngineTexts, Bill),
          PF_FIELD(pf::stringEngineTexts, FunctionRow), PF_FIELD(pf::stringEngineTexts, FunctionLocked),
          PF_FIELD(pf::stringEngineTexts, FunctionLockedNamed), PF_FIELD(pf::stringEngineTexts, NoSience),
          PF_FIELD(pf::stringEngineTexts, GiveUp), PF_FIELD(pf::stringEngineTexts, BankName),
          PF_FIELD(pf::stringEngineTexts, BankCharge), PF_FIELD(pf::stringEngineTexts, BankAmount));
// Lists the struct's twelve members in their declared order. The four Chances pieces surround
// three numbers: for a common pack at price option 0, ShancCH gives 100, 10 and 0.5, so the text
// runs ChancesHead, 100, ChancesSpecial, 10, ChancesGold, 0.5, ChancesEnd. A translation may
// therefore reword the pieces but can't reorder the numbers. SpeedNames is a list whose order
// carries meaning: entry 0 is the slow search of 7 days and entry 1 the fast one of 5, matching
// kSearchDays.
PF_RECORD(pf::stringCardTexts,
  PF_FIELD(pf::stringCardTexts, ChancesHead), PF_FIELD(pf::stringCardTexts, ChancesSpecial),
  PF_FIELD(pf::stringCardTexts, ChancesGold), PF_FIELD(pf::stringCardTexts, ChancesEnd),
  PF_FIELD(pf::stringCardTexts, Searching), PF_FIELD(pf::stringCardTexts, Days),
  PF_FIELD(pf::stringCardTexts, FreePlace), PF_FIELD(pf::stringCardTexts, AgencyName),
  PF_FIELD(pf::stringCardTexts, NotFound), PF_FIELD(pf::stringCardTexts, OrderPending),
  PF_FIELD(pf::stringCardTexts, SpeedNames), PF_FIELD(pf::stringCardTexts, Order));
// Three of these keys are lists of three, and their order is part of the format. ClassNames
// follows the class numbers that also index PachkaSprite and CardFonSprite, so entry 2 must be the
// gold name to agree with the gold plate. PageTitles follows the agency's page numbers, with the
// common search at 0. Swapping two entries in a language file gives no missing key, only a wrong
// caption on the screen.
PF_RECORD(pf::stringCardWindowTexts,
  PF_FIELD(pf::stringCardWindowTexts, PageTitles), PF_FIELD(pf::stringCardWindowTexts, Tagline),
  PF_FIELD(pf::stringCardWindowTexts, PriceHead), PF_FIELD(pf::stringCardWindowTexts, SpeedHead),
  PF_FIELD(pf::stringCardWindowTexts, GoldInfo), PF_FIELD(pf::stringCardWindowTexts, ClassNames),
  PF_FIELD(pf::stringCardWindowTexts, Opening), PF_FIELD(pf::stringCardWindowTexts, SkillNames),
  PF_FIELD(pf::stringCardWindowTexts, Salary), PF_FIELD(pf::stringCardWindowTexts, Workplaces),
  PF_FIELD(pf::stringCardWindowTexts, ChoosePlace), PF_FIELD(pf::stringCardWindowTexts, Hire),
  PF_FIELD(pf::stringCardWindowTexts, Skip), PF_FIELD(pf::stringCardWindowTexts, Dismiss),
  PF_FIELD(pf::stringCardWindowTexts, Close));
// CloudKeep and CloudSent also occur in the services record below, and OpenElsewhere and Elsewhere
// in the store record. They are independent texts, so a change of wording meant for both places
// has to be made under WebTexts and under the other record too.
PF_RECORD(pf::stringWebTexts,
  PF_FIELD(pf::stringWebTexts, Loading), PF_FIELD(pf::stringWebTexts, LoadFailed), PF_FIELD(pf::stringWebTexts, NoWebGLTitle), PF_FIELD(pf::stringWebTexts, NoWebGL), PF_FIELD(pf::stringWebTexts, TurnPhone), PF_FIELD(pf::stringWebTexts, TurnPhoneHint), PF_FIELD(pf::stringWebTexts, OpenElsewhere), PF_FIELD(pf::stringWebTexts, Elsewhere), PF_FIELD(pf::stringWebTexts, CloudKeep), PF_FIELD(pf::stringWebTexts, CloudSent), PF_FIELD(pf::stringWebTexts, CloudWhere), PF_FIELD(pf::stringWebTexts, Export), PF_FIELD(pf::stringWebTexts, Import), PF_FIELD(pf::stringWebTexts, Exported), PF_FIELD(pf::stringWebTexts, ExportFailed), PF_FIELD(pf::stringWebTexts, ImportHint), PF_FIELD(pf::stringWebTexts, ImportFailed), PF_FIELD(pf::stringWebTexts, Imported));
// Locked and Unlocked, Score and NoScore, CloudSent and CloudNotSent are pairs for opposite
// outcomes. When one half is reworded, its partner should be read with it so that the two still
// contrast in each language.
PF_RECORD(pf::stringServicesTexts,
  PF_FIELD(pf::stringServicesTexts, PlatformAchievements), PF_FIELD(pf::stringServicesTexts, PlatformLeaderboards), PF_FIELD(pf::stringServicesTexts, Unlocked), PF_FIELD(pf::stringServicesTexts, Locked), PF_FIELD(pf::stringServicesTexts, BoardMoney), PF_FIELD(pf::stringServicesTexts, BoardFans), PF_FIELD(pf::stringServicesTexts, Score), PF_FIELD(pf::stringServicesTexts, NoScore), PF_FIELD(pf::stringServicesTexts, Close), PF_FIELD(pf::stringServicesTexts, OpenAchievements), PF_FIELD(pf::stringServicesTexts, OpenLeaderboards), PF_FIELD(pf::stringServicesTexts, AdLabel), PF_FIELD(pf::stringServicesTexts, AdCountdown), PF_FIELD(pf::stringServicesTexts, AdSkip), PF_FIELD(pf::stringServicesTexts, Sponsors), PF_FIELD(pf::stringServicesTexts, CloudTitle), PF_FIELD(pf::stringServicesTexts, CloudKeep), PF_FIELD(pf::stringServicesTexts, CloudCreate), PF_FIELD(pf::stringServicesTexts, CloudError), PF_FIELD(pf::stringServicesTexts, CloudSent), PF_FIELD(pf::stringServicesTexts, CloudNotSent), PF_FIELD(pf::stringServicesTexts, CloudUpload), PF_FIELD(pf::stringServicesTexts, CloudLoad), PF_FIELD(pf::stringServicesTexts, SignIn), PF_FIELD(pf::stringServicesTexts, CloudFolder), PF_FIELD(pf::stringServicesTexts, CloudFolderHint), PF_FIELD(pf::stringServicesTexts, CloudFolderSet));
// researchPointsText is read from the key Sience: the second argument of PF_FIELD_AS is the C++
// member and the third is the key in the file. Turning this entry into a plain PF_FIELD would make
// the file's key researchPointsText, and files that have Sience would no longer fill the member.
PF_RECORD(pf::stringHelpTexts,
  PF_FIELD(pf::stringHelpTexts, Skills), PF_FIELD(pf::stringHelpTexts, SkillPoints),
  PF_FIELD_AS(pf::stringHelpTexts, researchPointsText, Sience), PF_FIELD(pf::stringHelpTexts, Sizes),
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
// Bank wording is spread over three records: this one, Bank in the studio texts, and BankName,
// BankCharge and BankAmount in the engine texts. None of them refers to another, so a new wording
// for the bank must be checked in each.
PF_RECORD(pf::stringBankTexts, PF_FIELD(pf::stringBankTexts, Name), PF_FIELD(pf::stringBankTexts, Charge), PF_FIELD(pf::stringBankTexts, Income), PF_FIELD(pf::stringBankTexts, Deposit), PF_FIELD(pf::stringBankTexts, Food), PF_FIELD(pf::stringBankTexts, Treatment), PF_FIELD(pf::stringBankTexts, Unexpected), PF_FIELD(pf::stringBankTexts, DebtWarning), PF_FIELD(pf::stringBankTexts, Demand));
// Each outcome of the cat has its own key with the prefix Cat, from CatTreat to CatSience, and not
// an entry in a list. A further outcome therefore needs a new struct member and a new entry here,
// not just one more line in the language file.
PF_RECORD(pf::stringPlayerTexts, PF_FIELD(pf::stringPlayerTexts, LevelUp), PF_FIELD(pf::stringPlayerTexts, LevelUpGrant), PF_FIELD(pf::stringPlayerTexts, ZeroEnergy), PF_FIELD(pf::stringPlayerTexts, TreatVideo), PF_FIELD(pf::stringPlayerTexts, TreatPaid), PF_FIELD(pf::stringPlayerTexts, RestWeek), PF_FIELD(pf::stringPlayerTexts, CreditVideo), PF_FIELD(pf::stringPlayerTexts, CreditAccept), PF_FIELD(pf::stringPlayerTexts, CatName), PF_FIELD(pf::stringPlayerTexts, CatTreat), PF_FIELD(pf::stringPlayerTexts, CatMoney), PF_FIELD(pf::stringPlayerTexts, CatFans), PF_FIELD(pf::stringPlayerTexts, CatOp), PF_FIELD(pf::stringPlayerTexts, CatSience), PF_FIELD(pf::stringPlayerTexts, UtilitiesName), PF_FIELD(pf::stringPlayerTexts, UtilitiesBill));
// StudioLater is separate from Later at the top level of Lang, so the offer's wording can change
// without touching the general caption.
PF_RECORD(pf::stringOfferTexts, PF_FIELD(pf::stringOfferTexts, Studio), PF_FIELD(pf::stringOfferTexts, StudioNotice), PF_FIELD(pf::stringOfferTexts, StudioLater), PF_FIELD(pf::stringOfferTexts, Licence), PF_FIELD(pf::stringOfferTexts, NoMoney));
// The kind hacker has a general text plus variants for a job and a game, the evil hacker a general
// text plus one for a game. The two sets are named fields, so code must select each one by name
// and can't step through them by a shared index.
PF_RECORD(pf::stringWorkTexts, PF_FIELD(pf::stringWorkTexts, NextJobIn), PF_FIELD(pf::stringWorkTexts, Deadline), PF_FIELD(pf::stringWorkTexts, Paid), PF_FIELD(pf::stringWorkTexts, Penalty), PF_FIELD(pf::stringWorkTexts, KindHacker), PF_FIELD(pf::stringWorkTexts, KindHackerJob), PF_FIELD(pf::stringWorkTexts, KindHackerGame), PF_FIELD(pf::stringWorkTexts, BugRemoved), PF_FIELD(pf::stringWorkTexts, ClientRedo), PF_FIELD(pf::stringWorkTexts, EvilHacker), PF_FIELD(pf::stringWorkTexts, EvilHackerGame), PF_FIELD(pf::stringWorkTexts, BugAdded), PF_FIELD(pf::stringWorkTexts, Research), PF_FIELD(pf::stringWorkTexts, EnergyPenalty));
// Hype is also a key of the help texts and Trend of the review texts. Inside the Messages record
// these are the market's own wordings, reached by a longer path.
PF_RECORD(pf::stringMarketTexts, PF_FIELD(pf::stringMarketTexts, Repeat), PF_FIELD(pf::stringMarketTexts, Trend), PF_FIELD(pf::stringMarketTexts, HighRating), PF_FIELD(pf::stringMarketTexts, Hype), PF_FIELD(pf::stringMarketTexts, EndSalesTitle), PF_FIELD(pf::stringMarketTexts, EndSalesBody), PF_FIELD(pf::stringMarketTexts, Review), PF_FIELD(pf::stringMarketTexts, Masthead));
// Downloads and MaxDownloads, AverageIncome and MaxIncome are near neighbours in name. Since a key
// is the member's name, each caption follows its key wherever the entry stands in the file, and no
// position links a caption to its figure.
PF_RECORD(pf::stringStatsTexts, PF_FIELD(pf::stringStatsTexts, Downloads), PF_FIELD(pf::stringStatsTexts, IncomeSpending), PF_FIELD(pf::stringStatsTexts, GamesMade), PF_FIELD(pf::stringStatsTexts, AverageRating), PF_FIELD(pf::stringStatsTexts, AverageIncome), PF_FIELD(pf::stringStatsTexts, MaxIncome), PF_FIELD(pf::stringStatsTexts, TotalEarned), PF_FIELD(pf::stringStatsTexts, FreelanceEarned), PF_FIELD(pf::stringStatsTexts, MaxDownloads));
// BooksPromo and GenreBooksPromo are two separate texts, so a promotion for genre books can be
// worded differently from one for books in general.
PF_RECORD(pf::stringEventTexts, PF_FIELD(pf::stringEventTexts, NewProduct), PF_FIELD(pf::stringEventTexts, Cat), PF_FIELD(pf::stringEventTexts, AgencyPromo), PF_FIELD(pf::stringEventTexts, BooksPromo), PF_FIELD(pf::stringEventTexts, GenreBooksPromo), PF_FIELD(pf::stringEventTexts, NewAchievement), PF_FIELD(pf::stringEventTexts, RadioPrize), PF_FIELD(pf::stringEventTexts, Welcome));
// Holds only the wording around an achievement. The captions and conditions of the achievements
// themselves are the 21 name and inf pairs of Lang's achievements list, stored under the key
// Achivments.
PF_RECORD(pf::stringAchievementTexts, PF_FIELD(pf::stringAchievementTexts, Opened), PF_FIELD(pf::stringAchievementTexts, Fans));
// SaveUnreadable belongs to the menu's messages. The store, log, options and language file records
// each have a key Unreadable of their own, so this text isn't shared with them.
PF_RECORD(pf::stringMenuTexts, PF_FIELD(pf::stringMenuTexts, LanguageName), PF_FIELD(pf::stringMenuTexts, SaveUnreadable));
// Connected is a key of the online texts too, and the two are filled separately.
PF_RECORD(pf::stringSettingsTexts, PF_FIELD(pf::stringSettingsTexts, Connected), PF_FIELD(pf::stringSettingsTexts, NotConnected));
// Gathers the ten message groups whose tables stand directly above, from Bank to Settings, one
// level below Lang. Settings occurs on two levels: directly in Lang it is a single caption, in
// here a group of texts. Where a message carries marks in braces, fillIn replaces just the names
// it is given and copies an unknown one unchanged: if a file has {mony} and the code passes money,
// the player sees {mony}. Marks must therefore be spelled the same in each translation.
PF_RECORD(pf::stringMessageTexts, PF_FIELD(pf::stringMessageTexts, Bank), PF_FIELD(pf::stringMessageTexts, Player), PF_FIELD(pf::stringMessageTexts, Offers), PF_FIELD(pf::stringMessageTexts, Work), PF_FIELD(pf::stringMessageTexts, Market), PF_FIELD(pf::stringMessageTexts, Stats), PF_FIELD(pf::stringMessageTexts, Events), PF_FIELD(pf::stringMessageTexts, Achievements), PF_FIELD(pf::stringMessageTexts, Menu), PF_FIELD(pf::stringMessageTexts, Settings));
// A group is a record with the single key Pages, so the file needs this level around the page
// texts.
PF_RECORD(pf::stringTutorGroup, PF_FIELD(pf::stringTutorGroup, Pages));
// Covers more than comfort settings: the keys that begin with Engine belong to building an engine,
// whose other texts are in the engine and studio window records. Several epilogue keys come in
// pairs for a value that may be absent, such as EpilogueBest with EpilogueNoGame and
// EpilogueStudio with EpilogueNoStudio. A language file needs both halves, because which one is
// wanted depends on the player's record and a gap would show up only in some games.
PF_RECORD(pf::stringComfortTexts, PF_FIELD(pf::stringComfortTexts, Speed), PF_FIELD(pf::stringComfortTexts, SpeedTip), PF_FIELD(pf::stringComfortTexts, Saved), PF_FIELD(pf::stringComfortTexts, ReleaseCheer), PF_FIELD(pf::stringComfortTexts, LevelCheer), PF_FIELD(pf::stringComfortTexts, EpilogueTitle), PF_FIELD(pf::stringComfortTexts, EpilogueIntro), PF_FIELD(pf::stringComfortTexts, EpilogueGames), PF_FIELD(pf::stringComfortTexts, EpilogueBest), PF_FIELD(pf::stringComfortTexts, EpilogueNoGame), PF_FIELD(pf::stringComfortTexts, EpilogueMoney), PF_FIELD(pf::stringComfortTexts, EpilogueFans), PF_FIELD(pf::stringComfortTexts, EpilogueStudio), PF_FIELD(pf::stringComfortTexts, EpilogueNoStudio), PF_FIELD(pf::stringComfortTexts, EpilogueBoards), PF_FIELD(pf::stringComfortTexts, EpilogueNoBoards), PF_FIELD(pf::stringComfortTexts, EpilogueGoOn), PF_FIELD(pf::stringComfortTexts, ConfirmTitle), PF_FIELD(pf::stringComfortTexts, ConfirmYes), PF_FIELD(pf::stringComfortTexts, ConfirmNo), PF_FIELD(pf::stringComfortTexts, ConfirmSpend), PF_FIELD(pf::stringComfortTexts, ConfirmUpgrade), PF_FIELD(pf::stringComfortTexts, ConfirmOrder), PF_FIELD(pf::stringComfortTexts, ConfirmDismiss), PF_FIELD(pf::stringComfortTexts, ConfirmDelete), PF_FIELD(pf::stringComfortTexts, EngineNoName), PF_FIELD(pf::stringComfortTexts, EngineNoFunction), PF_FIELD(pf::stringComfortTexts, EnginePlan), PF_FIELD(pf::stringComfortTexts, EngineShort), PF_FIELD(pf::stringComfortTexts, EngineStars), PF_FIELD(pf::stringComfortTexts, NothingAdded), PF_FIELD(pf::stringComfortTexts, KeyTip), PF_FIELD(pf::stringComfortTexts, KeyNames), PF_FIELD(pf::stringComfortTexts, StudioCost));
// Verdicts are separate keys by grade: Great, Fine and Poor for the balance and the stages, Good,
// Fine and Poor for the theme, Good, Even and Poor for the platform. The middle grade of the
// platform is Even and not Fine, so a key can't be built from a common suffix. Bugs, repeats and
// the trend each have a second key for the case where there is nothing to report, BugsNone,
// NotRepeated and NoTrend. A new grade needs its member, its entry here and a text in each
// language file.
PF_RECORD(pf::stringReviewTexts, PF_FIELD(pf::stringReviewTexts, Title), PF_FIELD(pf::stringReviewTexts, NotKept), PF_FIELD(pf::stringReviewTexts, NoPoints), PF_FIELD(pf::stringReviewTexts, Points), PF_FIELD(pf::stringReviewTexts, Size), PF_FIELD(pf::stringReviewTexts, BalanceGreat), PF_FIELD(pf::stringReviewTexts, BalanceFine), PF_FIELD(pf::stringReviewTexts, BalancePoor), PF_FIELD(pf::stringReviewTexts, BugsNone), PF_FIELD(pf::stringReviewTexts, Bugs), PF_FIELD(pf::stringReviewTexts, StageGreat), PF_FIELD(pf::stringReviewTexts, StageFine), PF_FIELD(pf::stringReviewTexts, StagePoor), PF_FIELD(pf::stringReviewTexts, StagesNotKept), PF_FIELD(pf::stringReviewTexts, PlatformGood), PF_FIELD(pf::stringReviewTexts, PlatformEven), PF_FIELD(pf::stringReviewTexts, PlatformPoor), PF_FIELD(pf::stringReviewTexts, ThemeGood), PF_FIELD(pf::stringReviewTexts, ThemeFine), PF_FIELD(pf::stringReviewTexts, ThemePoor), PF_FIELD(pf::stringReviewTexts, Repeated), PF_FIELD(pf::stringReviewTexts, NotRepeated), PF_FIELD(pf::stringReviewTexts, Quality), PF_FIELD(pf::stringReviewTexts, RawScore), PF_FIELD(pf::stringReviewTexts, Trend), PF_FIELD(pf::stringReviewTexts, NoTrend), PF_FIELD(pf::stringReviewTexts, Bar), PF_FIELD(pf::stringReviewTexts, Result), PF_FIELD(pf::stringReviewTexts, Clamped), PF_FIELD(pf::stringReviewTexts, Phone), PF_FIELD(pf::stringReviewTexts, Close), PF_FIELD(pf::stringReviewTexts, ChartFans));
// Start, Creat and Studio match the prefixes of StartTutorStage, CreatTutorStage and
// StudioTutorStage, but those are top-level lists of Lang, while these lie under TutorPages. Text
// added to one set doesn't appear in the other.
PF_RECORD(pf::stringTutorPages, PF_FIELD(pf::stringTutorPages, Start), PF_FIELD(pf::stringTutorPages, Creat), PF_FIELD(pf::stringTutorPages, Studio));
// Unusable and UnusableMenu are separate keys, as are Unreadable and BackupUnreadable, so the
// wording can differ by place. Restore and RestoreAsk go together as well: if the action is
// renamed in one, the question in the other should use the same word.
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
// ListComma, ListAnd, NumberSuffixes and DecimalPoint are pieces for composing sentences and
// numbers rather than whole texts. Spaces inside such a piece matter, because a joined list shows
// just what its pieces contain; trimming them in a language file can run words together.
PF_RECORD(pf::stringPlayTexts, PF_FIELD(pf::stringPlayTexts, ConceptNeeds),
  PF_FIELD(pf::stringPlayTexts, ConceptParts), PF_FIELD(pf::stringPlayTexts, ListComma),
  PF_FIELD(pf::stringPlayTexts, ListAnd), PF_FIELD(pf::stringPlayTexts, NumberSuffixes),
  PF_FIELD(pf::stringPlayTexts, DecimalPoint), PF_FIELD(pf::stringPlayTexts, HomePage),
  PF_FIELD(pf::stringPlayTexts, LogOtherLanguage));
// NotSaving and RecordFailed each have a companion key ending in Why, so a headline and its
// explanation are translated apart. NotSaving here concerns the log's record and is independent of
// the key of that name in StoreTexts.
PF_RECORD(pf::stringLogTexts, PF_FIELD(pf::stringLogTexts, Title),
  PF_FIELD(pf::stringLogTexts, All), PF_FIELD(pf::stringLogTexts, Money),
  PF_FIELD(pf::stringLogTexts, Messages), PF_FIELD(pf::stringLogTexts, News),
  PF_FIELD(pf::stringLogTexts, Empty), PF_FIELD(pf::stringLogTexts, NewsSender),
  PF_FIELD(pf::stringLogTexts, Unreadable), PF_FIELD(pf::stringLogTexts, NotSaving),
  PF_FIELD(pf::stringLogTexts, NotSavingWhy), PF_FIELD(pf::stringLogTexts, RecordFailed),
  PF_FIELD(pf::stringLogTexts, RecordFailedWhy));
// NoFont and NoFontHow follow the same pattern of a short message and a second text that goes with
// it.
PF_RECORD(pf::stringDesktopTexts, PF_FIELD(pf::stringDesktopTexts, NoFont),
  PF_FIELD(pf::stringDesktopTexts, NoFontHow));
// Key, SpaceKey and Keys differ by only a few letters but are three distinct texts. Unreadable and
// Partial repeat key names of the store record, and the options have their own wording for both.
PF_RECORD(pf::stringOptionsTexts, PF_FIELD(pf::stringOptionsTexts, Music),
  PF_FIELD(pf::stringOptionsTexts, Sounds), PF_FIELD(pf::stringOptionsTexts, UiScale),
  PF_FIELD(pf::stringOptionsTexts, Language), PF_FIELD(pf::stringOptionsTexts, Key),
  PF_FIELD(pf::stringOptionsTexts, SpaceKey),
  PF_FIELD(pf::stringOptionsTexts, Keys), PF_FIELD(pf::stringOptionsTexts, Unreadable),
  PF_FIELD(pf::stringOptionsTexts, Partial), PF_FIELD(pf::stringOptionsTexts, NotStored));
// The keys with the prefix Link and those with the prefix Top form two sets within one flat
// record. TopEmpty and TopWaiting are separate, so a list without entries and one still awaited
// can be told apart.
PF_RECORD(pf::stringOnlineTexts, PF_FIELD(pf::stringOnlineTexts, Offline),
  PF_FIELD(pf::stringOnlineTexts, Connected), PF_FIELD(pf::stringOnlineTexts, KeptCloud),
  PF_FIELD(pf::stringOnlineTexts, Rank), PF_FIELD(pf::stringOnlineTexts, ServerHint),
  PF_FIELD(pf::stringOnlineTexts, LinkButton), PF_FIELD(pf::stringOnlineTexts, LinkCode),
  PF_FIELD(pf::stringOnlineTexts, LinkHint), PF_FIELD(pf::stringOnlineTexts, Linked),
  PF_FIELD(pf::stringOnlineTexts, LinkFailed), PF_FIELD(pf::stringOnlineTexts, TopTitle),
  PF_FIELD(pf::stringOnlineTexts, TopEmpty), PF_FIELD(pf::stringOnlineTexts, TopWaiting),
  PF_FIELD(pf::stringOnlineTexts, TopPlace), PF_FIELD(pf::stringOnlineTexts, TopYou));
// Lang holds this record as LanguageFiles, so that is its key in the file, without the Texts
// ending that most of its neighbours have.
PF_RECORD(pf::stringLanguageFileTexts, PF_FIELD(pf::stringLanguageFileTexts, Missing),
  PF_FIELD(pf::stringLanguageFileTexts, Unreadable), PF_FIELD(pf::stringLanguageFileTexts, Incomplete),
  PF_FIELD(pf::stringLanguageFileTexts, Instead), PF_FIELD(pf::stringLanguageFileTexts, ChoiceNotSaved));
// Stored under StoreChecks, apart from StoreTexts. RestoreFailed is found here while Restore and
// RestoreAsk are in StoreTexts, so a change to the restore wording touches both records.
PF_RECORD(pf::stringStoreCheckTexts, PF_FIELD(pf::stringStoreCheckTexts, SalvagedPart),
  PF_FIELD(pf::stringStoreCheckTexts, RemoveFailed), PF_FIELD(pf::stringStoreCheckTexts, RestoreFailed),
  PF_FIELD(pf::stringStoreCheckTexts, CloudTakeFailed), PF_FIELD(pf::stringStoreCheckTexts, CloudFolderNotSaved));
// FromBackup and FromCopy are two keys, which lets the player be told which of the two sources was
// used.
PF_RECORD(pf::stringSafetyTexts, PF_FIELD(pf::stringSafetyTexts, SideFiles),
  PF_FIELD(pf::stringSafetyTexts, ForeignLog), PF_FIELD(pf::stringSafetyTexts, FromBackup),
  PF_FIELD(pf::stringSafetyTexts, FromCopy), PF_FIELD(pf::stringSafetyTexts, ReviewsAside));
// The root record: it lists Lang's members in declared order, and the records above hang from it
// by member name. Seven members keep a file key unlike their C++ name, for instance cost from
// coast and genreNames from GameZhanar; concept_ needs this because concept is a C++ keyword.
// Lists are matched to game data by position: CPU is preset to 11 entries like CPUSend, and GPU to
// 9 like GPUSend, so good 3 takes its name from entry 3. Adding a good means extending the price
// table, the preset length and each language file together.
PF_RECORD(pf::Lang,
  PF_FIELD(pf::Lang, Later), PF_FIELD(pf::Lang, Next), PF_FIELD(pf::Lang, NewGame),
  PF_FIELD(pf::Lang, WorkPlace), PF_FIELD(pf::Lang, Settings), PF_FIELD(pf::Lang, Save),
  PF_FIELD(pf::Lang, nullNews), PF_FIELD(pf::Lang, infStartMenu), PF_FIELD(pf::Lang, Delet),
  PF_FIELD(pf::Lang, SaveLocal), PF_FIELD(pf::Lang, SaveGoogle), PF_FIELD(pf::Lang, Creat),
  PF_FIELD(pf::Lang, Load), PF_FIELD(pf::Lang, Replace), PF_FIELD(pf::Lang, StartTutorStage),
  PF_FIELD(pf::Lang, StudioTutorStage), PF_FIELD(pf::Lang, CreatTutorStage),
  PF_FIELD_AS(pf::Lang, freelanceClients, IzdatelFrilance), PF_FIELD_AS(pf::Lang, freelanceJobTexts, JobsFrilance),
  PF_FIELD(pf::Lang, contract), PF_FIELD(pf::Lang, time), PF_FIELD(pf::Lang, CPU),
  PF_FIELD(pf::Lang, MotherBoard), PF_FIELD(pf::Lang, GPU), PF_FIELD(pf::Lang, Operativka),
  PF_FIELD(pf::Lang, Corpus), PF_FIELD(pf::Lang, Monitor), PF_FIELD(pf::Lang, Console),
  PF_FIELD(pf::Lang, Phone), PF_FIELD(pf::Lang, Litra), PF_FIELD(pf::Lang, speed),
  PF_FIELD(pf::Lang, power), PF_FIELD(pf::Lang, graphic), PF_FIELD(pf::Lang, cpuTE),
  PF_FIELD(pf::Lang, motherBoardTE), PF_FIELD(pf::Lang, gpuTE), PF_FIELD(pf::Lang, operaTE),
  PF_FIELD(pf::Lang, corpusTE), PF_FIELD(pf::Lang, moniTE), PF_FIELD(pf::Lang, GameStage),
  PF_FIELD(pf::Lang, Debug), PF_FIELD_AS(pf::Lang, genreNames, GameZhanar), PF_FIELD_AS(pf::Lang, themeNames, NameTematic),
  PF_FIELD(pf::Lang, NamePlatforms), PF_FIELD_AS(pf::Lang, cost, coast), PF_FIELD(pf::Lang, dolyMarket),
  PF_FIELD(pf::Lang, license), PF_FIELD(pf::Lang, available), PF_FIELD(pf::Lang, notAvailable),
  PF_FIELD_AS(pf::Lang, concept_, concept), PF_FIELD(pf::Lang, TitelConcept), PF_FIELD(pf::Lang, funcTexnol),
  PF_FIELD(pf::Lang, funcDisain), PF_FIELD(pf::Lang, funcSound), PF_FIELD(pf::Lang, EngineTexts), PF_FIELD(pf::Lang, NewsArray),
  PF_FIELD(pf::Lang, MiniGame_1), PF_FIELD(pf::Lang, FirstNameG), PF_FIELD(pf::Lang, LastNameG),
  PF_FIELD(pf::Lang, FirstNameM), PF_FIELD(pf::Lang, LastNameM), PF_FIELD(pf::Lang, InfWorker),
  PF_FIELD(pf::Lang, StudioTexts), PF_FIELD(pf::Lang, StudioWindowTexts), PF_FIELD(pf::Lang, Funs), PF_FIELD(pf::Lang, Select), PF_FIELD(pf::Lang, HelpTexts), PF_FIELD(pf::Lang, Buy),
  PF_FIELD(pf::Lang, Selected), PF_FIELD(pf::Lang, Explore), PF_FIELD(pf::Lang, Studied), PF_FIELD(pf::Lang, StoreTexts),
  PF_FIELD_AS(pf::Lang, achievements, Achivments), PF_FIELD(pf::Lang, CardTexts),
  PF_FIELD(pf::Lang, CardWindowTexts), PF_FIELD(pf::Lang, ForumPage),
  PF_FIELD(pf::Lang, WebTexts), PF_FIELD(pf::Lang, ServicesTexts), PF_FIELD(pf::Lang, Messages),
  PF_FIELD(pf::Lang, TutorPages), PF_FIELD(pf::Lang, PlayTexts),
  PF_FIELD(pf::Lang, LogTexts), PF_FIELD(pf::Lang, DesktopTexts),
  PF_FIELD(pf::Lang, OptionsTexts),
  PF_FIELD(pf::Lang, ComfortTexts), PF_FIELD(pf::Lang, ReviewTexts), PF_FIELD(pf::Lang, OnlineTexts),
  PF_FIELD(pf::Lang, LanguageFiles), PF_FIELD(pf::Lang, SafetyTexts), PF_FIELD(pf::Lang, StoreChecks));
// clang-format on

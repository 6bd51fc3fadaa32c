/*
 * Builds the start menu's widgets, binds them to named operations and runs the local side of the
 * menu: starting a game, settings, removing or restoring a career, and language choice. The
 * constructor wires and registers everything, then Start fills the screen from the current record,
 * so Start has to follow construction. Button presses arrive as operation names with text
 * arguments and end in the methods below. Whether a career exists is read from tutors[0] of the
 * current record, which decides the buttons, summaries and panels shown. Removing or restoring a
 * career changes the store first and then loads screen 0 again.
 */
#include "services/start_menu.h"

#include <cassert>
#include <cstdio>

#include "engine/engine.h"
#include "state/calendar.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/player_settings.h"

namespace pf {

namespace {
// Not an owner: the constructor sets it and the destructor clears it.
StartMenu* g_menu = nullptr;
}

// For callers that know a menu exists; the assert stops a debug build otherwise. Code that may run
// after the menu is gone, such as the link code answers, uses get() and tests for null.
StartMenu& StartMenu::instance() {
  assert(g_menu);
  return *g_menu;
}
StartMenu* StartMenu::get() { return g_menu; }

StartMenu::StartMenu() {
  g_menu = this;
  auto& e = Engine::instance();
  e.targetFps = 60;
  // Fallback lengths, set only where the clip has none. With a length of 0 the overlay would have
  // no time to show, and StartGames would not wait before loading the next screen.
  if (e.clips.length("Load") == 0) e.clips.set("Load", 0.8f);
  if (e.clips.length("LoadGame") == 0) e.clips.set("LoadGame", 1.5f);

  startPanel.active = true;
  for (auto* b :
       {&newGameButton, &continueButton, &settingsButton, &langButton, &vkButton, &storeButton})
    b->parent = &startPanel;
  for (auto* b : {&backButton, &removeButton}) b->parent = &settingsPanel;
  confirmYes.parent = confirmNo.parent = confirmQuestion.parent = &confirmPanel;
  problemClose.parent = &problemNotice;
  problemText.parent = &problemNotice;
  localSaveCareer.parent = localSaveNone.parent = cloudPanel.parent = &settingsPanel;
  // Replaces the settingsPanel parent given above, so the remove button sits in the panel that is
  // active only while a career exists. The order of these assignments matters.
  removeButton.parent = &localSaveCareer;

  avatar[0].set = avatar[1].set = "avatar";
  newGameButton.op = continueButton.op = "StartMenu.StartGames";
  // Arguments are kept as text and reach the operation as its parameter type: "true" here becomes
  // Setting(true). The op name must match the one registered below letter for letter.
  settingsButton.op = "StartMenu.Setting", settingsButton.args = {"true"};
  backButton.op = "StartMenu.Setting", backButton.args = {"false"};
  removeButton.op = "StartMenu.SureSetting", removeButton.args = {"true"};
  confirmNo.op = "StartMenu.SureSetting", confirmNo.args = {"false"};
  confirmYes.op = "StartMenu.RemoveSave";
  langButton.op = "StartMenu.SwitchBttn";
  vkButton.op = "StartMenu.UrlTranslate", vkButton.args = {"Vk"};
  storeButton.op = "StartMenu.UrlTranslate", storeButton.args = {"Google"};
  problemClose.op = "StartMenu.CloseProblem";
  backupsPanel.parent = &settingsPanel;
  backupsTitle.parent = backupsEmpty.parent = &backupsPanel;
  // Each restore button carries its own row number, so the button of row 3 calls AskRestore(3).
  for (int i = 0; i < kBackupRows; ++i) {
    backupText[i].parent = backupRestore[i].parent = &backupsPanel;
    backupRestore[i].op = "StartMenu.AskRestore", backupRestore[i].args = {std::to_string(i)};
  }
  restoreText.parent = restoreYes.parent = restoreNo.parent = &restorePanel;
  restoreYes.op = "StartMenu.RestoreBackup";
  restoreNo.op = "StartMenu.CancelRestore";

  // The callbacks capture this, so their token is kept as a member and shares the menu's lifetime.
  opsToken_ = OpsScope(e.ops)
                  .add("StartMenu.StartGames", [this] { StartGames(); })
                  .add("StartMenu.Setting", [this](bool s) { Setting(s); })
                  .add("StartMenu.SureSetting", [this](bool s) { SureSetting(s); })
                  .add("StartMenu.RemoveSave", [this] { RemoveSave(); })
                  .add("StartMenu.SwitchBttn", [this] { SwitchBttn(); })
                  .add("StartMenu.UrlTranslate", [this](std::string u) { UrlTranslate(u); })
                  .add("StartMenu.CloseProblem", [this] { problemNotice.active = false; })
                  .add("StartMenu.AskRestore", [this](int row) { AskRestore(row); })
                  .add("StartMenu.RestoreBackup", [this] { RestoreBackup(); })
                  .add("StartMenu.CancelRestore", [this] { CancelRestore(); })
                  .done();

  table_.widget("waitOverlay", waitOverlay)
      .widget("waitAnim", waitAnim)
      .widget("startPanel", startPanel)
      .widget("settingsPanel", settingsPanel)
      .widget("localSaveCareer", localSaveCareer)
      .widget("localSaveNone", localSaveNone)
      .widget("confirmPanel", confirmPanel)
      .widget("cloudPanel", cloudPanel)
      .widget("updateNotice", updateNotice)
      .widget("problemNotice", problemNotice)
      .widget("problemText", problemText)
      .widget("problemClose", problemClose)
      .widget("newGameButton", newGameButton)
      .widget("continueButton", continueButton)
      .widget("settingsButton", settingsButton)
      .widget("backButton", backButton)
      .widget("langButton", langButton)
      .widget("removeButton", removeButton)
      .widget("confirmYes", confirmYes)
      .widget("confirmQuestion", confirmQuestion)
      .widget("confirmNo", confirmNo)
      .widget("vkButton", vkButton)
      .widget("storeButton", storeButton)
      .widget("statusText", statusText)
      .widget("versionText", versionText)
      .widget("addressText", addressText)
      .widget("playerName[0]", playerName[0])
      .widget("playerName[1]", playerName[1])
      .widget("studioName[0]", studioName[0])
      .widget("studioName[1]", studioName[1])
      .widget("avatar[0]", avatar[0])
      .widget("avatar[1]", avatar[1])
      .widget("backupsPanel", backupsPanel)
      .widget("backupsTitle", backupsTitle)
      .widget("backupsEmpty", backupsEmpty)
      .widget("restorePanel", restorePanel)
      .widget("restoreText", restoreText)
      .widget("restoreYes", restoreYes)
      .widget("restoreNo", restoreNo)
      .field("verLocal", verLocal)
      .field("langIndex", langIndex);
  for (int i = 0; i < kBackupRows; ++i)
    table_.widget("backupText[" + std::to_string(i) + "]", backupText[i])
        .widget("backupRestore[" + std::to_string(i) + "]", backupRestore[i]);
  table_.computed("langArray", [this] { return fields::refTo(langArray).json(); });
  // Adds the cloud widgets to the same table_, and so runs before the table is handed to the
  // catalog.
  bindCloud();
  // The catalog receives a pointer to table_, so the table must outlive this registration. It does
  // because table_ is declared before catalogToken_ and members are destroyed in reverse order.
  catalogToken_ = e.catalog.add("StartMenu", &table_);
}

StartMenu::~StartMenu() {
  auto& e = Engine::instance();
  // Pending timers and the remote listener hold this; they are dropped here so that none of them
  // runs on a destroyed menu.
  e.loop.cancelOwner(this);
  e.remote.clearListeners();
  // If another menu has registered itself in the meantime, its pointer is left alone.
  if (g_menu == this) g_menu = nullptr;
}

void StartMenu::Start() {
  auto& e = Engine::instance();
  WaitDisable("Load");
  const std::string stored = LangManager::instance().wanted();
  // langIndex counts from 1, so a stored "en_US", at position 1 of the array, gives 2. A stored
  // name that is not in the list leaves langIndex as it was.
  for (std::size_t i = 0; i < langArray.size(); ++i)
    if (langArray[i] == stored) langIndex = static_cast<int>(i) + 1;
  // Must be set before the remote listener is added further down, because HandleRemoteUpdate
  // compares against it.
  verLocal = e.system.version();
  versionText.text = "Ver. " + verLocal;
  addressText.text = kAddress;

  const Save& sv = SV();
  // Continue and new game exclude each other: exactly one of them is active. Both start the same
  // operation.
  continueButton.active = sv.tutors[0];
  newGameButton.active = !sv.tutors[0];
  if (sv.tutors[0]) fillSummary();
  fillLanguageTexts();
  showLocalSavePanels();
  SocialManager::instance().Auth();
  // A services server delivers its settings after sign-in: the menu listens from the start.
  e.remote.onUpdate([this] { HandleRemoteUpdate(); });
  // Our settings are read before the menu opens, so their first delivery is now.
  if (e.remote.has("VarGameUpdate")) HandleRemoteUpdate();
  showProblems();
}

// The language button names the language loaded (its file's own name for it), so a file that
// could not be read and was replaced by the other one is not passed off as loaded.
void StartMenu::fillLanguageTexts() {
  const Lang& l = L();
  langButton.label = l.Messages.Menu.LanguageName;
  statusText.text = SV().tutors[0] ? l.Next : l.NewGame;
}

// Gathers the problems of the save, the language file and the settings, in that order, with a
// blank line between those that are present. When all three are empty the notice is hidden.
void StartMenu::showProblems() {
  std::string text = PlayerSaves::instance().problem();
  const auto& lang = LangManager::instance().problem();
  if (!lang.empty()) text += (text.empty() ? "" : "\n\n") + lang;
  const std::string settings = PlayerSettings::instance().problem();
  if (!settings.empty()) text += (text.empty() ? "" : "\n\n") + settings;
  problemText.text = text;
  problemNotice.active = !text.empty();
}

// Fills both copies of the career summary, the start panel's and the settings', so they cannot
// differ. Callers check tutors[0] first where a career may be absent.
void StartMenu::fillSummary() {
  const Save& sv = SV();
  for (int i = 0; i < 2; ++i) {
    avatar[i].sprite = sv.avatarId;
    playerName[i].text = sv.namePlayer;
    studioName[i].text = sv.isStudio ? sv.Studio.Name : kStudioPlaceholder;
  }
}

void StartMenu::showLocalSavePanels() {
  localSaveCareer.active = SV().tutors[0];
  localSaveNone.active = !SV().tutors[0];
}

void StartMenu::HandleRemoteUpdate() {
  auto& e = Engine::instance();
  // The test is for a different text, not a higher version: local "1.2" against remote "1.1" also
  // shows the notice. has() comes first so that an absent value is not compared. Nothing here
  // hides the notice again.
  if (e.remote.has("VarGameUpdate") && e.remote.get("VarGameUpdate") != verLocal) IsUpdate(true);
}

void StartMenu::IsUpdate(bool value) { updateNotice.active = value; }

void StartMenu::UrlTranslate(const std::string& url) {
  auto& b = Engine::instance().browser;
  if (url == "Vk")
    b.open(kSocialPage);
  else if (url == "Google")
    b.open(kStorePage);
}

void StartMenu::StartGames() {
  WaitDisable("LoadGame");
  // Waits as long as the animation plays before loading screen 1. The overlay stays up meanwhile,
  // since WaitDisable lifts it only for "Load". Passing this as owner lets the destructor cancel
  // the load.
  Engine::instance().loop.after(
      Engine::instance().clips.length("LoadGame"), [] { Engine::instance().loadScreen(1); }, this);
}

// Swaps the start and settings panels. Opening also asks for the cloud slot and rebuilds the
// backup list, so both are fresh on each visit.
void StartMenu::Setting(bool state) {
  settingsPanel.active = state;
  startPanel.active = !state;
  if (state) {
    addressText.text = std::string(kAddress) + "/settings";
    WaitDisable("Load");
    cloudPanel.active = true;
    for (auto& p : PanelsCloudSave) p.active = false;  // until the slot answers
    cloudShown = false;
    // Asks to read the slot; UpdateSave passes true to upload. The state panels are cleared before
    // this call, so that an answer arriving during it would not be wiped.
    SocialManager::instance().OpenSave(false);
    fillBackups();
  } else {
    addressText.text = kAddress;
  }
  // Done on opening and on closing, because the record may have changed since the panels were last
  // set.
  showLocalSavePanels();
  if (SV().tutors[0]) fillSummary();
}

void StartMenu::SureSetting(bool state) {
  confirmPanel.active = state;
  if (state)
    confirmQuestion.text =
        fillIn(L().ComfortTexts.ConfirmDelete, {{"name", PlayerSaves::instance().sv.namePlayer}});
}

void StartMenu::RemoveSave() {
  auto& e = Engine::instance();
  // The career goes first and decides the outcome: if it cannot be deleted, nothing else is
  // touched. A failure to delete the message log afterwards is only logged.
  if (!e.store.del(PlayerSaves::kKey)) {
    // The career stays, and the menu does not pretend it went.
    const std::string why = e.store.writeStatus().detail;
    e.log.line("StartMenu: the saved career could not be removed (" + why + ")");
    confirmPanel.active = false;
    tell(fillIn(L().StoreChecks.RemoveFailed, {{"why", why}}));
    return;
  }
  // A new career starts with an empty log; one left behind only shows old messages.
  if (!e.store.del(PlayerSaves::kLogKey))
    e.log.line("StartMenu: the old message log could not be removed (" +
               e.store.writeStatus().detail + ")");
  // The record in memory still holds the removed career, so it is read again before the new menu
  // looks at it.
  PlayerSaves::instance().ReloadSave();
  e.loadScreen(0);
}

void StartMenu::tell(const std::string& text) {
  problemText.text = text;
  problemNotice.active = true;
}

namespace {
// Pads with zeros, day first: 5 March 2024 at 9:07 becomes "05.03.2024 09:07".
std::string savedText(const LocalTime& t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d", t.day, t.month, t.year, t.hour,
                t.minute);
  return buf;
}
}  // namespace

// Rebuilds every row from the current backups. Rows beyond the list are hidden, and backups beyond
// kBackupRows are not shown: with 10 backups the first 8 appear.
void StartMenu::fillBackups() {
  const auto& t = L().StoreTexts;
  const auto list = PlayerSaves::instance().backups();
  backupsPanel.active = true;
  backupsTitle.text = t.Backups;
  backupsEmpty.text = t.NoBackups;
  backupsEmpty.active = list.empty();
  backupKeys.clear();
  for (int i = 0; i < kBackupRows; ++i) {
    const bool shown = i < static_cast<int>(list.size());
    backupText[i].active = shown;
    // Off until the backup proves readable, so a button left on by an earlier fill does not
    // survive.
    backupRestore[i].active = false;
    if (!shown) continue;
    const auto& b = list[static_cast<std::size_t>(i)];
    // Unreadable backups add their key too, which keeps backupKeys[i] in step with row i. If row 1
    // were skipped, row 2 would restore the wrong backup.
    backupKeys.push_back(b.key);
    const std::string kind = b.monthStart ? t.MonthStart : t.SetAside;
    const std::string saved = savedText(b.saved);
    if (b.readable) {
      backupText[i].text = fillIn(t.BackupRow, {{"kind", kind},
                                                {"saved", saved},
                                                {"player", b.player},
                                                {"money", std::to_string(b.money)},
                                                {"date", dateText(b.day, b.month, b.year)}});
      backupRestore[i].active = true;
      backupRestore[i].label = t.Restore;
    } else {
      backupText[i].text = fillIn(t.BackupUnreadable, {{"kind", kind}, {"saved", saved}});
    }
  }
}

void StartMenu::AskRestore(int row) {
  // The row arrives as an operation argument, so its range is checked before it is used as an
  // index. The visible() test also turns away rows whose backup cannot be read.
  if (row < 0 || row >= static_cast<int>(backupKeys.size()) || !backupRestore[row].visible())
    return;
  restoreRow = row;
  // The backups are read again and matched by key, not by position, so a list that has changed
  // since it was drawn cannot put another career's name in the question. If the key is gone, both
  // texts stay empty.
  const auto list = PlayerSaves::instance().backups();
  std::string player, saved;
  for (const auto& b : list)
    if (b.key == backupKeys[static_cast<std::size_t>(row)])
      player = b.player, saved = savedText(b.saved);
  restoreText.text = fillIn(L().StoreTexts.RestoreAsk, {{"player", player}, {"saved", saved}});
  restoreYes.label = L().StoreTexts.Restore;
  restorePanel.active = true;
}

// Also used by RestoreBackup to close the question. With restoreRow at -1, a further RestoreBackup
// returns at once.
void StartMenu::CancelRestore() {
  restorePanel.active = false;
  restoreRow = -1;
}

void StartMenu::RestoreBackup() {
  if (restoreRow < 0 || restoreRow >= static_cast<int>(backupKeys.size())) return;
  // Copied before CancelRestore resets restoreRow to -1, after which the row could no longer be
  // looked up.
  const std::string key = backupKeys[static_cast<std::size_t>(restoreRow)];
  CancelRestore();
  auto& e = Engine::instance();
  if (PlayerSaves::instance().restore(key)) {
    e.loadScreen(0);  // the menu again, with the restored career
    return;
  }
  const std::string why = e.store.writeStatus().detail;
  e.log.line("StartMenu: the backup " + key + " could not be restored (" + why + ")");
  // Draws the list as it stands after the failed attempt; the reason for the failure was read
  // above, before this.
  fillBackups();
  tell(fillIn(L().StoreChecks.RestoreFailed, {{"why", why}}));
}

void StartMenu::SwitchBttn() {
  const int n = static_cast<int>(langArray.size());
  // Steps through positions 1 to n and wraps: with two languages 1 goes to 2, and 2 back to 1.
  // Hence the -1 when indexing the array below.
  langIndex = langIndex == n ? 1 : langIndex + 1;
  auto& lm = LangManager::instance();
  lm.choose(langArray[static_cast<std::size_t>(langIndex - 1)]);  // told below when refused
  lm.LangLoad();
  // Has to follow LangLoad, since it reads the texts just loaded. It refreshes the language button
  // and the status line; the backup and confirmation texts are filled when their panels open.
  fillLanguageTexts();
  // A language file that cannot be read, or a choice the store refused, is told at once; the
  // save's notice was shown (and closed, it holds the menu) when the menu opened.
  if (const std::string lang = lm.problem(); !lang.empty()) tell(lang);
}

// Covers the menu and plays the named animation. After "Load" the overlay is lifted; after
// "LoadGame" it stays, because the next screen is about to replace the menu.
void StartMenu::WaitDisable(const std::string& anim) {
  auto& e = Engine::instance();
  waitOverlay.active = true;
  waitAnim.trigger(anim);
  // The name is captured by copy, as the caller's string may be gone when the timer fires. The
  // timer belongs to this menu, so the destructor's cancelOwner drops it.
  e.loop.after(
      e.clips.length(anim),
      [this, anim] {
        if (anim == "Load") waitOverlay.active = false;
      },
      this);
}

}  // namespace pf

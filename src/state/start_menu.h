// The start menu (screen 0): new game or continue, settings with save removal, the language
// switch, the update notice.
#pragma once

#include <string>
#include <vector>

#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"
#include "state/save.h"

namespace pf {

class StartMenu {
 public:
  StartMenu();  // registers the instance and asks for 60 frames per second
  ~StartMenu();
  static StartMenu& instance();
  static StartMenu* get();  // nullptr while no start menu exists

  void Start();  // run once after creation

  // ---- bound operations ----
  void StartGames();
  void Setting(bool state);
  void SureSetting(bool state);
  void RemoveSave();
  void SwitchBttn();
  void UrlTranslate(const std::string& url);
  void IsUpdate(bool value);
  void HandleRemoteUpdate();
  // The settings' backups: ask before restoring row `row`, restore it, or think better of it.
  void AskRestore(int row);
  void RestoreBackup();
  void CancelRestore();

  // ---- state ----
  Save CloudSave;        // held for the cloud-save flow
  std::string verLocal;  // the application's version text
  std::vector<std::string> langArray{"ru_RU", "en_US"};
  std::vector<std::string> nameLang{"Русский", "English (<color=#D10000>Alpha</color>)"};
  int langIndex = 1;  // position of the current language, counted from 1

  // ---- screen ----
  ui::Panel waitOverlay;  // covers the menu while an animation plays
  ui::Animator waitAnim;  // "Load" / "LoadGame"
  ui::Panel startPanel, settingsPanel;
  ui::Panel localSaveCareer, localSaveNone;  // settings: with and without a career
  ui::Panel confirmPanel;                    // "remove the save?"
  ui::Panel cloudPanel;                      // the cloud slot's panel
  ui::Panel updateNotice;
  ui::Panel problemNotice;  // a language file or the save could not be read
  ui::Text problemText;
  ui::Button newGameButton, continueButton, settingsButton, backButton, langButton;
  ui::Button removeButton, confirmYes, confirmNo, vkButton, storeButton, problemClose;
  ui::Text statusText, versionText, addressText;
  // Career summary, one per summary panel (start and settings).
  ui::Text playerName[2], studioName[2];
  ui::Image avatar[2];
  // The settings' backups, newest first (filled when the settings open).
  static constexpr int kBackupRows = 8;
  ui::Panel backupsPanel;
  ui::Text backupsTitle, backupsEmpty;
  ui::Text backupText[kBackupRows];
  ui::Button backupRestore[kBackupRows];  // shown for a backup that reads as a career
  ui::Panel restorePanel;                 // "restore this one?"
  ui::Text restoreText;
  ui::Button restoreYes, restoreNo;
  std::vector<std::string> backupKeys;  // the key of each row shown
  int restoreRow = -1;                  // the row asked about

  static constexpr const char* kAddress = "www.pixelforge.games/start";
  static constexpr const char* kStudioPlaceholder = "—";
  static constexpr const char* kSocialPage = "https://social.pixelforge.games/studio";
  static constexpr const char* kStorePage = "https://store.pixelforge.games/app";

 private:
  void WaitDisable(const std::string& anim);
  void fillSummary();
  void showLocalSavePanels();
  void showProblems();
  void fillBackups();

  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf

// The start menu (screen 0): new game or continue, settings with save removal, the language
// switch, the update notice.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"
#include "services/social_manager.h"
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

  // ---- the cloud side of the settings (services/start_menu_cloud.cpp) ----
  void SaveGameUpdate(CloudSaveState state, const std::string& save);  // shows a state
  void UpdateGoogleInf();  // the cloud summary, from CloudSave
  void UpdateInform();     // the local summary, from the current record
  void UpdateSave();       // upload the local career
  void SelectSave();       // take the cloud career (only while it shows, state Success)
  void SignIn();           // the error panel's sign-in
  void SetCloudFolder(const std::string& folder);
  void SetServicesServer(const std::string& url);      // a services server, or "" for the local one
  void MakeLinkCode();                                 // a code for another device, on the server
  void ClaimLinkCode(const std::string& code);         // this device becomes the code's player
  void CloudUploaded(bool ok);                         // the upload's answer
  void CloudConflict(const std::string& cloudCareer);  // an upload met a career played longer
  void SignInAnswered();                               // the platform answered a sign-in
  // The career as a file (services/start_menu_cloud.cpp). Export: the record's text and a file
  // name (exportedName, exportedText); on the desktop it is also written into the store's
  // folder and the path is said, in a browser the page downloads it. Import: on the desktop the
  // way to do it is said (a file dropped on the window, --import); in a browser the page opens
  // its file picker. TakeCareerFile reads a file's text through the record's reader and repair,
  // as a cloud career is taken; false (and said) when it holds no career.
  void ExportCareer();
  void ImportCareer();
  bool TakeCareerFile(const std::string& name, const std::string& text);
  std::string exportedName, exportedText;
  CloudSaveState cloudState = CloudSaveState::Error;
  bool cloudShown = false;  // a state has been shown since the settings opened

  // ---- state ----
  Save CloudSave;        // held for the cloud-save flow
  std::string verLocal;  // the application's version text
  std::vector<std::string> langArray{"ru_RU", "en_US"};
  int langIndex = 1;  // position of the current language, counted from 1

  // ---- screen ----
  ui::Panel waitOverlay;  // covers the menu while an animation plays
  ui::Animator waitAnim;  // "Load" / "LoadGame"
  ui::Panel startPanel, settingsPanel;
  ui::Panel localSaveCareer, localSaveNone;  // settings: with and without a career
  ui::Panel confirmPanel;                    // "remove the save?"
  ui::Text confirmQuestion;                  // ...asked in words, with the career's name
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
  // The cloud side (inside cloudPanel): one panel per state, 0 Success, 1 SaveError, 2 Error.
  ui::Text cloudTitle;
  std::array<ui::Panel, 3> PanelsCloudSave;
  ui::Text NamePlayerCloudSave, StudioNameCloudSave;  // panel 0: the cloud career's summary
  ui::Image AvatarCloudSave;
  ui::Button RewriteCloudSave, SelectSaveButton;  // panel 0: upload / take it
  ui::Text PanelCloudSaveTrue;                    // panel 1: its text
  ui::Button PanelCloudSaveTrueBttn;              // panel 1: upload
  ui::Text cloudErrorText;                        // panel 2: unreachable, or the upload's answer
  ui::Button cloudSignIn;                         // panel 2: sign in, while signed out
  ui::Text cloudFolderText;                       // where the slot lives
  ui::InputField cloudFolderField;                // SetCloudFolder
  ui::InputField servicesServerField;             // SetServicesServer
  ui::Button linkButton;                          // MakeLinkCode (on a services server only)
  ui::Text linkText;                              // the code, or what became of a claim
  ui::InputField linkField;                       // ClaimLinkCode
  ui::Button exportButton, importButton;          // the career to or from a file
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
  void tell(const std::string& text);  // the notice with `text`, over whatever it showed
  void bindCloud();                    // the cloud side's widgets and operations
  OpsToken cloudOps_;
  void fillLanguageTexts();  // every text of the menu that comes from the language file
  void fillBackups();

  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf

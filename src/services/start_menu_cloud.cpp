// The start menu's cloud side: the slot's three states, the two summaries, upload and load.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/engine.h"
#include "services/social_manager.h"
#include "services/start_menu.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {
// In a browser the slot is a folder in the page's own storage, on this device: the cloud side
// says so instead of promising another device.
#ifdef __EMSCRIPTEN__
constexpr bool kBrowser = true;
#else
constexpr bool kBrowser = false;
#endif

}  // namespace

void StartMenu::bindCloud() {
  cloudTitle.parent = cloudFolderText.parent = cloudFolderField.parent = &cloudPanel;
  servicesServerField.parent = linkButton.parent = linkText.parent = linkField.parent = &cloudPanel;
  exportButton.parent = importButton.parent = &cloudPanel;
  exportButton.op = "StartMenu.ExportCareer";
  importButton.op = "StartMenu.ImportCareer";
  for (auto& p : PanelsCloudSave) p.parent = &cloudPanel;
  for (ui::Widget* w :
       {static_cast<ui::Widget*>(&NamePlayerCloudSave),
        static_cast<ui::Widget*>(&StudioNameCloudSave), static_cast<ui::Widget*>(&AvatarCloudSave),
        static_cast<ui::Widget*>(&RewriteCloudSave), static_cast<ui::Widget*>(&SelectSaveButton)})
    w->parent = &PanelsCloudSave[0];
  PanelCloudSaveTrue.parent = PanelCloudSaveTrueBttn.parent = &PanelsCloudSave[1];
  cloudErrorText.parent = cloudSignIn.parent = &PanelsCloudSave[2];
  AvatarCloudSave.set = "avatar";
  RewriteCloudSave.op = PanelCloudSaveTrueBttn.op = "StartMenu.UpdateSave";
  SelectSaveButton.op = "StartMenu.SelectSave";
  cloudSignIn.op = "StartMenu.SignIn";
  cloudFolderField.op = "StartMenu.SetCloudFolder";
  cloudFolderField.charLimit = 1024;
  servicesServerField.op = "StartMenu.SetServicesServer";
  servicesServerField.charLimit = 512;
  linkButton.op = "StartMenu.MakeLinkCode";
  linkField.op = "StartMenu.ClaimLinkCode";
  linkField.charLimit = 16;

  cloudOps_ =
      OpsScope(Engine::instance().ops)
          .add("StartMenu.UpdateSave", [this] { UpdateSave(); })
          .add("StartMenu.SelectSave", [this] { SelectSave(); })
          .add("StartMenu.SignIn", [this] { SignIn(); })
          .add("StartMenu.SetCloudFolder", [this](std::string f) { SetCloudFolder(f); })
          .add("StartMenu.SetServicesServer", [this](std::string url) { SetServicesServer(url); })
          .add("StartMenu.MakeLinkCode", [this] { MakeLinkCode(); })
          .add("StartMenu.ClaimLinkCode", [this](std::string c) { ClaimLinkCode(c); })
          .add("StartMenu.ExportCareer", [this] { ExportCareer(); })
          .add("StartMenu.ImportCareer", [this] { ImportCareer(); })
          .done();
  table_.widget("PanelCloudSave", cloudPanel)
      .widget("cloudTitle", cloudTitle)
      .widget("PanelsCloudSave[0]", PanelsCloudSave[0])
      .widget("PanelsCloudSave[1]", PanelsCloudSave[1])
      .widget("PanelsCloudSave[2]", PanelsCloudSave[2])
      .widget("NamePlayerCloudSave", NamePlayerCloudSave)
      .widget("StudioNameCloudSave", StudioNameCloudSave)
      .widget("AvatarCloudSave", AvatarCloudSave)
      .widget("RewriteCloudSave", RewriteCloudSave)
      .widget("SelectSaveButton", SelectSaveButton)
      .widget("PanelCloudSaveTrue", PanelCloudSaveTrue)
      .widget("PanelCloudSaveTrueBttn", PanelCloudSaveTrueBttn)
      .widget("cloudErrorText", cloudErrorText)
      .widget("cloudSignIn", cloudSignIn)
      .widget("cloudFolderText", cloudFolderText)
      .widget("cloudFolderField", cloudFolderField)
      .widget("servicesServerField", servicesServerField)
      .widget("linkButton", linkButton)
      .widget("linkText", linkText)
      .widget("linkField", linkField)
      .widget("exportButton", exportButton)
      .widget("importButton", importButton);
  table_.computed("cloudState", [this] { return std::to_string(static_cast<int>(cloudState)); });
}

void StartMenu::SaveGameUpdate(CloudSaveState state, const std::string& save) {
  const auto& t = L().ServicesTexts;
  const bool career = SV().tutors[0];
  for (auto& p : PanelsCloudSave) p.active = false;
  cloudTitle.text = t.CloudTitle;
  cloudSignIn.label = t.SignIn;
  RewriteCloudSave.label = PanelCloudSaveTrueBttn.label = t.CloudUpload;
  SelectSaveButton.label = t.CloudLoad;
  const std::string& folder = SocialManager::instance().slot().folder();
  cloudFolderText.text = kBrowser         ? L().WebTexts.CloudWhere
                         : folder.empty() ? std::string()
                                          : fillIn(t.CloudFolder, {{"folder", folder}});
  // On the services server the slot has no folder: the side says whether the server answers.
  auto* remote = SocialManager::instance().remote();
  servicesServerField.text = remote ? remote->where() : std::string();
  // Linking devices is the server's: the controls show only while playing against one.
  linkButton.active = linkField.active = linkText.active = remote != nullptr;
  linkButton.label = L().OnlineTexts.LinkButton;
  linkField.text.clear();
  if (remote)
    cloudFolderText.text = remote->connected()
                               ? fillIn(L().OnlineTexts.Connected, {{"host", remote->host()}})
                               : L().OnlineTexts.Offline;
  cloudFolderField.text = folder;
  cloudFolderField.active = !kBrowser;  // a browser's slot has no folder to choose
  exportButton.label = L().WebTexts.Export;
  importButton.label = L().WebTexts.Import;
  exportButton.active = career;
  cloudShown = true;
  if (state == CloudSaveState::Success) {
    // The slot's text was read and checked by the platform's side; a record that still does not
    // read here is no career to take.
    Save parsed;
    if (!fields::fromJson(save, parsed)) state = CloudSaveState::SaveError;
    if (state == CloudSaveState::Success) {
      parsed.repair();
      CloudSave = std::move(parsed);
    }
  }
  cloudState = state;
  switch (state) {
    case CloudSaveState::Error:
      cloudErrorText.text = t.CloudError;
      cloudSignIn.active = !SocialManager::instance().signedIn();
      PanelsCloudSave[2].active = true;
      break;
    case CloudSaveState::SaveError:
      PanelCloudSaveTrue.text = !career    ? t.CloudCreate
                                : kBrowser ? L().WebTexts.CloudKeep
                                           : t.CloudKeep;
      PanelCloudSaveTrueBttn.active = career;
      PanelsCloudSave[1].active = true;
      break;
    case CloudSaveState::Success:
      UpdateGoogleInf();
      RewriteCloudSave.active = career;
      PanelsCloudSave[0].active = true;
      break;
  }
}

void StartMenu::UpdateGoogleInf() {
  NamePlayerCloudSave.text = CloudSave.namePlayer;
  StudioNameCloudSave.text = CloudSave.isStudio ? CloudSave.Studio.Name : std::string();
  AvatarCloudSave.sprite = CloudSave.avatarId;
}

void StartMenu::UpdateInform() { fillSummary(); }

void StartMenu::UpdateSave() {
  // Only a career that exists goes up: a fresh record would empty the slot of another device's.
  if (!SV().tutors[0]) return;
  SocialManager::instance().OpenSave(true);
  SaveGameUpdate(CloudSaveState::Error, {});
  cloudErrorText.text.clear();  // the upload's answer comes here
  cloudSignIn.active = false;
}

void StartMenu::CloudUploaded(bool ok) {
  const auto& t = L().ServicesTexts;
  if (cloudState == CloudSaveState::Error && PanelsCloudSave[2].active)
    cloudErrorText.text = !ok ? t.CloudNotSent : kBrowser ? L().WebTexts.CloudSent : t.CloudSent;
}

void StartMenu::SetServicesServer(const std::string& url) {
  const auto b = url.find_first_not_of(" \t\r\n");
  const std::string chosen = b == std::string::npos
                                 ? std::string()
                                 : url.substr(b, url.find_last_not_of(" \t\r\n") - b + 1);
  // A server is an http:// or https:// address; empty goes back to this computer's services.
  if (!chosen.empty() && chosen.rfind("http://", 0) != 0 && chosen.rfind("https://", 0) != 0) {
    tell(L().OnlineTexts.ServerHint);
    return;
  }
  auto& social = SocialManager::instance();
  if (!social.useServer(chosen))
    tell(fillIn(L().StoreChecks.CloudFolderNotSaved,
                {{"why", Engine::instance().store.writeStatus().detail}}));
  social.Auth();  // the side shows the new place once it answers
}

void StartMenu::MakeLinkCode() {
  auto* remote = SocialManager::instance().remote();
  if (!remote || !SocialManager::instance().signedIn()) return;
  remote->makeLinkCode([](bool ok, std::string code, int seconds) {
    auto* m = StartMenu::get();
    if (!m) return;
    const auto& t = L().OnlineTexts;
    m->linkText.text =
        ok ? fillIn(t.LinkCode,
                    {{"code", code}, {"minutes", std::to_string(std::max(1, seconds / 60))}})
           : t.LinkFailed;
  });
}

void StartMenu::ClaimLinkCode(const std::string& code) {
  auto* remote = SocialManager::instance().remote();
  if (!remote || code.find_first_not_of(" \t") == std::string::npos) return;
  remote->claimLinkCode(code, [](bool ok) {
    auto* m = StartMenu::get();
    if (m) m->linkText.text = ok ? L().OnlineTexts.Linked : L().OnlineTexts.LinkFailed;
    // Signed in again as the other device's player: the cloud side then reads its slot.
    if (ok) SocialManager::instance().Auth();
  });
}

void StartMenu::CloudConflict(const std::string& cloudCareer) {
  // The slot's career is shown as a read would show it, so that "load" takes it.
  SaveGameUpdate(CloudSaveState::Success, cloudCareer);
  if (cloudState == CloudSaveState::Success) tell(L().OnlineTexts.KeptCloud);
}

void StartMenu::SelectSave() {
  // Anything but a shown, usable cloud career would write a stale or empty record over this one.
  if (cloudState != CloudSaveState::Success || !PanelsCloudSave[0].visible()) return;
  auto& e = Engine::instance();
  // The career on this device is kept aside first, as a restore does: taking the cloud's can
  // be undone.
  if (!PlayerSaves::instance().keepCareerAside()) {
    const std::string why = e.store.writeStatus().detail;
    e.log.line("StartMenu: the career on this device could not be kept aside (" + why + ")");
    tell(fillIn(L().StoreChecks.CloudTakeFailed, {{"why", why}}));
    return;
  }
  if (!e.store.set(PlayerSaves::kKey, fields::toJson(CloudSave))) {
    const std::string why = e.store.writeStatus().detail;
    e.log.line("StartMenu: the cloud career could not be stored (" + why + ")");
    tell(fillIn(L().StoreChecks.CloudTakeFailed, {{"why", why}}));
    return;
  }
  PlayerSaves::instance().ReloadSave();
  e.loadScreen(0);
}

void StartMenu::ExportCareer() {
  if (!SV().tutors[0]) return;  // no career yet: nothing to keep
  auto& e = Engine::instance();
  exportedName = "pixelforge-career-" + e.system.now().stamp() + ".json";
  exportedText = fields::toJson(SV());
  if (kBrowser) {
    tell(fillIn(L().WebTexts.Exported, {{"path", exportedName}}));
    return;
  }
  // Beside the store, in the player's data folder; written whole or not at all.
  namespace fs = std::filesystem;
  const fs::path store(e.store.path());
  const fs::path folder = e.store.path() == ":memory:" || !store.has_parent_path()
                              ? fs::current_path()
                              : store.parent_path();
  const fs::path path = folder / exportedName, part = folder / (exportedName + ".part");
  std::string why;
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << exportedText;
    out.flush();
    if (!out) why = "cannot write " + part.string();
  }
  std::error_code ec;
  if (why.empty()) fs::rename(part, path, ec);
  if (why.empty() && ec) why = ec.message();
  if (!why.empty()) {
    fs::remove(part, ec);
    e.log.line("StartMenu: the career could not be exported (" + why + ")");
    tell(fillIn(L().WebTexts.ExportFailed, {{"why", why}}));
    return;
  }
  e.log.line("StartMenu: the career was exported to " + path.string());
  tell(fillIn(L().WebTexts.Exported, {{"path", path.string()}}));
}

void StartMenu::ImportCareer() {
  if (!kBrowser) tell(L().WebTexts.ImportHint);  // the page opens its file picker instead
}

bool StartMenu::TakeCareerFile(const std::string& name, const std::string& text) {
  auto& e = Engine::instance();
  // The same reader and repair as a career from the cloud, then the same way into the store.
  Save parsed;
  if (!fields::fromJson(text, parsed)) {
    e.log.line("StartMenu: " + name + " holds no career");
    tell(fillIn(L().WebTexts.ImportFailed, {{"file", name}}));
    return false;
  }
  parsed.repair();
  if (!e.store.set(PlayerSaves::kKey, fields::toJson(parsed))) {
    const std::string why = e.store.writeStatus().detail;
    e.log.line("StartMenu: the career from " + name + " could not be stored (" + why + ")");
    tell(fillIn(L().StoreChecks.CloudTakeFailed, {{"why", why}}));
    return false;
  }
  e.log.line("StartMenu: the career from " + name + " was taken");
  PlayerSaves::instance().ReloadSave();
  e.loadScreen(0);
  return true;
}

void StartMenu::SignIn() { SocialManager::instance().Auth(); }

void StartMenu::SignInAnswered() {
  // The cloud side asked before the answer came: it asks again now.
  if (settingsPanel.active && cloudPanel.active && cloudState != CloudSaveState::Success)
    SocialManager::instance().OpenSave(false);
}

void StartMenu::SetCloudFolder(const std::string& folder) {
  const auto b = folder.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return;
  const auto e = folder.find_last_not_of(" \t\r\n");
  if (!SocialManager::instance().setCloudFolder(folder.substr(b, e - b + 1)))
    tell(fillIn(L().StoreChecks.CloudFolderNotSaved,
                {{"why", Engine::instance().store.writeStatus().detail}}));
  if (settingsPanel.active) SocialManager::instance().OpenSave(false);
}

}  // namespace pf

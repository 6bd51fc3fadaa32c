// The saved-game slot: opening it to read for the start menu's cloud side, and the upload.
#include <cstdio>

#include "engine/engine.h"
#include "engine/json.h"
#include "services/social_manager.h"
#include "services/start_menu.h"
#include "state/player_saves.h"

namespace pf {

namespace {
void log(const std::string& line) { Engine::instance().log.line("SocialManager: " + line); }

void showState(CloudSaveState state, const std::string& save = {}) {
  if (auto* m = StartMenu::get()) m->SaveGameUpdate(state, save);
}

// "Saved at " and the local date and time.
std::string description() {
  const LocalTime t = Engine::instance().system.now();
  char buf[48];
  std::snprintf(buf, sizeof buf, "Saved at %04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return buf;
}

// True when every value the slot holds for a field of the record has that field's JSON type
// (numbers of any kind count as one); keys the record does not know are left aside. The record's
// reader passes over a value of the wrong type, so without this a slot of wrong types would read
// as a career of blanks.
bool sameShape(simdjson::dom::element stored, simdjson::dom::element canon) {
  using T = simdjson::dom::element_type;
  const T st = stored.type(), ct = canon.type();
  auto number = [](T t) { return t == T::INT64 || t == T::UINT64 || t == T::DOUBLE; };
  if (number(st) && number(ct)) return true;
  if (st != ct) return false;
  if (st == T::ARRAY) {
    simdjson::dom::array a = stored.get_array(), b = canon.get_array();
    auto ib = b.begin();
    for (auto ia = a.begin(); ia != a.end() && ib != b.end(); ++ia, ++ib)
      if (!sameShape(*ia, *ib)) return false;
    return true;
  }
  if (st == T::OBJECT) {
    simdjson::dom::object canonObj = canon.get_object();
    for (auto kv : simdjson::dom::object(stored.get_object())) {
      simdjson::dom::element c;
      if (canonObj[kv.key].get(c) == simdjson::SUCCESS && !sameShape(kv.value, c)) return false;
    }
  }
  return true;
}

// A career the slot may give: a record of this format (versionSave 1) with values of its types.
bool usableCareer(const std::string& text) {
  if (text.empty() || text.size() > CloudSlot::kMaxText) return false;
  auto doc = parseJson(text);
  if (!doc.ok || !doc.root.is_object()) return false;
  simdjson::dom::element v;
  std::int64_t version = 0;
  if (doc.root["versionSave"].get(v) != simdjson::SUCCESS || !v.is_int64() ||
      v.get_int64().get(version) != simdjson::SUCCESS || version != 1)
    return false;
  Save probe;
  if (!fields::fromJson(text, probe)) return false;
  auto canon = parseJson(fields::toJson(probe));
  return canon.ok && sameShape(doc.root, canon.root);
}

// How long the career has been played, in in-game days: what decides between two copies.
std::int64_t playTime(const Save& sv) {
  return (static_cast<std::int64_t>(sv.year) * 12 + sv.month) * 31 + sv.day;
}
}  // namespace

std::string SocialManager::GetLocalPlayerSave() const {
  return Engine::instance().store.get(PlayerSaves::kKey).value_or("");
}

void SocialManager::OpenSave(bool writing) {
  if (!signedIn()) {
    showState(CloudSaveState::Error);
    return;
  }
  isWriting = writing;
  // The platform answers on a later frame, as the saved-games service does.
  Engine::instance().loop.after(
      0, [this] { SavedGameOpened(); }, this);
}

void SocialManager::SavedGameOpened() {
  if (remote_) {
    remoteSlotOpened();
    return;
  }
  if (isWriting) {
    const std::string text = GetLocalPlayerSave();
    SaveUpdate(slot_.write(SlotData{text, description(), playTime(SV())}));
    return;
  }
  auto data = slot_.read();
  if (!data) {
    log("cloud slot not opened: " + slot_.problem());
    showState(CloudSaveState::Error);
    return;
  }
  SaveRead(true, data->text);
}

void SocialManager::remoteSlotOpened() {
  if (!isWriting) {
    remote_->readSlot([this](bool ok, SlotData data) {
      if (!ok) log("cloud slot not opened: " + remote_->problem());
      SaveRead(ok, data.text);
    });
    return;
  }
  const std::string text = GetLocalPlayerSave();
  remote_->writeSlot(
      SlotData{text, description(), playTime(SV())}, [this](SlotWrite result, SlotData cloud) {
        if (result == SlotWrite::Failed)
          log("cloud slot not written: " + remote_->problem());
        else
          log(result == SlotWrite::Written ? "cloud slot written"
                                           : "the cloud's career was played longer: it is kept");
        auto* m = StartMenu::get();
        if (!m) return;
        m->CloudUploaded(result == SlotWrite::Written);
        // Two devices wrote: the player is told which career the slot keeps.
        if (result == SlotWrite::KeptCloud) m->CloudConflict(cloud.text);
      });
}

void SocialManager::SaveRead(bool ok, const std::string& data) {
  if (!ok) {
    showState(CloudSaveState::Error);
    return;
  }
  onLoadPlayerSave(data);
}

void SocialManager::onLoadPlayerSave(const std::string& save) {
  // Anything but a usable career reads as an empty slot.
  if (!usableCareer(save)) {
    showState(CloudSaveState::SaveError);
    return;
  }
  showState(CloudSaveState::Success, save);
}

void SocialManager::SaveUpdate(bool ok) {
  if (ok)
    log("cloud slot written");
  else
    log("cloud slot not written: " + slot_.problem());
  if (auto* m = StartMenu::get()) m->CloudUploaded(ok);
}

bool SocialManager::setCloudFolder(const std::string& folder) {
  slot_.setFolder(folder);
  auto& st = Engine::instance().store;
  if (st.set(kCloudFolderKey, folder)) return true;
  log("the cloud folder could not be stored (" + st.writeStatus().detail + ")");
  return false;
}

}  // namespace pf

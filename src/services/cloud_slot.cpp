/*
 * Keeps one SlotData either in memory_, when the folder is empty, or as a JSON file in that
 * folder. Reading decodes every file whose name fits the slot and picks one; writing encodes to a
 * temporary file, syncs it, renames it over the slot and then deletes the competing copies. That
 * order matters: until the rename succeeds, the previous slot and its copies are still there to be
 * read. read, write and erase each clear problem_ first, so its text belongs to the latest of
 * these calls.
 */
#include "services/cloud_slot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/file_read.h"
#include "engine/json.h"

namespace pf {

namespace fs = std::filesystem;

namespace {

constexpr const char* kExt = ".json";

bool endsWith(const std::string& s, const std::string& tail) {
  // The size test comes first because the subtraction would wrap around for a string shorter than
  // the tail.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The whole of a regular file of at most `limit` bytes; nullopt for anything else (a FIFO
// put in the synced folder is refused at once, never waited on).
std::optional<std::string> readBounded(const std::string& path, std::size_t limit,
                                       std::string& why) {
  return readRegularFile(path, limit, &why);
}

bool writeAll(int fd, const std::string& s) {
  std::size_t done = 0;
  while (done < s.size()) {
    // write may accept only part of the data, so the loop continues from what was taken. An
    // interrupted call is retried; a zero return counts as failure, which keeps the loop from
    // spinning.
    const ssize_t n = ::write(fd, s.data() + done, s.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

CloudSlot::CloudSlot(std::string folder) : folder_(std::move(folder)) {}

std::string CloudSlot::path() const {
  return folder_.empty() ? std::string()
                         : (fs::path(folder_) / (std::string(kName) + kExt)).string();
}

bool CloudSlot::isSlotFile(const std::string& name) const {
  // The ending keeps temporary files out: "Pixelforge_2.json.tmp41" has the prefix but does not
  // end in ".json".
  return name.rfind(kName, 0) == 0 && endsWith(name, kExt);
}

std::string CloudSlot::encode(const SlotData& d) {
  JsonOut o;
  // An estimate to spare regrowth: a quarter extra for escapes and 256 bytes for the keys and the
  // short fields. A text of 4000 bytes reserves 5256.
  o.reserve(d.text.size() + d.text.size() / 4 + 256);
  o.raw('{');
  o.key("description");
  o.string(d.description);
  o.raw(',');
  o.key("playTime");
  o.int64(d.playTime);
  o.raw(',');
  o.key("data");
  o.string(d.text);
  o.raw('}');
  return o.take();
}

// Fills a local SlotData and moves it out at the end, so a failed decode leaves `out` untouched.
// "data" is required; a missing or wrongly typed description or playTime keeps its default.
bool CloudSlot::decode(const std::string& file, SlotData& out) {
  auto doc = parseJson(file);
  if (!doc.ok || !doc.root.is_object()) return false;
  SlotData d;
  simdjson::dom::element e;
  if (doc.root["data"].get(e) != simdjson::SUCCESS || !e.is_string() || !readString(e, d.text))
    return false;
  if (d.text.size() > kMaxText) return false;
  if (doc.root["description"].get(e) == simdjson::SUCCESS && e.is_string())
    readString(e, d.description);
  if (doc.root["playTime"].get(e) == simdjson::SUCCESS && (e.is_int64() || e.is_uint64()))
    readInt64(e, d.playTime);
  out = std::move(d);
  return true;
}

std::optional<SlotData> CloudSlot::read() {
  problem_.clear();
  if (failOpen_) {
    problem_ = "the saved-games service does not answer";
    return std::nullopt;
  }
  // A slot never written in memory reads as empty, not as a failure to open.
  if (folder_.empty()) return memory_ ? *memory_ : SlotData{};
  std::error_code ec;
  if (!fs::is_directory(folder_, ec)) {
    problem_ = "the cloud folder " + folder_ + " does not exist";
    return std::nullopt;
  }
  // The slot and its conflict copies; the longest play time wins, the slot itself on a tie.
  std::vector<std::string> names;
  fs::directory_iterator it(folder_, ec), end;
  if (ec) {
    problem_ = "the cloud folder " + folder_ + " cannot be read: " + ec.message();
    return std::nullopt;
  }
  for (; it != end; it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    if (isSlotFile(name)) names.push_back(name);
  }
  std::optional<SlotData> best;
  const std::string mainName = std::string(kName) + kExt;
  for (const auto& name : names) {
    std::string why;
    auto text = readBounded((fs::path(folder_) / name).string(), kMaxFile, why);
    SlotData d;
    // An unusable file is passed over so that one bad copy cannot hide a good one. problem_ may
    // therefore hold a reason even when a slot is returned.
    if (!text || !decode(*text, d)) {
      if (!why.empty()) problem_ = why;
      continue;
    }
    const bool isMain = name == mainName;
    // With the slot at 120 and a copy at 300, the copy wins; with both at 300 the slot wins in
    // whatever order the folder lists them. Between two tied copies the first listed stays.
    if (!best || d.playTime > best->playTime || (d.playTime == best->playTime && isMain))
      best = std::move(d);
  }
  return best ? *best : SlotData{};
}

bool CloudSlot::write(const SlotData& data) {
  problem_.clear();
  if (failOpen_) {
    problem_ = "the saved-games service does not answer";
    return false;
  }
  if (data.text.size() > kMaxText) {
    problem_ = "the career is larger than the slot may hold";
    return false;
  }
  if (folder_.empty()) {
    memory_ = data;
    return true;
  }
  std::error_code ec;
  if (!fs::is_directory(folder_, ec)) {
    problem_ = "the cloud folder " + folder_ + " does not exist";
    return false;
  }
  const std::string file = encode(data);
  const std::string target = path();
  // In the same folder as the target, so the rename stays within one file system and replaces the
  // slot in one step. The process id keeps two running games from sharing a temporary file.
  const std::string temp = target + ".tmp" + std::to_string(::getpid());
  // Uploads cut short (a kill between the write and the rename) left their temporary files:
  // they go now, so the synced folder does not gather them.
  {
    const std::string stale = std::string(kName) + kExt + ".tmp";
    std::vector<fs::path> old;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      // Only a name with nothing but digits after ".tmp" matches, the form built above.
      if (name.rfind(stale, 0) == 0 && name.size() > stale.size() &&
          name.find_first_not_of("0123456789", stale.size()) == std::string::npos)
        old.push_back(it->path());
    }
    // Paths are gathered first and removed afterwards, so the folder does not change under its
    // iterator.
    for (const auto& p : old) fs::remove(p, ec);
    ec.clear();
  }
  // O_NOFOLLOW makes the open fail if the temporary name is a symbolic link, instead of writing
  // through it.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    problem_ = temp + ": " + std::strerror(errno);
    return false;
  }
  // Synced before the rename; otherwise a crash could leave the slot's name on contents that never
  // reached the disk.
  const bool written = writeAll(fd, file) && ::fsync(fd) == 0;
  // Saved at once because close may change errno before the message is built.
  const int err = errno;
  ::close(fd);
  if (!written || ::rename(temp.c_str(), target.c_str()) != 0) {
    problem_ = target + ": " + std::strerror(written ? errno : err);
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  if (const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  // The new text resolves every conflict: the copies beside it would otherwise outvote it.
  const std::string mainName = std::string(kName) + kExt;
  std::vector<fs::path> resolved;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name != mainName && isSlotFile(name)) resolved.push_back(it->path());
  }
  for (const auto& p : resolved) fs::remove(p, ec);
  return true;
}

bool CloudSlot::erase() {
  problem_.clear();
  if (folder_.empty()) {
    memory_.reset();
    return true;
  }
  std::error_code ec;
  std::vector<fs::path> doomed;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
    if (isSlotFile(it->path().filename().string())) doomed.push_back(it->path());
  // Conflict copies must go as well: if one stayed, the next read would return it as the slot.
  for (const auto& p : doomed) fs::remove(p, ec);
  return !ec;
}

}  // namespace pf

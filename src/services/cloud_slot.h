// The saved-game slot of this build: one named slot kept as a file in a folder the player may
// point at a synced folder (so a career travels between machines), or in memory.
//
// The slot file holds the text with its description and play time. It is written whole or not
// at all: a temporary file beside it, synced, then renamed over it. Copies that a sync tool leaves
// beside it when two machines wrote at once ("Pixelforge_2 (conflicted copy).json",
// "Pixelforge_2.sync-conflict-….json") are resolved as the platform would: the one with the
// longest play time wins, and the next successful write replaces them all.
//
// The slot's contents are outside input: a file above kMaxFile is not read, a text above kMaxText
// is neither read nor written, and a file that is not a slot reads as an empty slot.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pf {

struct SlotData {
  std::string text;         // the career's JSON, as stored under "SavesGame"
  std::string description;  // "Saved at " and the local time of the upload
  std::int64_t playTime = 0;
};

class CloudSlot {
 public:
  static constexpr const char* kName = "Pixelforge_2";
  static constexpr std::size_t kMaxText = 4u << 20;                    // 4 MiB of career
  static constexpr std::size_t kMaxFile = kMaxText * 2 + (64u << 10);  // escapes double at most

  // `folder`: the folder of the slot file; empty keeps the slot in memory.
  explicit CloudSlot(std::string folder = {});

  const std::string& folder() const { return folder_; }
  void setFolder(std::string folder) { folder_ = std::move(folder); }
  std::string path() const;  // the slot file (empty in memory)

  // The slot, after resolving conflict copies: nullopt when it cannot be opened (the folder is
  // missing or unreadable, or opening is made to fail); an empty SlotData when nothing usable is
  // stored.
  std::optional<SlotData> read();
  // Replaces the slot; false (and the reason in problem()) when it cannot be written.
  bool write(const SlotData& data);
  bool erase();  // removes the slot and its conflict copies

  void failOpen(bool on) { failOpen_ = on; }  // while on, opening fails (a service outage)
  const std::string& problem() const { return problem_; }

  // The slot file's form: a JSON object {"description", "playTime", "data"}.
  static std::string encode(const SlotData& d);
  static bool decode(const std::string& file, SlotData& out);

 private:
  bool isSlotFile(const std::string& name) const;  // the slot or one of its conflict copies

  std::string folder_;
  std::optional<SlotData> memory_;  // the slot while it lives in memory
  bool failOpen_ = false;
  std::string problem_;
};

}  // namespace pf

// Names of the one-shot sounds and music the game asks for; the window synthesizes and plays them.
#pragma once

namespace pf::sound {

inline constexpr const char* kAttention = "attention";  // a refused action
inline constexpr const char* kBell = "bell";            // a development ends
inline constexpr const char* kSend = "send";            // a purchase
inline constexpr const char* kLevelUp = "levelup";
inline constexpr const char* kChat = "chat";  // every SMS
inline constexpr const char* kBall = "ball";  // a work ball added or removed
inline constexpr const char* kSkillUp = "skillup";
inline constexpr const char* kParameterUp = "parameterup";  // research, a book studied
inline constexpr const char* kCard = "card";                // a hiring card opened
inline constexpr const char* kNews = "news";                // a message panel
inline constexpr const char* kPanel = "panel";              // a bar panel opens or closes
inline constexpr const char* kClose = "close";              // the shop closes

// Tracks in the basic set (0) and the second set (1); the window's music has as many.
inline constexpr int kMusicTracks[2] = {3, 3};

inline constexpr const char* kAll[] = {kAttention, kBell,        kSend, kLevelUp, kChat,  kBall,
                                       kSkillUp,   kParameterUp, kCard, kNews,    kPanel, kClose};

}  // namespace pf::sound

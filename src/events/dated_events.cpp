// The calendar of dated events: on 155 dates a newspaper article, and on some of them a console or
// phone going on sale, a platform opening, the cat, or the review request.
#include <cstdio>
#include <string>

#include "events/push_sent.h"
#include "state/changes.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

// Row r shows article r of the language file. Row 26 had no date of its own (it repeated row 8's,
// so the first match hid it).
// chosen: row 26 gets 13 July 2008, between its neighbours, so its article is read in order.
// Rows 36 and 92 were dated 30 February, a day the calendar never reaches; they come out on
// 28 February instead.
const std::array<const char*, 155> PushSent::NewsTime = {
    "010107", "090107", "140307", "300307", "200407", "240407", "300507", "290607", "010707",
    "110707", "130707", "300707", "210807", "250907", "121007", "301007", "011107", "301107",
    "311207", "010208", "270308", "290408", "100608", "300608", "080708", "110708", "130708",
    "150708", "170708", "220808", "301008", "251108", "021208", "251208", "311208", "300109",
    "280209", "270309", "150409", "300509", "010609", "020609", "040609", "080609", "190609",
    "300609", "300809", "300909", "301009", "301109", "171209", "311209", "210110", "090210",
    "300310", "270410", "010610", "040610", "070610", "150610", "170610", "240610", "290610",
    "270710", "300810", "280910", "121010", "301110", "181210", "311210", "020111", "250111",
    "130211", "250211", "300311", "210411", "170511", "180511", "010611", "070611", "090611",
    "210611", "190711", "300811", "300911", "141011", "301011", "301111", "201211", "311211",
    "300112", "030212", "280212", "300312", "240412", "030512", "140512", "010612", "050612",
    "070612", "200612", "120912", "210912", "300912", "301012", "131112", "141212", "211212",
    "311212", "150313", "260413", "070613", "100613", "130613", "060813", "100913", "281113",
    "311213", "250214", "110414", "070614", "090614", "120614", "140714", "090914", "260914",
    "311214", "010315", "150415", "070615", "160615", "180615", "070715", "090915", "311215",
    "210216", "110316", "280516", "070616", "120616", "160616", "070916", "041016", "101116",
    "311216", "290317", "210417", "070617", "130617", "150617", "280617", "120917", "101017",
    "071117", "051217"};

namespace {

// What a release row puts on the market: a console with its platform, or phones.
struct Release {
  int row;
  int console;       // -1: none; its platform is console + 3
  bool resetShares;  // the platforms' market shares are drawn again the next day
  int phones[2];     // -1: none
};

constexpr Release kReleases[] = {
    {4, 2, true, {-1, -1}},     {7, -1, false, {1, -1}},    {16, 3, true, {-1, -1}},
    {25, -1, false, {2, -1}},   {44, -1, false, {3, -1}},   {61, -1, false, {4, 5}},
    {77, -1, false, {7, -1}},   {85, -1, false, {6, -1}},   {100, -1, false, {9, -1}},
    {106, -1, false, {8, -1}},  {110, -1, false, {10, -1}}, {115, -1, false, {11, -1}},
    {116, 4, true, {-1, -1}},   {119, -1, false, {12, -1}}, {124, -1, false, {13, -1}},
    {125, 5, false, {-1, -1}},  {128, -1, false, {14, -1}}, {133, -1, false, {15, -1}},
    {136, -1, false, {16, -1}}, {141, -1, false, {17, -1}}, {142, -1, false, {18, -1}},
    {143, 6, true, {-1, -1}},   {146, -1, false, {19, -1}}, {151, -1, false, {20, 21}},
    {153, 7, true, {-1, -1}},
};

constexpr int kCatRow = 18;
constexpr int kReviewRow = 154;

// Sets flag `i` of a list that a foreign or short record may not reach.
void setFlag(Bools& list, int i) {
  if (i >= 0 && static_cast<std::size_t>(i) < list.size()) list[static_cast<std::size_t>(i)] = true;
}

}  // namespace

std::string PushSent::dateKey(int day, int month, int year) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d%02d%02d", day, month, year);
  return buf;
}

void PushSent::checkDatedEvent() {
  Save& sv = SV();
  const std::string key = dateKey(sv.day, sv.month, sv.year);
  int row = -1;
  for (std::size_t r = 0; r < NewsTime.size(); ++r)
    if (key == NewsTime[r]) {
      row = static_cast<int>(r);
      break;
    }
  if (row < 0) return;

  // A language file with fewer articles shows an empty paper rather than read past its end;
  // the day's effect happens all the same.
  const auto& articles = L().NewsArray;
  const stringNews none;
  const stringNews& a = static_cast<std::size_t>(row) < articles.size()
                            ? articles[static_cast<std::size_t>(row)]
                            : none;
  SetNews(NewsKind::Article, a.Text1, a.Text2, a.id, 1, 0.5f, 0);

  for (const Release& r : kReleases) {
    if (r.row != row) continue;
    if (r.console >= 0) {
      setFlag(sv.unlockConsoleTime, r.console);
      setFlag(sv.unlocPlatformsTime, r.console + 3);
      if (r.resetShares) sv.delayProcPlatform = 0;
      changes().tell(Change::PlatformOpened);
    }
    for (int phone : r.phones) setFlag(sv.unlockPhoneTime, phone);
    changes().tell(Change::GoodsOnSale);
    SetSMS("Ividel", L().Messages.Events.NewProduct, "", 0, 5.0f);
    return;
  }
  if (row == kCatRow) {
    SetNews(NewsKind::Message, "", fillIn(L().Messages.Events.Cat, {{"name", sv.namePlayer}}), 0, 1,
            2.0f, 0);
    hooks.showCat();
  } else if (row == kReviewRow) {
    SetNews(NewsKind::Review, "", fillIn(L().Messages.Market.Review, {{"name", sv.namePlayer}}), 0,
            2, 2.0f, 0);
  }
}

}  // namespace pf

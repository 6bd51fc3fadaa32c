// Writes the seed inputs of the fuzz corpora: fuzz_make_seeds FOLDER writes FOLDER/save/*.json
// and FOLDER/lang/*.json. The records come from the game's own types, so the seeds follow the
// stored form as it changes; the damaged inputs are built from them or written out below.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/fields.h"
#include "state/lang_fields.h"
#include "state/save.h"

namespace fs = std::filesystem;

namespace {

// Replaces any file already at the path and reports on stderr when the stream has failed. The
// result lets main chain the calls with && and stop at the first failure. The folder must exist
// already, because opening a file does not create one.
bool write(const fs::path& path, const std::string& text) {
  // Binary mode keeps the bytes as given on platforms that would otherwise translate newlines.
  std::ofstream out(path, std::ios::binary);
  // If the open failed, the stream is already in a failed state and this insertion does nothing,
  // so the one check below covers that case too.
  out << text;
  if (!out) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  // The stream's conversion to bool is explicit, so a plain return of it would not compile.
  return static_cast<bool>(out);
}

// Wraps inner in depth layers; depth 0 gives inner alone. The closer is repeated as a whole, so a
// multi-character one must already be in closing order: "[{\"name\":" pairs with "}]", and depth 2
// around "\"x\"" gives [{"name":[{"name":"x"}]}].
std::string nested(const std::string& open, const std::string& close, int depth,
                   const std::string& inner) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += open;
  s += inner;
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

// A record after Default() with a few fields set on top. It uses no clock or random source of its
// own, and main stores it beside a merely constructed Save, so the corpus holds both starting
// states.
pf::Save newCareer() {
  pf::Save s;
  s.Default();
  // A fixed shuffle: with 10 entries it starts 5, 8, 1, 4. The values are all different as long as
  // the size is not a multiple of 13; a multiple of 13 would put 5 % size in every slot. An empty
  // list skips the loop, so there is no modulo by zero.
  for (std::size_t i = 0; i < s.themeOrder.size(); ++i)
    s.themeOrder[i] = static_cast<int>((i * 13 + 5) % s.themeOrder.size());
  // Multi-byte letters and embedded double quotes make the JSON writer handle UTF-8 and escape the
  // quotes.
  s.namePlayer = "Тая \"Байт\" Кузнецова";
  s.avatarId = 3;
  // Relies on tutors having at least one entry after Default().
  s.tutors[0] = true;
  return s;
}

// Arrays shorter than a fresh record's, indices far outside every table, unknown keys.
const char* const kShortArrays = R"json({"versionSave":1,"tutors":[true],"TrendId":[4],
"unlockSkillLitra":[999,1,2],"sortTematiks":[99,-5],"UnlockTematick":[25],
"frilanceWork":[{"izdatel":9999,"idWork":-3,"ready":true}],"selectFrilanceWork":{"idWork":88},
"roomSetting":{"cpu":77,"gpu":-1,"motherbBoard":12,"phone":500,"console":-9},
"unlockCPU":[],"unlockPhone":[true],"unlockAchivment":[{"Comleted":true}],"Engien":[],
"isStudio":true,"Studio":{"Number":9,"Stage":-4,"ListWorker":[{"inPlace":true,"FirstName":1000,
"maxEnergi":0}]},"CardList":[{"creatid":41,"priceid":-1}],"CardCreat":{"delayTime":0},
"platformProc":[],"unlocPlatformsTime":[],"GameConcept":{"idGamesize":7,"engien":44,"idShanr":50,
"idTematic":900,"idPlatform":-2},"CreatGame":{"Stage":9,"StageTimeInt":7.5,"TimeStage":3,
"WorkerEnergiStage":[1]},"gameReliz":[{"idShanr":8,"idTematic":-1,"CountWeek":40,"DowlnWeek":[1],
"Adboost":[],"KoefAdBoost":[2]}],"statsPlayer":{"IndiList":[{"idTematic":-7}],"MediumList":[],
"AAAList":"none"},"day":0,"mouth":13,"year":-1,"LVL":99,"whatMus":3,"mystery":{"a":[1,2]}})json";

// Every field given a value of another kind.
const char* const kWrongKinds = R"json({"versionSave":"1","namePlayer":42,"avatarId":null,
"energi":true,"money":"9007199254740993","fans":[1],"tutors":{"0":true},"statsPlayer":[],
"sortTematiks":[1.5,"2",null,true,[3]],"frilanceWork":[1,"x",null,[],{"timeWork":"soon"}],
"roomSetting":7,"unlockCPU":[1,0,"true"],"Studio":{"ListWorker":{"inPlace":true}},"Engien":"all",
"CardList":[{"creatid":1.5e3,"priceid":-0.0}],"TrendId":[-1e9,1e9],"CreatGame":null,
"gameReliz":[false,{"nameGame":["a"],"DowlnWeek":[null,"1"]}]})json";

// Numbers at and past the ends of every stored type.
const char* const kHugeNumbers = R"json({"money":9223372036854775807,"fans":-9223372036854775808,
"LVLscore":1e308,"sience":-1.7976931348623157e308,"op":18446744073709551615,"avatarId":-2147483649,
"day":2147483648,"energi":3.4028236e38,"secondTime":1e-50,"timeOnSec":-0.0,"timeDayDelay":-1e-45,
"disainPlayer":1.401298464324817e-45,"unlockAchivment":[{"Vaule":9007199254740993},
{"Vaule":-9223372036854775807},{"Vaule":1e19}],"statsPlayer":{"allMoney":9.3e18,"avergRate":-3.5e38},
"CreatGame":{"MGDelay":-0.5,"DelayTime":4294967296}})json";

// Text escapes: NUL, control characters, a pair of surrogates, a quote inside a name.
const char* const kEscapes = R"json({"namePlayer":"a\u0000b\u001f\"\\\/\b\f\n\r\t\ud83d\ude00",
"Studio":{"Name":"\u00e9\u4e2d"},"GameConcept":{"nameGame":"\\u0041"}})json";

// A small, well-formed language record that mixes plain strings, string lists, lists of objects
// and an unknown key. The line breaks fall between members, where JSON ignores them. Keep it
// valid: main writes it whole as the good example and cuts it in half for the damaged one.
const char* const kLangExcerpt = R"json({"Later":"Позже","Next":"Продолжить","NewGame":"Новая игра",
"infStartMenu":["Добро пожаловать!","Соберите свою студию"],
"StartTutorStage":["Знакомство","Первый заказ","Первая игра"],
"IzdatelFrilance":["ООО «Пиксельный Дятел»","Кактус Медиа","Бюро Восьми Битов"],
"JobsFrilance":[{"string2":["Сайт для пекарни","Нужна страница с меню и картой"]},
{"string2":["Игра-викторина","Десять вопросов о морских котиках"]}],
"contract":"Контракт","time":"Время",
"CPU":[{"name":"Камень-1","inf":"Два ядра и надежда"},{"name":"Камень-2","inf":"Четыре ядра"}],
"GameStage":[{"string3":["Идея","Сценарий","Прототип"]},{"string3":["Движок","Графика","Звук"]}],
"GameZhanar":["Аркада","Головоломка","Гонки","Стратегия","Ролевая","Симулятор"],
"NameTematic":["Космос","Пираты","Ферма"],"NamePlatforms":["Компьютер","Телефон"],
"concept":"Концепт","TitelConcept":["Размер","Жанр","Тема","Платформа"],
"funcTexnol":[{"name":"Физика","inf":"Предметы падают"}],
"NewsArray":[{"id":2,"Text1":"Выходит консоль «Тумба»","Text2":"Продажи с понедельника"}],
"MiniGame_1":[{"Text":["if (bug)","  fix(bug);"],"Word":["if","fix"]}],
"FirstNameG":["Алиса","Вера"],"LastNameM":["Громов"],"Funs":["Баг — это фича в засаде."],
"Select":"Выбрать","Buy":"Купить","Selected":"Выбрано","unknownKey":{"x":[1,{"y":2}]}})json";

// Lists shorter than a fresh language's, and elements of the wrong kind.
const char* const kLangShort =
    R"json({"CPU":[{"name":"x"},7,null],"NameTematic":[],"IzdatelFrilance":[1],
"JobsFrilance":[{"string2":[]},{}],"GameStage":[{"string3":"a"}],"MiniGame_1":[{"Text":["a"],
"Word":[]}],"NewsArray":[{"id":-5,"Text1":1,"Text2":"\u0000"}],"Phone":{},"concept":false})json";

}  // namespace

// Exits with 2 on wrong usage, 1 when a seed could not be written and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: fuzz_make_seeds FOLDER\n", stderr);
    return 2;
  }
  const fs::path save = fs::path(argv[1]) / "save", lang = fs::path(argv[1]) / "lang";
  // Folders that already exist are fine, so the tool can be run again over the same place. Any
  // other failure throws, and nothing here catches it.
  fs::create_directories(save);
  fs::create_directories(lang);

  // Kept in a variable because it is written whole and also cut to its first third.
  const std::string career = pf::fields::toJson(newCareer());
  // The chain runs left to right and stops at the first failed write, leaving the earlier files in
  // place. The two nesting seeds differ in depth and in place: 900 arrays around an object, inside
  // the outer object, make 902 levels under an unknown key, while 1100 arrays make 1101 levels
  // under gameReliz. The 30-digit money value is beyond any 64-bit integer.
  bool ok =
      write(save / "fresh.json", pf::fields::toJson(pf::Save())) &&
      write(save / "new_career.json", career) && write(save / "short_arrays.json", kShortArrays) &&
      write(save / "wrong_kinds.json", kWrongKinds) &&
      write(save / "huge_numbers.json", kHugeNumbers) && write(save / "escapes.json", kEscapes) &&
      write(save / "truncated.json", career.substr(0, career.size() / 3)) &&
      write(save / "big_integer.json", R"json({"money":123456789012345678901234567890})json") &&
      write(save / "deep_nesting_ignored.json",
            "{\"mystery\":" + nested("[", "]", 900, "{}") + ",\"LVL\":3}") &&
      write(save / "deep_nesting_rejected.json",
            "{\"gameReliz\":" + nested("[", "]", 1100, "") + "}") &&
      write(save / "not_an_object.json", "[{\"versionSave\":1}]") &&
      write(save / "regress_negative_zero.json", R"json({"timeOnSec":-0.0})json");

  // As a std::string it has a size in bytes, so the cut at half may fall inside a multi-byte
  // letter as well as inside a JSON value.
  const std::string excerpt = kLangExcerpt;
  // Starting with ok means no language seed is written after a failed save seed. In the deep one
  // each layer is a list holding an object whose name is the next layer, so 400 layers and the
  // outer object make 801 levels.
  ok = ok && write(lang / "fresh.json", pf::fields::toJson(pf::Lang())) &&
       write(lang / "excerpt.json", excerpt) && write(lang / "short_lists.json", kLangShort) &&
       write(lang / "truncated.json", excerpt.substr(0, excerpt.size() / 2)) &&
       write(lang / "deep_nesting.json",
             "{\"CPU\":" + nested("[{\"name\":", "}]", 400, "\"x\"") + "}") &&
       write(lang / "not_an_object.json", "\"Позже\"");
  return ok ? 0 : 1;
}

// The tutorials' pages: our own short texts, in Russian and English. The group titles come from
// the language file; the groups with an input (avatar, name, studio name) have no pages.
#include <vector>

#include "state/lang_manager.h"
#include "ui/tutors.h"

namespace pf {

namespace {

struct Page {
  const char* ru;
  const char* en;
};
using Group = std::vector<Page>;

const std::vector<Group> kStartPages = {
    {},  // the avatar
    {},  // the name
    {{"Это твоя квартира и твой первый компьютер. Отсюда начинается путь в большую игровую "
      "индустрию!",
      "This is your flat and your first computer. Your road into the games industry starts here!"},
     {"Вверху — дата, деньги, фанаты, уровень и энергия. Кнопка паузы останавливает время.",
      "At the top: the date, money, fans, level and energy. The pause button stops the clock."}},
    {{"Заказы клиентов — самый простой способ заработать. Открой панель заказов и возьми первый.",
      "Client jobs are the easiest way to earn. Open the jobs panel and take your first one."},
     {"Успей до срока: пока ты работаешь, появляются очки технологий и дизайна.",
      "Beat the deadline: technology and design points appear while you work."}},
    {{"За каждый новый уровень ты получаешь очки навыков (OP). Вкладывай их на панели знаний.",
      "Every new level gives you skill points (OP). Spend them on the knowledge panel."},
     {"Очки исследований открывают новые тематики и функции движка.",
      "Research points unlock new themes and engine functions."}},
    {{"В браузере продаются детали для компьютера, консоли, телефоны и книги.",
      "The browser sells computer parts, consoles, phones and books."},
     {"Мощный компьютер ускоряет работу. Удачи, начинаем!",
      "A strong computer speeds up your work. Good luck, let's go!"}},
};

const std::vector<Group> kCreatPages = {
    {{"Здесь рождается твоя игра: выбери её размер и придумай название.",
      "This is where your game is born: choose its size and think of a title."}},
    {{"Жанр и тематика должны подходить друг другу — это влияет на оценку.",
      "Genre and theme should suit each other: the rating depends on it."},
     {"Следи за трендами на главной странице браузера.",
      "Watch the trends on the browser's home page."}},
    {{"Выбери платформу. Для некоторых нужна лицензия, и у каждой своя доля рынка.",
      "Choose a platform. Some need a licence, and each has its own market share."}},
    {{"Разработка идёт в три этапа. Перед каждым распредели время между фазами ползунками.",
      "Development runs in three stages. Before each one, share its time between the phases."},
     {"Баги появляются сами — после третьего этапа их нужно отладить.",
      "Bugs creep in by themselves: after the third stage you debug them."}},
    {{"После отладки выпускай игру: пресса поставит оценку, и начнутся продажи.",
      "Once debugged, release the game: the press rates it and the sales begin."}},
};

const std::vector<Group> kStudioPages = {
    {},  // the studio's name
    {{"Теперь у тебя есть студия! Сотрудники работают вместе с тобой над заказами и играми.",
      "You have a studio now! Your staff work with you on jobs and games."}},
    {{"Новых сотрудников нанимают по карточкам. Первый набор уже в пути!",
      "New staff are hired with cards. Your first pack is on its way!"}},
    {{"В студии можно собрать собственный движок из изученных функций.",
      "In the studio you can build your own engine from the functions you researched."}},
    {{"Раз в месяц платятся зарплаты и аренда. Следи за балансом!",
      "Salaries and rent are paid once a month. Keep an eye on your balance!"}},
};

void fill(std::vector<ObjTutor>& out, const std::vector<Group>& pages, bool english) {
  out.clear();
  out.resize(pages.size());
  for (std::size_t g = 0; g < pages.size(); ++g) {
    out[g].Panels.resize(pages[g].size());
    out[g].Texts.resize(pages[g].size());
    for (std::size_t j = 0; j < pages[g].size(); ++j)
      out[g].Texts[j].text = english ? pages[g][j].en : pages[g][j].ru;
  }
}

}  // namespace

void Tutors::buildPages() {
  const bool english = LangManager::instance().code() == "en_US";
  fill(ListGameStart, kStartPages, english);
  fill(ListCreat, kCreatPages, english);
  fill(ListStudio, kStudioPages, english);
}

}  // namespace pf

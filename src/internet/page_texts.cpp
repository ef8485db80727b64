/*
 * Holds the browser pages' fixed texts as compile-time string views, so nothing is built at run
 * time except the two joke texts, which are joined anew on each call. Link lookups by label number
 * go through two tables in turn: the base-download links from downloads.h first, then the forum's
 * three offers below, whose label constants come from forum_offers.h. A number found in neither
 * table yields an empty caption and page -1, so callers can ask about any label without checking
 * first. Nothing here is mutable, so the functions may be called in any order.
 */
#include "internet/page_texts.h"

#include "internet/downloads.h"
#include "internet/forum_offers.h"

namespace ormbel::pages {

constexpr std::string_view DrWebTitle = "DrWeb - антивирус нового поколения";
// Each \r\n pair is one CR LF break; the doubled pair leaves the blank line between the two
// paragraphs.
constexpr std::string_view DrWebText =
    "DrWeb находит и лечит даже те вирусы, о которых другие антивирусы еще не слышали. Его "
    "эвристический анализатор узнает новую заразу по одному ее поведению, а лечение не портит "
    "ни одного Вашего файла.\r\n"
    "\r\n"
    "Но помните: антивирус силен своими базами. Обновляйте их регулярно, щелкнув на ссылке "
    "ниже, и спите спокойно!";

constexpr std::string_view KavTitle = "Антивирус KAV";
constexpr std::string_view KavText =
    "Чтобы не допускать поражения компьютера новым вирусом, обновите базы программы, щелкнув на "
    "этой ссылке:";
constexpr std::string_view KavSlogan =
    "Единственный антивирус, способный бороться с самыми новыми вирусами! Достойный выбор!";

constexpr std::string_view PandaTitle = "Panda Antivirus";
// The dotted lines frame the introductory sentence, and the last numbered item has no closing CR
// LF, so no empty line trails the text.
constexpr std::string_view PandaText =
    "•••  •••  •••  •••  •••  •••  •••  •••\r\n"
    "Есть как минимум пять причин выбрать Panda Antivirus:\r\n"
    "•••  •••  •••  •••  •••  •••  •••  •••\r\n"
    "1. Высокая скорость проверки.\r\n"
    "2. Быстрое обнаружение вирусов.\r\n"
    "3. Обнаружение еще неизвестных вирусов и троянов.\r\n"
    "4. Низкая цена.\r\n"
    "5. Частые обновления антивирусных баз.";

constexpr std::string_view JokesTitle = "Смешной байт";
constexpr std::string_view HumourTitle = "Глюкофф - лучший компьютерный юмор!";
constexpr std::string_view JokeSeparator = "••••• ••••• ••••• ••••• •••••";

// The array size must match the extern declaration in page_texts.h, or this definition conflicts
// with it; Text1Jokes joins the jokes in this order.
constexpr std::array<std::string_view, 7> FirstJokes = {
    "Модемщик жалуется другу:\r\n"
    "— Всю ночь качал из Интернета фильм, к утру докачал.\r\n"
    "— Ну и как фильм?\r\n"
    "— Не знаю. Пока качал, он вышел на кассетах, а на видеомагнитофон денег уже не осталось: "
    "все ушло за Интернет.",

    "Объявление в компьютерном клубе: «Уважаемые посетители! Просьба не дуть в дисковод и не "
    "трясти мышь. Дискета от этого быстрее не читается, а мышь — не градусник, температуру "
    "процессора она не сбивает. Администрация».",

    "— Доктор, кажется, я слишком много времени провожу за компьютером.\r\n"
    "— С чего Вы взяли?\r\n"
    "— Сегодня утром жена сказала мне «доброе утро», а я минут пять искал, где у нее кнопка "
    "«Ответить».",

    "Бабушка внуку:\r\n"
    "— Внучек, ты же говорил, что компьютер все умеет. Почему же он тогда полы не моет?\r\n"
    "— Бабуль, у него просто драйвер швабры не установлен.\r\n"
    "С тех пор бабушка каждый вечер спрашивает, не вышел ли драйвер.",

    "Системный администратор приходит домой. Жена с порога:\r\n"
    "— Ужин на плите, дети спят, кошка накормлена.\r\n"
    "— Хорошо. А лог где?\r\n"
    "— Какой еще лог?\r\n"
    "— Ну как же! Без лога как я узнаю, что все это действительно было?",

    "Юзер пишет на форум: «Купил винчестер на два гигабайта. Теперь не знаю, чем его заполнить, "
    "до конца жизни хватит». Через полгода там же: «Подскажите, где недорого купить винчестер "
    "побольше? Этот кончился».",

    "Учитель информатики:\r\n"
    "— Кто скажет, что такое компьютерный вирус?\r\n"
    "— Это программа, которая сама размножается, портит файлы и никого не слушается!\r\n"
    "— Верно. А пример привести можешь?\r\n"
    "— Могу. Мой младший брат.",
};

constexpr std::array<std::string_view, 8> SecondJokes = {
    "Программист вечером говорит жене:\r\n"
    "— Дорогая, я починил кран на кухне!\r\n"
    "— Правда? А почему тогда вода течет из розетки?\r\n"
    "— Ну, это уже не ошибка. Это новая возможность, в следующей версии опишу ее в справке.",

    "Разговор в компьютерном магазине:\r\n"
    "— Вам какой процессор, сотый или двухсотый?\r\n"
    "— А в чем разница?\r\n"
    "— Двухсотый в два раза быстрее.\r\n"
    "— А что он будет делать быстрее?\r\n"
    "— Ждать, пока Вы нажмете следующую клавишу.",

    "Хакер звонит в бухгалтерию:\r\n"
    "— Девушка, это служба поддержки. Какой у Вас пароль на сервере?\r\n"
    "— Не скажу, это секрет!\r\n"
    "— «Секрет» по-русски или латиницей?\r\n"
    "— Латиницей... Ой!\r\n"
    "— Спасибо, больше вопросов нет.",

    "Реклама: «Новый компьютер на процессоре последнего поколения! Загружается всего за три "
    "минуты, а зависает и вовсе за две секунды. Цените свое время — покупайте только лучшее!»",

    "Пользователь звонит в поддержку:\r\n"
    "— У меня вирус! Компьютер вчера сам разложил пасьянс и выиграл, а я так ни разу не смог.\r\n"
    "— Это не вирус. Это он просто устал смотреть, как Вы проигрываете, и решил помочь.",

    "Объявление: «Меняю модем на 14400 на модем на 33600. Мой слишком медленный: пока страница "
    "грузится, я успеваю забыть, зачем ее открывал, сходить за чаем и поругаться с мамой за "
    "занятый телефон».",

    "Муж третьи сутки не выходит из комнаты, проходит новую игру. Жена стучит в дверь:\r\n"
    "— Ты хоть помнишь, какой сегодня день?\r\n"
    "— Конечно помню! Девятый уровень.\r\n"
    "— А какой у нас с тобой праздник?\r\n"
    "— Сохранюсь — отмечу.",

    "Встречаются два юзера:\r\n"
    "— Слышал, ты переустановил Windows?\r\n"
    "— Да, всю неделю ставил.\r\n"
    "— И как, стало лучше?\r\n"
    "— Стало так же. Зато теперь я знаю наизусть все картинки, которые показывают во время "
    "установки.",
};

namespace {

// Puts the separator only between neighbours. For jokes A and B the result is A, CR LF CR LF, the
// separator, CR LF CR LF, B, so a blank line stands on each side of the separator. No separator
// leads or trails, and a single joke comes back alone.
template <std::size_t N>
std::string JoinJokes(const std::array<std::string_view, N>& jokes) {
  std::string text;
  for (std::size_t k = 0; k < N; ++k) {
    if (k > 0) {
      text += "\r\n\r\n";
      text += JokeSeparator;
      text += "\r\n\r\n";
    }
    text += jokes[k];
  }
  return text;
}

}  // namespace

// A new string is built on every call; nothing is cached between calls.
std::string Text1Jokes() {
  return JoinJokes(FirstJokes);
}

std::string Text2Jokes() {
  return JoinJokes(SecondJokes);
}

constexpr std::string_view OsVendorText =
    "Ваша операционная система уже надежно защищена. Фирменный антивирус от ее создателей "
    "дополнит собственную защиту системы и закроет для вирусов последнюю лазейку. Обновите "
    "информацию о вирусах прямо сейчас!";

constexpr std::string_view NortonTitle = "NORTON SOFTWARE";
// The run of blanks before the full stop is the room the link occupies, so changing its length
// changes the gap the link has to fit.
constexpr std::string_view NortonUpdateSentence =
    "If you want to update Norton Antivirus, click           .";
constexpr std::string_view NortonChoiceText =
    "If the reliable antivirus, capable to struggle with set of various threats is necessary to "
    "you, choose the best - Norton Antivirus!";

constexpr std::string_view ForumTitle = "Форум «Серая зона»";
constexpr std::array<std::string_view, 3> ForumHeadings = {
    "Легкие деньги:", "Супер-опыт:", "Супер-работа:"};

namespace {

// The forum's offers; the base-update links are the downloads' own table.
struct Offer {
  // The label number that LinkCaption and LinkPage are asked with.
  int number;
  std::string_view caption;
};

// All three offers sit on the forum page, pic(7), so an offer needs no page field of its own.
constexpr int ForumPage = 7;
constexpr std::array<Offer, 3> Offers = {{
    {ContractOfferLabel, "Заплатите 1500 тугриков, и через месяц Вы получите 2500."},
    {ExperienceOfferLabel, "Заплатите 1500 тугриков, и получите четвертый уровень опыта."},
    {JobOfferLabel, "Заплатите 2000 тугриков, и получите работу с зарплатой 300."},
}};

// Linear search over the three offers. Returns a pointer into the static Offers array, which stays
// valid for the whole run, or nullptr when no offer has that label number.
const Offer* FindOffer(int labelNumber) {
  for (const Offer& offer : Offers) {
    if (offer.number == labelNumber) {
      return &offer;
    }
  }
  return nullptr;
}

}  // namespace

// Download links are searched before offers, so if a label number were in both tables the
// download's caption would win. A number in neither table gives an empty view.
std::string_view LinkCaption(int labelNumber) {
  if (const BaseDownloadLink* link = FindBaseDownloadLink(labelNumber)) {
    return link->caption;
  }
  const Offer* offer = FindOffer(labelNumber);
  return offer != nullptr ? offer->caption : std::string_view();
}

// Uses the same order as LinkCaption. A download link reports its own page, an offer reports
// ForumPage, and anything else gives -1, the same "no page" value that PageOfSite uses.
int LinkPage(int labelNumber) {
  if (const BaseDownloadLink* link = FindBaseDownloadLink(labelNumber)) {
    return link->page;
  }
  return FindOffer(labelNumber) != nullptr ? ForumPage : -1;
}

}  // namespace ormbel::pages

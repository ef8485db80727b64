#pragma once

#include <array>
#include <string>
#include <string_view>

// The fixed texts of the browser's eight pages (UTF-8, CR LF line breaks), kept apart from
// the widgets that show them.
namespace ormbel::pages {

// pic(0): the DrWeb vendor.
extern const std::string_view DrWebTitle;
extern const std::string_view DrWebText;

// pic(1): the KAV vendor. The slogan stands below the link.
extern const std::string_view KavTitle;
extern const std::string_view KavText;
extern const std::string_view KavSlogan;

// pic(2): the Panda vendor.
extern const std::string_view PandaTitle;
extern const std::string_view PandaText;

// pic(3) and pic(4): the two humour sites and their jokes.
extern const std::string_view JokesTitle;
extern const std::string_view HumourTitle;
extern const std::string_view JokeSeparator;
extern const std::array<std::string_view, 7> FirstJokes;
extern const std::array<std::string_view, 8> SecondJokes;
// The jokes as one text, the separator line between them with a blank line on each side.
std::string Text1Jokes();
std::string Text2Jokes();

// pic(5): the operating system's vendor.
extern const std::string_view OsVendorText;

// pic(6): the Norton vendor, in English. The link "here" fills the gap of blanks.
extern const std::string_view NortonTitle;
extern const std::string_view NortonUpdateSentence;
extern const std::string_view NortonChoiceText;

// pic(7): the forum, a heading over each of its three offers.
extern const std::string_view ForumTitle;
extern const std::array<std::string_view, 3> ForumHeadings;

// The links and offers by their label number, with the page that holds each.
inline constexpr std::array<int, 9> LinkNumbers = {9, 6, 13, 15, 18, 19, 23, 25, 27};
std::string_view LinkCaption(int labelNumber);
int LinkPage(int labelNumber);

}  // namespace ormbel::pages

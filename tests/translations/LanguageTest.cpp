/*
 * Tests how the program's language is picked and installed. ChooseLanguage takes an explicit
 * choice, or else the first desktop language the program has, and falls back to English. It
 * refuses unknown choices with a bad-input error that lists the known ones. LanguageBeforeParsing
 * reads the last --language ahead of "--" from the raw arguments. Translators provide both the
 * program's and Qt's texts while they live.
 */
#include "app/Language.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace hx {
namespace {

TEST(Language, TheChoiceTheDesktopOrTheCommandLineMakes) {
    struct Case {
        const char* name;
        std::optional<std::string> chosen;
        QStringList desktop;
        const char* expected;
    };
    // Desktop languages are tried in order, so "de-DE", "uk-UA" yields "uk". A chosen locale such
    // as "uk_UA" is reduced to its language.
    const Case cases[] = {
        {"Ukrainian desktop", std::nullopt, {"uk-UA", "uk"}, "uk"},
        {"English desktop", std::nullopt, {"en-GB", "en"}, "en"},
        {"any other desktop gets English", std::nullopt, {"fr-FR", "de"}, "en"},
        {"no languages at all", std::nullopt, {}, "en"},
        {"the first language the program speaks", std::nullopt, {"de-DE", "uk-UA"}, "uk"},
        {"--language overrides the desktop", std::string("en"), {"uk-UA"}, "en"},
        {"--language takes a locale name", std::string("uk_UA"), {"en-US"}, "uk"},
    };
    for (const Case& c : cases) {
        auto language = ChooseLanguage(c.chosen, c.desktop);
        ASSERT_TRUE(language) << c.name << ": " << language.error().message;
        EXPECT_EQ(language->toStdString(), c.expected) << c.name;
    }
}

TEST(Language, AnUnknownLanguageIsRefusedNamingTheKnownOnes) {
    // An empty or punctuation-only choice is refused the same way as an unknown code.
    for (const char* chosen : {"xx", "", "-"}) {
        auto language = ChooseLanguage(std::string(chosen), {"uk-UA"});
        ASSERT_FALSE(language) << chosen;
        EXPECT_EQ(language.error().kind, ErrorKind::kBadInput);
        EXPECT_NE(language.error().message.find("en, uk"), std::string::npos)
            << language.error().message;
    }
}

// Before the command line is parsed, so that a mistake in it is said in the user's language.
TEST(Language, TheCommandLinesChoiceIsKnownBeforeItIsParsed) {
    struct Case {
        const char* name;
        QStringList arguments; // the program's name first
        QStringList desktop;
        const char* expected;
    };
    // In "apart" the unknown "--bogus" does not stop the scan. An unknown value such as "xx" falls
    // back to the desktop's language instead of failing.
    const Case cases[] = {
        {"joined", {"hxtr720", "--show", "--language=en"}, {"uk-UA"}, "en"},
        {"apart", {"hxtr720", "--language", "uk", "--bogus"}, {"en-US"}, "uk"},
        {"the last one, as the parser takes it",
         {"hxtr720", "--language=uk", "--language=en"},
         {"uk-UA"},
         "en"},
        {"an unknown one leaves the desktop's", {"hxtr720", "--language=xx"}, {"uk-UA"}, "uk"},
        {"none after --", {"hxtr720", "--", "--language=en"}, {"uk-UA"}, "uk"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageBeforeParsing(c.arguments, c.desktop).toStdString(), c.expected)
            << c.name;
}

TEST(Language, EachLanguageInstallsItsWordsAndQtsOwn) {
    // Qt's standard button, as a message box asks for it.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    // The source text is Ukrainian, so only the English translator changes it.
    const auto gameMode = [] { return QCoreApplication::translate("hx", "Режим гри"); };
    {
        // Each Translators lives in its own block, so the last check sees the texts after it is
        // destroyed.
        Translators english;
        english.Install(*QCoreApplication::instance(), "en");
        EXPECT_EQ(gameMode().toStdString(), "Game mode");
        EXPECT_EQ(cancel().toStdString(), "Cancel");
    }
    {
        Translators ukrainian;
        ukrainian.Install(*QCoreApplication::instance(), "uk");
        EXPECT_EQ(gameMode().toStdString(), "Режим гри");
        // Qt's own catalogue supplies this button text, not the program's.
        EXPECT_EQ(cancel().toStdString(), "Скасувати");
        // What the code says in English has its Ukrainian words.
        EXPECT_EQ(QCoreApplication::translate("hx", "Unsaved changes").toStdString(),
                  "Незбережені зміни");
    }
    // Gone with the translators: the texts as the code writes them.
    EXPECT_EQ(gameMode().toStdString(), "Режим гри");
}

} // namespace
} // namespace hx

#pragma once

#include "common/Result.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>
#include <string>

class QCoreApplication;

namespace hx {

// The language the windows' texts are written in: it needs no translation file.
inline constexpr char kSourceLanguage[] = "uk";
// The language of every other desktop.
inline constexpr char kFallbackLanguage[] = "en";

// Whether the program has texts in `language` (a bare code: "en", "uk"): the source language,
// or a translation file the build embedded.
bool SpeaksLanguage(const QString& language);

// The language to speak: `chosen` (from --language) when given, else the first of the desktop's
// languages (QLocale::system().uiLanguages(), "uk-UA" counting as "uk") the program speaks, else
// English. A `chosen` language the program does not speak is an error naming those it does.
Result<QString> ChooseLanguage(const std::optional<std::string>& chosen,
                               const QStringList& desktopLanguages);

// The language of this run as far as the raw arguments tell before they are parsed: the last
// --language's when the program speaks it, else the desktop's. A mistake on the command line is
// so said in the language the user asked for.
QString LanguageBeforeParsing(const QStringList& arguments, const QStringList& desktopLanguages);

// The program's translation and Qt's own (standard buttons and dialogs) for `language`, kept as
// long as the program runs.
class Translators {
public:
    void Install(QCoreApplication& app, const QString& language);

private:
    QTranslator program_;
    QTranslator qt_;
};

} // namespace hx

#include "app/Language.h"

#include "common/Tr.h"
#include "platform/QtTranslate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>

namespace hx {
namespace {

// Where the build embeds the compiled translation files (qt_add_translations' prefix).
QString TranslationResource(const QString& language) {
    return QStringLiteral(":/i18n/hxtr720_%1.qm").arg(language);
}

// "uk-UA", "uk_UA" and "uk" all name Ukrainian.
QString BareCode(const QString& tag) {
    return tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

// The languages the program speaks: the source language and every embedded translation.
QString Known() {
    QStringList codes{QString::fromLatin1(kSourceLanguage)};
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({"hxtr720_*.qm"}))
        codes << file.mid(8).chopped(3);
    codes.removeDuplicates();
    codes.sort();
    return codes.join(QStringLiteral(", "));
}

} // namespace

bool SpeaksLanguage(const QString& language) {
    return language == QLatin1String(kSourceLanguage) ||
           QFile::exists(TranslationResource(language));
}

Result<QString> ChooseLanguage(const std::optional<std::string>& chosen,
                               const QStringList& desktopLanguages) {
    if (chosen) {
        const QString code = BareCode(QString::fromStdString(*chosen));
        if (code.isEmpty() || !SpeaksLanguage(code))
            return Error{SayWith(TranslatedUtf8,
                                 HX_TR("--language: no texts in '%1' (there are %2)"),
                                 {*chosen, Known().toStdString()}),
                         ErrorKind::kBadInput};
        return code;
    }
    for (const QString& tag : desktopLanguages)
        if (const QString code = BareCode(tag); !code.isEmpty() && SpeaksLanguage(code))
            return code;
    return QString::fromLatin1(kFallbackLanguage);
}

QString LanguageBeforeParsing(const QStringList& arguments, const QStringList& desktopLanguages) {
    const QString option = QStringLiteral("--language");
    std::optional<std::string> chosen;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QStringLiteral("--"))
            break;
        if (arg.startsWith(option + QLatin1Char('=')))
            chosen = arg.mid(option.size() + 1).toStdString();
        else if (arg == option && i + 1 < arguments.size())
            chosen = arguments[++i].toStdString();
    }
    auto language = ChooseLanguage(chosen, desktopLanguages);
    return language ? *language : *ChooseLanguage(std::nullopt, desktopLanguages);
}

void Translators::Install(QCoreApplication& app, const QString& language) {
    // Every language has its file; the source language's holds only what the code says in
    // another language (texts its engineers wrote in English), the design's words staying as
    // they are.
    if (program_.load(TranslationResource(language)))
        app.installTranslator(&program_);
    // Qt's own texts are English in the code; other languages come from Qt's files.
    if (qt_.load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qt_);
}

} // namespace hx

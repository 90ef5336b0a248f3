#include "app/CommandLine.h"

#include "platform/QtConvert.h"
#include "platform/QtTranslate.h"

#include <QCommandLineParser>

#include <algorithm>

namespace hx {
namespace {

QStringList NamesOf(const OptionSpec& row) {
    QStringList names;
    if (!row.shortName.empty())
        names << ToQString(row.shortName);
    names << ToQString(row.name);
    return names;
}

// X11 options Qt documents as its own but leaves in the arguments when another platform
// (wayland, offscreen) is in use; accepted and left to Qt.
constexpr const char* kQtLeftovers[] = {"display", "geometry"};

void Describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(Translated(kProgramSummary) + QLatin1Char('\n') +
                                     Translated(kQtOptionsNote));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionSpec& row : OptionTable()) {
        QCommandLineOption option(NamesOf(row), Translated(row.description));
        if (row.takes != Takes::kNothing)
            option.setValueName(ToQString(row.valueName));
        parser.addOption(option);
    }
    for (const char* name : kQtLeftovers) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// QCommandLineParser has no optional values: a bare "--name" of such an option becomes
// "--name=" here. An explicit empty "--name=" is a mistake, the first of which is kept in
// `mistake`; the rest of the line is still read.
QStringList SpellOptionalValues(const QStringList& arguments, std::optional<std::string>& mistake) {
    QStringList spelled;
    bool positionalOnly = false;
    bool isValue = false; // the value of the option before, given without '='
    for (const QString& arg : arguments) {
        QString out = arg;
        const bool literal = positionalOnly || isValue;
        isValue = false;
        if (arg == QStringLiteral("--") && !literal)
            positionalOnly = true;
        for (const OptionSpec& row : OptionTable()) {
            if (literal)
                break;
            const QString bare = QStringLiteral("--") + ToQString(row.name);
            const bool named =
                arg == bare ||
                (!row.shortName.empty() && arg == QStringLiteral("-") + ToQString(row.shortName));
            if (row.takes == Takes::kValue && named)
                isValue = true;
            if (row.takes != Takes::kOptionalValue)
                continue;
            if (arg == bare + '=' && !mistake)
                mistake =
                    SayWith(TranslatedUtf8, HX_TR("option %1 needs a non-empty value after '='"),
                            {bare.toStdString()});
            if (arg == bare)
                out = bare + '=';
        }
        spelled << out;
    }
    return spelled;
}

} // namespace

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    ParsedCommandLine line;
    const QStringList spelled = SpellOptionalValues(arguments, line.mistake);
    QCommandLineParser parser;
    Describe(parser);
    // Qt's own words for what it did not understand, in its translation. The options it did
    // understand are read all the same, for what the line asks.
    if (!parser.parse(spelled) && !line.mistake)
        line.mistake =
            SayWith(TranslatedUtf8, HX_TR("%1 (try --help)"), {parser.errorText().toStdString()});
    if (!parser.positionalArguments().isEmpty() && !line.mistake)
        line.mistake = SayWith(TranslatedUtf8, HX_TR("unexpected argument '%1' (try --help)"),
                               {parser.positionalArguments().front().toStdString()});

    GivenOptions given;
    for (const OptionSpec& row : OptionTable()) {
        const QString name = ToQString(row.name);
        if (!parser.isSet(name))
            continue;
        line.wants = std::max(line.wants, row.wants);
        if (row.takes == Takes::kNothing) {
            row.apply(given, {});
            continue;
        }
        // Every value in order: the last one wins for a setting, and --set collects them all.
        for (const QString& value : parser.values(name)) {
            if (row.takes == Takes::kValue && value.isEmpty() && !line.mistake)
                line.mistake = SayWith(TranslatedUtf8, HX_TR("option --%1 needs a non-empty value"),
                                       {row.name});
            row.apply(given, value.toStdString());
        }
    }
    line.options = std::move(given.options);
    line.options.command = cli::CommandFrom(given.command, TranslatedUtf8);
    return line;
}

std::string HelpText() {
    QCommandLineParser parser;
    Describe(parser);
    return parser.helpText()
               .replace(QStringLiteral("<executable_name>"), ToQString(kProgramName))
               .toStdString() +
           CommandHelpText(TranslatedUtf8);
}

std::string VersionText() {
    return std::string(kProgramName) + ' ' + std::string(kProgramVersion) + '\n';
}

} // namespace hx

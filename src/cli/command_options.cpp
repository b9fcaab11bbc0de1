/*
 * Wraps QCommandLineParser together with the name used both as the parser's program name and as
 * the prefix of error messages. The order of use is: add options, call parse (which handles parse
 * errors, help and an unknown --language), then query parser(). usageError writes the problem and
 * the full help to err and returns ExitUsage.
 */
#include "cli/command_options.h"

#include "core/numbers/locale_parse.h"
#include "core/state/command_line.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cmath>

namespace wattmark::cli {

CommandOptions::CommandOptions(const QString &name, const QString &description)
    : m_name(name)
{
    m_parser.setApplicationDescription(description);
}

void CommandOptions::addHelpOption()
{
    // Keeps the option Qt creates in m_help so that a help request can be tested after parsing.
    m_help = m_parser.addHelpOption();
}

void CommandOptions::addHelpOption(const QCommandLineOption &help)
{
    m_parser.addOption(help);
    m_help = help;
}

void CommandOptions::addLanguageOption(const QString &description)
{
    // Only a CommandOptions that adds this option checks --language in parse and reads it in
    // language().
    m_language.emplace(QStringLiteral("language"), description, QStringLiteral("language"));
    m_parser.addOption(*m_language);
}

void CommandOptions::addLanguageOption()
{
    // The language is taken from the whole command line at start-up; a command accepts it too.
    addLanguageOption(QCoreApplication::translate("wattmark-cli", "Language: de (default) or en."));
}

void CommandOptions::addPositionalArgument(const QString &name, const QString &description, const QString &syntax)
{
    m_parser.addPositionalArgument(name, description, syntax);
}

bool CommandOptions::read(const QStringList &arguments)
{
    // QCommandLineParser::parse takes the first element as the program name, so the name is put in
    // front of arguments that come without one.
    QStringList withName = arguments;
    withName.prepend(m_name);
    return m_parser.parse(withName);
}

std::optional<int> CommandOptions::parse(const QStringList &arguments, Streams &streams)
{
    // Parse errors come before help, and help before the language check, so "--help --language xx"
    // shows the help.
    if (!read(arguments))
        return usageError(streams, m_parser.errorText());
    if (helpAsked()) {
        streams.out << helpText();
        return ExitOk;
    }
    // A language the tool does not have is a mistake to be told, not German.
    if (m_language && m_parser.isSet(*m_language) && !languageFromName(m_parser.value(*m_language)))
        return usageError(streams,
                          QCoreApplication::translate("wattmark-cli", "--language must be de or en, not \"%1\".")
                              .arg(m_parser.value(*m_language)));
    return std::nullopt;
}

Language CommandOptions::language() const
{
    // A valid --language given to this command wins. Otherwise, including when the value is
    // invalid, the language comes from the whole application command line.
    if (m_language && m_parser.isSet(*m_language))
        if (const std::optional<Language> language = languageFromName(m_parser.value(*m_language)))
            return *language;
    return parseGuiCommandLine(QCoreApplication::arguments().mid(1)).language;
}

QString CommandOptions::helpText() const
{
    return m_parser.helpText() + m_helpEnd;
}

std::optional<double> localeNumberOption(const QString &text, double minimum, double maximum, bool above)
{
    // Surrounding spaces are ignored, and empty or blank text gives nullopt. NaN and infinity are
    // refused, and the range is inclusive unless above is set. With minimum 0 and above set, "0"
    // is refused, while a value above 0 that parses is accepted.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const ParsedNumber<double> value = parseLocaleNumber(text.trimmed());
    if (!value.ok || !std::isfinite(value.value) || value.value < minimum || value.value > maximum
        || (above && value.value == minimum))
        return std::nullopt;
    return value.value;
}

int CommandOptions::usageError(Streams &streams, const QString &problem) const
{
    // A blank line separates the problem from the help that follows it.
    streams.err << m_name << ": " << problem << "\n\n" << helpText();
    return ExitUsage;
}

} // namespace wattmark::cli

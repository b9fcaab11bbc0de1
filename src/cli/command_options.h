#pragma once
// What every command line of the tool has in common: its parser, --help, --language and the usage
// error, which names the command, says what is wrong and shows the help, with exit code 2. The
// tool's own options before the command are read the same way as each command's.

#include "cli/cli_main.h"
#include "core/state/language.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace wattmark::cli {

class CommandOptions
{
public:
    // `name` is how the help and the usage error name the command: "wattmark-cli estimate", or
    // "wattmark-cli" for the options before the command.
    CommandOptions(const QString &name, const QString &description);
    CommandOptions(const CommandOptions &) = delete;
    CommandOptions &operator=(const CommandOptions &) = delete;

    // The help lists the options in the order they are added.
    // Qt's own help option: -h, --help (and -?).
    void addHelpOption();
    // A help option of the command's own wording.
    void addHelpOption(const QCommandLineOption &help);
    // --language: the language of the texts, "de" or "en".
    void addLanguageOption(const QString &description);
    void addLanguageOption();
    void addOption(const QCommandLineOption &option) { m_parser.addOption(option); }
    void addPositionalArgument(const QString &name, const QString &description, const QString &syntax);
    // Text the help ends with (the tool's list of commands).
    void setHelpEnd(const QString &text) { m_helpEnd = text; }
    QCommandLineParser &parser() { return m_parser; }
    const QCommandLineParser &parser() const { return m_parser; }

    // Reads `arguments` (without the command's name); false when they cannot be read. Tells
    // nothing.
    bool read(const QStringList &arguments);
    // Reads `arguments` and answers what every command answers alike, in this order: a command
    // line that cannot be read with the usage error; --help with the help on stdout; a --language
    // that names no language with the usage error. Returns the exit code when the command is done
    // with that (ExitUsage or ExitOk), none when it goes on.
    std::optional<int> parse(const QStringList &arguments, Streams &streams);

    bool isSet(const QCommandLineOption &option) const { return m_parser.isSet(option); }
    QString value(const QCommandLineOption &option) const { return m_parser.value(option); }
    QStringList positionalArguments() const { return m_parser.positionalArguments(); }
    bool helpAsked() const { return m_help && m_parser.isSet(*m_help); }

    // The language of the texts: the command's --language, else the one the whole command line
    // names (the tool's option before the command), as the texts were installed at start.
    Language language() const;

    QString helpText() const;
    // The usage error on stderr: "NAME: PROBLEM", a blank line and the help. Returns ExitUsage.
    int usageError(Streams &streams, const QString &problem) const;

private:
    QString m_name;
    QCommandLineParser m_parser;
    std::optional<QCommandLineOption> m_help;
    std::optional<QCommandLineOption> m_language;
    QString m_helpEnd;
};

// A number of an option as the user's locale writes it, read by the locale parse the window uses
// (under German separators "12.000" is twelve thousand and "12,5" twelve and a half), from
// `minimum` to `maximum`; `above` leaves the minimum itself out. None for anything else.
std::optional<double> localeNumberOption(const QString &text, double minimum, double maximum, bool above = false);

} // namespace wattmark::cli

#pragma once
// Running wattmark-cli in the tests: in-process through cli::run with English number separators
// or as the real program (under a given locale), the fixture files by name, and project files made
// from them.

#include "cli/cli_main.h"
#include "core/numbers/number_format.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTextStream>

namespace wattmark::testing {

struct CliRun
{
    int exitCode {-1};
    QString out;
    QString err;
};

// The tool's `command` with `arguments`, run in this process.
inline CliRun runCli(const QString &command, QStringList arguments)
{
    ScopedNumberSeparators english(NumberSeparators::english());
    arguments.prepend(command);
    CliRun run;
    QTextStream out(&run.out), err(&run.err);
    cli::Streams streams {out, err};
    run.exitCode = cli::run(arguments, streams);
    out.flush();
    err.flush();
    return run;
}

// What a program wrote to a stream, as text with "\n" line ends: a Windows console program ends
// its lines with "\r\n".
inline QString consoleText(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
#ifdef Q_OS_WIN
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
    return text;
}

// `program` (the real wattmark-cli unless told) run with `arguments` in `environment`; an exit
// code of -1 when it did not end normally within a minute.
inline CliRun runProgram(const QStringList &arguments,
                         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                         const QString &program = QStringLiteral(WATTMARK_CLI_PATH))
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    CliRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = consoleText(process.readAllStandardOutput());
    run.err = consoleText(process.readAllStandardError());
    return run;
}

// The real program as a user runs it, with the system locale set by `variable` (LANG or LC_ALL)
// alone and the rest of this process's environment.
inline CliRun runCliWithLocale(const QStringList &arguments, const char *variable, const QString &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_NUMERIC", "LC_MESSAGES", "LC_CTYPE", "LC_MEASUREMENT"})
        environment.remove(QLatin1String(name));
    environment.insert(QLatin1String(variable), locale);
    return runProgram(arguments, environment);
}

// Why a program this test starts cannot be given the German locale through LANG or LC_ALL, as the
// German users run it; empty when it can. Linux needs the locale installed. A Windows program takes
// its locale from the user's regional settings (under Wine, from the locale Wine started with), not
// from its environment; windows/same_as_linux runs the Windows program under a German locale.
inline QString whyNoGermanLocale()
{
#ifdef Q_OS_WIN
    return QStringLiteral("a Windows program takes its locale from the user's regional settings, not from LANG "
                          "or LC_ALL");
#else
    QProcess locales;
    locales.start(QStringLiteral("locale"), {QStringLiteral("-a")});
    if (locales.waitForFinished(60000)) {
        const QString names = QString::fromLocal8Bit(locales.readAllStandardOutput()).toLower();
        if (names.contains(QStringLiteral("de_de.utf8")) || names.contains(QStringLiteral("de_de.utf-8")))
            return {};
    }
    return QStringLiteral(
        "the de_DE.UTF-8 locale is not installed (locale -a); install it with locale-gen to run this test");
#endif
}

inline QString fixturePath(const char *name)
{
    return QDir(QStringLiteral(WATTMARK_FIXTURES_DIR)).filePath(QLatin1String(name));
}

// The default fan project with the duty percentage at 60 % flow (24 there) set to `percent`, so
// that the ten percentages total 76 + `percent`; written to `path`.
inline bool writeFanWithDutyAt60(const QString &path, int percent)
{
    QFile fixture(fixturePath("default_fan.QVX"));
    if (!fixture.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = fixture.readAll();
    const QByteArray line("P014=A1-14=24;");
    if (!bytes.contains(line))
        return false;
    bytes.replace(line, "P014=A1-14=" + QByteArray::number(percent) + ';');
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace wattmark::testing

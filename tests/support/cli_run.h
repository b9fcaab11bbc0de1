#pragma once
// Running wattmark-cli in the tests: in-process through cli::run with English number separators,
// and the fixture files by name.

#include "cli/cli_main.h"
#include "numbers/number_format.h"

#include <QDir>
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

inline QString fixturePath(const char *name)
{
    return QDir(QStringLiteral(WATTMARK_FIXTURES_DIR)).filePath(QLatin1String(name));
}

} // namespace wattmark::testing

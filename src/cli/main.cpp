// wattmark-cli: estimate, --help and --version with QtCore alone, so a script that calls it once
// per file does not load the GUI modules each time; chart and report are handed over to the
// drawing program (drawing_program.h). Runs without a display.

#include "cli/cli_main.h"
#include "cli/drawing_program.h"
#include "cli/duty_command.h"
#include "cli/estimate_command.h"
#include "cli/program_start.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

// Hands the whole command line over to the drawing program. On Linux it returns only when the
// program cannot be started, after saying so on stderr; on Windows with the program's exit code.
int handOver(int &argc, char *argv[])
{
    using namespace wattmark;

    std::optional<QCoreApplication> application;
    const auto makeApplication = [&] {
        if (!QCoreApplication::instance()) {
            application.emplace(argc, argv);
            cli::prepareApplication(*application);
        }
    };
    const QString drawing = cli::drawingProgramPath(cli::runningProgramPath(argv[0]));
    const cli::HandOverOutcome outcome = cli::handOverToDrawingProgram(drawing, argv, makeApplication);
    if (outcome)
        return *outcome;
    makeApplication();
    QTextStream(stderr) << cli::drawingProgramFailure(drawing, outcome.error()) << '\n';
    return cli::ExitFailure;
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace wattmark;

    cli::keepSessionNotesOffStderr();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (cli::runsInDrawingProgram(arguments))
        return handOver(argc, argv);

    QCoreApplication application(argc, argv);
    cli::prepareApplication(application);
    // chart and report are listed in the usage; their command lines have gone to the drawing
    // program above, read by the same options.
    const auto drawingCommand = [&argc, argv](const QStringList &, cli::Streams &streams) {
        streams.out.flush();
        streams.err.flush();
        return handOver(argc, argv);
    };
    return cli::runOnStandardStreams({cli::estimateCommand(),
                                      {QStringLiteral("chart"), cli::chartSummary(), drawingCommand},
                                      {QStringLiteral("report"), cli::reportSummary(), drawingCommand},
                                      {QStringLiteral("site"), cli::siteSummary(), drawingCommand},
                                      cli::dutyCommand()});
}

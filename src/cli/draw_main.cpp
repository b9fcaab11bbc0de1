// wattmark-cli-draw: the drawing program wattmark-cli hands chart and report over to, together
// with any command line on which Qt's GUI options act. It runs every command as wattmark-cli, with
// the GUI module's application object on Qt's offscreen platform when no platform is set.

#include "cli/cli_main.h"
#include "cli/platform/drawing_handover.h"
#include "cli/program_start.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    using namespace wattmark;

    cli::keepSessionNotesOffStderr();
    cli::chooseDrawingPlatform(); // no display needed
    QGuiApplication application(argc, argv);
    cli::prepareApplication(application);
    return cli::runOnStandardStreams(cli::subCommands());
}

// Every sub-command in this process: the drawing program's table, and the tests'.

#include "cli/chart_command.h"
#include "cli/cli_main.h"
#include "cli/duty_command.h"
#include "cli/estimate_command.h"
#include "cli/report_command.h"
#include "cli/site_command.h"

namespace wattmark::cli {

std::vector<SubCommand> subCommands()
{
    return {estimateCommand(), chartCommand(), reportCommand(), siteCommand(), dutyCommand()};
}

int run(const QStringList &arguments, Streams &streams)
{
    return run(arguments, streams, subCommands());
}

} // namespace wattmark::cli

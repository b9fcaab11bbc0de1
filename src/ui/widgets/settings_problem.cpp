/*
 * Tells the user of the first settings store problem of a run, choosing one of four messages: a
 * store that cannot be written, or unreadable values or lines, each with or without a copy of the
 * old data. The flag in the shared context is set before the message is shown, so any later call
 * returns at once, whichever window makes it.
 */
#include "ui/widgets/settings_problem.h"

#include <QCoreApplication>

namespace wattmark {

void reportSettingsProblem(AppContext &context, const Done<SettingsProblem> &stored)
{
    // A successful result shows nothing, and so does any problem once one has been told.
    if (stored || context.settingsProblemReported)
        return;
    // Reached only for a failed result, so error() holds the problem.
    const SettingsProblem &problem = stored.error();
    context.settingsProblemReported = true;
    // The same location goes into every message; for UnreadableValues the text calls it a registry
    // key, for the other kinds a settings file.
    const QString location = context.settings.location();
    // A store that cannot be written is told with the failure it carries, and backupKept is not
    // looked at. The unreadable kinds say whether the old data was copied, naming backupLocation()
    // only when a copy was kept.
    if (problem.kind == SettingsProblem::CannotWrite)
        showFileFailure(
            context.services.messages, problem.failure,
            QCoreApplication::translate("TForm1", "The program settings cannot be saved in ", "settings not writable")
                + location
                + QCoreApplication::translate("TForm1",
                                              ": the folder or the file is not writable. The program "
                                              "works on, but changes to its setup will not be kept.",
                                              "settings not writable"));
    else if (!problem.backupKept)
        // No copy could be made: the message must not promise one. Where it failed and why follow.
        showFileFailure(
            context.services.messages, problem.backupKept.error(),
            problem.kind == SettingsProblem::UnreadableValues
                ? QCoreApplication::translate("TForm1",
                                              "Some values of the registry key %1 could not be read. The readable "
                                              "settings are used, the others take their defaults. No copy of the "
                                              "values as they were could be made:",
                                              "settings unreadable, no copy")
                      .arg(location)
                : QCoreApplication::translate("TForm1",
                                              "The settings file %1 had lines that could not be read. The readable "
                                              "settings are used, the others take their defaults. No copy of the "
                                              "file as it was could be made:",
                                              "settings unreadable, no copy")
                      .arg(location));
    else if (problem.kind == SettingsProblem::UnreadableValues)
        context.services.messages.warning(
            QCoreApplication::translate("TForm1",
                                        "Some values of the registry key %1 could not be read. The readable "
                                        "settings are used, the others take their defaults; the values as they "
                                        "were are kept in %2.",
                                        "settings unreadable")
                .arg(location, context.settings.backupLocation()));
    else
        context.services.messages.warning(
            QCoreApplication::translate("TForm1", "The settings file ", "settings unreadable") + location
            + QCoreApplication::translate("TForm1",
                                          " had lines that could not be read. The readable settings are used, "
                                          "the others take their defaults; the file as it was is kept as ",
                                          "settings unreadable")
            + context.settings.backupLocation() + u'.');
}

} // namespace wattmark

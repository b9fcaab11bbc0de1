/*
 * Passes the file dialog service's requests to Qt's static file dialogs, which return an empty
 * string when cancelled.
 */
#include "ui/services/file_dialogs.h"

#include <QFileDialog>

namespace wattmark {

QString QtFileDialogs::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                    const QString &filter)
{
    // folder is where the dialog starts; filter uses Qt's name filter syntax.
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString QtFileDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                    const QString &filter)
{
    // The program asks its own overwrite question where one is due.
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString QtFileDialogs::folderName(QWidget *parent, const QString &caption, const QString &folder)
{
    // Only folders can be chosen here, starting in folder.
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

} // namespace wattmark

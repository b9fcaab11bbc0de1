#include "services/file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QImageReader>

namespace wattmark {

QString QtFileDialogs::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                    const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString QtFileDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                    const QString &filter)
{
    // The program asks its own overwrite question where one is due.
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString QtFileDialogs::pictureFileName(QWidget *parent, const QString &caption, const QString &folder)
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    const QString filter = QCoreApplication::translate("TTranslationForm", "Pictures", "file dialog filter")
        + QStringLiteral(" (") + patterns.join(u' ') + u')';
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

} // namespace wattmark

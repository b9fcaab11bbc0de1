#pragma once
// The standard file dialogs. Each returns the chosen path, or an empty text when the user
// cancelled.

#include <QString>

class QWidget;

namespace wattmark {

class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
        = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                 const QString &filter)
        = 0;
    // A folder chosen by the user; empty when cancelled.
    virtual QString folderName(QWidget *parent, const QString &caption, const QString &folder) = 0;
};

class QtFileDialogs final : public FileDialogs
{
public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                         const QString &filter) override;
    QString folderName(QWidget *parent, const QString &caption, const QString &folder) override;
};

} // namespace wattmark

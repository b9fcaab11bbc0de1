#pragma once
// The company logo window: previews the picture of the logo file and lets the user choose another
// file. The setup window opens it and takes the file name over when it was confirmed.

#include "ui/widgets/app_context.h"

#include <QDialog>

class QLabel;
class QToolButton;

namespace wattmark {

class LogoWindow final : public QDialog
{
    Q_OBJECT

public:
    explicit LogoWindow(AppContext &context, QWidget *parent = nullptr);

    // Shows the window modally for the logo file name of the setup in effect, which it changes
    // directly. True when the user confirmed with a picture loaded; "&Cancel" restores the name.
    bool choose();

    // The preview's size in pixels.
    static constexpr QSize PreviewSize {250, 100};

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void acceptLogo(); // "&Ok"
    void cancelLogo(); // "&Cancel"
    void selectLogoFile(); // "&Select File"
    bool loadPreview(const QString &fileName);

    AppContext &m_context;
    QLabel *m_preview {nullptr};
    QString m_previousName;
    bool m_loaded {false};
    bool m_confirmed {false};
};

} // namespace wattmark

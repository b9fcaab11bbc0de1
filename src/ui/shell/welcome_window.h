#pragma once
// The welcome screen `TWelc`, shown at start-up over the main window. The first time it
// introduces the program on a panel of its own; after that it offers New Project, Open Project and
// Program Setup. What the user chose is left in the program state for the main window to act on;
// whether the screen comes again at the next start is stored each time it closes.

#include "ui/widgets/app_context.h"

#include <QDialog>

class QCheckBox;
class QStackedWidget;

namespace wattmark {

class WelcomeWindow final : public QDialog
{
    Q_OBJECT

public:
    explicit WelcomeWindow(AppContext &context, QWidget *parent = nullptr);

    // Shows the window modally and returns what the user chose, which is also left in
    // context.state.welcomeChoice.
    WelcomeChoice run();

public slots:
    // Every way of closing comes through here: "&Close", the three choices, Escape.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildIntroduction();
    QWidget *buildNavigation();
    void prepareToShow();
    void showNavigation(); // "&Continue"
    void choose(WelcomeChoice choice);

    AppContext &m_context;
    QStackedWidget *m_panels {nullptr};
    QWidget *m_introductionPanel {nullptr}; // introduction
    QWidget *m_navigationPanel {nullptr}; // navigation
    QCheckBox *m_showAtStartBox {nullptr};
    bool m_open {false};
};

} // namespace wattmark

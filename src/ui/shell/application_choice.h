#pragma once
// The choice between a fan and a pump application when a new project is started.

#include "core/state/program_state.h"

#include <QDialog>

namespace wattmark {

class ApplicationChoice final : public QDialog
{
    Q_OBJECT

public:
    explicit ApplicationChoice(QWidget *parent = nullptr);

    // Shows the dialog modally: Fan, Pump, or None when it was cancelled.
    ApplicationKind choose();

private:
    ApplicationKind m_choice {ApplicationKind::None};
};

} // namespace wattmark

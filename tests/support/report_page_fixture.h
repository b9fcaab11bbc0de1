#pragma once
// The estimation window shown on its Report page, for the tests of the report's outputs.

#include "support/window_fixture.h"
#include "ui/estimation/estimation_window.h"
#include "ui/estimation/report_outputs.h"

#include <QTabWidget>

#include <array>

namespace wattmark::testing {

// A project of `kind` on the Report page, shown. English separators, currency "€".
struct ReportPageFixture : WindowFixture<EstimationWindow>
{
    explicit ReportPageFixture(ApplicationKind kind = ApplicationKind::Fan,
                               std::array<bool, 2> customs = {false, false})
        : WindowFixture(NumberSeparators::english())
    {
        test.context.state.applicationKind = kind;
        test.context.setup.customSelected = customs;
        openWindow();
        showOrEnd();
        control<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(int(EstimationWindow::Page::Report));
    }
};

} // namespace wattmark::testing

// Cost of "recalculate and refresh" in the real estimation window, shown offscreen on its results
// page: the duty cycle check, the estimate, the ranking and the results page's labels (budget:
// under 2 ms). With paint = 1 each pass also runs the event loop once, so that the changed labels
// are laid out and the window is painted again.

#include "core/numbers/number_format.h"
#include "core/setup/setup_persistence.h"
#include "ui/estimation/estimation_window.h"

#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace wattmark;

// Services that show nothing: nothing of the measured path reaches the user.
class SilentMessages final : public Messages
{
public:
    MessageAnswer show(MessageIcon, const QString &, MessageButtons) override { return MessageAnswer::Ok; }
    bool showWithAction(MessageIcon, const QString &, const QString &) override { return false; }
};
class SilentBeep final : public Beep
{
public:
    void beep() override { }
};
class NoFileDialogs final : public FileDialogs
{
public:
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
};
class NoLauncher final : public Launcher
{
public:
    LaunchResult openWebPage(const QUrl &) override { return {}; }
    LaunchResult startCalculator() override { return {}; }
    LaunchResult openFile(const QString &) override { return {}; }
};
class FixedClock final : public Clock
{
public:
    QDate today() const override { return {2026, 1, 1}; }
};
class NoExit final : public ProgramExit
{
public:
    void exit(int) override { }
};
class NoExportOptions final : public ExportOptionsDialogs
{
public:
    std::optional<ReportExportOptions> pictureOptions(QWidget *, ReportFormat, const ReportExportOptions &) override
    {
        return std::nullopt;
    }
};

class NoMail final : public MailTransport
{
public:
    MailResult send(const MailMessage &) override { return {MailResult::NoMailProgram}; }
};

struct Program
{
    Program()
    {
        if (!context.parameters.registerAllParameters())
            qFatal("built-in parameter list rejected");
        loadSetupAtStartup(settings, context.setup, context.setupForm, context.parameters.working);
    }

    SilentMessages messages;
    SilentBeep beep;
    NoFileDialogs fileDialogs;
    NoLauncher launcher;
    FixedClock clock;
    NoExit exit;
    NoMail mail;
    NoExportOptions exportOptions;
    MemorySettingsStore settings;
    AppContext context {settings, Services {messages, beep, fileDialogs, launcher, clock, exit, exportOptions, mail},
                        Language::English};
};

// Arguments: application type (1 fan, 2 pump), custom curves selected (0, 1 or 2), paint (0 or 1).
void BM_RecalculateAndRefresh(benchmark::State &state)
{
    ScopedNumberSeparators separators(NumberSeparators::english());
    Program program;
    program.context.state.applicationKind = static_cast<ApplicationKind>(state.range(0));
    program.context.setup.customSelected = {state.range(1) >= 1, state.range(1) >= 2};
    EstimationWindow window(program.context);
    window.resetToNewProjectValues();
    window.show();
    // On the results page, so that the refreshed labels are laid out and painted as well.
    window.findChild<QTabWidget *>(QStringLiteral("PageControl1"))
        ->setCurrentIndex(int(EstimationWindow::Page::Estimation));
    QCoreApplication::processEvents();

    // Alternate two motor powers so that every pass has new figures to show.
    QLineEdit *motorPower = window.findChild<QLineEdit *>(QStringLiteral("A105"));
    const std::array<QString, 2> powers {QStringLiteral("150.0"), QStringLiteral("75.0")};
    const bool paint = state.range(2) != 0;
    std::size_t pass = 0;
    for (auto _ : state) {
        motorPower->setText(powers[++pass % 2]);
        window.recalculateAndRefresh();
        if (paint)
            QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.summary().costs.data());
    }
    window.hide();
}
BENCHMARK(BM_RecalculateAndRefresh)
    ->ArgNames({"type", "customs", "paint"})
    ->Args({1, 0, 0})
    ->Args({1, 2, 0})
    ->Args({2, 2, 0})
    ->Args({1, 2, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace

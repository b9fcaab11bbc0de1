// The savings' ranges on the results page, driven through the real widgets: the default
// comparison and the methods offered, a comparison chosen by the user and kept through a new
// estimate but not into a new project, and the project's own spans widening the ranges.

#include "core/numbers/number_format.h"
#include "support/window_fixture.h"
#include "ui/estimation/estimation_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

using namespace wattmark;
using namespace wattmark::testing;

namespace {

// Opens the estimation window with English separators for the given kind, resets it to new-project
// values and shows it, then clicks two buttons in turn. The kind goes into the shared state before
// openWindow, so the window is opened with it already set.
struct Fixture : WindowFixture<EstimationWindow>
{
    explicit Fixture(ApplicationKind kind)
        : WindowFixture(NumberSeparators::english())
    {
        test.context.state.applicationKind = kind;
        openWindow();
        window->resetToNewProjectValues();
        show();
        // The buttons are clicked in the order listed here, after the window is shown.
        static const std::array<const char *, 2> continueButtons {"BitBtn5", "BitBtn2"};
        for (const char *button : continueButtons)
            control<QAbstractButton>(QLatin1String(button))->click();
    }

    // Looked up by object name on every call, so each use sees the window's current combo box.
    QComboBox *comparison() const { return control<QComboBox>(QStringLiteral("SENSCOMPARISON")); }
    // The item texts are returned in list order, so comparing them with a QStringList also checks
    // the order in which the methods are offered.
    QStringList choices() const
    {
        QStringList items;
        for (int index = 0; index < comparison()->count(); ++index)
            items << comparison()->itemText(index);
        return items;
    }
    // The user picks `name` from the list.
    void choose(const QString &name) const { comparison()->setCurrentIndex(comparison()->findText(name)); }
};

} // namespace

// Each slot builds its own Fixture, so no window or state carries over from one test to the next.
class TestSensitivityPanel : public QObject
{
    Q_OBJECT

private slots:
    void defaultComparison_data();
    void defaultComparison();
    void chosenComparison();
    void projectSpansWidenTheRanges();
};

// Each row gives the default comparison for a kind and the full list offered, in order: three
// methods for a fan, two for a pump.
void TestSensitivityPanel::defaultComparison_data()
{
    QTest::addColumn<ApplicationKind>("kind");
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<QStringList>("choices");

    QTest::newRow("fan") << ApplicationKind::Fan << QStringLiteral("Outlet Damper Control")
                         << QStringList {"No Speed Control", "Outlet Damper Control", "Inlet Vane Control"};
    QTest::newRow("pump") << ApplicationKind::Pump << QStringLiteral("Throttling Valve Control")
                          << QStringList {"No Speed Control", "Throttling Valve Control"};
}

// The window must open on the estimation page. The central figure of the savings range must be the
// same text as the savings panel's row for the default comparison.
void TestSensitivityPanel::defaultComparison()
{
    QFETCH(ApplicationKind, kind);
    QFETCH(QString, comparison);
    QFETCH(QStringList, choices);
    Fixture fixture(kind);
    QCOMPARE(fixture.control<QTabWidget>(QStringLiteral("PageControl1"))->currentIndex(),
             int(EstimationWindow::Page::Estimation));
    QCOMPARE(fixture.comparison()->currentText(), comparison);
    QCOMPARE(fixture.choices(), choices);
    // The savings against it as the savings panel shows them, then their range.
    QString savings;
    // The loop scans panel rows 1 to SavingsRowCount, and the last row whose control name matches
    // wins. If no row matches, savings stays empty and the next check fails.
    for (int row = 1; row <= SavingsRowCount; ++row)
        if (fixture.text(QStringLiteral("CONTROL%1").arg(row)) == comparison)
            savings = fixture.text(QStringLiteral("VALUE%1").arg(row));
    QVERIFY(!savings.isEmpty());
    // Matches a figure with its range, such as "€ 107,833 (€ 90,000 to € 120,000)". Only digits
    // and commas may appear after each "€ ".
    const QRegularExpression money(QStringLiteral("^€ [\\d,]+ \\(€ [\\d,]+ to € [\\d,]+\\)$"));
    QVERIFY2(money.match(fixture.text("SENSSAVINGS")).hasMatch(), qPrintable(fixture.text("SENSSAVINGS")));
    // Besides matching the pattern, the figure before " (" must equal the panel's value exactly.
    QVERIFY(fixture.text("SENSSAVINGS").startsWith(savings + QStringLiteral(" (")));
    // The payback line has the same layout in years, such as "0.111 Years (0.090 to 0.140 Years)".
    QVERIFY2(fixture.text("SENSPAYBACK")
                 .contains(QRegularExpression(QStringLiteral("^[\\d.]+ Years \\([\\d.]+ to [\\d.]+ "
                                                             "Years\\)$"))),
             qPrintable(fixture.text("SENSPAYBACK")));
    QVERIFY(money.match(fixture.text("SENSNPV")).hasMatch());
}

// Choosing a comparison by hand changes all three lines at once.
void TestSensitivityPanel::chosenComparison()
{
    Fixture fixture(ApplicationKind::Fan);
    fixture.choose(QStringLiteral("No Speed Control"));
    // Against no speed control the default fan saves € 107,833 and pays back in 0.111 years.
    QVERIFY2(fixture.text("SENSSAVINGS").startsWith(QStringLiteral("€ 107,833 (")),
             qPrintable(fixture.text("SENSSAVINGS")));
    QVERIFY(fixture.text("SENSPAYBACK").startsWith(QStringLiteral("0.111 Years (")));
    QVERIFY(fixture.text("SENSNPV").startsWith(QStringLiteral("€ 848,828 (")));

    // A new estimate keeps the choice; a new project starts from the default again.
    fixture.window->recalculateAndRefresh();
    QCOMPARE(fixture.comparison()->currentText(), QStringLiteral("No Speed Control"));
    QVERIFY(fixture.text("SENSSAVINGS").startsWith(QStringLiteral("€ 107,833 (")));
    // The reset alone is not enough to see the default again. It is checked only after the
    // following recalculation has refilled the panel.
    fixture.window->resetToNewProjectValues();
    fixture.window->recalculateAndRefresh();
    QCOMPARE(fixture.comparison()->currentText(), QStringLiteral("Outlet Damper Control"));
}

// The project spans leave the central savings figure alone and change only its range. The window
// also hands back the spans it was given.
void TestSensitivityPanel::projectSpansWidenTheRanges()
{
    Fixture fixture(ApplicationKind::Fan);
    const QString before = fixture.text("SENSSAVINGS");
    // Only the energy price span is set, to 60. Every other span keeps its default-constructed
    // value.
    SensitivityOverrides spans;
    spans.spans[static_cast<int>(SensitivityInput::EnergyPrice)] = 60;
    fixture.window->setSensitivitySpans(spans);
    fixture.window->recalculateAndRefresh();
    const QString after = fixture.text("SENSSAVINGS");
    // The text up to the "(" is compared, trailing space included. If there were no "(", indexOf
    // would return -1 and left(-1) would take the whole string.
    QCOMPARE(after.left(after.indexOf(u'(')), before.left(before.indexOf(u'(')));
    // With the central figure equal, a different text means the range part changed.
    QVERIFY2(after != before, qPrintable(after));
    QCOMPARE(fixture.window->sensitivitySpans(), spans);
}

// Creates the application object and runs the slots in declaration order.
QTEST_MAIN(TestSensitivityPanel)
#include "tst_sensitivity_panel.moc"

// wattmark-cli reads every project file into the parameter table the program has after a fresh
// start-up (no settings stored): compared here, entry by entry, with the table of the real main
// window after its first show.

#include "core/numbers/number_format.h"
#include "core/pipeline/project_estimate.h"
#include "support/exact_compare.h"
#include "support/fake_services.h"
#include "ui/shell/main_window.h"

#include <QTest>

using namespace wattmark;
using namespace wattmark::testing;

class TestCliStartupTable : public QObject
{
    Q_OBJECT

private slots:
    void sameTableAsTheProgramsStartUp_data();
    void sameTableAsTheProgramsStartUp();
};

void TestCliStartupTable::sameTableAsTheProgramsStartUp_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousand");

    QTest::newRow("English separators") << QChar(u'.') << QChar(u',');
    QTest::newRow("German separators") << QChar(u',') << QChar(u'.');
}

void TestCliStartupTable::sameTableAsTheProgramsStartUp()
{
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousand);
    ScopedNumberSeparators separators(NumberSeparators::normalized(decimal, thousand));

    TestContext test; // an empty settings store: the first start on this machine
    MainWindow window(test.context);
    window.show(); // the first show loads the setup into the table
    const ParameterTable &program = test.context.parameters.working;

    ProjectEstimator estimator;
    QVERIFY(estimator.registered());
    const ParameterTable &tool = estimator.startingTable();

    int compared = 0;
    for (int tag = 1; tag <= MaxParameters; ++tag) {
        const ParameterRecord *expected = program.find(tag);
        const ParameterRecord *actual = tool.find(tag);
        QVERIFY2(!expected == !actual, qPrintable(QStringLiteral("registration of tag %1").arg(tag)));
        if (!expected)
            continue;
        QVERIFY2(actual->value == expected->value,
                 qPrintable(QStringLiteral("tag %1: %2 instead of %3")
                                .arg(tag)
                                .arg(double(actual->value), 0, 'g', 9)
                                .arg(double(expected->value), 0, 'g', 9)));
        ++compared;
    }
    QCOMPARE(compared, RegisteredParameterCount);
    // The start-up's curves, not the table's own four-decimal defaults: the damper at 10 % flow.
    COMPARE_EXACT(tool.value(curveTag(Curve::Damper, 9)), 0.003f);
}

QTEST_MAIN(TestCliStartupTable)
#include "tst_cli_startup_table.moc"

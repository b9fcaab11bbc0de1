// The way from a project file to its results: a fan, a pump with its own units, currency and
// custom curves, the files that are not estimated (a cooling tower, a duty cycle of 99, a missing
// file), a bad line answered OK or Cancel, and one estimator going through several files.

#include "core/numbers/number_format.h"
#include "core/pipeline/project_estimate.h"
#include "support/project_bytes.h"
#include "support/system_reason.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace wattmark;

namespace {

constexpr int Estimated = -1;

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(WATTMARK_FIXTURES_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", name);
    return file.readAll();
}

// The default fan with `from` replaced by `to`.
QByteArray defaultFanWith(const QByteArray &from, const QByteArray &to)
{
    QByteArray bytes = fixture("default_fan.QVX");
    if (!bytes.contains(from))
        qFatal("no %s in the default fan", from.constData());
    return bytes.replace(from, to);
}

// A file `name` with `contents` in `folder`; none is written for empty contents.
QString projectFile(const QTemporaryDir &folder, const char *name, const QByteArray &contents)
{
    const QString path = folder.filePath(QLatin1String(name));
    QFile file(path);
    if (!contents.isEmpty() && !(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size()))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The cost rows as the results page shows them: method name and amount.
QStringList costTexts(const ProjectEstimate &estimate)
{
    QStringList rows;
    for (const CostRow &row : estimate.summary.costs)
        rows << row.name + u' '
                + (row.computable ? moneyText(estimate.setup.currencySymbol, row.annualCost) : notComputableText());
    return rows;
}

} // namespace

class TestProjectEstimate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oneFile_data();
    void oneFile();
    void filesDoNotLeakIntoEachOther();

private:
    std::optional<ScopedNumberSeparators> m_english;
};

void TestProjectEstimate::init()
{
    m_english.emplace(NumberSeparators::english());
}

void TestProjectEstimate::cleanup()
{
    m_english.reset();
}

void TestProjectEstimate::oneFile_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: there is no such file
    QTest::addColumn<bool>("answerOk"); // the answer to every question of the reader
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<int>("reason"); // Estimated, or the ProjectNotEstimated::Reason
    QTest::addColumn<QString>("message"); // estimated: the drive's cost row; else the start of why not
    QTest::addColumn<ApplicationKind>("kind");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("powerInKw");

    const QString fanDrive = QStringLiteral("Variable Speed Drive € 30,483");
    const QByteArray coolingTower = defaultFanWith("[APPLICATION]\r\n\r\nFAN", "[APPLICATION]\r\n\r\nCOOLING TOWER");
    const QByteArray badEnergyPrice = defaultFanWith("P004=A1-04=10.00;", "P004=A1-04=abc;");
    const QStringList badLine {QStringLiteral("Error in line : 27 !")};
    const int refused = int(ProjectNotEstimated::Reason::Refused);

    QTest::newRow("fan") << fixture("default_fan.QVX") << true << QStringList() << Estimated << fanDrive
                         << ApplicationKind::Fan << "€" << true;
    QTest::newRow("pump: its units, currency and custom curves")
        << fixture("pump_two_custom_curves.QVX") << true << QStringList() << Estimated << "Two speed kr 22,020"
        << ApplicationKind::Pump << "kr" << false;
    QTest::newRow("cooling tower") << coolingTower << true << QStringList()
                                   << int(ProjectNotEstimated::Reason::NotFanOrPump) << "" << ApplicationKind::None
                                   << "" << true;
    QTest::newRow("duty cycle of 99")
        << defaultFanWith("P014=A1-14=24;", "P014=A1-14=23;") << true << QStringList()
        << int(ProjectNotEstimated::Reason::DutyCycle)
        << "Total Duty Cycle Percentages should equal 100%\nPercentages entered currently equal: 99%"
        << ApplicationKind::None << "" << true;
    QTest::newRow("missing file") << QByteArray() << true << QStringList()
                                  << int(ProjectNotEstimated::Reason::Unreadable)
                                  << testing::systemReason(ENOENT, testing::FileNotFound) << ApplicationKind::None << ""
                                  << true;
    // Asked once, though the file is checked and then loaded; OK keeps the value the program
    // starts with.
    QTest::newRow("unreadable line, OK") << badEnergyPrice << true << badLine << Estimated << fanDrive
                                         << ApplicationKind::Fan << "€" << true;
    QTest::newRow("unreadable line, Cancel")
        << badEnergyPrice << false << badLine << refused << "" << ApplicationKind::None << "" << true;
    QTest::newRow("section missing") << QByteArray("[APPLICATION]\r\nFAN\r\n") << true
                                     << QStringList {"Power Mode Information is Missing! Unable to load this file.",
                                                     "Currency Mode Information is Missing! Unable to load this file."}
                                     << refused << "" << ApplicationKind::None << "" << true;
    // An incomplete file is refused without a question, whatever the answers; a bad line in it is
    // still asked about.
    const int incomplete = int(ProjectNotEstimated::Reason::Incomplete);
    const QByteArray cut = fixture("default_fan.QVX").left(fixture("default_fan.QVX").indexOf("P015=A1-15=") + 3);
    QTest::newRow("cut off inside P015") << cut << true << QStringList() << incomplete
                                         << "The file is incomplete: it ends inside line 38." << ApplicationKind::None
                                         << "" << true;
    QTest::newRow("cut off, with a bad line before")
        << QByteArray(cut).replace("P004=A1-04=10.00;", "P004=A1-04=abc;") << true << badLine << incomplete
        << "The file is incomplete: it ends inside line 38." << ApplicationKind::None << "" << true;
    QTest::newRow("without the motor's line")
        << defaultFanWith("P005=A1-05=150.0;", "") << true << QStringList() << incomplete
        << "The file is incomplete: it lacks the line of parameter A1-05." << ApplicationKind::None << "" << true;
}

void TestProjectEstimate::oneFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, answerOk);
    QFETCH(QStringList, questions);
    QFETCH(int, reason);
    QFETCH(QString, message);
    QFETCH(ApplicationKind, kind);
    QFETCH(QString, currency);
    QFETCH(bool, powerInKw);

    QTemporaryDir folder;
    const QString path = projectFile(folder, "project.QVX", contents);
    ProjectEstimator estimator;
    QVERIFY(estimator.registered());
    QStringList asked;
    const ProjectOutcome outcome = estimator.estimate(path, [&](const ReaderMessage &question) {
        asked << question.text;
        return answerOk;
    });

    QCOMPARE(asked, questions);
    if (reason != Estimated) {
        const auto *why = std::get_if<ProjectNotEstimated>(&outcome);
        QVERIFY(why);
        QCOMPARE(int(why->reason), reason);
        QCOMPARE(why->message.isEmpty(), message.isEmpty());
        QCOMPARE(why->message.left(message.size()), message);
        return;
    }
    const auto *estimate = std::get_if<ProjectEstimate>(&outcome);
    QVERIFY(estimate);
    QCOMPARE(estimate->file, path);
    QCOMPARE(estimate->kind, kind);
    QCOMPARE(estimate->summary.kind, kind);
    QCOMPARE(estimate->setup.currencySymbol, currency);
    QCOMPARE(estimate->setup.powerInKw, powerInKw);
    QCOMPARE(estimate->inputs.kwPerUnit, powerInKw ? KwPerKw : KwPerHp);
    QVERIFY2(costTexts(*estimate).contains(message), qPrintable(costTexts(*estimate).join(u'\n')));
}

void TestProjectEstimate::filesDoNotLeakIntoEachOther()
{
    // One estimator for many files, as a batch runs it: a file that leaves its curves, units and
    // custom methods out gets the program's starting values, whatever the file before it had.
    QTemporaryDir folder;
    const QString pump = projectFile(folder, "pump.QVX", fixture("pump_two_custom_curves.QVX"));
    const QString motorOnly = projectFile(folder, "motor_only.QVX",
                                          "[APPLICATION]\r\nFAN\r\n[POWER]\r\nKW\r\n[CURRENCY MODE]\r\n1\r\n"
                                          "[DATA ENERGY SAVER]\r\n"
                                              + testing::defaultFanInputLines() + "[INFO]\r\n");
    const auto noQuestions = [](const ReaderMessage &message) {
        qWarning() << message.text;
        return false;
    };

    ProjectEstimator fresh;
    const ProjectOutcome alone = fresh.estimate(motorOnly, noQuestions);
    ProjectEstimator batch;
    QVERIFY(std::holds_alternative<ProjectEstimate>(batch.estimate(pump, noQuestions)));
    const ProjectOutcome afterThePump = batch.estimate(motorOnly, noQuestions);

    const auto *expected = std::get_if<ProjectEstimate>(&alone);
    const auto *actual = std::get_if<ProjectEstimate>(&afterThePump);
    QVERIFY(expected && actual);
    QCOMPARE(actual->setup.customSelected, (std::array<bool, 2> {false, false}));
    QCOMPARE(actual->setup.curves, expected->setup.curves);
    QCOMPARE(costTexts(*actual), costTexts(*expected));
    QVERIFY(costTexts(*actual).contains(QStringLiteral("Outlet Damper Control $ 100,574")));
}

QTEST_MAIN(TestProjectEstimate)
#include "tst_project_estimate.moc"

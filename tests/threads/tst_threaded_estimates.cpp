// The estimates that share a batch of files among threads: the site overview's rows and
// `wattmark-cli estimate` over many files. Each must give exactly what the same files give
// estimated one by one, in the order of the files, whichever thread took which file. The batch
// mixes fans and pumps, files the reader has notes on, files it refuses and a file that is not
// there, so that a thread's estimator goes from one kind of file to another.
//
// A ThreadSanitizer build runs this program alone: a data race on these paths fails it.

#include "cli/cli_main.h"
#include "cli/estimate_command.h"
#include "core/numbers/number_format.h"
#include "core/setup/program_setup.h"
#include "core/site/site_table.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>

using namespace wattmark;

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(WATTMARK_FIXTURES_DIR "/") + name;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A fan project with `badLines` lines the reader cannot read: estimated, with a note for each.
QByteArray fanWithBadLines(int badLines)
{
    QByteArray bytes("[APPLICATION]\r\nFAN\r\n[POWER]\r\nKW\r\n[CURRENCY MODE]\r\n0\r\n[DATA ENERGY SAVER]\r\n");
    for (int line = 0; line < badLines; ++line)
        bytes += "P0x5=A1-05=1;\r\n";
    return bytes;
}

// `count` project files in `folder`, the kinds taking turns.
QStringList batchOfFiles(const QTemporaryDir &folder, int count)
{
    const QStringList copies {
        QStringLiteral("site/supply_fan.QVX"),         QStringLiteral("pump_two_custom_curves.QVX"),
        QStringLiteral("site/return_fan_duty_99.QVX"), QStringLiteral("site/exhaust_fan.QVX"),
        QStringLiteral("pump_static_head.QVX"),        QStringLiteral("site/notes_not_a_project.QVX"),
        QStringLiteral("site/cooling_water_pump.QVX"), QStringLiteral("default_fan.QVX")};
    const int kinds = int(copies.size()) + 3;
    QStringList files;
    for (int index = 0; index < count; ++index) {
        const QString path = folder.filePath(QStringLiteral("p%1.QVX").arg(index));
        const int kind = index % kinds;
        bool made = true;
        if (kind < copies.size())
            made = QFile::copy(fixture(copies[kind]), path);
        else if (kind == copies.size())
            made = writeBytes(path, fanWithBadLines(3));
        else if (kind == copies.size() + 1)
            made = writeBytes(path, "[POWER]\r\nKW\r\n[CURRENCY MODE]\r\n1\r\n"); // refused: no application
        // else: a file that is not there
        if (!made)
            qWarning("cannot make %s", qPrintable(path));
        files << path;
    }
    return files;
}

QString number(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'g', 17) : QStringLiteral("none");
}

QString figuresText(const SiteFigures &figures)
{
    return QStringList {figures.method ? QString::number(int(*figures.method)) : QStringLiteral("none"),
                        number(figures.driveAnnualCost),
                        number(figures.methodAnnualCost),
                        number(figures.annualSavings),
                        number(figures.energySavingsKwh),
                        number(figures.co2AvoidedKg),
                        number(figures.paybackYears),
                        number(figures.npv),
                        figures.irr ? number(figures.irr->rate) : QStringLiteral("none")}
        .join(u' ');
}

// Everything a row holds, exact to the last bit of each number.
QString rowText(const SiteRow &row)
{
    return QStringList {row.file,
                        row.estimated ? QStringLiteral("estimated") : QStringLiteral("not estimated"),
                        row.error,
                        row.notes.join(u'|'),
                        row.project,
                        row.customer,
                        QString::number(int(row.kind)),
                        number(row.motorPower),
                        row.powerInKw ? QStringLiteral("kW") : QStringLiteral("HP"),
                        row.currency,
                        number(row.driveCost),
                        number(row.incentive),
                        figuresText(row.mechanical),
                        figuresText(row.noSpeedControl)}
        .join(u'\n');
}

struct Output
{
    int exitCode {-1};
    QString out;
    QString err;
};

Output estimate(QStringList arguments)
{
    arguments.prepend(QStringLiteral("estimate"));
    Output output;
    QTextStream out(&output.out), err(&output.err);
    cli::Streams streams {out, err};
    output.exitCode = cli::run(arguments, streams, {cli::estimateCommand()});
    out.flush();
    err.flush();
    return output;
}

QJsonArray jsonArray(const QString &text)
{
    QJsonParseError error;
    const QJsonArray array = QJsonDocument::fromJson(text.toUtf8(), &error).array();
    if (error.error != QJsonParseError::NoError)
        qWarning() << error.errorString() << text.left(200);
    return array;
}

} // namespace

class TestThreadedEstimates : public QObject
{
    Q_OBJECT

private slots:
    void siteRowsAsOneByOne_data();
    void siteRowsAsOneByOne();
    void cliEstimateAsOneByOne_data();
    void cliEstimateAsOneByOne();
};

void TestThreadedEstimates::siteRowsAsOneByOne_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("germanSeparators"); // the reader's notes and the texts take them

    QTest::newRow("a site on one thread") << 31 << false;
    QTest::newRow("a site on several threads") << 48 << false;
    QTest::newRow("a site on several threads, German separators") << 48 << true;
}

void TestThreadedEstimates::siteRowsAsOneByOne()
{
    QFETCH(int, files);
    QFETCH(bool, germanSeparators);

    const ScopedNumberSeparators separators(germanSeparators ? NumberSeparators::german()
                                                             : NumberSeparators::english());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QStringList paths = batchOfFiles(folder, files);
    ProgramSetup setup;
    setup.energyValue.emissionFactor = 0.55; // not the default: the threads take the setup given

    const std::vector<SiteRow> rows = estimateSite(paths, setup);
    QCOMPARE(int(rows.size()), files);
    for (int index = 0; index < files; ++index) {
        ProjectEstimator alone(setup);
        QCOMPARE(rowText(rows[std::size_t(index)]), rowText(estimateSiteRow(alone, paths[index])));
    }
    // The batch has every kind of row in it.
    QVERIFY(std::any_of(rows.begin(), rows.end(), [](const SiteRow &row) { return row.estimated; }));
    QVERIFY(std::any_of(rows.begin(), rows.end(), [](const SiteRow &row) { return !row.notes.isEmpty(); }));
    QVERIFY(std::any_of(rows.begin(), rows.end(), [](const SiteRow &row) { return !row.error.isEmpty(); }));
}

void TestThreadedEstimates::cliEstimateAsOneByOne_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("json");

    QTest::newRow("summaries of a few files, one thread") << 15 << false;
    QTest::newRow("summaries on several threads") << 40 << false;
    QTest::newRow("JSON on several threads") << 40 << true;
}

// Standard output and the messages on standard error are those of the files run one at a time,
// put one after the other.
void TestThreadedEstimates::cliEstimateAsOneByOne()
{
    QFETCH(int, files);
    QFETCH(bool, json);

    const ScopedNumberSeparators separators(NumberSeparators::english());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QStringList paths = batchOfFiles(folder, files);
    const QStringList options = json ? QStringList {QStringLiteral("--json")} : QStringList {};

    const Output all = estimate(options + paths);
    QString out;
    QJsonArray objects;
    QString err;
    int exitCode = cli::ExitOk;
    for (const QString &path : paths) {
        const Output one = estimate(options + QStringList {path});
        if (json) {
            for (const QJsonValue &object : jsonArray(one.out))
                objects.append(object);
        } else {
            out += one.out;
        }
        err += one.err;
        exitCode = std::max(exitCode, one.exitCode);
    }
    QCOMPARE(all.exitCode, exitCode);
    QCOMPARE(all.exitCode, cli::ExitFailure); // the batch has files that cannot be estimated
    if (json)
        QCOMPARE(jsonArray(all.out), objects);
    else
        QCOMPARE(all.out, out);
    QCOMPARE(all.err, err);
    QVERIFY(!err.isEmpty());
}

QTEST_GUILESS_MAIN(TestThreadedEstimates)
#include "tst_threaded_estimates.moc"

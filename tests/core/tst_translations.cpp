// Every text the code looks up must have its German translation, and the translation mechanism
// must behave as the windows rely on: German in effect, English as the fallback.

#include "core/state/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace wattmark;

namespace {

struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool finished {true};
};

// Scans the start elements of a .ts file in document order, remembering the latest context name. A
// message is recorded when its translation element is read, so its source and comment must come
// before the translation. An unreadable file or malformed XML stops the whole test run through
// qFatal.
QList<TsMessage> readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<TsMessage> messages;
    QString context;
    TsMessage current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // Each new message clears the source and comment, so a message without a comment does
            // not inherit the previous one's.
            current = TsMessage {context, {}, {}, {}, true};
        } else if (name == u"source") {
            current.source = xml.readElementText();
        } else if (name == u"comment") {
            current.comment = xml.readElementText();
        } else if (name == u"translation") {
            const auto type = xml.attributes().value(QLatin1StringView("type"));
            // Unfinished, vanished and obsolete entries all count as not finished. Any other type,
            // or none, counts as finished.
            current.finished = type != u"unfinished" && type != u"vanished" && type != u"obsolete";
            current.translation = xml.readElementText();
            messages << current;
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// The comment is part of the key because texts with the same source in one context are told apart
// by their comment. The test data's IDS_ and HDR keys are such comments.
QString key(const TsMessage &m)
{
    return m.context + u'|' + m.source + u'|' + m.comment;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyLookedUpTextHasGermanTranslation();
    void germanTableIsInEffect_data();
    void germanTableIsInEffect();
    void missingEntryFallsBackToEnglish();
    void settingsLocationFollowsLanguage();
};

void TestTranslations::everyLookedUpTextHasGermanTranslation()
{
    // Extract the texts from the sources as they are now, so a text added without running
    // lupdate is caught as well as one left untranslated.
#ifdef Q_OS_WIN
    QSKIP("the sources are checked with the build machine's lupdate, in the Linux test run");
#endif
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A fresh .ts file written in a temporary folder, so the committed one is never touched.
    const QString fresh = folder.filePath(QStringLiteral("fresh_de.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(WATTMARK_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(WATTMARK_SOURCE_DIR "/src"), QStringLiteral("-ts"), fresh});
    QVERIFY2(lupdate.waitForStarted(), qPrintable(QStringLiteral(WATTMARK_LUPDATE) + u' ' + lupdate.errorString()));
    // lupdate gets two minutes to scan the sources before the test fails.
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QCOMPARE(lupdate.exitCode(), 0);

    QHash<QString, TsMessage> committed;
    // If the committed file holds two entries with the same key, the later one replaces the
    // earlier in the hash.
    for (const TsMessage &m : readTs(QStringLiteral(WATTMARK_SOURCE_DIR "/i18n/wattmark_de.ts")))
        committed.insert(key(m), m);

    QStringList problems;
    // Every text found in the sources must be in the committed file with a finished, non-empty
    // translation. Committed entries absent from the sources are not reported.
    for (const TsMessage &m : readTs(fresh)) {
        const auto it = committed.constFind(key(m));
        if (it == committed.cend())
            problems << QStringLiteral("not in i18n/wattmark_de.ts (run make translations): ") + key(m);
        else if (!it->finished || it->translation.isEmpty())
            problems << QStringLiteral("no German text: ") + key(m);
    }
    // All problems are gathered first, so one run lists every missing text rather than stopping at
    // the first.
    if (!problems.isEmpty())
        QFAIL(qPrintable(problems.join(u'\n')));
}

void TestTranslations::germanTableIsInEffect_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("german");

    QTest::newRow("dialog caption Error") << "TTranslationForm"
                                          << "Error"
                                          << "dialog caption"
                                          << "Fehler";
    QTest::newRow("dialog caption Warning") << "TTranslationForm"
                                            << "Warning"
                                            << "dialog caption"
                                            << "Warnung";
    QTest::newRow("dialog caption Information") << "TTranslationForm"
                                                << "Information"
                                                << "dialog caption"
                                                << "Informationen";
    QTest::newRow("dialog caption Confirm") << "TTranslationForm"
                                            << "Confirm"
                                            << "dialog caption"
                                            << "Bestätigen";
    // The buttons are looked up under the same "dialog caption" comment as the captions, so that
    // comment is part of their key.
    QTest::newRow("dialog button Yes") << "TTranslationForm"
                                       << "&Yes"
                                       << "dialog caption"
                                       << "&Ja";
    QTest::newRow("dialog button Cancel") << "TTranslationForm"
                                          << "Cancel"
                                          << "dialog caption"
                                          << "Abbrechen";
    // The trailing blank in both the source and the translation must survive the lookup.
    QTest::newRow("keyed text keeps its blanks") << "TForm1"
                                                 << "Project Name: "
                                                 << "IDS_2"
                                                 << "Projektname: ";
    // The report's headings, English in English and spelt right in German.
    QTest::newRow("report payback heading") << "TFANFORM"
                                            << "Payback Time VFD versus:"
                                            << "HDR08A"
                                            << "Amortisationsdauer FU verglichen mit:";
    QTest::newRow("report operating hours") << "TFANFORM"
                                            << "Annual Operating Hours:"
                                            << "LBLAH01A"
                                            << "Jährliche Betriebsstunden:";
    QTest::newRow("report savings heading") << "TFANFORM"
                                            << "Annual Energy Savings"
                                            << "HDR03A"
                                            << "Jährliche Energieeinsparung";
    QTest::newRow("report closing line")
        << "TFANFORM"
        << "Calculations are based on the data available. We accept no liability for the accuracy of the data "
           "provided or of the resulting report."
        << "Memo27A"
        << "Berechnungen basieren auf verfügbaren Daten. Wir übernehmen keine Verantw. f. d. Genauigkeit d. "
           "bereitgest. Daten o. d. result. Berichts.";
}

void TestTranslations::germanTableIsInEffect()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, comment);
    QFETCH(QString, german);

    QTranslator translator;
    // Loads the compiled table from the resources, so this checks what the program uses rather
    // than the .ts source.
    QVERIFY(translator.load(QStringLiteral(":/i18n/wattmark_de.qm")));
    QCOMPARE(translator.translate(qPrintable(context), qPrintable(source), qPrintable(comment)), german);
}

void TestTranslations::missingEntryFallsBackToEnglish()
{
    // Installs the German table on the running application. Later translate calls in this process
    // go through it.
    QVERIFY(installTranslations(*QCoreApplication::instance(), Language::German));
    QCOMPARE(QCoreApplication::translate("TForm1", "Not Active", "IDS_1"), QStringLiteral("Nicht aktiv"));
    // A text without an entry comes back as its English source.
    QCOMPARE(QCoreApplication::translate("TForm1", "A text nobody translated", "IDS_9999"),
             QStringLiteral("A text nobody translated"));
}

void TestTranslations::settingsLocationFollowsLanguage()
{
    QCOMPARE(settingsKeyPath(Language::German), QStringLiteral("Quenvar/QVE_DE/SETUP"));
    QCOMPARE(settingsKeyPath(Language::English), QStringLiteral("Quenvar/QVE/SETUP"));
    QVERIFY(settingsFilePath(Language::German).endsWith(QStringLiteral("/Quenvar/QVE_DE/SETUP")));
    // The language names are matched without regard to case; an unknown name gives no language.
    QCOMPARE(languageFromName(QStringLiteral("EN")), std::optional<Language>(Language::English));
    QCOMPARE(languageFromName(QStringLiteral("de")), std::optional<Language>(Language::German));
    QCOMPARE(languageFromName(QStringLiteral("fr")), std::nullopt);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"

#pragma once
// Pieces of project files for tests that build their own files from the fixtures.

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace wattmark::testing {

// A fixture's bytes.
inline QByteArray readFixture(const char *name)
{
    QFile fixture(QDir(QStringLiteral(WATTMARK_FIXTURES_DIR)).filePath(QLatin1String(name)));
    if (!fixture.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", name);
    return fixture.readAll();
}

// The lines of the estimation window's inputs (A1-01 to A1-19) of the default fan project, each
// with its line end: what a project file needs besides its sections.
inline QByteArray defaultFanInputLines()
{
    QByteArray lines;
    for (const QByteArray &line : readFixture("default_fan.QVX").split('\n'))
        if (line.startsWith("P00") || line.startsWith("P01"))
            lines += line + '\n';
    return lines;
}

} // namespace wattmark::testing

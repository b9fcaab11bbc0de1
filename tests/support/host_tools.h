#pragma once
// Some tests read what the program wrote with the build machine's own tools (poppler's pdftotext
// and pdfinfo, Python's openpyxl). A test program built for Windows has none of them: there the
// check ends at that point, and the Linux run makes it (the Windows test run compares the Windows
// program's files with the Linux program's on the build machine).

#include <QTest>

#ifdef Q_OS_WIN
#define SKIP_WITHOUT_HOST_TOOLS(what) QSKIP(what " is read back with the build machine's tools in the Linux run")
#else
#define SKIP_WITHOUT_HOST_TOOLS(what)
#endif

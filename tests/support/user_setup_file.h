#pragma once
// Some tests prepare the user's program setup as the file the program reads on Linux (below
// XDG_CONFIG_HOME, which each test points at a folder of its own) and read that file back. On
// Windows the setup lives in the registry, which every test program shares: those cases run in
// the Linux run, and windows/tst_registry_settings_store tests the registry store itself.

#include <QTest>

#ifdef Q_OS_WIN
#define SKIP_WITHOUT_SETUP_FILE() QSKIP("the user's setup is a file on Linux only; on Windows it is the registry")
#else
#define SKIP_WITHOUT_SETUP_FILE()
#endif

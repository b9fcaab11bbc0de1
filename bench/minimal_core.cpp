// The command-line start-up baseline: a QCoreApplication that writes one line and ends, as a
// command-line tool does at the least.

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream(stdout) << QCoreApplication::applicationName() << '\n';
    return 0;
}

#pragma once
// A small streaming JSON writer for the command-line tool's output: objects, arrays, strings,
// numbers with the shortest text that reads back as the same double, and null. Commas and
// nesting are tracked; the caller writes well-formed sequences.

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace wattmark::cli {

class JsonWriter
{
public:
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // The next value's name, inside an object.
    void key(const char *name);

    void value(const QString &text);
    void value(const char *text);
    void value(double number); // not finite: null
    void value(std::optional<double> number); // none: null
    void value(long long number);
    void value(int number) { value(static_cast<long long>(number)); }
    void value(bool flag);
    void null();

    // What was written.
    QByteArray bytes() const { return QByteArray(m_bytes.data(), static_cast<qsizetype>(m_bytes.size())); }

private:
    void separate();
    void open(char bracket);
    void close(char bracket);

    std::string m_bytes;
    std::vector<bool> m_first; // per open level: nothing written in it yet
    bool m_afterKey {false};
};

} // namespace wattmark::cli

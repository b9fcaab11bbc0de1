#pragma once

#include <QDate>

namespace wattmark {

// Today's date, as written into project files.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

class SystemClock final : public Clock
{
public:
    QDate today() const override { return QDate::currentDate(); }
};

} // namespace wattmark

/*
 * Builds the file failures shown to the user and turns C library error numbers into their text.
 */
#include "core/storage/file_failure.h"

#include <QDir>
#include <QFileDevice>

#include <cstring>

namespace wattmark {

QString FileFailure::text() const
{
    if (path.isEmpty())
        return reason;
    if (reason.isEmpty())
        return QDir::toNativeSeparators(path);
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

FileFailure FileFailure::fromDevice(const QFileDevice &device, const QString &path)
{
    const int code = static_cast<int>(device.error());
    // A device error of 0 (no error) is reported as code 1, so a failure made from a device never
    // carries the no-error code.
    return {path, device.errorString(), code == 0 ? 1 : code};
}

FileFailure FileFailure::fromErrno(const QString &path, int errnoValue)
{
    return {path, systemErrorText(errnoValue), errnoValue};
}

QString systemErrorText(int errnoValue)
{
    if (errnoValue == 0)
        return {};
    return QString::fromLocal8Bit(std::strerror(errnoValue));
}

} // namespace wattmark

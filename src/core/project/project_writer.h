#pragma once
// Writing a project file (project_document.h): the layout, the parameter lines and the texts as
// bytes, and the file replaced by them.

#include "core/parameters/parameter_table.h"
#include "core/project/project_document.h"
#include "core/storage/system_error.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace wattmark {

struct EncodedProjectFile
{
    QByteArray bytes;
    QStringList lossyFields; // object names of the texts with characters Windows-1252 cannot hold
};

// The file's bytes: the layout, the parameter lines of tags 1..`parameterCount`, the date line in
// the user's short date format.
EncodedProjectFile encodeProjectFile(const ProjectDocument &document, const ParameterTable &table, int parameterCount,
                                     const QDate &date);

// One parameter line, without its line end.
QString parameterLine(const ParameterRecord &record);

// Replaces `path` with `bytes` atomically: the new contents are written beside the file and moved
// over it only when everything was written, so a failure leaves the previous file as it was.
std::optional<SystemError> saveFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace wattmark

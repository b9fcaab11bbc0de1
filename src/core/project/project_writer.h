#pragma once
// Writing a project file (project_document.h): the layout, the parameter lines and the texts as
// bytes, which writeFile (core/storage/file_write.h) puts in place.

#include "core/parameters/parameter_table.h"
#include "core/project/project_document.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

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

} // namespace wattmark

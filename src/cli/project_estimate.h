#pragma once
// A project file estimated for the tool: the core's way from a file to its results, with every
// question of the reader answered OK and the messages on their way to stderr, each line named
// after its file. No settings are read or written.

#include "core/pipeline/project_estimate.h"

#include <QString>

#include <functional>
#include <optional>

class QTextStream;

namespace wattmark::cli {

// One line of a file's messages for stderr, named after the file, without its line end.
using MessageLine = std::function<void(const QString &line)>;

// The estimate of `fileName`, or why there is none. The messages go to `tell` as they come, line
// by line, at most LineMessagesShown (core/project/reader_message_log.h) of them about single lines of the file; a file
// that is not estimated ends with the message that says why (the cooling tower's, the duty cycle check's, the system's
// reason), where there is one.
ProjectOutcome estimateFile(ProjectEstimator &estimator, const QString &fileName, const MessageLine &tell);
// The estimate alone, the messages written to `err`.
std::optional<ProjectEstimate> estimateFile(ProjectEstimator &estimator, const QString &fileName, QTextStream &err);

} // namespace wattmark::cli

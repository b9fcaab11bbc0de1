#pragma once
// The short dialog of a report export format that has options: the resolution of the pictures,
// and for JPEG the picture quality.

#include "render/report/report_export.h"

#include <QString>

#include <optional>

class QWidget;

namespace wattmark {

class ExportOptionsDialogs
{
public:
    virtual ~ExportOptionsDialogs() = default;
    // The options the user confirmed, starting from `current`; std::nullopt when cancelled.
    virtual std::optional<ReportExportOptions> pictureOptions(QWidget *parent, ReportFormat format,
                                                              const ReportExportOptions &current)
        = 0;
};

class QtExportOptionsDialogs final : public ExportOptionsDialogs
{
public:
    std::optional<ReportExportOptions> pictureOptions(QWidget *parent, ReportFormat format,
                                                      const ReportExportOptions &current) override;
};

} // namespace wattmark

#include "core/setup/paper_size.h"

namespace wattmark {

PaperSize defaultPaperSize(const QLocale &locale)
{
    // Britain measures in imperial units in Qt's tables but prints on A4, as every metric country
    // does: Letter is the paper of the US system only.
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? PaperSize::Letter : PaperSize::A4;
}

QString paperSizeName(PaperSize paper)
{
    return paper == PaperSize::A4 ? QStringLiteral("a4") : QStringLiteral("letter");
}

std::optional<PaperSize> paperSizeFromName(const QString &name)
{
    const QString trimmed = name.trimmed();
    for (const PaperSize paper : {PaperSize::A4, PaperSize::Letter})
        if (trimmed.compare(paperSizeName(paper), Qt::CaseInsensitive) == 0)
            return paper;
    return std::nullopt;
}

} // namespace wattmark

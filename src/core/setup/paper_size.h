#pragma once
// The paper the energy report is laid out on. Letter where the user's locale measures in US units,
// A4 everywhere else; the user chooses in the setup window's report layout page.

#include <QLocale>
#include <QString>

#include <optional>

namespace wattmark {

enum class PaperSize { A4, Letter };

// The paper the locale's country prints on: Letter with the US measurement system, A4 otherwise
// (the metric system, and Britain's imperial one).
PaperSize defaultPaperSize(const QLocale &locale = QLocale::system());

// "a4" or "letter": the name on the command line and in the settings store.
QString paperSizeName(PaperSize paper);
// The paper of a name, in any case ("A4", "Letter"); none for any other text.
std::optional<PaperSize> paperSizeFromName(const QString &name);

} // namespace wattmark

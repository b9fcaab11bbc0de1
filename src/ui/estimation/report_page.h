#pragma once
// The Report page of the estimation window: four ways to put out the energy report, one row each
// (preview, print, export in the format chosen in the list, e-mail). The page asks for an output;
// the report outputs make it.

#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QVBoxLayout;

namespace wattmark {

class ReportPage final : public QWidget
{
    Q_OBJECT

public:
    explicit ReportPage(QWidget *parent = nullptr);

    // The window's button bar goes at the foot of the page.
    void addButtonBar(QHBoxLayout *buttons);

    // The entry of the export format list: 0 PDF, 1 RTF, 2 HTML, 3 GIF, 4 BMP, 5 JPEG, 6 TIFF.
    int exportFormatIndex() const;
    // Each time the window is shown the list starts on its first entry.
    void selectFirstExportFormat();

signals:
    // The "GO!" buttons of the four rows.
    void previewRequested();
    void printRequested();
    void exportRequested(int formatIndex);
    void mailRequested();

private:
    QVBoxLayout *m_layout {nullptr};
    QComboBox *m_exportFormatList {nullptr}; // ExportSelection
};

} // namespace wattmark

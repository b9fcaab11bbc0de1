#pragma once
// The site overview window: every project of a folder (and, when asked, its subfolders) in one
// table, ranked by the drive's savings against the comparison chosen for the table, filtered by
// payback, with the totals, the share of the site's savings and the running total. A double click
// opens the project in the estimation window; when that window returns, the project's row is read
// again, so a saved change shows. The exports are the Excel workbook, the CSV file and the PDF
// report. The window shows and forwards; the table itself is the core's (core/site).

#include "core/site/site_table.h"
#include "ui/widgets/app_context.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace wattmark {

class SiteWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit SiteWindow(AppContext &context, QWidget *parent = nullptr);

    // Opens a project in the estimation window and returns when that window is closed.
    void setProjectOpener(std::function<void(const QString &file)> opener) { m_openProject = std::move(opener); }

    // Reads every project of `folder` into the table.
    void readFolder(const QString &folder);
    // Reads one file's row again (after it was saved).
    void rereadFile(const QString &file);

    const std::vector<SiteRow> &rows() const { return m_rows; }
    const SiteTable &table() const { return m_table; }
    const SiteView &view() const { return m_view; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void chooseFolder();
    void readTypedFolder();
    void sortBy(int column);
    void takeFilter();
    void openRow(int tableRow);
    void exportExcel();
    void exportCsv();
    void exportPdf();
    // The file to export to, asked with the save dialog and, when it exists, whether to replace it.
    QString exportFileName(const QString &caption, const QString &suffix, const QString &filter);
    // The table arranged anew, the selection kept on its project.
    void arrange();
    // The file of the selected row; empty when none is selected.
    QString selectedFile() const;
    void showTable();

    AppContext &m_context;
    std::function<void(const QString &)> m_openProject;
    std::vector<SiteRow> m_rows;
    SiteTable m_table;
    SiteView m_view;
    QString m_folder;

    QLineEdit *m_folderBox {nullptr};
    QCheckBox *m_subfolders {nullptr};
    QComboBox *m_comparison {nullptr};
    QCheckBox *m_paybackFilter {nullptr};
    QLineEdit *m_maxPayback {nullptr};
    QTableWidget *m_tableWidget {nullptr};
    QLabel *m_note {nullptr};
};

} // namespace wattmark

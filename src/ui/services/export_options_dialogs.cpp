/*
 * Shows the picture export options in a modal dialog and returns an edited copy of the current
 * options, or nothing when the user cancels.
 */
#include "ui/services/export_options_dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace wattmark {

namespace {

// Gives tr() the translation context TEXPORTOPTIONS, the same as the dialog's object name.
struct TEXPORTOPTIONS
{
    Q_DECLARE_TR_FUNCTIONS(TEXPORTOPTIONS)
};

} // namespace

std::optional<ReportExportOptions> QtExportOptionsDialogs::pictureOptions(QWidget *parent, ReportFormat format,
                                                                          const ReportExportOptions &current)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("TEXPORTOPTIONS"));
    dialog.setWindowTitle(TEXPORTOPTIONS::tr("Export Options"));

    auto *resolution = new QSpinBox(&dialog);
    resolution->setObjectName(QStringLiteral("Resolution"));
    // Resolution stays between 72 and 600 dots per inch; the spin box clamps a current value
    // outside that range, for example 1200 becomes 600.
    resolution->setRange(72, 600);
    resolution->setSingleStep(25);
    resolution->setValue(current.dotsPerInch);
    resolution->setSuffix(TEXPORTOPTIONS::tr(" dpi"));
    auto *quality = new QSpinBox(&dialog);
    quality->setObjectName(QStringLiteral("JpegQuality"));
    quality->setRange(1, 100);
    quality->setValue(current.jpegQuality);
    quality->setSuffix(QStringLiteral(" %"));

    auto *form = new QFormLayout;
    form->addRow(TEXPORTOPTIONS::tr("&Resolution:"), resolution);
    // Only JPEG shows the quality. For other formats the hidden spin box still holds the current
    // quality, so that value comes back unchanged.
    if (format == ReportFormat::Jpeg)
        form->addRow(TEXPORTOPTIONS::tr("JPEG &quality:"), quality);
    else
        quality->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(TEXPORTOPTIONS::tr("&Ok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(TEXPORTOPTIONS::tr("&Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Copying current keeps every option this dialog does not show.
    ReportExportOptions chosen = current;
    chosen.dotsPerInch = resolution->value();
    chosen.jpegQuality = quality->value();
    return chosen;
}

} // namespace wattmark

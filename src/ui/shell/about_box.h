#pragma once
// The about box `TAboutBox`: the product's picture, the program version and a link to the maker's
// web site.

#include "ui/widgets/app_context.h"

#include <QDialog>

class QLabel;

namespace wattmark {

class AboutBox final : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(AppContext &context, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showVersionAndAddress();

    AppContext &m_context;
    QLabel *m_versionLabel {nullptr};
    QLabel *m_webAddressLabel {nullptr};
};

} // namespace wattmark

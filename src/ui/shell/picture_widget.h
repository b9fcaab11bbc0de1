#pragma once

#include <QImage>
#include <QWidget>

namespace wattmark {

// A picture of the program's own (an SVG resource) filling the widget. The picture keeps its
// proportions and covers the whole widget, cut at the edges where the widget's shape differs, so
// the titles in it are never distorted.
class PictureWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PictureWidget(QWidget *parent = nullptr);

    void setPicture(const QString &path);
    QString picture() const { return m_path; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    QImage m_cache;
};

} // namespace wattmark

#pragma once

#include <QByteArray>
#include <QHash>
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
    // The picture with the words of its text elements in the user's language: `texts` maps an
    // element's id to its words (see svgWithTexts).
    void setPicture(const QString &path, const QHash<QString, QString> &texts);
    QString picture() const { return m_path; }
    // The words shown in place of the picture's own, by element id.
    QHash<QString, QString> pictureTexts() const { return m_texts; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    QHash<QString, QString> m_texts;
    QByteArray m_svg; // the picture with `m_texts` put in; empty: the file as it is
    QImage m_cache;
};

} // namespace wattmark

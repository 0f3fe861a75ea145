#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

#include <QWidget>

class QLabel;
class QString;

// The scores of the player's last games as a small chart in the game's own
// pictures, laid out as the window lays out the well: a black panel with a
// caption at its top, the night sky, and a bar for each game standing on
// the side panel's brick ledge, the oldest at the left. The best of them
// reaches the top of the sky and stands in the moon's yellow, the others in
// the orange of the round creature, each as high as its share of the best.
struct ScoreChart {
    static constexpr int Bars = 50;     // the most games it shows
    static constexpr int BarWidth = 2;  // pixels at 1x, with one of sky between
    static constexpr int BarPitch = 3;
    static constexpr QSize Size{158, 76};
    static constexpr QRect Caption{4, 2, 150, 12};
    static constexpr QRect Sky{4, 16, Bars* BarPitch, 44};  // the bars stand on its bottom
    static constexpr QRect Ledge{4, 60, Bars* BarPitch, 15};

    // The bar of the i-th game from the left.
    static constexpr QRect BarSlot(int i) {
        return {Sky.x() + i * BarPitch, Sky.y(), BarWidth, Sky.height()};
    }
};

// The chart of `scores`, the oldest first (the last ScoreChart::Bars of
// them), at 1x; a score below 0 counts as 0.
QImage DrawScoreChart(const std::vector<int32_t>& scores);

// The chart shown, its pixels enlarged whole as the words it stands among
// are enlarged (words twice the game's own size, the chart twice), its
// caption in the label font at that size.
class TScoreChart : public QWidget {
  public:
    TScoreChart(QWidget* parent, const std::vector<int32_t>& scores, const QString& caption);

    const QImage& picture() const { return picture_; }

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Fit();

    QImage picture_;
    QLabel* caption_;
    int scale_ = 1;
};

#pragma once
// Pictures of the recursion picture's frames and boxes, each painted once for what it shows and
// copied from then on: a decomposition shows the same few looks again and again (a one-disc call
// at work, a call waiting in its first step, a finished box), and painting one with its texts
// costs many times the copy.

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>

namespace kestrom {

class KeptPictures {
  public:
    // The picture kept for `key`, or null.
    const QImage* find(const QString& key) const {
        const auto at = pictures_.constFind(key);
        return at == pictures_.constEnd() ? nullptr : &*at;
    }

    // Keeps `picture` for `key`; past a few megabytes all go, and are painted again as they are
    // asked for. A later call may move the pictures kept.
    const QImage& keep(const QString& key, const QImage& picture) {
        constexpr qsizetype kMostBytes = 16 << 20;
        if (bytes_ + picture.sizeInBytes() > kMostBytes) {
            pictures_.clear();
            bytes_ = 0;
        }
        bytes_ += picture.sizeInBytes();
        return *pictures_.insert(key, picture);
    }

  private:
    QHash<QString, QImage> pictures_;
    qsizetype bytes_ = 0;
};

// Draws `picture` with its top left corner at `at`, in bands: the raster painter hands a copy of
// more than about 96 rows to worker threads in slices, which on a machine with few cores costs
// more than the copy.
inline void drawInBands(QPainter& painter, QPointF at, const QImage& picture) {
    constexpr int kBand = 64;
    const qreal ratio = picture.devicePixelRatio();
    for (int y = 0; y < picture.height(); y += kBand) {
        const int rows = std::min(kBand, picture.height() - y);
        painter.drawImage(QPointF(at.x(), at.y() + y / ratio), picture,
                          QRectF(0, y, picture.width(), rows));
    }
}

}  // namespace kestrom

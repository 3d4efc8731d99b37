// One disc's picture gliding to its place, a frame at a time.

#include "disc_glide.h"

#include "glide.h"

namespace kestrom {

DiscGlide::DiscGlide(QObject* parent, Twips twips) : QObject(parent), twips_(twips) {
    animation_.setObjectName(QStringLiteral("discGlide"));
    animation_.setParent(this);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);  // the easing is the glide's own, along its whole way
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& progress) { frame(progress.toDouble()); });
    connect(&animation_, &QAbstractAnimation::finished, this, [this] { land(); });
}

void DiscGlide::start(QWidget* disc, const Glide& glide, int milliseconds) {
    land();
    disc_ = disc;
    glide_ = glide;
    landing_ = disc->pos();
    disc->raise();  // in front of the pegs, the other discs and the counter it passes
    frame(0);
    animation_.setDuration(milliseconds);
    animation_.start();
}

void DiscGlide::land() {
    if (!disc_) return;
    QWidget* disc = disc_;
    disc_ = nullptr;
    animation_.stop();
    disc->move(landing_);
}

void DiscGlide::frame(double progress) {
    if (!disc_) return;
    const DiscPlace at = glidePlace(glide_, progress);
    disc_->move(twips_.toPixelsX(at.left), twips_.toPixelsY(at.top));
}

}  // namespace kestrom

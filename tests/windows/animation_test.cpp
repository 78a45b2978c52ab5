// The animation over the decorative picture: where its frames are transparent the window's
// yellow shows, not the picture beneath.
#include <QColor>
#include <QImage>
#include <QMovie>

#include <ostream>

#include "tests/support/colour_printing.h"
#include "tests/windows/game_window_fixture.h"

namespace {

using AnimationOverTheDecoration = GameWindowTest;

TEST_F(AnimationOverTheDecoration, TransparentPixelsShowTheWindowsYellow) {
    const QColor yellow(255, 255, 0);
    const QRect place(88, 168, 50, 59);
    auto* animator = control<QLabel>("RxGIFAnimator1");
    ASSERT_NE(animator, nullptr);
    QMovie* movie = animator->movie();
    ASSERT_NE(movie, nullptr);
    movie->setPaused(true);
    for (const int frame : {0, 12, movie->frameCount() - 1}) {
        ASSERT_TRUE(movie->jumpToFrame(frame)) << frame;
        const QImage picture = movie->currentImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(picture.size(), place.size());
        const QImage shot = form1->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        int transparent = 0;
        for (int y = 0; y < place.height(); ++y) {
            for (int x = 0; x < place.width(); ++x) {
                const QColor source = picture.pixelColor(x, y);
                const QColor shown = shot.pixelColor(place.left() + x, place.top() + y);
                if (source.alpha() == 0) {
                    ++transparent;
                    ASSERT_EQ(shown, yellow) << "frame " << frame << " at " << x << "," << y;
                } else if (source.alpha() == 255) {
                    ASSERT_EQ(shown, source) << "frame " << frame << " at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(transparent, place.width() * place.height() / 10) << "frame " << frame;
    }
}

}  // namespace

// The card artwork: every picture the store names is drawn, at the size asked, in its suit's colour.

#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "support/QtApp.h"

#include "assets/CardArt.h"
#include "assets/PictureIds.h"

namespace {

class CardArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::qtApp(); }
};

// Share of the card's pixels that are clearly red, and clearly dark.
std::pair<double, double> inks(const QImage& img) {
    int red = 0, dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() < 200) continue;
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++red;
            if (c.red() < 60 && c.green() < 60 && c.blue() < 60) ++dark;
        }
    const double n = img.width() * img.height();
    return {red / n, dark / n};
}

TEST_F(CardArtTest, EveryCardDrawnAtItsSizeInItsSuitColour) {
    const QSize size(89, 121);  // a card box at 96 dpi
    std::set<QByteArray> seen;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) {
            const QImage img = bj::assets::renderImage(bj::assets::cardPictureId(suit, rank), size);
            ASSERT_FALSE(img.isNull()) << suit << "/" << rank;
            EXPECT_EQ(img.size(), size);
            // White face in the middle of the left edge, transparent outside the rounded corner.
            EXPECT_EQ(img.pixelColor(size.width() / 10, size.height() / 2), QColor(Qt::white));
            EXPECT_LT(img.pixelColor(0, 0).alpha(), 128);
            const auto [red, dark] = inks(img);
            const bool redSuit = suit == 1 || suit == 3;
            if (rank <= 10) {  // pip cards carry only the suit's ink
                EXPECT_GT(redSuit ? red : dark, 0.02) << suit << "/" << rank;
                EXPECT_LT(redSuit ? dark : red, 0.005) << suit << "/" << rank;
            }
            seen.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
        }
    EXPECT_EQ(seen.size(), 52u);  // no two cards alike
}

TEST_F(CardArtTest, BackAndSharpnessAndUnknownIds) {
    const QImage back = bj::assets::renderImage(bj::assets::kLogoPictureId, QSize(89, 121));
    ASSERT_FALSE(back.isNull());
    const QImage big = bj::assets::renderImage(bj::assets::cardPictureId(1, 1), QSize(356, 484));
    EXPECT_EQ(big.size(), QSize(356, 484));  // drawn at the size asked, not scaled up
    const QPixmap pm = bj::assets::renderPicture(bj::assets::cardPictureId(2, 12), QSize(89, 121));
    EXPECT_EQ(pm.size(), QSize(89, 121));
    for (const char* id : {"", "card.hearts.0", "card.hearts.14", "card.cups.3", "card.hearts.01", "logo"})
        EXPECT_TRUE(bj::assets::renderImage(id, QSize(89, 121)).isNull()) << id;
    EXPECT_TRUE(bj::assets::renderImage(bj::assets::kLogoPictureId, QSize(0, 10)).isNull());
}

}  // namespace

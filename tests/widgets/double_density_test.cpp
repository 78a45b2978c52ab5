#include "platform/pictures/double_density.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

TEST(DensityFile, TakesTheDoubledFileOnAnyDenserScreenWhereThereIsOne) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString dir = directory.path() + "/";
    for (const char* name : {"both.jpg", "both@2x.jpg", "single.jpg", "plain", "plain@2x",
                             "dotted.name.gif", "dotted.name@2x.gif"}) {
        QFile file(dir + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    const struct {
        const char* file;
        qreal screen;
        const char* shown;
        qreal drawnFor;
    } cases[] = {
        {"both.jpg", 1.0, "both.jpg", 1.0},
        {"both.jpg", 0.75, "both.jpg", 1.0},
        {"both.jpg", 1.25, "both@2x.jpg", 2.0},
        {"both.jpg", 2.0, "both@2x.jpg", 2.0},
        {"both.jpg", 3.0, "both@2x.jpg", 2.0},
        {"single.jpg", 2.0, "single.jpg", 1.0},
        {"plain", 2.0, "plain@2x", 2.0},
        {"dotted.name.gif", 1.5, "dotted.name@2x.gif", 2.0},
        {"missing.jpg", 2.0, "missing.jpg", 1.0},
    };
    for (const auto& c : cases) {
        const std::string where = std::string(c.file) + " at " + std::to_string(c.screen);
        const platform::DensityFile found = platform::densityFile(dir + c.file, c.screen);
        EXPECT_EQ(found.path, dir + c.shown) << where;
        EXPECT_EQ(found.ratio, c.drawnFor) << where;
    }
}

}  // namespace

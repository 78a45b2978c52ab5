#pragma once

#include <QIcon>
#include <QLoggingCategory>
#include <QString>

namespace platform {

// Where the windows say that a picture, icon or animation of theirs could not be shown: the game
// goes on without it and its place stays empty, but the loss is never silent.
Q_DECLARE_LOGGING_CATEGORY(picturesLog)

void reportMissingPicture(const QString& resource);

// The icon in a resource, reported when it holds no picture.
QIcon iconResource(const QString& resource);

}  // namespace platform

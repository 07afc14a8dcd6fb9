#pragma once
// The card artwork, drawn by our own code at whatever size the card box has, so it stays sharp.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <string>

namespace bj::assets {

// The picture named by id (PictureIds.h) at size; a null pixmap for an id that is not ours or an
// empty size. Needs a QGuiApplication, as every QPixmap does.
QPixmap renderPicture(const std::string& id, QSize size);

// The same drawing into an image (also needs a QGuiApplication, for the fonts).
QImage renderImage(const std::string& id, QSize size);

}  // namespace bj::assets

/*
 * Draws an image or a single colour over an object's bounds, then its children on top.
 */
#include "platform/display/Picture.h"

#include "platform/display/Stage.h"

namespace quellory {

Picture::Picture(Stage& stage, const std::string& source) : Picture(stage, stage.artwork().picture(source)) {}

Picture::Picture(Stage& stage, std::shared_ptr<const Image> image)
    : DisplayObject(stage, {}), image_(std::move(image)) {
    // Reads the member, because the parameter has been moved from. The image must not be null.
    area = Rect::centred(image_->size());
}

void Picture::drawContent(Canvas& canvas, const Paint& paint) {
    canvas.drawImage(*image_, bounds(), border, paint);
    DisplayObject::drawContent(canvas, paint);
}

void Box::drawContent(Canvas& canvas, const Paint& paint) {
    canvas.fill(bounds(), colour_, paint);
    DisplayObject::drawContent(canvas, paint);
}

} // namespace quellory

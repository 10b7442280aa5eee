/*
 * Keeps pictures in a process-wide map keyed by number. addPicture takes the next number from a
 * counter that only grows, loadPicture decodes and then adds, and lookups give nothing for unknown
 * numbers.
 */
#include "platform/pictures.h"

#include <unordered_map>

#include "platform/picture_decode.h"

namespace platform {
namespace {

struct PictureStore {
    std::unordered_map<int, Image> pictures;
    int lastNumber = 0;
};

PictureStore& store()
{
    static PictureStore instance;
    return instance;
}

} // namespace

int addPicture(Image image)
{
    // An empty image gets 0 and uses up no number.
    if (image.empty())
        return 0;
    PictureStore& s = store();
    const int number = ++s.lastNumber;
    s.pictures.emplace(number, std::move(image));
    return number;
}

int loadPicture(BytesView bytes)
{
    std::optional<Image> image = decodePicture(bytes);
    return image ? addPicture(std::move(*image)) : 0;
}

void releasePicture(int picture)
{
    store().pictures.erase(picture);
}

const Image* pictureImage(int picture)
{
    auto& pictures = store().pictures;
    const auto it = pictures.find(picture);
    // The pointer stays valid while other pictures are added, since unordered_map elements do not
    // move.
    return it == pictures.end() ? nullptr : &it->second;
}

PictureSize pictureSize(int picture)
{
    const Image* image = pictureImage(picture);
    return image ? PictureSize{image->width, image->height} : PictureSize{};
}

} // namespace platform

/*
 * Turns entries of the generated picture index into EmbeddedPicture views over the one shared
 * blob, looked up by position or by name.
 */
#include "resources/pictures/embedded_pictures.h"

using namespace embedded_detail;

std::size_t embeddedPictureCount() { return pictureCount; }

EmbeddedPicture embeddedPictureAt(std::size_t index)
{
    if (index >= pictureCount)
        return {};
    const PictureIndexEntry& e = pictureIndex[index];
    // cutEdge holds x, y pairs, so the span length is twice the point count; a null table gives an
    // empty span.
    return {e.name, {pictureBlob() + e.offset, e.size}, e.width, e.height, e.keyed != 0,
            {e.cutEdge, e.cutEdge ? 2 * e.cutEdgePoints : 0}};
}

EmbeddedPicture findEmbeddedPicture(std::string_view name)
{
    for (std::size_t i = 0; i < pictureCount; ++i)
        if (name == pictureIndex[i].name)
            return embeddedPictureAt(i);
    return {};
}

std::span<const unsigned char> embeddedPicture(std::string_view name) { return findEmbeddedPicture(name).bytes; }

#pragma once

#include <span>

namespace zorv::qel2 {

/// A file that the build has compressed into the library. It lives until the library is unloaded.
struct Resource {
    /// A zlib stream, and the trailer if the resource has one.
    std::span<const unsigned char> stored;
    int compressedSize;
    int inflatedSize;
};

}  // namespace zorv::qel2

/// The files of resources/. CMakeLists.txt says which is which.
namespace zorv::anlagek7v::resources {

extern const qel2::Resource envelopeSchema;
extern const qel2::Resource formDataSchema;
extern const qel2::Resource printTemplate;

}  // namespace zorv::anlagek7v::resources

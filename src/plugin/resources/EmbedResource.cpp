// A step of the build: compresses a file and writes the source that defines it as a Resource.
// With a label, the stream is followed by "@(#)LABEL|compressed size|inflated size|file name" and a zero byte.

#include <cstddef>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include <zlib.h>

#include "util/Concat.h"

namespace {

using zorv::util::append;
using zorv::util::concat;

std::string deflated(const std::string& content) {
    // compressBound gives the largest size the result can have, so the buffer is never too small.
    // compress2 then replaces size with the real length, to which the string is cut below.
    uLongf size = compressBound(content.size());
    std::string stream(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
                  content.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("cannot compress");
    }
    stream.resize(size);
    return stream;
}

std::string definition(std::string_view name, const std::string& path, std::string_view label) {
    std::ifstream input(path, std::ios::binary);
    if (!input) throw std::runtime_error(concat("cannot read ", path));
    const std::string content(std::istreambuf_iterator<char>(input), {});

    std::string stored = deflated(content);
    // Taken before the trailer is appended, since readers need the length of the stream alone.
    // With a stream of 100 bytes, a content of 400, the label L and the file a.xml, the trailer
    // "@(#)L|100|400|a.xml" and its zero byte add 20 bytes: stored has 120, but the Resource says
    // 100 and 400.
    const std::size_t compressedSize = stored.size();
    if (!label.empty()) {
        // Without a slash rfind returns npos, and adding 1 wraps to 0, so the whole path is the
        // file name.
        const std::string fileName = path.substr(path.rfind('/') + 1);
        append(stored, "@(#)", label, '|', compressedSize, '|', content.size(), '|', fileName, '\0');
    }

    std::string source = "#include \"plugin/Resources.h\"\n\nstatic constexpr unsigned char stored[] = {\n";
    // Where char is signed, the byte 0xFF would be -1, which does not fit an unsigned char array.
    // The cast makes it 255.
    for (const char byte : stored) append(source, static_cast<unsigned char>(byte), ",\n");
    // The included header declares the object extern. Without that, a const object would be
    // visible in its own source only. constinit ensures that it is ready before any dynamic
    // initialization.
    append(source, "};\n\nconstinit const zorv::qel2::Resource zorv::anlagek7v::resources::", name, " = {stored, ",
           compressedSize, ", ", content.size(), "};\n");
    return source;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 4 && argc != 5) throw std::runtime_error("usage: embed_resource NAME INPUT OUTPUT [LABEL]");
        // Built in full before the output is opened, so an unreadable input leaves an existing
        // output file alone.
        const std::string source = definition(argv[1], argv[2], argc == 5 ? argv[4] : "");
        // The flush forces the buffered text out, so that a failed write shows in the stream state
        // tested here.
        if (!(std::ofstream(argv[3]) << source << std::flush)) {
            throw std::runtime_error(concat("cannot write ", argv[3]));
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

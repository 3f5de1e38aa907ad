#include "support/Texts.h"

#include "util/Concat.h"
#include "util/Strings.h"

namespace zorv::test {

std::string repeat(int count, std::string_view pattern) {
    std::string text;
    for (int i = 0; i < count; ++i) text += util::replaceAll(pattern, "#", util::concat(i));
    return text;
}

}  // namespace zorv::test

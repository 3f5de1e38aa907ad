/*
 * Asks the host for its schema generation at each call and derives the declaration's namespace
 * from the answer.
 */
#include "comp/zorvqel2/xml/SchemaGeneration.h"

#include "zorvapi/HostObjects.h"

namespace zorv::qel2 {

int getSchemaGeneration(IHostContext* hostContext) {
    constexpr int defaultGeneration = 8;
    const auto settings = createHostObject<ISettings>(hostContext);
    int generation = 0;
    // Missing settings and a failed getInt both lead to 8. As that is not the supported 11, such a
    // host gets "Nicht unterstuetzt" as namespace.
    const bool found = settings && settings->getInt(setting::schemaGeneration, generation) == ReturnCode::ok;
    return found ? generation : defaultGeneration;
}

std::string_view getSchemaNamespace(IHostContext* hostContext) {
    return getSchemaGeneration(hostContext) == supportedSchemaGeneration ? "https://zorv.example/TabrelXML/11"
                                                                         : "Nicht unterstuetzt";
}

}  // namespace zorv::qel2
